#pragma once

#include "alerts/notificationcenter.h"

#include <functional>
#include <memory>
#include <optional>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QObject>
#include <QString>

// The notification centre over org.freedesktop.Notifications, or over org.gtk.Notifications
// where that service runs (GNOME): there a click reaches the application by D-Bus activation
// (org.freedesktop.Application.ActivateAction), so it still works after the process that posted
// the alert has ended, and nothing has to wait for it.
//
// Permission is the application's own consent, asked once through the injected prompt and
// kept in the preferences file under "notificationConsent"; where no notification server
// answers, the status reads as denied whatever was stored. A delivered notification keeps its
// request until the server reports it closed, so that its `default` action maps back to the
// alert's user info.
class DBusNotificationCenter final : public QObject, public NotificationCenter
{
    Q_OBJECT
public:
    enum class Consent
    {
        unknown,
        allowed,
        denied
    };
    Q_ENUM(Consent)

    // Asks the user; nothing when they gave no answer (for example closed the question).
    using ConsentPrompt = std::function<QCoro::Task<std::optional<bool>>()>;

    // `preferencesFile` is the ini file that also holds the user's other choices.
    DBusNotificationCenter(QDBusConnection connection, const QString& preferencesFile,
                           QObject* parent = nullptr);
    ~DBusNotificationCenter() override;

    // Without a prompt a request for permission changes nothing (a process without a window).
    void setConsentPrompt(ConsentPrompt prompt);
    // Whether the application counts as in front, which makes it ask the delegate how to present.
    void setInFront(std::function<bool()> inFront);

    Consent consent() const;
    // From the settings side: reverses an earlier answer either way.
    void setConsent(Consent consent);

    QCoro::Task<AuthorizationStatus> authorizationStatus() override;
    QCoro::Task<> requestAuthorization(AuthorizationOptions options) override;
    // The desktop keeps no per-application notification settings, so the question is asked again
    // whatever was answered before; closing it unanswered keeps the earlier answer.
    QCoro::Task<> openSettings() override;
    QCoro::Task<bool> add(Request request) override;
    void setDelegate(Delegate* delegate) override;
    Service service() const override { return m_service; }

    // Delivered notifications the server has not reported closed.
    qsizetype deliveredCount() const { return m_delivered.size(); }
    qsizetype awaitingResponses() const override;

    // The body as a server with the body-markup capability must receive it to show it as text.
    static QString markupEscaped(const QString& body);
    // The hints of a notification: the sound, the thread and the application's desktop entry.
    static QVariantMap hints(const Content& content, const PresentationOptions& presentation);
    // The notification as org.gtk.Notifications takes it: the tap and each button name an
    // application action ("app.open", "app.save", "app.mute"; "app.changes" for the digest) with
    // the CVE (the digest's moment) as its target.
    static QVariantMap gtkNotification(const Request& request, const PresentationOptions& presentation);

    // A click that came back by activation: the action without its "app." prefix and its
    // target, handed to the delegate as a tap on a delivered notification would be. False, and
    // nothing happens, when the action is none of the notifications' or the target is not one.
    bool respond(const QString& action, const QString& target);

Q_SIGNALS:
    void consentChanged();
    // After a tap was handed to the delegate: the window should come to the front.
    void responded();

private Q_SLOTS:
    void onActionInvoked(uint id, const QString& actionKey);
    void onNotificationClosed(uint id, uint reason);

private:
    // The server's capabilities; nothing when no server answered.
    QCoro::Task<std::optional<QStringList>> capabilities();
    QCoro::Task<bool> hasGtkServer();
    QCoro::Task<bool> addThroughGtk(Request request, PresentationOptions presentation);
    // Notes how the server answered a notification; whether it took it.
    bool noteDelivery(const QDBusMessage& reply);
    QCoro::Task<> deliverResponse(Response response);
    QCoro::Task<> ask();

    QDBusConnection m_connection;
    QString m_preferencesFile;
    ConsentPrompt m_prompt;
    std::function<bool()> m_inFront;
    Delegate* m_delegate = nullptr;
    QHash<uint, Response> m_delivered;
    bool m_asking = false;
    // Whether the server shows buttons: only then can a click still come after the tap's default.
    bool m_withButtons = false;
    Service m_service = Service::available;
};
