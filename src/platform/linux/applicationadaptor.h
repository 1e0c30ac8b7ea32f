#pragma once

#include <functional>
#include <optional>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QString>
#include <QVariantMap>

class AppModel;

// io.vexlo.Vexlo.Application: how a second launch, a desktop action or another device's
// handoff reaches the running instance, and the activity of the page the window shows.
class ApplicationAdaptor final : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.vexlo.Vexlo.Application")
    // {type, title, webpageURL, userInfo {cve}} while a CVE's page is on screen (the window shown
    // and a CVE selected); empty otherwise.
    Q_PROPERTY(QVariantMap CurrentActivity READ currentActivity)

public:
    // `present` brings the window to the front. The adaptor publishes changes of the activity on
    // `connection` at `path`.
    ApplicationAdaptor(QObject* parent, AppModel& model, QDBusConnection connection, QString path,
                       std::function<void()> present,
                       std::function<bool(const QString&)> runBackgroundTask = {});

    QVariantMap currentActivity() const;
    // Whether the window is on screen (not hidden, closed to the tray or minimised).
    void setWindowShown(bool shown);
    // The activity of the detail page for `selectedID`.
    static QVariantMap activity(const std::optional<QString>& selectedID);

public Q_SLOTS:
    // Brings the window to the front.
    void Activate();
    // A link from outside; false (and nothing changes) when it is not one of the application's.
    bool Open(const QString& url);
    // Continues a CVE page or a search result; any other activity is ignored.
    void ContinueActivity(const QString& type, const QVariantMap& userInfo);
    // Runs the background task now, as the scheduler does when its request falls due (for
    // scripts and tests that cannot wait half an hour); false for an unknown task.
    bool RunBackgroundTask(const QString& identifier);

private:
    void publishActivity();

    AppModel& m_model;
    QDBusConnection m_connection;
    QString m_path;
    std::function<void()> m_present;
    std::function<bool(const QString&)> m_runBackgroundTask;
    QVariantMap m_published;
    bool m_windowShown = false;
};
