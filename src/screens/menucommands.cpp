/*
 * Builds the menu bar's items and their wording as plain values; nothing here opens a dialog,
 * writes a file or runs a command. An item carries the command its receiver is to carry out, and a
 * filter item also the filter to set. No state is kept between calls, so the CVE menu has to be
 * built again whenever the selection or its saved state changes. Stepping through the list works
 * the same way: the visible identifiers and the current one go in, the identifier to select comes
 * out.
 */
#include "menucommands.h"

#include "cvedetail.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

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
    return {item(Command::settings, u"Settings…"_s, QKeySequence(Qt::CTRL | Qt::Key_Comma)),
            item(Command::checkForUpdates, u"Check for Updates…"_s, QKeySequence())};
}

Item about()
{
    return item(Command::about, u"About vexlo"_s, QKeySequence());
}

QString aboutTitle()
{
    return u"vexlo"_s;
}

// Both values go into one `arg` call, which fills the two places in a single pass, so a "%2"
// inside the version text would stay as it is. An empty version reads as 1.0 and an empty build as
// 1.
QString aboutVersion(const QString& version, const QString& build)
{
    return u"Version %1 (build %2)"_s.arg(version.isEmpty() ? u"1.0"_s : version,
                                          build.isEmpty() ? u"1"_s : build);
}

QString aboutText()
{
    return u"Which CVEs draw the most public attention today, with data from Tarvik."_s;
}

QString applicationMenuTitle()
{
    return u"vexlo"_s;
}

Item quit()
{
    return item(Command::quit, u"Quit"_s, QKeySequence(Qt::CTRL | Qt::Key_Q));
}

QString pulseMenuTitle()
{
    return u"Pulse"_s;
}

QList<Item> pulseMenu()
{
    QList<Item> items{item(Command::refresh, u"Refresh"_s, QKeySequence(Qt::CTRL | Qt::Key_R)),
                      item(Command::pulseMap, u"Pulse Map"_s, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M)),
                      separator()};
    // The shortcut follows the filter's place in `allListFilters`: the first gets Ctrl+1, the
    // second Ctrl+2. Reordering that list moves the shortcuts too, and digit keys end at the ninth
    // place.
    int position = 0;
    for (ListFilter filter : allListFilters) {
        ++position;
        items.append(item(Command::filter, ListFilterText::title(filter),
                          QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + position)), true, filter));
    }
    items.append({separator(),
                  item(Command::exportList, u"Export List…"_s, QKeySequence(Qt::CTRL | Qt::Key_E)),
                  item(Command::copyListAsMarkdown, u"Copy List as Markdown"_s,
                       QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C))});
    return items;
}

QString exportDialogTitle()
{
    return u"Export List"_s;
}

QStringList exportNameFilters()
{
    return {u"CSV (*.csv)"_s, u"JSON (*.json)"_s, u"Markdown (*.md)"_s};
}

QString exportFileName(Time asOf)
{
    return u"vexlo-"_s + DayKey::format(asOf) + u".csv"_s;
}

QString exportedText(const QString& fileName)
{
    return u"Exported "_s + fileName;
}

QString exportFailedText(const QString& fileName, const QString& reason)
{
    return u"Couldn't export "_s + fileName + u": "_s + reason;
}

QString copiedListText(qsizetype count)
{
    return u"Copied "_s + QString::number(count) + (count == 1 ? u" CVE"_s : u" CVEs"_s) + u" as Markdown"_s;
}

QString cveMenuTitle()
{
    return u"CVE"_s;
}

QList<Item> cveMenu(const QString& selectedID, bool selectedIsSaved)
{
    // With nothing selected the title stays "Save", whatever `selectedIsSaved` says, and the item
    // is disabled.
    const bool hasSelection = !selectedID.isEmpty();
    return {item(Command::next, u"Next"_s, QKeySequence(Qt::CTRL | Qt::Key_Down)),
            item(Command::previous, u"Previous"_s, QKeySequence(Qt::CTRL | Qt::Key_Up)),
            separator(),
            item(Command::toggleSaved, hasSelection && selectedIsSaved ? u"Remove from Saved"_s : u"Save"_s,
                 QKeySequence(Qt::CTRL | Qt::Key_S), hasSelection),
            item(Command::openOnTarvik, u"Open on Tarvik"_s, QKeySequence(Qt::CTRL | Qt::Key_O),
                 hasSelection && CVEDetail::hasRecordPage(selectedID)),
            item(Command::copyID, u"Copy CVE ID"_s, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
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
