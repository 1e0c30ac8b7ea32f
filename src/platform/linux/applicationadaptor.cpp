/*
 * Serves the application's own D-Bus interface and the freedesktop one. Calls from the bus become
 * changes in the model followed by a request to present the window; the freedesktop adaptor
 * forwards activations and links to the other adaptor, and notification actions to the
 * notification center. In the other direction, the model's selection and the window's visibility
 * together decide the current activity, which is kept as last published and announced when it
 * changes.
 */
#include "platform/linux/applicationadaptor.h"

#include "model/appmodel.h"
#include "model/deeplink.h"
#include "platform/linux/dbusnotificationcenter.h"
#include "platform/linux/dbustypes.h"
#include "screens/links.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {
// A link longer than this is nobody's link of the application.
constexpr qsizetype maximumLinkLength = 2048;
} // namespace

ApplicationAdaptor::ApplicationAdaptor(QObject* parent, AppModel& model, QDBusConnection connection,
                                       QString path, std::function<void()> present,
                                       std::function<bool(const QString&)> runBackgroundTask)
    : QDBusAbstractAdaptor(parent), m_model(model), m_connection(std::move(connection)),
      m_path(std::move(path)), m_present(std::move(present)),
      m_runBackgroundTask(std::move(runBackgroundTask))
{
    // Covers one of the activity's two inputs, the selection; setWindowShown covers the other.
    connect(&model, &AppModel::selectedIDChanged, this, &ApplicationAdaptor::publishActivity);
}

QVariantMap ApplicationAdaptor::activity(const std::optional<QString>& selectedID)
{
    if (!selectedID || selectedID->isEmpty())
        return {};
    QVariantMap activity{
        {u"type"_s, ActivityType::cvePage()},
        {u"title"_s, *selectedID},
        {u"userInfo"_s, QVariantMap{{ActivityType::cveKey(), *selectedID}}},
    };
    // The web address is left out when no link can be made from the identifier, so readers must
    // treat that key as optional.
    if (const std::optional<QUrl> page = Links::tarvik(*selectedID))
        activity.insert(u"webpageURL"_s, page->toString());
    return activity;
}

QVariantMap ApplicationAdaptor::currentActivity() const
{
    // Returns what was last announced instead of working it out again, so a property read agrees
    // with the latest signal.
    return m_published;
}

void ApplicationAdaptor::setWindowShown(bool shown)
{
    if (shown == m_windowShown)
        return;
    m_windowShown = shown;
    publishActivity();
}

void ApplicationAdaptor::publishActivity()
{
    QVariantMap next = m_windowShown ? activity(m_model.selectedID()) : QVariantMap();
    // Keeps signals to real changes: selecting another CVE while the window is hidden compares two
    // empty maps and sends nothing.
    if (next == m_published)
        return;
    m_published = std::move(next);
    // Qt does not announce property changes of an adaptor by itself, so the standard signal is
    // built by hand: the interface, the changed values, then the names of invalidated properties.
    // That last list is empty because the new value travels with the signal.
    QDBusMessage signal =
        QDBusMessage::createSignal(m_path, u"org.freedesktop.DBus.Properties"_s, u"PropertiesChanged"_s);
    signal << u"io.vexlo.Vexlo.Application"_s << QVariantMap{{u"CurrentActivity"_s, m_published}}
           << QStringList{};
    m_connection.send(signal);
}

void ApplicationAdaptor::Activate()
{
    m_present();
}

bool ApplicationAdaptor::Open(const QString& url)
{
    if (url.size() > maximumLinkLength)
        return false;
    // Strict mode makes a malformed address invalid instead of letting Qt correct it before the
    // link is parsed.
    const std::optional<DeepLink> link = DeepLink::parse(QUrl(url, QUrl::StrictMode), m_model.linkHosts());
    if (!link)
        return false;
    m_model.open(*link);
    m_present();
    return true;
}

void ApplicationAdaptor::ContinueActivity(const QString& type, const QVariantMap& userInfo)
{
    const UserActivity activity{type, userInfo};
    if (type == ActivityType::cvePage())
        m_model.continueActivity(activity);
    else if (type == ActivityType::searchResult())
        m_model.continueSpotlight(activity);
    else
        return;
    // Reached only for the two known types, so an ignored activity does not raise the window
    // either.
    m_present();
}

bool ApplicationAdaptor::RunBackgroundTask(const QString& identifier)
{
    // The runner is optional, and calling an empty std::function would throw; without one, every
    // task is reported as unknown.
    return m_runBackgroundTask && m_runBackgroundTask(identifier);
}

DesktopApplicationAdaptor::DesktopApplicationAdaptor(QObject* parent, ApplicationAdaptor& application,
                                                     DBusNotificationCenter& notifications,
                                                     QDBusConnection connection)
    : QDBusAbstractAdaptor(parent), m_application(application), m_notifications(notifications),
      m_connection(std::move(connection))
{
}

void DesktopApplicationAdaptor::fail(const QDBusMessage& message, const QString& text)
{
    // Stops Qt from sending its automatic reply when the slot returns, so the error is the one
    // answer the caller gets.
    message.setDelayedReply(true);
    m_connection.send(message.createErrorReply(DBusNames::invalidArgumentError(), text));
}

void DesktopApplicationAdaptor::Activate(const QVariantMap&)
{
    m_application.Activate();
}

void DesktopApplicationAdaptor::Open(const QStringList& uris, const QVariantMap&, const QDBusMessage& message)
{
    // Each one is a separate link, as several files on a command line are.
    bool opened = false;
    // Open stands before the || so that it runs for every link, even after one has succeeded. One
    // good link among several bad ones counts as success; an empty list is an error.
    for (const QString& uri : uris)
        opened = m_application.Open(uri) || opened;
    if (!opened)
        fail(message, u"not a vexlo link"_s);
}

void DesktopApplicationAdaptor::ActivateAction(const QString& name, const QVariantList& parameter,
                                               const QVariantMap&, const QDBusMessage& message)
{
    if (name == trendingAction() || name == mapAction()) {
        if (!parameter.isEmpty())
            return fail(message, u"the action takes no parameter"_s);
        // Uses the same path as a link from outside, so the model is changed and the window
        // presented there.
        m_application.Open(name == mapAction() ? u"vexlo://map"_s : u"vexlo://today"_s);
        return;
    }
    // A target of the notification's own: exactly one text.
    QVariant target = parameter.value(0);
    // Elements of a variant array can arrive wrapped in QDBusVariant, so the type check below
    // needs the inner value. With no parameter, value(0) gave an invalid variant, which the size
    // check then refuses.
    if (target.metaType() == QMetaType::fromType<QDBusVariant>())
        target = target.value<QDBusVariant>().variant();
    if (parameter.size() != 1 || target.metaType() != QMetaType::fromType<QString>())
        return fail(message, u"the action takes one text"_s);
    if (!m_notifications.respond(name, target.toString()))
        fail(message, u"no such action, or not its target"_s);
}
