#pragma once

#include "history/historyrecorder.h"
#include "integrations/commandline.h"
#include "model/appdelegate.h"
#include "model/appmodel.h"
#include "model/clock.h"
#include "platform/desktop.h"
#include "service/preferences.h"
#include "service/snapshotstore.h"
#include "service/systemnetwork.h"
#include "service/vexloclient.h"

#include <memory>
#include <optional>
#include <QNetworkAccessManager>
#include <QStringList>
#include <QUrl>

// What both programs read from their arguments before anything is built.
struct Launch
{
    CommandLine::Invocation invocation;

    // The invocation, or the exit code to end with (after a usage error or the help text).
    static std::variant<Launch, int> read(const QStringList& arguments,
                                          CommandLine::Program program = CommandLine::Program::commandLine);
};

// The objects a run of the application is built from, in the order they depend on each other.
// The command line, the bus-started service and the window program build the same ones, so a
// command sees exactly the model the window would show.
class Composition
{
public:
    // The service address from the invocation, the environment or the build's default;
    // nothing after a usage error, which is already said on standard error.
    static std::optional<QUrl> chooseService(const CommandLine::Invocation& invocation);

    // Needs the application object; sets the links' service address. `launch` are the launch
    // switches the arguments gave.
    Composition(const QUrl& service, const LaunchOverrides& launch, Desktop::Options options);
    ~Composition();
    Composition(const Composition&) = delete;
    Composition& operator=(const Composition&) = delete;

    Desktop& desktop() { return *m_desktop; }
    Clock& clock() { return m_clock; }
    QNetworkAccessManager& network() { return m_network; }
    Preferences& preferences() { return m_preferences; }
    const QUrl& service() const { return m_service; }
    // Null until startModel().
    AppDelegate* delegate() { return m_delegate.get(); }

    // Builds the model on the desktop's ports (with the demo when asked) and attaches the
    // desktop to it. Only an interactive run may ask the user anything (the notification
    // permission).
    AppModel& startModel(bool interactive);

private:
    SystemClock m_clock;
    QNetworkAccessManager m_network;
    QUrl m_service;
    VexloClient m_client;
    Preferences m_preferences;
    SnapshotStore m_store;
    std::unique_ptr<Desktop> m_desktop;
    SystemNetworkStatus m_networkStatus;
    std::optional<HistoryRecorder> m_history;
    std::unique_ptr<AppModel> m_model;
    std::unique_ptr<AppDelegate> m_delegate;
};
