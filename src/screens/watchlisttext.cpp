#include "watchlisttext.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(WatchListText)
};

// The parts of a list joined as the language joins them.
QString joined(const QStringList& parts)
{
    QString result;
    for (const QString& part : parts) {
        //: Joins the parts of a short list: a list so far (%1) and its next part (%2).
        result = result.isEmpty() ? part : Tr::tr("%1, %2").arg(result, part);
    }
    return result;
}

} // namespace

namespace WatchListText {

QString symbol()
{
    return QStringLiteral("eye");
}

QString where(const WatchHit& hit)
{
    QStringList parts;
    if (hit.inTitle)
        //: The word was found in the CVE's title
        parts.append(Tr::tr("title"));
    if (hit.reports > 0)
        //: The word was found in the titles of this many reports
        parts.append(Tr::tr("%n reports", nullptr, int(hit.reports)));
    if (hit.inRepository)
        //: The word was found in the record's repository name
        parts.append(Tr::tr("repository"));
    if (hit.inDescription)
        //: The word was found in the record's description
        parts.append(Tr::tr("description"));
    return joined(parts);
}

QString detailLine(const WatchMatch& match)
{
    if (match.isEmpty())
        return {};
    QStringList entries;
    for (const WatchHit& hit : match.hits)
        //: %1 is a watch word, %2 where it was found
        entries.append(Tr::tr("%1 (%2)").arg(hit.word, where(hit)));
    //: %1 lists the words and where each was found
    return Tr::tr("Matches your watch list: %1").arg(joined(entries));
}

QString rowMark(const WatchMatch& match)
{
    if (match.isEmpty())
        return {};
    const QString first = match.hits.first().word;
    if (match.hits.size() == 1)
        return first;
    //: A watch word (%1) and how many more words match the row.
    return Tr::tr("%1 +%n", nullptr, int(match.hits.size() - 1)).arg(first);
}

QString rowAccessibility(const WatchMatch& match)
{
    if (match.isEmpty())
        return {};
    return Tr::tr("matches your watch list: %1").arg(joined(match.words()));
}

QString header()
{
    return Tr::tr("Watch list");
}

QString footer()
{
    return Tr::tr("CVEs whose title or reports name one of these products, vendors or packages are marked on "
                  "today's list and kept by the Watched filter (Ctrl+5). Matching happens on this computer; "
                  "nothing is sent.");
}

QString fieldPrompt()
{
    return Tr::tr("Product, vendor or package");
}

QString addTitle()
{
    //: Adds the typed word to the watch list
    return Tr::tr("Add");
}

QString removeTitle(const QString& word)
{
    //: %1 is a watch word
    return Tr::tr("Remove %1").arg(word);
}

QString noWords()
{
    return Tr::tr("No words yet. Add the software you run, such as nginx or OpenSSH.");
}

QString countText(qsizetype words, qsizetype matchingToday)
{
    //: Both counts together, e.g. "3 words · 2 CVEs on today's list".
    return Tr::tr("%1 · %2").arg(Tr::tr("%n words", nullptr, int(words)),
                                 Tr::tr("%n CVEs on today's list", nullptr, int(matchingToday)));
}

QString alertTitle()
{
    return Tr::tr("A CVE on your watch list is trending");
}

QString suggestTitle()
{
    return Tr::tr("Suggest from installed software");
}

QString suggestNote()
{
    return Tr::tr("Reads the names of the software installed on this computer (dpkg, rpm, pacman, Flatpak) "
                  "when you press it, and offers those today's list names. The names are never stored, "
                  "sent or logged.");
}

QString suggestingText()
{
    return Tr::tr("Reading the installed software…");
}

QString addSuggestionTitle(const QString& word)
{
    //: %1 is a suggested watch word
    return Tr::tr("Add %1").arg(word);
}

QString suggestionDetail(const QStringList& cveIDs)
{
    if (cveIDs.size() <= 1)
        return cveIDs.value(0);
    const int more = int(cveIDs.size() - 1);
    //: %1 is the first CVE identifier a suggested word matches; %n how many others it matches
    return Tr::tr("%1 and %n more", nullptr, more).arg(cveIDs.first());
}

QString noSuggestions(bool databaseRead)
{
    return databaseRead ? Tr::tr("Nothing installed here is named on today's list.")
                        : Tr::tr("No package database to read here (dpkg, rpm, pacman or Flatpak).");
}

int filterRows(const QList<double>& titleWidths, double width, double padding)
{
    if (titleWidths.isEmpty())
        return 1;
    const double share = width / double(titleWidths.size());
    for (double titleWidth : titleWidths) {
        if (titleWidth + padding > share)
            return 2;
    }
    return 1;
}

} // namespace WatchListText
