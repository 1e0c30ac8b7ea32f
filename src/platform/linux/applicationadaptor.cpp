/*
 * Carries requests from the session bus into the model and publishes the shown CVE page as a bus
 * property. Incoming calls change the model first and then present the window, so it comes up on
 * the requested page. In the other direction, a change of selection or window visibility
 * recomputes the activity, which is sent only when it differs from the last one published.
 */
#include "platform/linux/applicationadaptor.h"

#include "model/appmodel.h"
#include "model/deeplink.h"
#include "screens/links.h"

#include <QDBusMessage>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {
// A link longer than this is nobody's link of the application.
constexpr qsizetype maximumLinkLength = 2048;
} // namespace

// `present` must be callable, as it is invoked without a test; `runBackgroundTask` may be empty.
// The model is held by reference and must outlive the adaptor's use of it.
ApplicationAdaptor::ApplicationAdaptor(QObject* parent, AppModel& model, QDBusConnection connection,
                                       QString path, std::function<void()> present,
                                       std::function<bool(const QString&)> runBackgroundTask)
    : QDBusAbstractAdaptor(parent), m_model(model), m_connection(std::move(connection)),
      m_path(std::move(path)), m_present(std::move(present)),
      m_runBackgroundTask(std::move(runBackgroundTask))
{
    connect(&model, &AppModel::selectedIDChanged, this, &ApplicationAdaptor::publishActivity);
}

// A missing or empty identifier gives an empty map, which stands for no activity. The web address
// is left out when no page link can be made for the identifier, so readers must not count on that
// key.
QVariantMap ApplicationAdaptor::activity(const std::optional<QString>& selectedID)
{
    if (!selectedID || selectedID->isEmpty())
        return {};
    QVariantMap activity{
        {u"type"_s, ActivityType::cvePage()},
        {u"title"_s, *selectedID},
        {u"userInfo"_s, QVariantMap{{ActivityType::cveKey(), *selectedID}}},
    };
    if (const std::optional<QUrl> page = Links::tarvik(*selectedID))
        activity.insert(u"webpageURL"_s, page->toString());
    return activity;
}

QVariantMap ApplicationAdaptor::currentActivity() const
{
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
    // A hidden window publishes the empty map even while a CVE stays selected; showing it again
    // brings the activity back.
    QVariantMap next = m_windowShown ? activity(m_model.selectedID()) : QVariantMap();
    // Selecting the same CVE again, or changing the selection while hidden, sends no signal.
    if (next == m_published)
        return;
    m_published = std::move(next);
    // Qt's adaptors do not announce property changes themselves, so the standard signal is built
    // by hand. Its arguments are the interface name, the changed properties with their values, and
    // the names of invalidated properties, here none.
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
    // The length is checked before any parsing; 2048 characters still pass, 2049 do not.
    if (url.size() > maximumLinkLength)
        return false;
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
    m_present();
}

bool ApplicationAdaptor::RunBackgroundTask(const QString& identifier)
{
    // Without a runner each task is reported as not run.
    return m_runBackgroundTask && m_runBackgroundTask(identifier);
}
