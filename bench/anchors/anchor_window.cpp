// The window's anchor: a plain Qt Quick window that fetches both documents, parses them with
// QJsonDocument and shows the pulse's items in a ListView. Prints "rows_ms <n>" (from the top of
// main to the first frame that shows rows) and "rss_kb <n>" (resident set then), and quits unless
// ANCHOR_STAY is set.
//
//   anchor_window PULSE_URL HOME_URL

#include <cstdio>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>

static long residentKB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

int main(int argc, char* argv[])
{
    QElapsedTimer clock;
    clock.start();
    QGuiApplication application(argc, argv);
    if (argc < 3)
        return 2;
    QQmlApplicationEngine engine;
    engine.loadData(R"(import QtQuick
Window { width: 880; height: 620; visible: true
  ListView { anchors.fill: parent; model: rows
    delegate: Row { spacing: 8; height: 28
      Text { text: modelData.cve_id } Text { text: modelData.title }
      Text { text: modelData.severity } Text { text: modelData.signals_24h } } } })");
    engine.rootContext()->setContextProperty(QStringLiteral("rows"), QVariantList());
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    QNetworkAccessManager network;
    QNetworkReply* pulse = network.get(QNetworkRequest(QUrl(QString::fromLocal8Bit(argv[1]))));
    QNetworkReply* home = network.get(QNetworkRequest(QUrl(QString::fromLocal8Bit(argv[2]))));
    int pending = 2;
    bool shown = false;
    const auto done = [&] {
        if (--pending)
            return;
        const QByteArray page = home->readAll();
        const qsizetype start = page.indexOf('>', page.indexOf("id=\"hot-payload\"")) + 1;
        const QJsonDocument board =
            QJsonDocument::fromJson(page.mid(start, page.indexOf("</script>", start) - start));
        const QJsonDocument list = QJsonDocument::fromJson(pulse->readAll());
        engine.rootContext()->setContextProperty(
            QStringLiteral("rows"), list.object().value(QStringLiteral("items")).toArray().toVariantList());
        QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
            if (shown)
                return;
            shown = true;
            std::printf("rows_ms %lld\nrss_kb %ld\nboard_items %lld\n", clock.elapsed(), residentKB(),
                        qlonglong(board.object().value(QStringLiteral("items")).toArray().size()));
            std::fflush(stdout);
            if (qEnvironmentVariableIsEmpty("ANCHOR_STAY"))
                QCoreApplication::quit();
        });
        window->update();
    };
    QObject::connect(pulse, &QNetworkReply::finished, done);
    QObject::connect(home, &QNetworkReply::finished, done);
    return QGuiApplication::exec();
}
