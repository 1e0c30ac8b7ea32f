#pragma once

#include "feed/trendingcve.h"
#include "service/preferences.h"
#include "visuals/pulsechart.h"

#include <QQmlEngine>

// The core's enums as QML reads them (`ListFilter.Saved`, `Appearance.Dark`,
// `PulseCardBody.Chart`): registered from here, so the core needs no QML and no copy of them.

namespace ListFilterForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(ListFilters)
QML_NAMED_ELEMENT(ListFilter)
} // namespace ListFilterForeign

namespace AppearanceForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(Appearances)
QML_NAMED_ELEMENT(Appearance)
} // namespace AppearanceForeign

// Named apart from the card's singleton `PulseCard`.
namespace PulseCardBodyForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(PulseCard)
QML_NAMED_ELEMENT(PulseCardBody)
} // namespace PulseCardBodyForeign
