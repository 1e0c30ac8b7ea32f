// The command line's anchor: a plain Qt Core + Network program that fetches the pulse, parses it
// with QJsonDocument and writes its items back out as JSON, the job `vexlo trending --format
// json` does.
//
//   anchor_fetch URL

#include <cstdio>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 2)
        return 2;
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest(QUrl(QString::fromLocal8Bit(argv[1]))));
    QObject::connect(reply, &QNetworkReply::finished, [reply] {
        const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
        const QJsonArray items = document.object().value(QStringLiteral("items")).toArray();
        const QByteArray out =
            QJsonDocument(QJsonObject{{QStringLiteral("items"), items}}).toJson(QJsonDocument::Compact);
        std::fwrite(out.constData(), 1, std::size_t(out.size()), stdout);
        QCoreApplication::exit(reply->error() == QNetworkReply::NoError ? 0 : 1);
    });
    return QCoreApplication::exec();
}
