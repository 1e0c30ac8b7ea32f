/*
 * Gives the menus their titles, items and texts from the rules in MenuCommands, and carries out
 * their commands. An item crosses to QML as a MenuItemData made by item(); commands() places those
 * of the three menus by name in one MenuContent, which is read again after cveChanged. The
 * commands act on the shared AppModel, on the WindowModel for a single CVE, or on the opener for
 * pages outside the program. Export has two ways in: exportList() with a chosen file, or
 * exportUnavailable() followed by chooseExportFallback() where no chooser opened. Both exporting
 * and copying end in a toast.
 */
#include "menumodel.h"

#include "language/language.h"
#include "model/appmodel.h"
#include "model/listexport.h"
#include "screens/links.h"
#include "screens/menucommands.h"
#include "service/atomicfile.h"
#include "urlopener.h"
#include "vexloconfig.h"
#include "viewcontext.h"
#include "windowmodel.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

namespace {

// The shortcut goes out twice: in Qt's portable form, which is the same on every platform and in
// every language, and in the native form meant for reading.
MenuItemData item(const MenuCommands::Item& i)
{
    return MenuItemData{i.title, i.shortcut.toString(QKeySequence::PortableText),
                        i.shortcut.toString(QKeySequence::NativeText), i.enabled};
}

// Where each item of the menus goes by its command (and, for the filters, the filter it sets).
void place(MenuContent& content, const MenuCommands::Item& i)
{
    using MenuCommands::Command;
    // Stays null for the commands that have no place in MenuContent, so they are passed over at
    // the end. The switch names them one by one and has no default, so a compiler that warns about
    // unhandled enum values can point out a new command.
    MenuItemData* slot = nullptr;
    switch (i.command) {
    case Command::settings:
        slot = &content.settings;
        break;
    case Command::checkForUpdates:
        slot = &content.checkForUpdates;
        break;
    case Command::refresh:
        slot = &content.refresh;
        break;
    case Command::pulseMap:
        slot = &content.pulseMap;
        break;
    case Command::filter:
        // A filter item that carries no filter counts as All.
        switch (i.filter.value_or(ListFilter::All)) {
        case ListFilter::All:
            slot = &content.filterAll;
            break;
        case ListFilter::Rising:
            slot = &content.filterRising;
            break;
        case ListFilter::Exploited:
            slot = &content.filterExploited;
            break;
        case ListFilter::Saved:
            slot = &content.filterSaved;
            break;
        case ListFilter::Watched:
            slot = &content.filterWatched;
            break;
        }
        break;
    case Command::next:
        slot = &content.next;
        break;
    case Command::previous:
        slot = &content.previous;
        break;
    case Command::toggleSaved:
        slot = &content.toggleSaved;
        break;
    case Command::openOnTarvik:
        slot = &content.openOnTarvik;
        break;
    case Command::copyID:
        slot = &content.copyID;
        break;
    case Command::exportList:
        slot = &content.exportList;
        break;
    case Command::copyListAsMarkdown:
        slot = &content.copyListAsMarkdown;
        break;
    case Command::separator:
    case Command::about:
    case Command::quit:
    case Command::keyboardShortcuts:
    case Command::help:
        break;
    }
    if (slot)
        *slot = item(i);
}

} // namespace

MenuModel::MenuModel(ViewContext& context, WindowModel& window, QObject* parent)
    : QObject(parent), m_context(context), m_window(window)
{
    // The CVE menu depends on which CVE is selected and whether it is saved, so a change of either
    // makes QML read commands() again.
    connect(&context.model, &AppModel::selectedIDChanged, this, &MenuModel::cveChanged);
    connect(&context.model, &AppModel::savedChanged, this, &MenuModel::cveChanged);
}

MenuModel* MenuModel::create(QQmlEngine* engine, QJSEngine*)
{
    return ViewObjects::instance<MenuModel>(engine);
}

QString MenuModel::applicationTitle()
{
    return MenuCommands::applicationMenuTitle();
}

MenuItemData MenuModel::about()
{
    return item(MenuCommands::about());
}

QString MenuModel::aboutVersion()
{
    return MenuCommands::aboutVersion(QString::fromUtf8(VEXLO_VERSION),
                                      QString::fromUtf8(VEXLO_BUILD_NUMBER));
}

QString MenuModel::aboutText()
{
    return MenuCommands::aboutText();
}

QString MenuModel::aboutLicence()
{
    return MenuCommands::aboutLicence();
}

QString MenuModel::aboutWebsite()
{
    return MenuCommands::aboutWebsite();
}

QString MenuModel::aboutReportProblem()
{
    return MenuCommands::aboutReportProblem();
}

QString MenuModel::helpTitle()
{
    return MenuCommands::helpMenuTitle();
}

MenuItemData MenuModel::help()
{
    return item(MenuCommands::help());
}

MenuItemData MenuModel::keyboardShortcuts()
{
    return item(MenuCommands::keyboardShortcuts());
}

QList<ShortcutRowItem> MenuModel::shortcutRows()
{
    // These rows are for reading, so they hold the native form of the shortcut and no portable
    // one.
    QList<ShortcutRowItem> rows;
    for (const MenuCommands::Item& i : MenuCommands::shortcutList())
        rows.append({i.title, i.shortcut.toString(QKeySequence::NativeText),
                     MenuCommands::shortcutAccessibleName(i)});
    return rows;
}

void MenuModel::openWebsite()
{
    m_context.opener.open(Links::site());
}

void MenuModel::reportProblem()
{
    m_context.opener.open(MenuCommands::reportProblemAddress());
}

bool MenuModel::openHelp()
{
    // The data directories of the session, then the share/ beside the program's bin/, for a
    // prefix the session does not list.
    QStringList directories = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // For a program in /opt/app/bin this adds /opt/app/bin/../share. It comes last, after the
    // directories of the session.
    directories.append(QCoreApplication::applicationDirPath() + QStringLiteral("/../share"));
    // In the language the texts are shown in.
    const QString language = Language::choose(
        Language::wanted([](const char* name) { return qEnvironmentVariable(name); }), Language::available());
    // An empty address means that no page was found. The opener is then not asked, and the caller
    // gets false, as it does when the opener itself fails.
    const QUrl page = MenuCommands::localHelpPage(directories, language);
    return !page.isEmpty() && m_context.opener.open(page);
}

MenuItemData MenuModel::quit()
{
    return item(MenuCommands::quit());
}

QString MenuModel::pulseTitle()
{
    return MenuCommands::pulseMenuTitle();
}

QString MenuModel::cveTitle()
{
    return MenuCommands::cveMenuTitle();
}

QString MenuModel::shownTitle(const QString& barTitle)
{
    return MenuCommands::shownTitle(barTitle);
}

MenuContent MenuModel::commands() const
{
    // Without a selection the CVE menu is built for an empty ID.
    const QString selected = m_context.model.selectedID().value_or(QString());
    MenuContent content;
    // The menus are built anew at each call, so the result matches the selection and saved set of
    // that moment. Should a command occur twice, the later item takes the place of the earlier
    // one.
    for (const QList<MenuCommands::Item>& menu :
         {MenuCommands::applicationMenu(), MenuCommands::pulseMenu(),
          MenuCommands::cveMenu(selected, m_context.model.saved().contains(selected))}) {
        for (const MenuCommands::Item& i : menu)
            place(content, i);
    }
    return content;
}

void MenuModel::settings()
{
    m_context.model.open(DeepLink::settings());
}

void MenuModel::refresh()
{
    m_context.model.requestRefresh(true);
}

void MenuModel::pulseMap()
{
    m_context.model.open(DeepLink::map());
}

void MenuModel::filter(ListFilter filter)
{
    // The value comes from QML as a number, so it is checked against the table before it is used
    // as an index. The selection below is cleared in either case.
    if (int(filter) >= 0 && int(filter) < int(allListFilters.size()))
        m_context.model.setFilter(allListFilters[std::size_t(filter)]);
    m_context.model.setSelectedID(std::nullopt);
}

// Steps through the IDs in the order of the visible list, so filter and search decide what comes
// next. Where the rule gives no next ID, the selection stays as it is.
void MenuModel::move(int step)
{
    QStringList ids;
    for (const TrendingCVE& cve : m_context.model.visible())
        ids.append(cve.cveID);
    if (const auto next = MenuCommands::move(ids, m_context.model.selectedID().value_or(QString()), step))
        m_context.model.setSelectedID(*next);
}

// This and the two commands below take the selection from the window model, not from AppModel, and
// leave the work to the window.
void MenuModel::toggleSaved()
{
    m_window.toggleSaved(m_window.selectedID());
}

void MenuModel::openOnTarvik()
{
    m_window.openOnTarvik(m_window.selectedID());
}

void MenuModel::copyID()
{
    m_window.copyID(m_window.selectedID());
}

QString MenuModel::exportTitle()
{
    return MenuCommands::exportDialogTitle();
}

QString MenuModel::exportAccept()
{
    return MenuCommands::exportAcceptLabel();
}

QStringList MenuModel::exportNameFilters()
{
    return MenuCommands::exportNameFilters();
}

namespace {

// What ListExport needs beside the CVEs to work out the visible list. Without a pulse there is no
// time to state for the data, and that field stays empty.
ListExport::ListContext listContext(const AppModel& model)
{
    return {model.pulse() ? model.pulse()->knownAsOf() : std::nullopt, model.filter(), model.searchText(),
            model.saved(), model.watchMatches()};
}

} // namespace

void MenuModel::exportList(const QUrl& file)
{
    AppModel& model = m_context.model;
    // An address that is not a file: URL is used as its plain text, so a bare "list.csv" still
    // works as a path.
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString(QUrl::PreferLocalFile);
    const QString name = QFileInfo(path).fileName();
    // All CVEs go in, with the filter and search in the context. The format follows from the path,
    // and the document is complete in memory before the file is touched.
    const QByteArray document =
        ListExport::visibleList(ListExport::formatForFile(path), model.cves(), listContext(model));
    // The outcome tests false on failure, and its problem then gives the reason shown in the
    // toast.
    if (const AtomicFile::Outcome written = AtomicFile::write(path, document); !written)
        model.toast(MenuCommands::exportFailedText(name, AtomicFile::reason(written.problem, name)));
    else
        model.toast(MenuCommands::exportedText(name));
}

// Uses the same export as exportList(), with the format fixed to Markdown. The toast counts the
// visible CVEs.
void MenuModel::copyListAsMarkdown()
{
    AppModel& model = m_context.model;
    QGuiApplication::clipboard()->setText(QString::fromUtf8(
        ListExport::visibleList(ListExport::Format::markdown, model.cves(), listContext(model))));
    model.toast(MenuCommands::copiedListText(model.visible().size(), QLocale()));
}

QUrl MenuModel::exportSuggestion() const
{
    // A fresh profile may have no Documents folder yet; Qt's own file chooser then lists "/".
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder = !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
    // The file is named for the day of the data, not of the export; the clock is asked just where
    // there is no pulse yet.
    const Time day = m_context.model.pulse() ? m_context.model.pulse()->asOf : m_context.clock.now();
    return QUrl::fromLocalFile(QDir(folder).filePath(MenuCommands::exportFileName(day)));
}

// A second call while the sheet is up changes nothing and emits nothing.
void MenuModel::exportUnavailable()
{
    if (m_exportFallback)
        return;
    m_exportFallback = true;
    Q_EMIT exportFallbackChanged();
}

// Does nothing unless the sheet is up, so a second press of a button cannot export twice.
void MenuModel::chooseExportFallback(ExportFallback::Choice choice)
{
    if (!m_exportFallback)
        return;
    // Closed before the choice is carried out, so the sheet is already gone when the toast
    // appears.
    m_exportFallback = false;
    Q_EMIT exportFallbackChanged();
    switch (choice) {
    case ExportFallback::Choice::CopyAsMarkdown:
        copyListAsMarkdown();
        return;
    case ExportFallback::Choice::SaveToDownloads: {
        // Worked out once and used for both the folder and the file. The folder may not exist yet,
        // so it is made before the export writes into it.
        const QString path = downloadsPath();
        QDir().mkpath(QFileInfo(path).path());
        exportList(QUrl::fromLocalFile(path));
        return;
    }
    case ExportFallback::Choice::Cancel:
        return;
    }
}

QString MenuModel::exportFallbackTitle()
{
    return MenuCommands::exportFallbackTitle();
}

// Names the file as downloadsPath() finds it at this moment, number included. Saving works the
// path out again, so a file that appears in between can change the number.
QString MenuModel::exportFallbackMessage() const
{
    return MenuCommands::exportFallbackMessage(QFileInfo(downloadsPath()).fileName());
}

ExportFallbackButtons MenuModel::exportFallbackButtons()
{
    return {MenuCommands::exportFallbackCopy(), MenuCommands::exportFallbackSave(),
            MenuCommands::exportFallbackCancel()};
}

QString MenuModel::downloadsPath() const
{
    const QString location = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const QDir folder(location.isEmpty() ? QDir::homePath() : location);
    // The same day as in exportSuggestion(), so both ways of saving suggest the same name.
    const Time day = m_context.model.pulse() ? m_context.model.pulse()->asOf : m_context.clock.now();
    const QFileInfo name(MenuCommands::exportFileName(day));
    QString path = folder.filePath(name.fileName());
    // The number goes before the last suffix: where "vexlo-day.csv" exists, "vexlo-day (2).csv" is
    // tried, then "vexlo-day (3).csv", and the first free name ends the search.
    for (int n = 2; QFileInfo::exists(path) && n < 1000; ++n)
        path = folder.filePath(
            QStringLiteral("%1 (%2).%3").arg(name.completeBaseName()).arg(n).arg(name.suffix()));
    return path;
}
