#include "model/appmodel.h"

using namespace Qt::StringLiterals;

std::optional<TrendingCVE> AppModel::cve(const QString& id) const
{
    for (const TrendingCVE& entry : m_cves) {
        if (entry.cveID == id)
            return entry;
    }
    return std::nullopt;
}

void AppModel::select(const QString& id)
{
    if (m_filter == ListFilter::saved && !m_saved.contains(id))
        setFilter(ListFilter::all);
    setMapPresented(false);
    setSelectedID(id);
}

void AppModel::toggleSaved(const QString& id)
{
    if (const qsizetype at = m_saved.indexOf(id); at >= 0) {
        QStringList saved = m_saved;
        saved.removeAt(at);
        setSaved(std::move(saved));
        toast(u"Removed "_s + id + u" from Saved"_s);
        scheduleSpotlight();
        return;
    }

    QStringList saved = m_saved;
    saved.prepend(id);
    setSaved(std::move(saved));
    toast(m_alerts.savedHeatingUp && notificationsAllowed() ? u"Saved. You'll hear when it heats up."_s
                                                            : u"Saved "_s + id);
    if (m_alerts.savedHeatingUp &&
        m_notificationStatus == NotificationCenter::AuthorizationStatus::notDetermined)
        startPermissionFlow();
    scheduleSpotlight();
}

void AppModel::toast(const QString& text)
{
    setToastText(text);
    // Replacing the handle cancels the older toast's timer, so it never hides the newer text.
    m_toastTimer = m_clock.startOnce(toDuration(toastDuration), [this] { setToastText(std::nullopt); });
}

void AppModel::presentAfterDismissal(bool dismissing, std::function<void(AppModel&)> action)
{
    if (!dismissing) {
        action(*this);
        return;
    }
    // Several may be pending at once: a link arriving meanwhile does not cancel an earlier one.
    m_presentations.emplace_back();
    const auto slot = std::prev(m_presentations.end());
    *slot = m_clock.startOnce(toDuration(dismissalDelay), [this, slot, action = std::move(action)] {
        const std::function<void(AppModel&)> run = action;
        m_presentations.erase(slot);
        run(*this);
    });
}
