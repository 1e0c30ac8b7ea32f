#pragma once

#include "feed/dates.h"
#include "feed/trendingcve.h"

#include <optional>
#include <QKeySequence>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QUrl>

// The menu bar's items as data; Ctrl stands where the original has Command.
namespace MenuCommands {

enum class Command
{
    separator,
    settings,
    about,
    checkForUpdates,
    refresh,
    pulseMap,
    filter, // sets `filter`, then clears the selection
    next,
    previous,
    toggleSaved,
    openOnTarvik,
    copyID,
    exportList,
    copyListAsMarkdown,
    quit,
    keyboardShortcuts,
    help,
};

struct Item
{
    Command command = Command::separator;
    QString title;
    QKeySequence shortcut;
    bool enabled = true;
    std::optional<ListFilter> filter;

    bool operator==(const Item&) const = default;
};

QList<Item> applicationMenu(); // "Settings…", "Check for Updates…"
// The desktop's standard application-information item, which "Check for Updates…" follows.
Item about(); // "About vexlo"
// The About dialog: "Version 1.4 (build 27)" and the line under it.
QString aboutVersion(const QString& version, const QString& build);
QString aboutText();
// "Proprietary software of Tarvik Intelligence. All rights reserved."
QString aboutLicence();
QString aboutWebsite();       // "Website"
QString aboutReportProblem(); // "Report a Problem"
QUrl reportProblemAddress();  // the package's contact, as a mail link
// The menu bar's titles carry the letter that opens each menu with Alt, marked as Qt marks it:
// "&Pulse". What the bar shows is `shownTitle`: "Pulse".
QString helpMenuTitle(); // "&Help"
// "Keyboard Shortcuts", Ctrl+?: the window that lists every shortcut.
Item keyboardShortcuts();
// "vexlo Help", F1: the help page installed with the program, or the shortcuts window where
// none is installed. Never the network.
Item help();
// Where the help page is installed below a data directory: "vexlo/help/index.html" in English,
// "vexlo/help/de/index.html" in a language with a catalogue ("de").
QString helpPagePath(const QString& language = {});
// The help page in the first of `dataDirectories` that holds one, in `language` where that
// directory has it, else in English; empty when none does.
QUrl localHelpPage(const QStringList& dataDirectories, const QString& language = {});
// Every shortcut of the window with what it does, menu by menu, then the keys that work
// without a menu (search, leaving a page).
QList<Item> shortcutList();
// A row of that list as it is read out: "Refresh, Ctrl+R".
QString shortcutAccessibleName(const Item& item);
QString applicationMenuTitle(); // "&vexlo"
QString shownTitle(const QString& barTitle);
// The desktop's own last item of the application menu: "Quit", Ctrl+Q.
Item quit();
QString pulseMenuTitle(); // "&Pulse"
// Refresh, Pulse Map, the four filters, then "Export List…" and "Copy List as Markdown".
QList<Item> pulseMenu();

// The list as filtered and searched, saved to a file or copied.
QString exportDialogTitle(); // "Export List"
// The chooser's button: Qt's own dialog reads "Open" even when it saves.
QString exportAcceptLabel();                   // "Save"
QStringList exportNameFilters();               // "CSV (*.csv)", "JSON (*.json)", "Markdown (*.md)"
QString exportFileName(Time asOf);             // "vexlo-2026-12-21.csv"
QString exportedText(const QString& fileName); // "Exported list.csv"
QString exportFailedText(const QString& fileName, const QString& reason); // "Couldn't export list.csv: …"
// Where no file chooser can be shown: what the sheet in its place says and offers.
QString exportFallbackTitle();                          // "No file chooser could open"
QString exportFallbackMessage(const QString& fileName); // names the file it would save
QString exportFallbackCopy();                           // "Copy as Markdown"
QString exportFallbackSave();                           // "Save to Downloads"
QString exportFallbackCancel();                         // "Cancel"
// "Copied 1,234 CVEs as Markdown", "Copied 1 CVE as Markdown"
QString copiedListText(qsizetype count, const QLocale& locale);
QString cveMenuTitle(); // "&CVE"
// The save, open and copy items need a selection, the open item one that has a record page;
// the save title follows the saved state.
QList<Item> cveMenu(const QString& selectedID, bool selectedIsSaved);

// The identifier to select after stepping `step` through the visible list, clamped at both
// ends; none when the list is empty. From outside the list, a step forward starts at the first
// entry and a step back at the last.
std::optional<QString> move(const QStringList& visibleIDs, const QString& selectedID, int step);

} // namespace MenuCommands
