#pragma once

#include "insight/watchmatch.h"

#include <QList>
#include <QString>

// What the screens say about the user's watch list.
namespace WatchListText {

QString symbol(); // "eye", beside a matched word

// Where a word was found: "title, 2 reports", "repository, description".
QString where(const WatchHit& hit);
// The detail page's line, "Matches your watch list: nginx (title, 2 reports)"; empty when the
// CVE matches no word.
QString detailLine(const WatchMatch& match);
// A row's mark in its meta line: the first word, and how many more ("nginx +2"); empty when none.
QString rowMark(const WatchMatch& match);
// What a reader hears for that mark: "matches your watch list: nginx, openssl".
QString rowAccessibility(const WatchMatch& match);

// The settings section.
QString header();                         // "Watch list"
QString footer();                         // how matching works, and that it stays on this computer
QString fieldPrompt();                    // the text field's placeholder
QString addTitle();                       // "Add"
QString removeTitle(const QString& word); // "Remove nginx", the remove button's name
QString noWords();                        // shown while the list is empty
QString countText(qsizetype words, qsizetype matchingToday); // "3 words · 2 CVEs on today's list"
QString alertTitle();                                        // "A CVE on your watch list is trending"

// Suggestions from the software installed here.
QString suggestTitle();                          // "Suggest from installed software"
QString suggestNote();                           // when the names are read, and that they are never kept
QString suggestingText();                        // while they are read
QString addSuggestionTitle(const QString& word); // "Add nginx"
// The CVEs a suggestion matches: "CVE-2025-1234", "CVE-2025-1234 and 2 more".
QString suggestionDetail(const QStringList& cveIDs);
// After a read that found nothing to offer: why, by whether any package database was read.
QString noSuggestions(bool databaseRead);

// The filter bar: one row while every title fits its equal share of the width, else two rows,
// the first holding the larger half. `titleWidths` are the titles' text widths; `padding` is the
// room a segment needs beside its text.
int filterRows(const QList<double>& titleWidths, double width, double padding);

} // namespace WatchListText
