/*
 * Turns deep links, URLs and handed-over activities into changes of the model's selection, filter
 * and presented views. A URL is parsed first and then takes the same path as a ready link, while
 * both kinds of activity go straight to selection. Input that yields no link or CVE identifier
 * leaves the state untouched.
 */
#include "feed/dates.h"
#include "model/appmodel.h"

void AppModel::open(const DeepLink& link)
{
    // Read before the setters below clear it, since presentAfterDismissal has to know whether a
    // modal was up.
    const bool modalUp = m_settingsPresented || m_webPage.has_value();
    setSettingsPresented(false);
    setWebPage(std::nullopt);

    switch (link.kind) {
    case DeepLink::Kind::today:
    case DeepLink::Kind::changes:
        setFilter(ListFilter::All);
        setSelectedID(std::nullopt);
        setMapPresented(false);
        break;
    case DeepLink::Kind::saved:
        setFilter(ListFilter::Saved);
        setSelectedID(std::nullopt);
        setMapPresented(false);
        break;
    case DeepLink::Kind::map:
        setSelectedID(std::nullopt);
        presentAfterDismissal(modalUp, [](AppModel& model) { model.setMapPresented(true); });
        break;
    case DeepLink::Kind::settings: {
        // Taken before the map closes, as settings must wait for its dismissal too.
        const bool mapWasUp = m_mapPresented;
        setMapPresented(false);
        presentAfterDismissal(mapWasUp || modalUp, [](AppModel& model) { model.setSettingsPresented(true); });
        break;
    }
    case DeepLink::Kind::cve:
        select(link.id);
        break;
    }
    if (link.kind == DeepLink::Kind::changes) {
        // Stored before the signal, so a directly connected slot finds the request when it runs.
        m_changesRequest = link;
        Q_EMIT changesRequested();
    }
}

bool AppModel::openURL(const QUrl& url)
{
    const std::optional<DeepLink> link = DeepLink::parse(url, m_linkHosts);
    if (!link)
        return false;
    open(*link);
    return true;
}

namespace {

std::optional<QString> activityCVE(const UserActivity& activity, const QString& key)
{
    const QVariant value = activity.userInfo.value(key);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return CVEID::normalized(value.toString());
}

} // namespace

void AppModel::continueActivity(const UserActivity& activity)
{
    if (const std::optional<QString> id = activityCVE(activity, ActivityType::cveKey()))
        select(*id);
}

void AppModel::continueSpotlight(const UserActivity& activity)
{
    if (const std::optional<QString> id = activityCVE(activity, ActivityType::searchResultKey()))
        select(*id);
}
