#include "menucommands.h"

#include "cvedetail.h"
#include "language/language.h"

#include <algorithm>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(MenuCommands)
};
} // namespace

namespace MenuCommands {
namespace {

Item item(Command command, const QString& title, const QKeySequence& shortcut, bool enabled = true,
          std::optional<ListFilter> filter = std::nullopt)
{
    return Item{command, title, shortcut, enabled, filter};
}

Item separator()
{
    return item(Command::separator, QString(), QKeySequence());
}

} // namespace

QList<Item> applicationMenu()
{
    return {item(Command::settings, Tr::tr("Settings…"), QKeySequence(Qt::CTRL | Qt::Key_Comma)),
            item(Command::checkForUpdates, Tr::tr("Check for Updates…"), QKeySequence())};
}

Item about()
{
    return item(Command::about, Tr::tr("About vexlo"), QKeySequence());
}

QString aboutVersion(const QString& version, const QString& build)
{
    //: %1 is the version such as 1.0, %2 the build number
    return Tr::tr("Version %1 (build %2)")
        .arg(version.isEmpty() ? u"1.0"_s : version, build.isEmpty() ? u"1"_s : build);
}

QString aboutText()
{
    return Tr::tr("Which CVEs draw the most public attention today, with data from Tarvik.");
}

QString aboutLicence()
{
    return Tr::tr("Proprietary software of Tarvik Intelligence. All rights reserved.");
}

QString aboutWebsite()
{
    //: A link in the About window to vexlo's homepage
    return Tr::tr("Website");
}

QString aboutReportProblem()
{
    //: A link in the About window that writes to the makers
    return Tr::tr("Report a Problem");
}

QUrl reportProblemAddress()
{
    return QUrl(u"mailto:packages@vexlo.io?subject=vexlo"_s);
}

QString helpMenuTitle()
{
    //: The Help menu's title; "&" marks the letter that opens it with Alt
    return Tr::tr("&Help");
}

Item keyboardShortcuts()
{
    return item(Command::keyboardShortcuts, Tr::tr("Keyboard Shortcuts"),
                QKeySequence(Qt::CTRL | Qt::Key_Question));
}

Item help()
{
    //: The Help menu's item that opens the help page installed with vexlo
    return item(Command::help, Tr::tr("vexlo Help"), QKeySequence(Qt::Key_F1));
}

QString helpPagePath(const QString& language)
{
    return language.isEmpty() ? u"vexlo/help/index.html"_s : u"vexlo/help/"_s + language + u"/index.html"_s;
}

QUrl localHelpPage(const QStringList& dataDirectories, const QString& language)
{
    QStringList paths{helpPagePath()};
    if (!language.isEmpty())
        paths.prepend(helpPagePath(language));
    for (const QString& directory : dataDirectories) {
        if (directory.isEmpty())
            continue;
        for (const QString& path : std::as_const(paths)) {
            const QFileInfo page(QDir(directory).filePath(path));
            if (page.isFile() && page.isReadable())
                return QUrl::fromLocalFile(page.absoluteFilePath());
        }
    }
    return {};
}

QList<Item> shortcutList()
{
    QList<Item> all;
    const auto take = [&all](const QList<Item>& items) {
        for (const Item& i : items) {
            if (!i.shortcut.isEmpty())
                all.append(i);
        }
    };
    take(applicationMenu());
    take({quit()});
    take(pulseMenu());
    take(cveMenu(u"CVE-0000-0000"_s, false));
    take({help(), keyboardShortcuts(),
          //: The shortcut that puts the cursor in the search field
          item(Command::separator, Tr::tr("Search the list"), QKeySequence(Qt::CTRL | Qt::Key_F)),
          //: The key that goes back from a CVE's page to the list
          item(Command::separator, Tr::tr("Back to the list"), QKeySequence(Qt::Key_Escape)),
          //: The key that opens the first menu of the menu bar, as on most desktops
          item(Command::separator, Tr::tr("Open the menu bar"), QKeySequence(Qt::Key_F10))});
    return all;
}

QString shortcutAccessibleName(const Item& item)
{
    //: A row of the keyboard shortcuts window read out: what it does, then its keys ("Refresh, Ctrl+R")
    return Tr::tr("%1, %2").arg(item.title, item.shortcut.toString(QKeySequence::NativeText));
}

QString applicationMenuTitle()
{
    return u"&vexlo"_s;
}

QString shownTitle(const QString& barTitle)
{
    // Qt's mark: "&" before the Alt letter, "&&" for an ampersand of the title itself.
    QString shown;
    shown.reserve(barTitle.size());
    for (qsizetype i = 0; i < barTitle.size(); ++i) {
        if (barTitle.at(i) == u'&' && i + 1 < barTitle.size())
            ++i;
        shown.append(barTitle.at(i));
    }
    return shown;
}

Item quit()
{
    return item(Command::quit, Tr::tr("Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
}

QString pulseMenuTitle()
{
    //: The menu of the list's commands; "&" marks the letter that opens it with Alt
    return Tr::tr("&Pulse");
}

QList<Item> pulseMenu()
{
    QList<Item> items{
        item(Command::refresh, Tr::tr("Refresh"), QKeySequence(Qt::CTRL | Qt::Key_R)),
        item(Command::pulseMap, Tr::tr("Pulse Map"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M)),
        separator()};
    int position = 0;
    for (ListFilter filter : allListFilters) {
        ++position;
        items.append(item(Command::filter, ListFilterText::title(filter),
                          QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + position)), true, filter));
    }
    items.append({separator(),
                  item(Command::exportList, Tr::tr("Export List…"), QKeySequence(Qt::CTRL | Qt::Key_E)),
                  item(Command::copyListAsMarkdown, Tr::tr("Copy List as Markdown"),
                       QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C))});
    return items;
}

QString exportAcceptLabel()
{
    //: The button of the file chooser that saves the exported list
    return Tr::tr("Save", "export");
}

QString exportDialogTitle()
{
    return Tr::tr("Export List");
}

QStringList exportNameFilters()
{
    //: File types in the export dialog; keep the patterns in brackets
    return {Tr::tr("CSV (*.csv)"), Tr::tr("JSON (*.json)"), Tr::tr("Markdown (*.md)")};
}

QString exportFileName(Time asOf)
{
    return u"vexlo-"_s + DayKey::format(asOf) + u".csv"_s;
}

QString exportedText(const QString& fileName)
{
    //: %1 is a file name
    return Tr::tr("Exported %1").arg(fileName);
}

QString exportFailedText(const QString& fileName, const QString& reason)
{
    //: %1 is a file name, %2 the reason
    return Tr::tr("Couldn't export %1: %2").arg(fileName, reason);
}

QString exportFallbackTitle()
{
    return Tr::tr("No file chooser could open");
}

QString exportFallbackMessage(const QString& fileName)
{
    //: %1 is a file name such as vexlo-2026-12-21.csv
    return Tr::tr("The desktop did not show a window to choose where the list goes. Copy it as Markdown, or "
                  "save it in your Downloads folder as %1.")
        .arg(fileName);
}

QString exportFallbackCopy()
{
    return Tr::tr("Copy as Markdown");
}

QString exportFallbackSave()
{
    return Tr::tr("Save to Downloads");
}

QString exportFallbackCancel()
{
    return Tr::tr("Cancel");
}

QString copiedListText(qsizetype count, const QLocale& locale)
{
    return Language::count("MenuCommands", QT_TRANSLATE_N_NOOP("MenuCommands", "Copied %n CVEs as Markdown"),
                           count, locale);
}

QString cveMenuTitle()
{
    //: The menu of the selected CVE's commands; "&" marks the letter that opens it with Alt
    return Tr::tr("&CVE");
}

QList<Item> cveMenu(const QString& selectedID, bool selectedIsSaved)
{
    const bool hasSelection = !selectedID.isEmpty();
    return {item(Command::next, Tr::tr("Next"), QKeySequence(Qt::CTRL | Qt::Key_Down)),
            item(Command::previous, Tr::tr("Previous"), QKeySequence(Qt::CTRL | Qt::Key_Up)),
            separator(),
            item(Command::toggleSaved,
                 hasSelection && selectedIsSaved ? Tr::tr("Remove from Saved") : Tr::tr("Save"),
                 QKeySequence(Qt::CTRL | Qt::Key_S), hasSelection),
            item(Command::openOnTarvik, Tr::tr("Open on Tarvik"), QKeySequence(Qt::CTRL | Qt::Key_O),
                 hasSelection && CVEDetail::hasRecordPage(selectedID)),
            item(Command::copyID, Tr::tr("Copy CVE ID"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                 hasSelection)};
}

std::optional<QString> move(const QStringList& visibleIDs, const QString& selectedID, int step)
{
    if (visibleIDs.isEmpty())
        return std::nullopt;
    const qsizetype count = visibleIDs.size();
    // A selection that the filter or search has hidden gives -1 as well, so it is treated like no
    // selection.
    qsizetype position = selectedID.isEmpty() ? -1 : visibleIDs.indexOf(selectedID);
    // The start lies just outside the list, so the step itself lands on an end: with three
    // entries, -1 + 1 gives 0 and 3 - 1 gives 2.
    if (position < 0)
        position = step > 0 ? -1 : count;
    // From the last of three entries a step forward gives 3, which is clamped to 2, so the
    // selection stays. The bounds are valid only because an empty list has returned above.
    const qsizetype target = std::clamp<qsizetype>(position + step, 0, count - 1);
    return visibleIDs[target];
}

} // namespace MenuCommands
