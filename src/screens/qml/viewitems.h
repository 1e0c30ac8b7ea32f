#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QUrl>

// The values the view objects hand out in lists: typed records, read by name in QML.

// A CVE's hourly signal counts, oldest first, as the charts draw them. Opaque to QML, which
// only hands it from a row or a page to a chart.
struct HourlyCounts
{
    Q_GADGET
    QML_VALUE_TYPE(hourlyCounts)
public:
    QList<qint64> counts;
    bool operator==(const HourlyCounts&) const = default;
};

// A row of the "before the CVE" section.
struct TVIRecordItem
{
    Q_GADGET
    QML_VALUE_TYPE(tviRecordItem)
    Q_PROPERTY(QString tviID MEMBER tviID CONSTANT)
    Q_PROPERTY(QString tier MEMBER tier CONSTANT)
    Q_PROPERTY(QColor tierColor MEMBER tierColor CONSTANT)
    Q_PROPERTY(QString age MEMBER age CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString repoName MEMBER repoName CONSTANT)
    Q_PROPERTY(QString hint MEMBER hint CONSTANT)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName CONSTANT)
public:
    QString tviID;
    QString tier;
    QColor tierColor;
    QString age;
    QString title;
    QString repoName;
    QString hint;
    QString accessibleName;
    bool operator==(const TVIRecordItem&) const = default;
};

// A figure of a detail page's momentum card.
struct FigureItem
{
    Q_GADGET
    QML_VALUE_TYPE(figureItem)
    Q_PROPERTY(QString value MEMBER value CONSTANT)
    Q_PROPERTY(QString caption MEMBER caption CONSTANT)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName CONSTANT)
public:
    QString value;
    QString caption;
    QString accessibleName;
    bool operator==(const FigureItem&) const = default;
};

// A day of a detail page's last 30 days: the bar and the rank mark as fractions of the plot.
struct HistoryDayItem
{
    Q_GADGET
    QML_VALUE_TYPE(historyDayItem)
    Q_PROPERTY(bool onList MEMBER onList CONSTANT)
    Q_PROPERTY(double bar MEMBER bar CONSTANT)
    Q_PROPERTY(double rank MEMBER rank CONSTANT)
    Q_PROPERTY(bool sinceMidnight MEMBER sinceMidnight CONSTANT)
public:
    bool onList = false;
    double bar = 0;
    double rank = 0;
    bool sinceMidnight = false;
    bool operator==(const HistoryDayItem&) const = default;
};

// A fact tile of a detail page.
struct FactItem
{
    Q_GADGET
    QML_VALUE_TYPE(factItem)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString value MEMBER value CONSTANT)
    Q_PROPERTY(bool alert MEMBER alert CONSTANT)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName CONSTANT)
public:
    QString label;
    QString value;
    bool alert = false;
    QString accessibleName;
    bool operator==(const FactItem&) const = default;
};

// A coverage report of a detail page.
struct ReportItem
{
    Q_GADGET
    QML_VALUE_TYPE(reportItem)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT)
    Q_PROPERTY(QString meta MEMBER meta CONSTANT)
    Q_PROPERTY(QUrl url MEMBER url CONSTANT)
    Q_PROPERTY(bool hasURL MEMBER hasURL CONSTANT)
    Q_PROPERTY(QString hint MEMBER hint CONSTANT)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName CONSTANT)
    Q_PROPERTY(bool divider MEMBER divider CONSTANT)
public:
    QString title;
    QString symbol;
    QString meta;
    QUrl url;
    bool hasURL = false;
    QString hint;
    QString accessibleName;
    bool divider = false;
    bool operator==(const ReportItem&) const = default;
};

// A publisher of a detail page.
struct PublisherItem
{
    Q_GADGET
    QML_VALUE_TYPE(publisherItem)
    Q_PROPERTY(QString domain MEMBER domain CONSTANT)
    Q_PROPERTY(QUrl logo MEMBER logo CONSTANT)
    Q_PROPERTY(QString initial MEMBER initial CONSTANT)
public:
    QString domain;
    QUrl logo;
    QString initial;
    bool operator==(const PublisherItem&) const = default;
};

// A row of the settings that opens a page.
struct LinkRowItem
{
    Q_GADGET
    QML_VALUE_TYPE(linkRowItem)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT)
    Q_PROPERTY(QUrl url MEMBER url CONSTANT)
    Q_PROPERTY(bool external MEMBER external CONSTANT)
    // Says where the row goes: out to the browser or within the window.
    Q_PROPERTY(QString trailingSymbol MEMBER trailingSymbol CONSTANT)
public:
    QString title;
    QString symbol;
    QUrl url;
    bool external = false;
    QString trailingSymbol;
    bool operator==(const LinkRowItem&) const = default;
};

// A muted CVE in Settings, with its Unmute button's accessible name.
struct MutedRowItem
{
    Q_GADGET
    QML_VALUE_TYPE(mutedRowItem)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString until MEMBER until CONSTANT)
    Q_PROPERTY(QString unmuteName MEMBER unmuteName CONSTANT)
public:
    QString id;
    QString until;
    QString unmuteName;
    bool operator==(const MutedRowItem&) const = default;
};

// A word of the map's legend with the momentum whose colour it names.
struct LegendItem
{
    Q_GADGET
    QML_VALUE_TYPE(legendItem)
    Q_PROPERTY(QString word MEMBER word CONSTANT)
    Q_PROPERTY(int momentum MEMBER momentum CONSTANT)
public:
    QString word;
    int momentum = 0;
    bool operator==(const LegendItem&) const = default;
};

// What a button of the export sheet that stands in for the file chooser does (`ExportFallback.Cancel`).
namespace ExportFallback {
Q_NAMESPACE
QML_ELEMENT
enum class Choice
{
    CopyAsMarkdown,
    SaveToDownloads,
    Cancel
};
Q_ENUM_NS(Choice)
} // namespace ExportFallback

// The titles of that sheet's buttons, by what they do.
struct ExportFallbackButtons
{
    Q_GADGET
    QML_VALUE_TYPE(exportFallbackButtons)
    Q_PROPERTY(QString copyAsMarkdown MEMBER copyAsMarkdown CONSTANT)
    Q_PROPERTY(QString saveToDownloads MEMBER saveToDownloads CONSTANT)
    Q_PROPERTY(QString cancel MEMBER cancel CONSTANT)
public:
    QString copyAsMarkdown;
    QString saveToDownloads;
    QString cancel;
    bool operator==(const ExportFallbackButtons&) const = default;
};

// A row of the keyboard shortcuts window.
struct ShortcutRowItem
{
    Q_GADGET
    QML_VALUE_TYPE(shortcutRowItem)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString shortcutText MEMBER shortcutText CONSTANT)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName CONSTANT)
public:
    QString title;
    QString shortcutText; // native text ("Ctrl+R")
    QString accessibleName;
    bool operator==(const ShortcutRowItem&) const = default;
};

// A menu entry: its title, the shortcut's text as the desktop writes it, and whether it applies.
struct MenuItemData
{
    Q_GADGET
    QML_VALUE_TYPE(menuItemData)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString shortcut MEMBER shortcut CONSTANT)
    Q_PROPERTY(QString shortcutText MEMBER shortcutText CONSTANT)
    Q_PROPERTY(bool enabled MEMBER enabled CONSTANT)
public:
    QString title;
    // For Action.shortcut: portable text.
    QString shortcut;
    // For the eye: native text ("Ctrl+R").
    QString shortcutText;
    bool enabled = true;
    bool operator==(const MenuItemData&) const = default;
};

// The menu bar's commands by name, for the window's actions and menus.
struct MenuContent
{
    Q_GADGET
    QML_VALUE_TYPE(menuContent)
    Q_PROPERTY(MenuItemData settings MEMBER settings CONSTANT)
    Q_PROPERTY(MenuItemData checkForUpdates MEMBER checkForUpdates CONSTANT)
    Q_PROPERTY(MenuItemData refresh MEMBER refresh CONSTANT)
    Q_PROPERTY(MenuItemData pulseMap MEMBER pulseMap CONSTANT)
    Q_PROPERTY(MenuItemData filterAll MEMBER filterAll CONSTANT)
    Q_PROPERTY(MenuItemData filterRising MEMBER filterRising CONSTANT)
    Q_PROPERTY(MenuItemData filterExploited MEMBER filterExploited CONSTANT)
    Q_PROPERTY(MenuItemData filterSaved MEMBER filterSaved CONSTANT)
    Q_PROPERTY(MenuItemData filterWatched MEMBER filterWatched CONSTANT)
    Q_PROPERTY(MenuItemData exportList MEMBER exportList CONSTANT)
    Q_PROPERTY(MenuItemData copyListAsMarkdown MEMBER copyListAsMarkdown CONSTANT)
    Q_PROPERTY(MenuItemData next MEMBER next CONSTANT)
    Q_PROPERTY(MenuItemData previous MEMBER previous CONSTANT)
    Q_PROPERTY(MenuItemData toggleSaved MEMBER toggleSaved CONSTANT)
    Q_PROPERTY(MenuItemData openOnTarvik MEMBER openOnTarvik CONSTANT)
    Q_PROPERTY(MenuItemData copyID MEMBER copyID CONSTANT)
public:
    MenuItemData settings;
    MenuItemData checkForUpdates;
    MenuItemData refresh;
    MenuItemData pulseMap;
    MenuItemData filterAll;
    MenuItemData filterRising;
    MenuItemData filterExploited;
    MenuItemData filterSaved;
    MenuItemData filterWatched;
    MenuItemData exportList;
    MenuItemData copyListAsMarkdown;
    MenuItemData next;
    MenuItemData previous;
    MenuItemData toggleSaved;
    MenuItemData openOnTarvik;
    MenuItemData copyID;
    bool operator==(const MenuContent&) const = default;
};

// The titles of a CVE's context menu, one per entry.
struct CVEMenuTitles
{
    Q_GADGET
    QML_VALUE_TYPE(cveMenuTitles)
    Q_PROPERTY(QString toggleSaved MEMBER toggleSaved CONSTANT)
    Q_PROPERTY(QString openOnTarvik MEMBER openOnTarvik CONSTANT)
    Q_PROPERTY(QString copyID MEMBER copyID CONSTANT)
    Q_PROPERTY(QString share MEMBER share CONSTANT)
    // The share entry's submenu.
    Q_PROPERTY(QString copyShareText MEMBER copyShareText CONSTANT)
    Q_PROPERTY(QString copyLink MEMBER copyLink CONSTANT)
public:
    QString toggleSaved;
    QString openOnTarvik;
    QString copyID;
    QString share;
    QString copyShareText;
    QString copyLink;
    bool operator==(const CVEMenuTitles&) const = default;
};

// A toolbar button: its title (tooltip and accessibility label) and symbol.
struct ToolbarButtonItem
{
    Q_GADGET
    QML_VALUE_TYPE(toolbarButtonItem)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT)
public:
    QString title;
    QString symbol;
    bool operator==(const ToolbarButtonItem&) const = default;
};

// A word the settings offer for the watch list, from the software installed here.
struct WatchSuggestionItem
{
    Q_GADGET
    QML_VALUE_TYPE(watchSuggestionItem)
    Q_PROPERTY(QString word MEMBER word CONSTANT)
    Q_PROPERTY(QString detail MEMBER detail CONSTANT)
    Q_PROPERTY(QString addName MEMBER addName CONSTANT)
public:
    QString word;
    QString detail;  // the CVEs it matches
    QString addName; // the add button's name
    bool operator==(const WatchSuggestionItem&) const = default;
};

// The choices of a segmented control (FilterBar): their titles, and how many rows they take.
struct ChoicesContent
{
    Q_GADGET
    QML_VALUE_TYPE(choicesContent)
    Q_PROPERTY(QStringList titles MEMBER titles CONSTANT)
    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName CONSTANT)
public:
    QStringList titles;
    QString accessibleName;
    int count() const { return int(titles.size()); }
    // 1, or 2 where a title set in `font` does not fit its share of `width` with `padding`.
    // Measured here: Qt 6.4 passes no JavaScript array of widths as a typed list (a TypeError; no
    // upstream report found). Try a QList<qreal> parameter again from Qt 6.5.
    Q_INVOKABLE int rows(const QFont& font, qreal width, qreal padding) const;
    bool operator==(const ChoicesContent&) const = default;
};
