/*
 * Posts alerts to the desktop over D-Bus and carries the user's click back to the delegate. A
 * notification passes the stored consent, then a GetCapabilities probe, then the delegate if the
 * application is in front; after that it goes to the GTK service if one runs, else to the
 * freedesktop server. On the freedesktop route the server's id keys m_delivered, and a signal with
 * that id finds the request again. On the GTK route nothing is kept, and the click arrives through
 * respond(). Both ways back meet in deliverResponse(). Coroutines here check a QPointer after a
 * wait, because the object may be destroyed while they are suspended.
 */
#include "platform/linux/dbusnotificationcenter.h"

#include "alerts/alertnotification.h"
#include "feed/dates.h"
#include "platform/linux/dbustypes.h"
#include "service/preferencesfile.h"

#include <QCoroDBus>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

const QString notificationsService = u"org.freedesktop.Notifications"_s;
const QString notificationsPath = u"/org/freedesktop/Notifications"_s;
const QString notificationsInterface = u"org.freedesktop.Notifications"_s;
const QString consentKey = u"notificationConsent"_s;
// The key that the notification protocol reserves for a click on the notification itself rather
// than on one of its buttons.
const QString defaultAction = u"default"_s;
const QString gtkService = u"org.gtk.Notifications"_s;
const QString gtkPath = u"/org/gtk/Notifications"_s;
const QString gtkInterface = u"org.gtk.Notifications"_s;
const QString applicationID = u"io.vexlo.Vexlo"_s;
// The digest's tap: its changes, counted from the moment in the target.
const QString changesAction = u"changes"_s;
// A server that does not answer within this is taken as absent, so permission reads never hang.
constexpr int callTimeoutMs = 5000;

// Only builds the message; the caller appends the arguments and sends it with callTimeoutMs.
QDBusMessage call(const QString& method)
{
    return QDBusMessage::createMethodCall(notificationsService, notificationsPath, notificationsInterface,
                                          method);
}

} // namespace

DBusNotificationCenter::DBusNotificationCenter(QDBusConnection connection, const QString& preferencesFile,
                                               QObject* parent)
    : QObject(parent), m_connection(std::move(connection)), m_preferencesFile(preferencesFile)
{
    // The server sends these only to the connection that called Notify, which is this one.
    m_connection.connect(notificationsService, notificationsPath, notificationsInterface, u"ActionInvoked"_s,
                         this, SLOT(onActionInvoked(uint, QString)));
    // The slots are found by their text signature at run time, so a changed parameter list in the
    // header must be changed here too or the signal no longer arrives.
    m_connection.connect(notificationsService, notificationsPath, notificationsInterface,
                         u"NotificationClosed"_s, this, SLOT(onNotificationClosed(uint, uint)));
}

DBusNotificationCenter::~DBusNotificationCenter() = default;

void DBusNotificationCenter::setConsentPrompt(ConsentPrompt prompt)
{
    m_prompt = std::move(prompt);
}

void DBusNotificationCenter::setInFront(std::function<bool()> inFront)
{
    m_inFront = std::move(inFront);
}

// Reads the preferences file instead of keeping a copy in a member, so there is no cached answer
// to keep in step with setConsent().
DBusNotificationCenter::Consent DBusNotificationCenter::consent() const
{
    const QString stored = PreferencesFile::read(m_preferencesFile).value(consentKey).toString();
    if (stored == u"allowed"_s)
        return Consent::allowed;
    if (stored == u"denied"_s)
        return Consent::denied;
    // A missing key and an unexpected text both end here, so they lead to the question being
    // asked, not to an assumed answer.
    return Consent::unknown;
}

void DBusNotificationCenter::setConsent(Consent consent)
{
    // Setting the answer that is already stored neither writes the file nor emits
    // consentChanged().
    if (consent == this->consent())
        return;
    // For unknown the change carries no value at all, which consent() has no text for; the other
    // two carry exactly the words it compares with.
    const std::optional<QVariant> value =
        consent == Consent::unknown
            ? std::nullopt
            : std::optional<QVariant>(consent == Consent::allowed ? u"allowed"_s : u"denied"_s);
    // A consent that could not be stored is asked for again at the next start.
    PreferencesFile::update(m_preferencesFile, [&](const PreferencesFile::Values&) {
        return PreferencesFile::Changes{{consentKey, value}};
    });
    Q_EMIT consentChanged();
}

// Doubles as the probe for a living server: authorizationStatus(), ask() and add() all go through
// it before anything else on the bus. An empty list is still an answer, from a server without
// optional features, while nullopt means that nobody answered.
QCoro::Task<std::optional<QStringList>> DBusNotificationCenter::capabilities()
{
    // Without a bus there is nobody to ask, so the service is noted as absent without sending a
    // call.
    if (!m_connection.isConnected()) {
        m_service = Service::absent;
        co_return std::nullopt;
    }
    QPointer<DBusNotificationCenter> self(this);
    const QDBusMessage reply = co_await m_connection.asyncCall(call(u"GetCapabilities"_s), callTimeoutMs);
    // The members must not be touched once the object is gone, so this check comes before
    // m_service is written.
    if (!self)
        co_return std::nullopt;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        m_service = Service::absent;
        co_return std::nullopt;
    }
    // A server that refused the last notification is taken as refusing until one gets through.
    if (m_service == Service::absent)
        m_service = Service::available;
    co_return reply.arguments().first().toStringList();
}

// Asks the bus itself whether the name has an owner at this moment, which does not start the GTK
// service. An error, a timeout or a reply without arguments counts as no.
QCoro::Task<bool> DBusNotificationCenter::hasGtkServer()
{
    QDBusMessage ask = QDBusMessage::createMethodCall(u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s,
                                                      u"org.freedesktop.DBus"_s, u"NameHasOwner"_s);
    ask << gtkService;
    const QDBusMessage reply = co_await m_connection.asyncCall(ask, callTimeoutMs);
    co_return reply.type() == QDBusMessage::ReplyMessage&& reply.arguments().value(0).toBool();
}

// The server is asked before the stored consent, so an "allowed" in the file still reads as denied
// while no server answers. With a server, "allowed" gives authorized, "denied" gives denied, and
// no stored answer gives notDetermined.
QCoro::Task<NotificationCenter::AuthorizationStatus> DBusNotificationCenter::authorizationStatus()
{
    QPointer<DBusNotificationCenter> self(this);
    const std::optional<QStringList> caps = co_await capabilities();
    if (!self || !caps)
        co_return AuthorizationStatus::denied;
    switch (consent()) {
    case Consent::allowed:
        co_return AuthorizationStatus::authorized;
    case Consent::denied:
        co_return AuthorizationStatus::denied;
    case Consent::unknown:
        break;
    }
    co_return AuthorizationStatus::notDetermined;
}

QCoro::Task<> DBusNotificationCenter::requestAuthorization(AuthorizationOptions)
{
    // Asked once: an answer already given stands until the user changes it in settings.
    if (consent() != Consent::unknown)
        co_return;
    co_await ask();
}

QCoro::Task<> DBusNotificationCenter::openSettings()
{
    co_await ask();
}

// Shared by requestAuthorization() and openSettings(); the check for an earlier answer is left to
// the former. The prompt is shown only after a server has answered, since consent is of no use
// without one.
QCoro::Task<> DBusNotificationCenter::ask()
{
    if (!m_prompt || m_asking)
        co_return;
    QPointer<DBusNotificationCenter> self(this);
    const std::optional<QStringList> caps = co_await capabilities();
    if (!self || !caps)
        co_return;
    m_asking = true;
    const std::optional<bool> answer = co_await m_prompt();
    if (!self)
        co_return;
    // Cleared whether or not an answer came, so a question that was closed can be asked again.
    m_asking = false;
    if (answer)
        setConsent(*answer ? Consent::allowed : Consent::denied);
}

// Turns the characters that markup gives a meaning, such as angle brackets and ampersands, into
// entities, so that a description containing them appears as written.
QString DBusNotificationCenter::markupEscaped(const QString& body)
{
    return body.toHtmlEscaped();
}

// A thread "abc" gives the category "x-vexlo.abc" and the thread hint "abc"; an empty thread gives
// neither. Exactly one of the two sound hints is set, so a silent notification says so instead of
// leaving the choice to the server.
QVariantMap DBusNotificationCenter::hints(const Content& content, const PresentationOptions& presentation)
{
    QVariantMap hints;
    hints.insert(u"desktop-entry"_s, u"io.vexlo.Vexlo"_s);
    if (!content.threadIdentifier.isEmpty()) {
        // Servers group by category; the thread also travels as its own hint for those that do not.
        hints.insert(u"category"_s, QString(u"x-vexlo."_s + content.threadIdentifier));
        hints.insert(u"x-vexlo-thread"_s, content.threadIdentifier);
    }
    if (content.defaultSound && presentation.sound)
        hints.insert(u"sound-name"_s, u"message-new-instant"_s);
    else
        hints.insert(u"suppress-sound"_s, true);
    // A notification that should not stay in the list is marked transient, which asks the server
    // not to keep it after it has been shown.
    if (!presentation.list)
        hints.insert(u"transient"_s, true);
    return hints;
}

// The result says whether the request was dealt with, not whether something appeared: a delegate
// that wants neither banner nor list yields true with nothing sent. Missing consent, no server or
// a failed delivery yields false.
QCoro::Task<bool> DBusNotificationCenter::add(Request request)
{
    if (consent() != Consent::allowed)
        co_return false;
    QPointer<DBusNotificationCenter> self(this);
    const std::optional<QStringList> caps = co_await capabilities();
    if (!self || !caps)
        co_return false;

    // Away from the window every notification is shown in full; in front, the delegate decides.
    PresentationOptions presentation{.banner = true, .list = true, .sound = true, .badge = false};
    if (m_delegate && m_inFront && m_inFront()) {
        presentation = co_await m_delegate->willPresent(request);
        if (!self)
            co_return false;
        if (!presentation.banner && !presentation.list)
            co_return true;
    }

    // Asked anew for each notification, so a GTK service that starts or stops while the
    // application runs changes the route of the next one.
    if (co_await hasGtkServer()) {
        if (!self)
            co_return false;
        co_return co_await addThroughGtk(std::move(request), presentation);
    }
    if (!self)
        co_return false;

    // Buttons where the server shows them; elsewhere the body says how to open the CVE.
    const bool buttons = caps->contains(u"actions"_s);
    // The hint is appended before the escaping below, so a server that reads markup gets the whole
    // text escaped, hint included.
    QString text = request.content.body;
    const std::optional<QString> cve = AlertNotification::cveToOpen(request.content.userInfo);
    if (!buttons && cve)
        text += u'\n' + AlertNotification::openHint(*cve);
    const QString body = caps->contains(u"body-markup"_s) ? markupEscaped(text) : text;
    // The protocol takes a flat list of key and label pairs. The default pair is sent even to a
    // server without buttons, since it stands for the click on the notification.
    QStringList actions{defaultAction, AlertNotification::actionLabel(AlertNotification::openAction())};
    if (buttons) {
        for (const QString& action : request.content.actions) {
            // Opening is already the default pair, and an action without a label has nothing to
            // show on a button. So open and save together give default, its label, save, its
            // label.
            if (action == AlertNotification::openAction() || AlertNotification::actionLabel(action).isEmpty())
                continue;
            actions << action << AlertNotification::actionLabel(action);
        }
    }
    QDBusMessage notify = call(u"Notify"_s);
    // The zero asks for a new notification instead of replacing an earlier one, and -1 leaves the
    // time on screen to the server. The explicit uint and int matter, because Qt derives the D-Bus
    // signature of the call from the argument types.
    notify << u"vexlo"_s << uint(0) << applicationID << request.content.title << body << actions
           << hints(request.content, presentation) << int(-1);
    const QDBusMessage reply = co_await m_connection.asyncCall(notify, callTimeoutMs);
    if (!self || !noteDelivery(reply))
        co_return false;
    const uint id = reply.arguments().first().toUInt();
    // The user info is kept because the later signal brings only the id and the action key.
    m_delivered.insert(id, Response{request.identifier, request.content.userInfo});
    // Stays true once a server with buttons has taken a notification; awaitingResponses() depends
    // on it.
    m_withButtons = m_withButtons || buttons;
    co_return true;
}

bool DBusNotificationCenter::noteDelivery(const QDBusMessage& reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage) {
        // NoReply and ServiceUnknown mean that nobody was there to answer, so the service is
        // absent. Any other error, such as AccessDenied, came as an answer, so the service counts
        // as refused.
        m_service = reply.type() == QDBusMessage::ErrorMessage &&
                            reply.errorName() != u"org.freedesktop.DBus.Error.NoReply"_s &&
                            reply.errorName() != u"org.freedesktop.DBus.Error.ServiceUnknown"_s
                        ? Service::refused
                        : Service::absent;
        return false;
    }
    m_service = Service::available;
    return true;
}

// The tap is described by an action name and a target that must make sense to a later process,
// because no state is kept here. respond() is the other end: "app.save" with a CVE goes out, and
// "save" with the same CVE comes back.
QVariantMap DBusNotificationCenter::gtkNotification(const Request& request,
                                                    const PresentationOptions& presentation)
{
    QVariantMap notification{{u"title"_s, request.content.title}, {u"body"_s, request.content.body}};
    // Listed but not shown as a banner.
    if (!presentation.banner)
        notification.insert(u"priority"_s, u"low"_s);
    const QVariantMap& userInfo = request.content.userInfo;
    const std::optional<QString> cve = AlertNotification::cveToOpen(userInfo);
    const bool digest = AlertNotification::changesSince(userInfo).has_value();
    // Without a CVE or a digest moment there is nothing to open, so the notification gets neither
    // a default action nor buttons.
    if (!digest && !cve)
        return notification;
    // The digest is tested first here and for the target, so user info that holds both a moment
    // and a CVE opens the changes.
    const QString openName = u"app."_s + (digest ? changesAction : AlertNotification::openAction());
    const QString target = digest ? userInfo.value(AlertNotification::changesSinceKey()).toString() : *cve;
    notification.insert(u"default-action"_s, openName);
    notification.insert(u"default-action-target"_s, target);
    VariantMapList buttons;
    for (const QString& action : request.content.actions) {
        const QString label = AlertNotification::actionLabel(action);
        // For a digest the open button takes the same action as the tap. Open, save and mute on a
        // digest therefore leave one button, "app.changes" with the moment as its target; on a
        // single CVE all three remain, as long as they have labels.
        const bool opens = action == AlertNotification::openAction();
        // Save and Mute are about one CVE.
        if (label.isEmpty() || (digest && !opens))
            continue;
        buttons.append(QVariantMap{{u"label"_s, label},
                                   {u"action"_s, opens ? openName : u"app."_s + action},
                                   {u"target"_s, target}});
    }
    // Qt can send this list type only once it is registered with its D-Bus marshalling, which the
    // LinuxDesktop constructor requests through DBusTypes::registerAll().
    if (!buttons.isEmpty())
        notification.insert(u"buttons"_s, QVariant::fromValue(buttons));
    return notification;
}

// Takes the request by value, because a coroutine's reference parameters could dangle once it has
// been suspended. Notifications sent this way never enter m_delivered, so deliveredCount() and
// awaitingResponses() leave them out.
QCoro::Task<bool> DBusNotificationCenter::addThroughGtk(Request request, PresentationOptions presentation)
{
    QPointer<DBusNotificationCenter> self(this);
    QDBusMessage add =
        QDBusMessage::createMethodCall(gtkService, gtkPath, gtkInterface, u"AddNotification"_s);
    // The alert's identifier names the notification, so a second post of it replaces the first.
    add << applicationID << request.identifier << gtkNotification(request, presentation);
    const QDBusMessage reply = co_await m_connection.asyncCall(add, callTimeoutMs);
    // Nothing to remember: the click comes back through activation, to whichever process answers.
    co_return self&& noteDelivery(reply);
}

// Rebuilds from action and target the response that a remembered notification would have held.
// True means that the delivery was started, not that the delegate has finished with it.
bool DBusNotificationCenter::respond(const QString& action, const QString& target)
{
    Response response;
    if (action == changesAction) {
        const QVariantMap userInfo{{AlertNotification::changesSinceKey(), target}};
        // The moment is checked by reading it back through the same parser that gtkNotification()
        // uses to recognise a digest.
        if (!AlertNotification::changesSince(userInfo))
            return false;
        response.userInfo = userInfo;
    } else if (action == AlertNotification::openAction() || action == AlertNotification::saveAction() ||
               action == AlertNotification::muteAction()) {
        // Anyone on the bus can call this: only an identifier of the usual form goes on.
        const std::optional<QString> id = CVEID::normalized(target);
        // A target that normalizing would alter is refused as well, not silently corrected.
        if (!id || *id != target)
            return false;
        response.userInfo = QVariantMap{{AlertNotification::cveKey(), *id}};
        // Opening leaves the action empty, which is how deliverResponse() tells it from save and
        // mute.
        if (action != AlertNotification::openAction())
            response.action = action;
    } else {
        return false;
    }
    QCoro::connect(deliverResponse(std::move(response)), this, [] {});
    return true;
}

// Kept as a plain pointer without ownership, so the delegate must outlive its use here or be
// replaced with null first. With null, responses are dropped and add() presents in full.
void DBusNotificationCenter::setDelegate(Delegate* delegate)
{
    m_delegate = delegate;
}

void DBusNotificationCenter::onActionInvoked(uint id, const QString& actionKey)
{
    const auto found = m_delivered.constFind(id);
    // An id that was already answered, or that was closed, is no longer in the table and is
    // ignored.
    if (found == m_delivered.constEnd())
        return;
    // Copied out first, because removing the entry below invalidates the iterator.
    Response response = *found;
    // Save and mute travel on as the action; default and open leave it empty. With any other key
    // the entry stays, so a later click on the same notification still works.
    if (actionKey == AlertNotification::saveAction() || actionKey == AlertNotification::muteAction())
        response.action = actionKey;
    else if (actionKey != defaultAction && actionKey != AlertNotification::openAction())
        return;
    // Most servers close a notification once a button is used; the rest keep it until closed.
    m_delivered.remove(id);
    QCoro::connect(deliverResponse(std::move(response)), this, [] {});
}

// With three delivered notifications the answer is 3 if a server with buttons took any, and 0
// otherwise.
qsizetype DBusNotificationCenter::awaitingResponses() const
{
    return m_withButtons ? m_delivered.size() : 0;
}

QCoro::Task<> DBusNotificationCenter::deliverResponse(Response response)
{
    if (!m_delegate)
        co_return;
    QPointer<DBusNotificationCenter> self(this);
    // Save and Mute are done where they are; only opening brings the window up.
    const bool opens = response.action.isEmpty();
    // Whether this opens was worked out above, since the response is moved away here. The signal
    // follows only after the delegate has finished, so the window comes up with the response
    // already handled.
    co_await m_delegate->didReceive(std::move(response));
    if (self && opens)
        Q_EMIT responded();
}

// The reason is ignored: expired, dismissed or withdrawn, the notification can no longer be
// clicked. If a click has already removed the entry, this does nothing.
void DBusNotificationCenter::onNotificationClosed(uint id, uint)
{
    m_delivered.remove(id);
}
