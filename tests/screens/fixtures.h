/*
 * Builds minimal pulse items, board items and merged entries for the tests, setting just the
 * fields a caller relies on.
 */
#pragma once

#include "feed/trendingcve.h"

#include <optional>
#include <QString>

// Small list entries for the screens' rules.
namespace Fixture {

inline PulseItem pulseItem(const QString& id)
{
    PulseItem item;
    item.cveID = id;
    item.title = QStringLiteral("Remote code execution in a mail gateway");
    return item;
}

inline HotItem hotItem(const QString& id)
{
    HotItem item;
    item.cveID = id;
    return item;
}

inline TrendingCVE entry(qint64 rank, std::optional<PulseItem> pulse,
                         std::optional<HotItem> board = std::nullopt)
{
    TrendingCVE cve;
    // Without a pulse item the board must be set, as it is dereferenced unchecked. Read before the
    // moves below.
    cve.cveID = pulse ? pulse->cveID : board->cveID;
    cve.rank = rank;
    cve.pulse = std::move(pulse);
    cve.board = std::move(board);
    return cve;
}

} // namespace Fixture
