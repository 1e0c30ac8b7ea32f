#pragma once

#include "feed/records.h"

#include <optional>
#include <QList>
#include <QString>
#include <QStringList>

// What vexlo knows about why one CVE draws attention: the board's reports and publishers, its
// published-code count, and how today compares with its usual level in the history.
struct TrendingEvidence
{
    QList<Report> reports;
    QStringList domains;
    std::optional<qint64> codeCount;
    // Signals today over the usual level of the days before; none when the history is too short.
    std::optional<double> usualMultiple;

    bool operator==(const TrendingEvidence&) const = default;
};

namespace WhyTrending {

enum class LineKind
{
    sources,
    breadth,
    loudPublisher,
    code,
    firstCoverage,
    usualAttention
};

struct Line
{
    LineKind kind = LineKind::sources;
    QString text;
    bool isWarning = false;

    bool operator==(const Line&) const = default;
};

// The lines in a fixed order; a line whose data is missing is left out, so no evidence gives none.
QList<Line> lines(const TrendingEvidence& evidence, Time now);

// Who published a report: its domain, or failing that its link's host; empty when neither.
QString publisher(const Report& report);

} // namespace WhyTrending
