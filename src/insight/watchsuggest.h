#pragma once

#include "feed/trendingcve.h"

#include <optional>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Watch words offered from the names of the software installed here: those that today's list
// names. Pure: the names are read elsewhere and never kept.
namespace WatchSuggest {

inline constexpr qsizetype minimumLength = 3;

// A package's name as a product might be named in a title: lower case, without trailing version
// digits or a packaging suffix (-dev, -server, -common, -bin, -utils, -data), and without a
// leading `lib`; with it too, for the products whose names begin so (libvirt, LibreOffice).
// Names shorter than three characters, common words and unusable watch words are left out.
QStringList productNames(QStringView packageName);

struct Suggestion
{
    QString word;
    QStringList cveIDs; // the CVEs it matches, in rank order

    bool operator==(const Suggestion&) const = default;
};

// The product names of `packageNames` that match CVEs of `cves` as watch words, minus those
// already on `watched`; by the best rank each matches, then by name.
QList<Suggestion> suggestions(const QStringList& packageNames, const QList<TrendingCVE>& cves,
                              const QStringList& watched);

} // namespace WatchSuggest
