#pragma once

#include "feed/records.h"
#include "feed/trendingcve.h"
#include "insight/watchmatch.h"
#include "visuals/adaptivecolor.h"

#include <optional>
#include <QList>
#include <QLocale>
#include <QString>

// What the today list shows, decided from plain model state so any caller can drive it.
namespace TodayList {

QString title();             // "vexlo"
QString searchPrompt();      // "CVE, product or publisher"
QString filterPickerTitle(); // "Show"

// The toolbar's "Pulse Map" button opens the map as a sheet in the compact layout; otherwise it
// clears the selection, which brings the map into the detail column.
enum class PulseMapButton
{
    presentSheet,
    clearSelection
};
PulseMapButton pulseMapButton(bool compactWidth);

struct ToolbarButton
{
    QString title; // also the button's accessibility label and tooltip
    QString symbol;

    bool operator==(const ToolbarButton&) const = default;
};
ToolbarButton mapButton();      // "Pulse Map"
ToolbarButton settingsButton(); // "Settings"
// A mouse cannot pull the list down: the title bar has a refresh button beside the two.
ToolbarButton refreshButton(); // "Refresh"
// What the list and its scroll bar are called when they are read out.
QString listAccessibilityLabel(); // "today's list"

// The main section's label for the filter, and its count of visible entries ("1 CVE",
// "24 CVEs"); no count when nothing is visible.
QString sectionTitle(ListFilter filter);
std::optional<QString> visibleCountText(qsizetype visibleCount, const QLocale& locale);

enum class EmptyState
{
    loading,
    noSearchResults,
    nothingSaved,
    noneExploited,
    nothingWatched,
    nothingHere,
    noPulse,
    emptyToday // a list arrived and holds no CVE
};

struct EmptyContent
{
    QString title;
    QString symbol;
    QString description;

    bool operator==(const EmptyContent&) const = default;
};

// Whether the main section shows an empty state at all: only when nothing is visible, and not
// while the saved filter has saved CVEs off today's list (they get their own section).
// `recordCount` is how many records without a CVE the Watched filter shows beneath.
bool showsEmptyState(qsizetype visibleCount, ListFilter filter, qsizetype savedOffListCount,
                     qsizetype recordCount = 0);
// The first matching case: loading, a search, then by filter.
EmptyState emptyState(bool listIsEmpty, bool isLoading, const QString& searchText, ListFilter filter,
                      bool hasPulse = false);
// The title, symbol and description of a state; the search state carries the wording of a
// standard no-results view for the search text. `problem` describes an empty pulse; the watched
// state's hint depends on whether the watch list has words.
EmptyContent emptyContent(EmptyState state, const QString& searchText, const std::optional<QString>& problem,
                          qsizetype watchWordCount = 0);

bool showsSavedOffList(ListFilter filter, qsizetype savedOffListCount);
QString savedOffListTitle();    // "not on today's list"
QString savedOffListTrailing(); // "quiet today"

// The publisher's records without a CVE: only under the unsearched list, plain or watched (those
// that match the watch list); five at most.
bool showsNoCVEYet(ListFilter filter, const QString& searchText, qsizetype recordCount);
QList<TVIRecord> noCVEYetRecords(const Pulse& pulse, ListFilter filter = ListFilter::All,
                                 const WatchMatcher& matcher = WatchMatcher());
QString noCVEYetTitle();    // "before the CVE"
QString noCVEYetTrailing(); // "no CVE yet"

QString footerText();
QString footerLink(); // "Tarvik Intelligence ↗"

} // namespace TodayList

namespace CVERow {

QString rankText(qint64 rank);         // "07"
AdaptiveColor rankColour(qint64 rank); // ink for the top three
QString accessibilityLabel(const TrendingCVE& cve);
QString accessibilityValue(const TrendingCVE& cve, bool saved, const QLocale& locale);
bool showsSparkline(const TrendingCVE& cve);
AdaptiveColor sparklineColour(const TrendingCVE& cve);
QString hotTopicText(); // "hot topic"
bool isHotTopic(const TrendingCVE& cve);
QString signalsCaption();          // "signals"
QString savedSymbol();             // "bookmark.fill"
QString savedAccessibilityLabel(); // "Saved"

} // namespace CVERow

namespace TVIRow {

AdaptiveColor tierColour(const QString& tier);
// "5m · no CVE yet", none without a detection time.
std::optional<QString> ageText(const TVIRecord& record, Time now);
QString accessibilityHint(); // "Opens the record on Tarvik"
// The row reads as one element: identifier, tier, age, title and repository.
QString accessibilityLabel(const TVIRecord& record, Time now);

} // namespace TVIRow

namespace SavedOffListRow {
QString symbol(); // "bookmark.fill"
// The identifier, the last title the list had for it (when known), then "quiet today".
QString accessibilityLabel(const QString& id, const QString& title = QString());
} // namespace SavedOffListRow

// Context menus, swipe actions and menu entries share this shape; the action says what to do.
struct MenuAction
{
    enum class Kind
    {
        toggleSaved,
        openOnTarvik,
        copyID,
        share
    };

    QString title;
    QString symbol;
    Kind kind = Kind::toggleSaved;

    bool operator==(const MenuAction&) const = default;
};

namespace CVEMenu {
QList<MenuAction> items(bool saved);
// The leading swipe of a list row.
MenuAction swipe(bool saved);
// The trailing swipe of a saved row that is off today's list.
MenuAction unsaveSwipe();
QString copiedToast(const QString& id); // "Copied CVE-…"
} // namespace CVEMenu

// Where the last problem shows. While a pulse is shown, the card says it under the chart; while
// none is, the list's empty state says it once when it shows, else the card at the head of the
// list does (board items or saved CVEs may fill the list), and the headings keep only their status.
namespace ProblemText {
// The problem said where nothing is shown: the offline message without its claim that the last
// pulse is shown.
QString withoutPulse(const QString& problem);
// A heading's trailing status: the model's status line, empty while it only repeats the problem
// of a window with no pulse.
QString headingStatus(const QString& statusLine, const std::optional<QString>& problem, bool hasPulse);
// Whether the list's empty state says the problem: only its no-pulse state does.
bool emptyStateSaysIt(bool showsEmptyState, TodayList::EmptyState state);
// The pulse card's problem line; none when the list's empty state already says it.
std::optional<QString> cardProblem(const std::optional<QString>& problem, bool hasPulse, bool saidByList);
} // namespace ProblemText
