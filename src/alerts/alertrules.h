#pragma once

#include "feed/records.h"
#include "feed/time.h"
#include "service/preferences.h"

#include <optional>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QSet>
#include <QString>

// One local notification the background refresh is about to post.
struct PendingAlert
{
    // day key | kind word | CVE identifier, e.g. "2025-03-04|kev|CVE-2025-1234"; also the
    // notification request's identifier, which is what makes an alert post once a day.
    QString id;
    QString cveID;
    QString title;
    QString body;

    bool operator==(const PendingAlert&) const = default;
};

// Which notifications a background refresh posts, and their texts. Pure: no clock, no platform.
namespace AlertRules {

inline constexpr qsizetype maximumAlerts = 3;

// At most three alerts, in rule order: the new #1, known-exploited entries of the top ten by
// rank, saved CVEs heating up by rank, then CVEs on the watch list heating up by rank; never two
// for one CVE, none for a muted CVE and none for a CVE that already had any alert on the current
// pulse's day. `baseline` is the top ten by rank the last evaluation saw (none before the
// first). `watched` holds the watch words each matching CVE matched, by identifier. Counts
// follow `locale`.
QList<PendingAlert> evaluate(const Pulse& current, const std::optional<QStringList>& baseline,
                             const QSet<QString>& saved, const AlertPreferences& preferences,
                             const QSet<QString>& alreadySent, const QSet<QString>& muted,
                             const QLocale& locale = QLocale(),
                             const QHash<QString, QStringList>& watched = {});

// The baseline the next evaluation compares with: the top ten of `pulse` by rank.
QStringList baseline(const Pulse& pulse);

// "1,204 signals today · critical, CVSS 9.8 · Remote code execution in a mail gateway".
QString summary(const PulseItem& item, const QLocale& locale = QLocale());

// The identifiers posted on the day of `asOf` or the day before; everything else is dropped.
// `asOf` is the current pulse's, the day `evaluate` gives its alerts, so a service whose day is
// not the device's (a simulator's past) keeps its own record.
QSet<QString> pruned(const QSet<QString>& sent, Time asOf);

} // namespace AlertRules
