#include "model/appmodel.h"

#include <QPointer>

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
        start(requestNotificationPermission());
    scheduleSpotlight();
}

void AppModel::toast(const QString& text)
{
    const quint64 generation = ++m_toastGeneration;
    setToastText(text);
    start(hideToastLater(generation));
}

QCoro::Task<> AppModel::hideToastLater(quint64 generation)
{
    QPointer<AppModel> self(this);
    co_await m_clock.sleep(toDuration(toastDuration));
    if (!self || generation != m_toastGeneration)
        co_return;
    setToastText(std::nullopt);
}

void AppModel::presentAfterDismissal(bool dismissing, std::function<void(AppModel&)> action)
{
    if (!dismissing) {
        action(*this);
        return;
    }
    start(presentLater(std::move(action)));
}

QCoro::Task<> AppModel::presentLater(std::function<void(AppModel&)> action)
{
    QPointer<AppModel> self(this);
    co_await m_clock.sleep(toDuration(dismissalDelay));
    if (self)
        action(*self);
}
