#pragma once

#include "feed/trendingcve.h"
#include "history/historystore.h"
#include "insight/changes.h"
#include "insight/watchmatch.h"

#include <optional>
#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

// The list and a CVE's history written for scripts, spreadsheets and reports: the documents the
// command line prints and the window saves. Pure functions; every document is UTF-8.
namespace ListExport {

enum class Format
{
    text,
    json,
    csv,
    markdown
};

// "text", "json", "csv", "markdown".
QString name(Format format);
std::optional<Format> formatNamed(QStringView name);
// The suffix a saved file takes: "txt", "json", "csv", "md".
QString fileSuffix(Format format);

// The `version` field of every JSON document; raised when a field changes meaning or goes.
inline constexpr int jsonVersion = 1;

// What the list was cut from, written beside it.
struct ListContext
{
    std::optional<Time> asOf; // the pulse's time
    ListFilter filter = ListFilter::All;
    QString search;
    QStringList saved;
    // The entries that match the watch list, by identifier: the `watched` filter keeps these.
    QHash<QString, WatchMatch> watchMatches = {};
};

// The entries in the given order, in json, csv or markdown (text is the command line's own).
QByteArray list(Format format, const QList<TrendingCVE>& entries, const ListContext& context);

// The entries of `cves` that pass the context's filter and search, as the window lists them:
// what the window's "Export List…" saves and `vexlo export` writes.
QByteArray visibleList(Format format, const QList<TrendingCVE>& cves, const ListContext& context);
// The format a file's name asks for: .json, .md or .markdown; CSV otherwise.
Format formatForFile(const QString& fileName);

// One CVE's days on the list. `from` and `to` are the first and last day asked for (midnight UTC).
// The text writes days and figures as `locale` does; the C locale, as scripts run, keeps the ISO
// days and plain digits of the other formats.
struct HistoryContext
{
    QString cveID;
    std::optional<Time> firstSeen;
    Time from{};
    Time to{};
    QLocale locale = QLocale::c();
};
QByteArray history(Format format, const QList<HistoryDay>& days, const HistoryContext& context);

// What changed between two moments (`from` and `to`), most important first; in text, json or
// markdown. The text says so when nothing changed.
// The text writes its moments in local time as `locale` does (24-hour where the locale uses it);
// the C locale keeps minutes in UTC, as the Markdown table does.
struct ChangesContext
{
    Time from{};
    Time to{};
    QLocale locale = QLocale::c();
};
QByteArray changes(Format format, const QList<Change>& changes, const ChangesContext& context);

// The pieces, for the window and the tests.
// A JSON string literal with its quotes; control characters and U+2028/U+2029 escaped.
QString jsonString(QStringView text);
// One RFC 4180 field: a text that a spreadsheet would read as a formula (starting with =, +, -,
// @, tab or CR) gets a leading ', and a field holding a comma, a quote, CR or LF is quoted.
QString csvField(QStringView text);
// One table cell: Markdown's inline marks and | are escaped, line breaks become blanks.
QString markdownCell(QStringView text);

} // namespace ListExport
