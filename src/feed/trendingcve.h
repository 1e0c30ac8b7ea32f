#pragma once

#include "records.h"

#include <array>
#include <optional>
#include <QList>
#include <QString>
#include <QtCore/qobjectdefs.h>

// One entry of the ranked list: a CVE with its pulse item, its board item, or both.
struct TrendingCVE
{
    QString cveID;
    qint64 rank = 0;
    std::optional<PulseItem> pulse;
    std::optional<HotItem> board;

    const QString& id() const { return cveID; }
    bool operator==(const TrendingCVE&) const = default;

    // The ranked list: pulse order first, then the CVEs only the board lists. Either may be null.
    static QList<TrendingCVE> merge(const Pulse* pulse, const HotBoard* board);

    // The board to merge with this pulse: null when there is none or it is more than two hours
    // away from the pulse. (Named apart from the `board` field, which C++ cannot overload.)
    static const HotBoard* matchingBoard(const HotBoard* board, const Pulse* pulse);

    QString title() const;
    Severity severity() const;
    std::optional<double> cvss() const;
    bool inKEV() const;
    QString momentumLabel() const;
    QString momentumText() const;
    // The momentum's glyph alone: ●, ▲▲, ▲, ■, ▼, ▼▼.
    QString momentumGlyph() const;
    // momentumLabel in the user's language, for people rather than files.
    QString momentumWord() const;
    qint64 signalsToday() const;
    bool isHeatingUp() const;

    // Every blank-separated token of the trimmed, lower-cased query occurs in the searchable text.
    bool matches(QStringView query) const;
};

size_t qHash(const TrendingCVE& value, size_t seed = 0) noexcept;

// In a namespace of its own only for the meta-object that names its values to QML; no object.
namespace ListFilters {
Q_NAMESPACE
enum class ListFilter
{
    All,
    Rising,
    Exploited,
    Saved,
    Watched // entries that match the user's watch list
};
Q_ENUM_NS(ListFilter)
} // namespace ListFilters
using ListFilters::ListFilter;

inline constexpr std::array<ListFilter, 5> allListFilters{
    ListFilter::All, ListFilter::Rising, ListFilter::Exploited, ListFilter::Saved, ListFilter::Watched};

namespace ListFilterText {
QString rawValue(ListFilter filter);
QString title(ListFilter filter);
std::optional<ListFilter> fromRawValue(QStringView raw);
} // namespace ListFilterText
