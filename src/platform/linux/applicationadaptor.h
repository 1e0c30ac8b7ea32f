#pragma once

#include <functional>
#include <optional>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class AppModel;
class DBusNotificationCenter;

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

// org.freedesktop.Application on the same object: how the desktop reaches the application by its
// id. A DBusActivatable desktop entry launches through Activate and Open, its actions arrive as
// ActivateAction, and so does a click on a GNOME notification ("open", "save", "mute" with the
// CVE, "changes" with the digest's moment); the bus starts the service for any of them when
// nothing of vexlo runs. A call it cannot take is an InvalidArgs error, and nothing happens.
class DesktopApplicationAdaptor final : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    DesktopApplicationAdaptor(QObject* parent, ApplicationAdaptor& application,
                              DBusNotificationCenter& notifications, QDBusConnection connection);

    // The desktop entry's actions.
    static QString trendingAction() { return QStringLiteral("trending-cves"); }
    static QString mapAction() { return QStringLiteral("pulse-map"); }

public Q_SLOTS:
    void Activate(const QVariantMap& platformData);
    // Opens each of the application's links in `uris`.
    void Open(const QStringList& uris, const QVariantMap& platformData, const QDBusMessage& message);
    void ActivateAction(const QString& name, const QVariantList& parameter, const QVariantMap& platformData,
                        const QDBusMessage& message);

private:
    void fail(const QDBusMessage& message, const QString& text);

    ApplicationAdaptor& m_application;
    DBusNotificationCenter& m_notifications;
    QDBusConnection m_connection;
};
