/*
 * Answers both queries from one process-wide QNetworkInformation instance, and says yes only when
 * the backend positively reports it.
 */
#include "service/systemnetwork.h"

#include <QNetworkInformation>

namespace {

const QNetworkInformation* information()
{
    // A failed load is kept as null too, so it is not tried again.
    static const QNetworkInformation* const loaded = [] {
        return QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)
                   ? QNetworkInformation::instance()
                   : nullptr;
    }();
    return loaded;
}

} // namespace

bool SystemNetworkStatus::offline() const
{
    const QNetworkInformation* info = information();
    // Unknown, Local and Site reachability all give false here.
    return info && info->reachability() == QNetworkInformation::Reachability::Disconnected;
}

bool SystemNetworkStatus::metered() const
{
    const QNetworkInformation* info = information();
    // The backend was chosen for Reachability alone, so it may not support Metered.
    return info && info->supports(QNetworkInformation::Feature::Metered) && info->isMetered();
}
