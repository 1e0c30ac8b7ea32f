// One start of a window, measured from the top of main to its first frame on screen:
//
//   measure_window bare       a Qt Quick window holding one rectangle, the floor any window pays
//   measure_window list       a plain 500-row ListView, four Texts a row: what a list costs
//   measure_window controls   the same list with Qt Quick Controls' ItemDelegate rows
//   measure_window snapshot [CVES]   the application's window over a snapshot of 500 CVEs (or
//                             CVES) restored from disk, as at a normal start
//   measure_window refreshes SERVICE [COUNT]   the application's window over COUNT (default 60)
//                             live refreshes from the simulator at SERVICE (loopback only), its
//                             clock moved on a minute before each: prints the resident size after
//                             the first and after the last
//
// Prints "first_frame_ms <n>" and "peak_rss_kb <n>" (the most resident by the first frame, taken
// when it is on screen), "settled_rss_kb <n>" (resident a second later, once the parts made
// after the first frame are there; at once for the anchors) and the phases up to the first frame as
// "phase_<name>_ms <n>": application (QApplication), model (the model restoring the snapshot),
// engine (the QML engine and the window's bridges), create (QML compiled and created), sync (from
// then to the end of the first scene-graph sync: polish, show, expose) and render (to the frame on
// screen). A start is a one-off, so scripts/bench runs this program several times and takes the
// medians. The service address is a closed loopback port: the refresh that activation starts fails
// at once and never leaves the machine. With VEXLO_MEASURE_STAY=1 the window stays open after its
// first frame (the idle anchor of scripts/measure-idle).

#include "alerts/notificationcenter.h"
#include "alerts/searchindex.h"
#include "history/historyrecorder.h"
#include "model/appmodel.h"
#include "model/backgroundscheduler.h"
#include "model/clock.h"
#include "model/widgetcenter.h"
#include "screens/qml/urlopener.h"
#include "screens/qml/window.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <QApplication>
#include <QCoroNetworkReply>
#include <QCoroTask>
#include <QCoroTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <sys/resource.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct IgnoringOpener final : UrlOpener
{
    bool open(const QUrl&) override { return true; }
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

// Anchors: what the window's list is measured against, a row of four texts as the window shows.
const char* const plainList = R"(import QtQuick
Window {
    visible: true; width: 1180; height: 780; color: "#101418"
    ListView {
        anchors.fill: parent
        model: 500
        delegate: Row {
            spacing: 12; height: 44
            Text { text: "CVE-2025-" + (10000 + index); font.family: "monospace"; color: "#e8eaed" }
            Text { text: "Remote code execution in component " + index; color: "#e8eaed" }
            Text { text: "8.1"; font.family: "monospace"; color: "#e8eaed" }
            Text { text: (100000 - index) + " signals"; color: "#9aa0a6" }
        }
    }
}
)";

const char* const controlsList = R"(import QtQuick
import QtQuick.Controls
Window {
    visible: true; width: 1180; height: 780; color: "#101418"
    ListView {
        anchors.fill: parent
        model: 500
        delegate: ItemDelegate {
            width: ListView.view.width; height: 44
            contentItem: Row {
                spacing: 12
                Text { text: "CVE-2025-" + (10000 + index); font.family: "monospace"; color: "#e8eaed" }
                Text { text: "Remote code execution in component " + index; color: "#e8eaed" }
                Text { text: "8.1"; font.family: "monospace"; color: "#e8eaed" }
                Text { text: (100000 - index) + " signals"; color: "#9aa0a6" }
            }
        }
    }
}
)";

// Milliseconds since the start at each step; the scene-graph ones are set on the render thread.
struct Phases
{
    double application = 0, model = 0, engine = 0, create = 0;
    std::atomic<qint64> synced{0};
};

long peakResidentKB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// What the window holds once what it makes after its first frame is made.
long residentKB()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

int finish(double frame, long peakAtFrame, const Phases& phases)
{
    const double synced = double(phases.synced.load()) / 1e6;
    std::printf("first_frame_ms %.2f\npeak_rss_kb %ld\nsettled_rss_kb %ld\n", frame, peakAtFrame,
                residentKB());
    std::printf("phase_application_ms %.2f\nphase_model_ms %.2f\nphase_engine_ms %.2f\nphase_create_ms %.2f\n"
                "phase_sync_ms %.2f\nphase_render_ms %.2f\n",
                phases.application, phases.model - phases.application, phases.engine - phases.model,
                phases.create - phases.engine, synced - phases.create, frame - synced);
    std::fflush(stdout);
    return 0;
}

bool isLoopback(const QUrl& url)
{
    const QHostAddress address(url.host());
    return url.scheme() == u"http"_s && address.isLoopback();
}

// The window's live refreshes, each over a list one minute on: the simulator's clock is moved
// on, then the model fetches both documents as the window's timer would, and the window shows
// them. Prints the resident size after the first refresh and after the last, in kB.
QCoro::Task<int> refreshRun(AppModel& model, QNetworkAccessManager& network, QUrl service, int count)
{
    const QUrl advance = service.resolved(QUrl(u"/_sim/advance?minutes=1"_s));
    long first = 0;
    long last = 0;
    long most = 0;
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(advance)));
        co_await reply.get();
        if (reply->error() != QNetworkReply::NoError) {
            std::fputs("measure_window: the service is not the simulator (no /_sim/advance)\n", stderr);
            co_return 1;
        }
        co_await model.refresh(true);
        if (!model.pulse()) {
            std::fputs("measure_window: the refresh brought no list\n", stderr);
            co_return 1;
        }
        // The window takes in the change (its frames, the map's springs) and gives back what it
        // freed.
        co_await QCoro::sleepFor(std::chrono::milliseconds(750));
        last = residentKB();
        most = std::max(most, last);
        if (i == 0)
            first = last;
    }
    std::printf("refreshes %d\nrss_after_first_kb %ld\nrss_after_last_kb %ld\nrss_most_kb %ld\n", count,
                first, last, most);
    std::fflush(stdout);
    co_return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
#if defined(__GLIBC__)
    // As the window program does first: a large block is a mapping of its own, given back when freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    const bool refreshes = mode == "refreshes";
    if ((mode != "bare" && mode != "list" && mode != "controls" && mode != "snapshot" && !refreshes) ||
        (refreshes && argc < 3)) {
        std::fputs("usage: measure_window bare|list|controls|snapshot [CVES]\n"
                   "       measure_window refreshes SERVICE [COUNT]\n",
                   stderr);
        return 2;
    }
    const bool stay = qEnvironmentVariableIntValue("VEXLO_MEASURE_STAY") == 1;
    const auto now = [&] { return double(sinceStart.nsecsElapsed()) / 1e6; };

    // Nothing of the user's: a private home for the snapshot and the preferences.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + u"/cache"_s).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + u"/config"_s).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + u"/data"_s).toUtf8());
    qputenv("XDG_STATE_HOME", (home.path() + u"/state"_s).toUtf8());
    if (mode == "snapshot") {
        const SnapshotStore store = SnapshotStore::standard();
        store.writePulse(pulseDocument(argc > 2 ? std::max(1, std::atoi(argv[2])) : 500));
        store.writeBoard(R"({"as_of":"2025-03-04T12:00:00Z","items":[]})");
        // The files are written before the clock starts: the measured start only reads them.
        sinceStart.restart();
    }

    Phases phases;
    QApplication app(argc, argv);
    phases.application = now();
    bool framed = false;
    const std::chrono::milliseconds settle(mode == "snapshot" ? 1000 : 0);
    auto onFrame = [&] {
        if (framed)
            return;
        framed = true;
        // The frame is on screen now; what the window makes after it is given a moment to settle.
        const double frame = double(sinceStart.nsecsElapsed()) / 1e6;
        const long peak = peakResidentKB();
        QTimer::singleShot(settle, &app, [&, frame, peak] {
            const int code = finish(frame, peak, phases);
            if (!stay)
                app.exit(code);
        });
    };
    auto watch = [&](QQuickWindow* window) {
        QObject::connect(
            window, &QQuickWindow::afterSynchronizing, window,
            [&] {
                qint64 none = 0;
                phases.synced.compare_exchange_strong(none, sinceStart.nsecsElapsed());
            },
            Qt::DirectConnection);
        QObject::connect(window, &QQuickWindow::frameSwapped, &app, onFrame);
    };

    if (mode != "snapshot" && !refreshes) {
        phases.model = now();
        QQmlApplicationEngine engine;
        phases.engine = now();
        engine.loadData(mode == "list" ? QByteArray(plainList)
                        : mode == "controls"
                            ? QByteArray(controlsList)
                            : QByteArray("import QtQuick\nWindow { visible: true; width: 1180; "
                                         "height: 780\nRectangle { anchors.fill: parent; color: "
                                         "\"#101418\" } }"));
        phases.create = now();
        if (engine.rootObjects().isEmpty())
            return 1;
        watch(qobject_cast<QQuickWindow*>(engine.rootObjects().first()));
        return app.exec();
    }

    SystemClock clock;
    QNetworkAccessManager network;
    const QUrl service = refreshes ? QUrl(QString::fromLocal8Bit(argv[2])) : QUrl(u"http://127.0.0.1:9"_s);
    if (refreshes && !isLoopback(service)) {
        std::fputs("measure_window: the service must be on this machine (127.0.0.1 or ::1)\n", stderr);
        return 2;
    }
    VexloClient client(service, network, u"1.0"_s);
    // Live refreshes record their hours, as the application's do; a start is measured as the
    // window's own cost, without the history store.
    std::optional<HistoryRecorder> history;
    if (refreshes)
        history.emplace(home.path() + u"/history.sqlite"_s, [&clock] { return clock.now(); });
    Preferences preferences(home.path() + u"/config/vexlo.conf"_s);
    NullNotificationCenter notifications;
    NullSearchIndex searchIndex;
    NullBackgroundScheduler scheduler;
    NullWidgetCenter widgets;
    IgnoringOpener opener;
    AppModel model({client, SnapshotStore::standard(), preferences, clock, notifications, searchIndex,
                    scheduler, widgets, std::nullopt, true, history ? &*history : nullptr});
    phases.model = now();
    WindowHost host(model, nullptr, opener, clock, WindowHost::Options{});
    phases.engine = now();
    if (!host.load())
        return 1;
    phases.create = now();
    if (refreshes) {
        QObject::connect(host.window(), &QQuickWindow::frameSwapped, &app, [&, started = false]() mutable {
            if (std::exchange(started, true))
                return;
            QCoro::connect(
                refreshRun(model, network, service, argc > 3 ? std::max(1, std::atoi(argv[3])) : 60), &app,
                [&app](int code) { app.exit(code); });
        });
    } else {
        watch(host.window());
    }
    host.window()->resize(1180, 780);
    host.window()->show();
    return app.exec();
}
