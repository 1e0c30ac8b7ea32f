// One start of a window, measured from the top of main to its first frame on screen:
//
//   measure_window bare       a Qt Quick window holding one rectangle, the floor any window pays
//   measure_window snapshot   the application's window over a snapshot of 500 CVEs restored
//                             from disk, as at a normal start
//
// Prints "first_frame_ms <n>" and "peak_rss_kb <n>". A start is a one-off, so scripts/bench runs
// this program several times and takes the medians. The service address is a closed loopback
// port: the refresh that activation starts fails at once and never leaves the machine.

#include "alerts/notificationcenter.h"
#include "alerts/searchindex.h"
#include "model/appmodel.h"
#include "model/backgroundscheduler.h"
#include "model/clock.h"
#include "model/widgetcenter.h"
#include "screens/qml/urlopener.h"
#include "screens/qml/window.h"

#include <cstdio>
#include <QApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

struct IgnoringOpener final : UrlOpener
{
    void open(const QUrl&) override {}
};

QByteArray pulseDocument(int count)
{
    QByteArray json = R"({"as_of":"2025-03-04T12:00:00Z","items":[)";
    for (int i = 0; i < count; ++i)
        json += QByteArray(i ? "," : "") + R"({"cve_id":"CVE-2025-)" + QByteArray::number(10000 + i) +
                R"(","title":"Remote code execution in component )" + QByteArray::number(i) +
                R"(","severity":"high","cvss":8.1,"signals_24h":)" + QByteArray::number(100000 - i) +
                R"(,"trend":)" + QByteArray::number(i % 5 - 2) + R"(,"hourly":[1,2,3,4,5,6]})";
    return json + "]}";
}

int finish(const QElapsedTimer& sinceStart)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("first_frame_ms %.2f\npeak_rss_kb %ld\n", double(sinceStart.nsecsElapsed()) / 1e6,
                usage.ru_maxrss);
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode != "bare" && mode != "snapshot") {
        std::fputs("usage: measure_window bare|snapshot\n", stderr);
        return 2;
    }

    // Nothing of the user's: a private home for the snapshot and the preferences.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + u"/cache"_s).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + u"/config"_s).toUtf8());
    if (mode == "snapshot") {
        const SnapshotStore store = SnapshotStore::standard();
        store.writePulse(pulseDocument(500));
        store.writeBoard(R"({"as_of":"2025-03-04T12:00:00Z","items":[]})");
        // The files are written before the clock starts: the measured start only reads them.
        sinceStart.restart();
    }

    QApplication app(argc, argv);
    bool framed = false;
    auto onFrame = [&] {
        if (framed)
            return;
        framed = true;
        QTimer::singleShot(0, &app, [&] { app.exit(finish(sinceStart)); });
    };

    if (mode == "bare") {
        QQmlApplicationEngine engine;
        engine.loadData("import QtQuick\nWindow { visible: true; width: 1180; height: 780\n"
                        "Rectangle { anchors.fill: parent; color: \"#101418\" } }");
        if (engine.rootObjects().isEmpty())
            return 1;
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        QObject::connect(window, &QQuickWindow::frameSwapped, &app, onFrame);
        return app.exec();
    }

    SystemClock clock;
    QNetworkAccessManager network;
    VexloClient client(QUrl(u"http://127.0.0.1:9"_s), network, u"1.0"_s);
    Preferences preferences(home.path() + u"/config/vexlo.conf"_s, {u"vexlo"_s});
    NullNotificationCenter notifications;
    NullSearchIndex searchIndex;
    NullBackgroundScheduler scheduler;
    NullWidgetCenter widgets;
    IgnoringOpener opener;
    AppModel model({client, SnapshotStore::standard(), preferences, clock, notifications, searchIndex,
                    scheduler, widgets});
    WindowHost host(model, nullptr, opener, clock, WindowHost::Options{});
    if (!host.load())
        return 1;
    QObject::connect(host.window(), &QQuickWindow::frameSwapped, &app, onFrame);
    host.window()->resize(1180, 780);
    host.window()->show();
    return app.exec();
}
