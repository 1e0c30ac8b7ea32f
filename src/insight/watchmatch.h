#pragma once

#include "feed/records.h"
#include "feed/trendingcve.h"

#include <memory>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// One watch word found in one entry, and where: screens say why an entry matched.
struct WatchHit
{
    QString word; // as the user keeps it
    bool inTitle = false;
    qint64 reports = 0;        // reports whose title names the word
    bool inRepository = false; // records without a CVE
    bool inDescription = false;

    bool operator==(const WatchHit&) const = default;
};

struct WatchMatch
{
    QList<WatchHit> hits; // in the order of the watch list

    bool isEmpty() const { return hits.isEmpty(); }
    QStringList words() const;

    bool operator==(const WatchMatch&) const = default;
};

// The watch list made ready for matching. A word matches where its tokens appear one after
// another as whole tokens of a text; words and texts are cut into tokens the same way, at every
// character that is not a letter, digit or mark (so blanks, `-`, `_`, `.` and `/` too), and
// compared case-folded. Copies share the prepared words.
class WatchMatcher
{
public:
    WatchMatcher();
    explicit WatchMatcher(const QStringList& words);

    bool isEmpty() const;
    const QStringList& words() const;

    // A CVE: its title and the titles of its reports.
    WatchMatch match(const TrendingCVE& cve) const;
    // A record without a CVE: its title, repository name and description.
    WatchMatch match(const TVIRecord& record) const;
    // The entries of `cves` that match, by identifier.
    QHash<QString, WatchMatch> matchAll(const QList<TrendingCVE>& cves) const;

    // Whether `word` (one watch word) occurs in `text` by the rule above.
    static bool occursIn(QStringView word, QStringView text);

    struct Prepared;
    struct Scratch;

private:
    std::shared_ptr<const Prepared> m_prepared;
};
