#pragma once

#include "time.h"

#include <optional>
#include <QString>
#include <QStringView>

namespace ISODate {
// Reads the timestamp shapes the service writes (with or without T, fraction, zone; bare dates).
std::optional<Time> parse(QStringView text);
} // namespace ISODate

namespace DayKey {
// "yyyy-MM-dd" of the UTC calendar day of `time`, with ASCII digits whatever the locale.
QString format(Time time);
// Midnight UTC of a "yyyy-MM-dd" day.
std::optional<Time> parse(QStringView text);
} // namespace DayKey

namespace CVEID {
// "CVE-", four digits, "-", four to 19 digits (no identifier is unbounded), after trimming and
// upper-casing. What comes from outside (the service, the command line, D-Bus) is kept only in
// this form.
std::optional<QString> normalized(QStringView text);
} // namespace CVEID

namespace Format {
// "now", "5m", "3h", "2d".
QString age(Time date, Time now);
// Whether `age` says "now".
bool isJustNow(Time date, Time now);
// "updated just now" or "updated 5m ago".
QString updated(Time date, Time now);
} // namespace Format
