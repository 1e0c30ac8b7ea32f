/*
 * Turns a CVE's hourly counts, oldest first, into timed bars and into the text read aloud for
 * them.
 */
#include "hourlybars.h"

#include <chrono>
#include <QCoreApplication>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(HourlyBars)
};
} // namespace

namespace HourlyBars {

QList<Bar> bars(const QList<qint64>& hourly, Time asOf)
{
    QList<Bar> result;
    result.reserve(hourly.size());
    const qsizetype n = hourly.size();
    // With 24 counts, bar 0 ends 23 hours before `asOf` and bar 23 at `asOf` itself.
    for (qsizetype i = 0; i < n; ++i)
        result.append(Bar{i, asOf - std::chrono::hours(n - 1 - i), hourly[i]});
    return result;
}

bool isRecent(qsizetype index, qsizetype count, qint64 recentHours)
{
    // Of 24 bars with 6 recent hours, indexes 18 to 23 pass; zero recent hours passes none.
    return qint64(index) >= qint64(count) - recentHours;
}

QString accessibilityLabel()
{
    return Tr::tr("Signals per hour, last 24 hours");
}

QString accessibilityValue(const QList<qint64>& hourly)
{
    QStringList parts;
    parts.reserve(hourly.size());
    for (qint64 value : hourly)
        parts.append(QString::number(value));
    return parts.join(u", "_s);
}

} // namespace HourlyBars
