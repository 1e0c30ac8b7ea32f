#include "model/appmodel.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(AppModel)
};
} // namespace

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
    if (m_filter == ListFilter::Saved && !m_saved.contains(id))
        setFilter(ListFilter::All);
    setMapPresented(false);
    setSelectedID(id);
}

void AppModel::toggleSaved(const QString& id)
{
    if (!m_saved.contains(id)) {
        saveNew(id);
        return;
    }
    const std::optional<QString> problem = storeSaved(id, false);
    //: %1 is a CVE identifier, %2 why the change was not saved
    toast(problem ? Tr::tr("Removed %1 for this session only: %2").arg(id, *problem)
                  //: %1 is a CVE identifier
                  : Tr::tr("Removed %1 from Saved").arg(id));
    scheduleSpotlight();
}

std::optional<QString> AppModel::save(const QString& id)
{
    // An id already saved is stored again without a toast; the result is the storage problem's
    // text, if any.
    return m_saved.contains(id) ? storeSaved(id, true) : saveNew(id);
}

std::optional<QString> AppModel::saveNew(const QString& id)
{
    const std::optional<QString> problem = storeSaved(id, true);
    if (problem)
        //: %1 is a CVE identifier, %2 why the change was not saved
        toast(Tr::tr("Saved %1 for this session only: %2").arg(id, *problem));
    else
        toast(m_alerts.savedHeatingUp && notificationsAllowed()
                  ? Tr::tr("Saved. You'll hear when it heats up.")
                  //: %1 is a CVE identifier
                  : Tr::tr("Saved %1").arg(id));
    if (m_alerts.savedHeatingUp &&
        m_notificationStatus == NotificationCenter::AuthorizationStatus::notDetermined)
        startPermissionFlow();
    scheduleSpotlight();
    return problem;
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
    // The callback erases its own entry through this iterator, so it must stay valid while other
    // entries come and go.
    const auto slot = std::prev(m_presentations.end());
    *slot = m_clock.startOnce(toDuration(dismissalDelay), [this, slot, action = std::move(action)] {
        // Copied to a local first, because erasing the slot destroys the timer handle and the
        // action must outlive it.
        const std::function<void(AppModel&)> run = action;
        m_presentations.erase(slot);
        run(*this);
    });
}
