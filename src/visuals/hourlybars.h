#pragma once

#include "adaptivecolor.h"
#include "feed/time.h"

#include <QList>
#include <QString>

// One CVE's hourly counts as bars on the detail page, the newest hours highlighted.
namespace HourlyBars {

struct Bar
{
    qsizetype index = 0;
    Time end{}; // end of the hour the bar stands for
    qint64 value = 0;

    bool operator==(const Bar&) const = default;
};

// The newest bar ends at `asOf`, each earlier one an hour before the next.
QList<Bar> bars(const QList<qint64>& hourly, Time asOf);
// Is the bar at `index` among the newest `recentHours` of `count` bars?
bool isRecent(qsizetype index, qsizetype count, qint64 recentHours);

// Older bars take the steady step of the momentum scale; recent ones the cyan accent.
inline constexpr AdaptiveColor olderBarColor{0x8FCBDB, 0x124E5B};

QString accessibilityLabel();
// Every count, oldest first, joined with ", ".
QString accessibilityValue(const QList<qint64>& hourly);

inline constexpr double detailHeight = 120;

} // namespace HourlyBars
