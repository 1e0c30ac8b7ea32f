// The window's anchor: a plain Qt Quick window that fetches both documents, parses them with
// QJsonDocument and shows the pulse's items in a ListView. Prints "rows_ms <n>" (from the top of
// main to the first frame that shows rows) and "rss_kb <n>" (resident set then), and quits unless
// ANCHOR_STAY is set. ANCHOR_SIZE=WIDTHxHEIGHT sets the window's size (default 880x620).
//
//   anchor_window PULSE_URL HOME_URL

#include <cstdio>
#include <QAbstractListModel>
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

// The pulse's items as they came, each row's four texts read from its object when shown.
class Rows : public QAbstractListModel
{
public:
    QJsonArray items;
    void reset(QJsonArray next)
    {
        beginResetModel();
        items = std::move(next);
        endResetModel();
    }
    int rowCount(const QModelIndex& = {}) const override { return int(items.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        static const char* const keys[] = {"cve_id", "title", "severity", "signals_24h"};
        const QJsonValue value =
            items.at(index.row()).toObject().value(QLatin1String(keys[role - Qt::UserRole]));
        return value.isDouble() ? QVariant(value.toInteger()) : QVariant(value.toString());
    }
    QHash<int, QByteArray> roleNames() const override
    {
        return {{Qt::UserRole, "cve_id"},
                {Qt::UserRole + 1, "title"},
                {Qt::UserRole + 2, "severity"},
                {Qt::UserRole + 3, "signals_24h"}};
    }
};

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
    Rows rows;
    engine.rootContext()->setContextProperty(QStringLiteral("rows"), &rows);
    // ANCHOR_SIZE=WIDTHxHEIGHT shows it at another size (vexlo's window opens at 1180x780).
    const QList<QByteArray> size = qgetenv("ANCHOR_SIZE").split('x');
    engine.rootContext()->setContextProperty(QStringLiteral("shownWidth"),
                                             size.size() == 2 ? size[0].toInt() : 880);
    engine.rootContext()->setContextProperty(QStringLiteral("shownHeight"),
                                             size.size() == 2 ? size[1].toInt() : 620);
    engine.loadData(R"(import QtQuick
Window { width: shownWidth; height: shownHeight; visible: true
  ListView { anchors.fill: parent; model: rows
    delegate: Row { spacing: 8; height: 28
      Text { text: model.cve_id } Text { text: model.title }
      Text { text: model.severity } Text { text: model.signals_24h } } } })");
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
        rows.reset(list.object().value(QStringLiteral("items")).toArray());
        const qsizetype boardItems = board.object().value(QStringLiteral("items")).toArray().size();
        QObject::connect(window, &QQuickWindow::frameSwapped, [&, boardItems] {
            if (shown)
                return;
            shown = true;
            std::printf("rows_ms %lld\nrss_kb %ld\nboard_items %lld\n", clock.elapsed(), residentKB(),
                        qlonglong(boardItems));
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
