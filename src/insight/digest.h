#pragma once

#include "changes.h"

#include <optional>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// The morning digest: one notification a day, at the first background check after seven in the
// morning, local time, saying what changed overnight.
namespace Digest {

inline constexpr int hour = 7;

// Whether a check at `now` (local time) posts the day's digest, given the local day the last one
// was posted; a clock set back never posts a second one for a day already told.
bool isDue(std::optional<QDate> lastPosted, const QDateTime& now);

// "Overnight: 2 newly known exploited, 1 breakout"; none when nothing of note changed.
std::optional<QString> text(const QList<Change>& changes);

} // namespace Digest
