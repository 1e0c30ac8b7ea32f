#include "trendingcve.h"

#include "hashing.h"

#include <cmath>
#include <limits>
#include <QCoreApplication>
#include <QSet>
#include <QTextBoundaryFinder>

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(TrendingCVE)
};

// Below the combining marks, and apart from controls (CR LF is one character), every code unit
// is a character of its own.
bool isOneUnitPerCharacter(QStringView text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x300; });
}

// What a reader counts as characters: grapheme clusters, so a flag or an accented letter is one.
qsizetype characterCount(QStringView text)
{
    // Empty text passes this test too, so the finder below is given at least one character.
    if (isOneUnitPerCharacter(text))
        return text.size();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype count = 0;
    // The finder starts at 0 and returns -1 past the end, so each positive position closes one
    // cluster.
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

} // namespace

QList<TrendingCVE> TrendingCVE::merge(const Pulse* pulse, const HotBoard* board)
{
    // Points into board->items, which stays untouched for the whole merge. Of duplicate IDs the
    // first is kept; a plain insert would keep the last.
    QHash<QString, const HotItem*> boardItems;
    if (board) {
        boardItems.reserve(board->items.size());
        for (const HotItem& item : board->items)
            if (!boardItems.contains(item.cveID))
                boardItems.insert(item.cveID, &item);
    }

    QList<TrendingCVE> result;
    result.reserve((pulse ? pulse->items.size() : 0) + (board ? board->items.size() : 0));
    QSet<QString> placed;
    placed.reserve(result.capacity());
    if (pulse) {
        for (const PulseItem& item : pulse->items) {
            if (placed.contains(item.cveID))
                continue;
            placed.insert(item.cveID);
            // The rank comes from the entries placed so far, so skipped duplicates leave no gaps.
            // Pulse A, B, A with board B, C gives A 1, B 2 (with both halves) and C 3.
            TrendingCVE entry{item.cveID, result.size() + 1, item, std::nullopt};
            if (const HotItem* match = boardItems.value(item.cveID))
                entry.board = *match;
            result.append(std::move(entry));
        }
    }
    if (board) {
        for (const HotItem& item : board->items) {
            if (placed.contains(item.cveID))
                continue;
            placed.insert(item.cveID);
            result.append(TrendingCVE{item.cveID, result.size() + 1, std::nullopt, item});
        }
    }
    return result;
}

const HotBoard* TrendingCVE::matchingBoard(const HotBoard* board, const Pulse* pulse)
{
    // With no pulse or no board time there is nothing to compare, so the board is passed on as it
    // came.
    if (!board || !pulse || !board->asOf)
        return board;
    // Two times centuries apart overflow a Time difference, so the distance is taken wider.
    __extension__ typedef __int128 Wide;
    // Times in 1678 and 2261 can lie about 1.8e19 nanoseconds apart, twice what 64 bits hold.
    const Wide apart =
        Wide(board->asOf->time_since_epoch().count()) - Wide(pulse->asOf.time_since_epoch().count());
    constexpr Wide limit = std::chrono::duration_cast<Duration>(std::chrono::seconds{7200}).count();
    // Both ends are inclusive: exactly 7200 seconds apart still matches, in either direction.
    return apart <= limit && apart >= -limit ? board : nullptr;
}

QString TrendingCVE::title() const
{
    QString best;
    qsizetype bestLength = 0;
    // The board comes first and only a longer title replaces it, so a tie keeps the board's. A
    // title of nothing but spaces has length 0 and never wins, which leaves the CVE ID.
    for (const QString* candidate : {board ? &board->title : nullptr, pulse ? &pulse->title : nullptr}) {
        if (!candidate)
            continue;
        const QString trimmed = candidate->trimmed();
        const qsizetype length = characterCount(trimmed);
        if (length > bestLength) {
            best = trimmed;
            bestLength = length;
        }
    }
    return bestLength > 0 ? best : cveID;
}

// An unknown severity counts as absent, so a pulse without one doesn't hide the board's.
Severity TrendingCVE::severity() const
{
    if (pulse && pulse->severity != Severity::unknown)
        return pulse->severity;
    if (board && board->severity != Severity::unknown)
        return board->severity;
    return Severity::unknown;
}

std::optional<double> TrendingCVE::cvss() const
{
    // Chosen apart from the severity, so the two can come from different halves of one entry.
    if (pulse && pulse->cvss)
        return pulse->cvss;
    if (board)
        return board->cvss;
    return std::nullopt;
}

bool TrendingCVE::inKEV() const
{
    return (pulse && pulse->inKEV) || (board && board->inKEV);
}

QString TrendingCVE::momentumLabel() const
{
    if (!pulse)
        return QStringLiteral("steady");
    // Being new outranks the momentum. Steady falls through to the last return, which entries
    // without a pulse share in effect.
    if (pulse->isNew)
        return QStringLiteral("new");
    switch (pulse->momentum) {
    case Momentum::coolingFast:
        return QStringLiteral("cooling fast");
    case Momentum::cooling:
        return QStringLiteral("cooling");
    case Momentum::steady:
        break;
    case Momentum::rising:
        return QStringLiteral("rising");
    case Momentum::surging:
        return QStringLiteral("surging");
    }
    return QStringLiteral("steady");
}

QString TrendingCVE::momentumWord() const
{
    //: A CVE's momentum, in lower case
    if (!pulse)
        return Tr::tr("steady");
    if (pulse->isNew)
        //: A CVE's momentum: new on the list today
        return Tr::tr("new");
    switch (pulse->momentum) {
    case Momentum::coolingFast:
        return Tr::tr("cooling fast");
    case Momentum::cooling:
        return Tr::tr("cooling");
    case Momentum::steady:
        break;
    case Momentum::rising:
        return Tr::tr("rising");
    case Momentum::surging:
        return Tr::tr("surging");
    }
    return Tr::tr("steady");
}

QString TrendingCVE::momentumGlyph() const
{
    if (pulse && pulse->isNew)
        return QStringLiteral("\u25CF");
    if (pulse) {
        switch (pulse->momentum) {
        case Momentum::coolingFast:
            return QStringLiteral("\u25BC\u25BC");
        case Momentum::cooling:
            return QStringLiteral("\u25BC");
        case Momentum::steady:
            break;
        case Momentum::rising:
            return QStringLiteral("\u25B2");
        case Momentum::surging:
            return QStringLiteral("\u25B2\u25B2");
        }
    }
    return QStringLiteral("\u25A0");
}

QString TrendingCVE::momentumText() const
{
    if (pulse && pulse->isNew)
        //: A CVE's tag when it is new on the list today; keep the dot
        return Tr::tr("● new");
    //: %1 is a glyph (▲, ▼, ■), %2 a momentum such as "rising"
    return Tr::tr("%1 %2").arg(momentumGlyph(), momentumWord());
}

// A pulse's count is returned unchanged, even zero. Without a pulse the board gives an estimate of
// at least 1: 5 references and 10 posts make 5 + 3 = 8, as the root of 10 is cut to 3.
qint64 TrendingCVE::signalsToday() const
{
    if (pulse)
        return pulse->signals24h;
    if (!board)
        return 1;
    // Negative posts have no root; they count as none.
    const qint64 posts = std::max<qint64>(board->postsToday, 0);
    const qint64 rooted = qint64(std::sqrt(double(posts)));
    qint64 sum = 0;
    // The root is never negative, so the sum can only overflow upwards and is held at the maximum.
    if (__builtin_add_overflow(board->referencesToday, rooted, &sum))
        sum = std::numeric_limits<qint64>::max();
    return std::max<qint64>(sum, 1);
}

bool TrendingCVE::isHeatingUp() const
{
    // Relies on the order of Momentum's enumerators: rising and surging must stay above steady. An
    // entry only the board lists is never heating up.
    return pulse && (pulse->isNew || pulse->momentum > Momentum::steady);
}

bool TrendingCVE::matches(QStringView query) const
{
    const QString normalized = query.trimmed().toString().toLower();
    if (normalized.isEmpty())
        return true;

    // The spaces between the parts keep a token from matching across the end of one field and the
    // start of the next.
    QString searchable = cveID;
    searchable += u' ';
    searchable += title();
    searchable += u' ';
    searchable += SeverityText::rawValue(severity());
    searchable += u' ';
    if (inKEV())
        searchable += u"kev known exploited";
    if (board) {
        for (const QString& domain : board->domains) {
            searchable += u' ';
            searchable += domain;
        }
        for (const Report& report : board->reports) {
            if (report.title) {
                searchable += u' ';
                searchable += *report.title;
            }
        }
    }
    searchable = std::move(searchable).toLower();

    // Tokens match as substrings, in any order and each in a different field, so "exploited kev"
    // finds the same entries as "kev exploited".
    for (QStringView token : QStringView(normalized).split(u' ', Qt::SkipEmptyParts)) {
        if (!searchable.contains(token))
            return false;
    }
    return true;
}

size_t qHash(const TrendingCVE& value, size_t seed) noexcept
{
    return Hashing::fields(seed, value.cveID, value.rank, value.pulse, value.board);
}

namespace ListFilterText {

QString rawValue(ListFilter filter)
{
    switch (filter) {
    case ListFilter::All:
        break;
    case ListFilter::Rising:
        return QStringLiteral("rising");
    case ListFilter::Exploited:
        return QStringLiteral("exploited");
    case ListFilter::Saved:
        return QStringLiteral("saved");
    case ListFilter::Watched:
        return QStringLiteral("watched");
    }
    return QStringLiteral("all");
}

QString title(ListFilter filter)
{
    switch (filter) {
    case ListFilter::All:
        break;
    case ListFilter::Rising:
        //: A filter of the list: new, rising or hot CVEs
        return Tr::tr("Rising");
    case ListFilter::Exploited:
        //: A filter of the list: known-exploited CVEs
        return Tr::tr("Exploited");
    case ListFilter::Saved:
        //: A filter of the list: the saved CVEs
        return Tr::tr("Saved");
    case ListFilter::Watched:
        //: A filter of the list: the CVEs that match the user's watch list
        return Tr::tr("Watched");
    }
    //: A filter of the list: every CVE
    return Tr::tr("All");
}

// Compares against rawValue(), so the two directions can't drift apart. The match is exact:
// "rising" is found, but the display title "Rising" gives nullopt.
std::optional<ListFilter> fromRawValue(QStringView raw)
{
    for (ListFilter filter : allListFilters) {
        if (raw == rawValue(filter))
            return filter;
    }
    return std::nullopt;
}

} // namespace ListFilterText
