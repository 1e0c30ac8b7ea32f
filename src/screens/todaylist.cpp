/*
 * Supplies the wording, symbols, colours and display rules for the today list, its rows, menus and
 * problem messages. The functions keep no state between calls and work from their arguments,
 * translated text and fixed constants. When the list has nothing to show, showsEmptyState decides
 * whether to say so, emptyState picks the reason, and emptyContent turns that reason into text.
 * ProblemText keeps one problem from being told twice: emptyStateSaysIt looks at the chosen state,
 * and its answer is what cardProblem takes as saidByList.
 */
#include "todaylist.h"

#include "brand.h"
#include "feed/dates.h"
#include "labels.h"
#include "language/language.h"
#include "visuals/counttext.h"

#include <QCoreApplication>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {
// Free functions have no class to inherit tr() from, so this type lends them one. The namespaces
// below share its context, "TodayList", so renaming it would detach their texts from existing
// translations.
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(TodayList)
};
} // namespace

namespace TodayList {

QString title()
{
    // Not passed through tr(), so the name reads the same in every language.
    return u"vexlo"_s;
}
QString searchPrompt()
{
    //: The search field's placeholder
    return Tr::tr("CVE, product or publisher");
}
QString filterPickerTitle()
{
    //: The title of the list filter picker
    return Tr::tr("Show");
}

QString sectionTitle(ListFilter filter)
{
    switch (filter) {
    case ListFilter::All:
        //: The list's heading, in lower case like the others
        return Tr::tr("trending today");
    case ListFilter::Rising:
        return Tr::tr("new, rising or hot");
    case ListFilter::Exploited:
        return Tr::tr("known exploited");
    case ListFilter::Saved:
        return Tr::tr("saved");
    case ListFilter::Watched:
        //: The heading over the CVEs that match the user's watch list
        return Tr::tr("on your watch list");
    }
    // Reached only by a value outside the cases above; without it such a value would run off the
    // end of the function.
    return Tr::tr("trending today");
}

std::optional<QString> visibleCountText(qsizetype visibleCount, const QLocale& locale)
{
    if (visibleCount <= 0)
        return std::nullopt;
    // The macro only marks the literal for extraction and yields it unchanged, so the context is
    // given again as the first argument. The two must stay the same.
    return Language::count("TodayList", QT_TRANSLATE_N_NOOP("TodayList", "%n CVEs"), visibleCount, locale);
}

bool showsEmptyState(qsizetype visibleCount, ListFilter filter, qsizetype savedOffListCount,
                     qsizetype recordCount)
{
    // With nothing visible, Saved with 3 CVEs off the list gives false, and so does Watched with 2
    // records, because other rows fill the space. All gives true even with 4 records, as they
    // don't count there.
    return visibleCount == 0 && !showsSavedOffList(filter, savedOffListCount) &&
           !(filter == ListFilter::Watched && recordCount > 0);
}

EmptyState emptyState(bool listIsEmpty, bool isLoading, const QString& searchText, ListFilter filter,
                      bool hasPulse)
{
    // Both conditions are needed: a refresh over a list that already has entries must not replace
    // the answer with a loading state.
    if (listIsEmpty && isLoading)
        return EmptyState::loading;
    // Comes before the filter, so a search that finds nothing under Saved reports no results
    // instead of claiming that nothing is saved.
    if (!searchText.isEmpty())
        return EmptyState::noSearchResults;
    switch (filter) {
    case ListFilter::Saved:
        return EmptyState::nothingSaved;
    case ListFilter::Exploited:
        return EmptyState::noneExploited;
    case ListFilter::Watched:
        return EmptyState::nothingWatched;
    case ListFilter::All:
    case ListFilter::Rising:
        // These two filters have no text of their own; the list and the pulse decide below.
        break;
    }
    // The list has entries but the filter hides them, so another filter can help. Past this point
    // the list itself is empty.
    if (!listIsEmpty)
        return EmptyState::nothingHere;
    return hasPulse ? EmptyState::emptyToday : EmptyState::noPulse;
}

EmptyContent emptyContent(EmptyState state, const QString& searchText, const std::optional<QString>& problem,
                          qsizetype watchWordCount)
{
    switch (state) {
    case EmptyState::nothingWatched:
        // The hint splits on the word count: at 0 it explains how to start, at 3 it says that none
        // of the 3 words matched.
        return {Tr::tr("Nothing on today's list matches your watch list"), u"eye"_s,
                watchWordCount > 0 ? Tr::tr("None of your %n watch words is in today's titles or reports. "
                                            "Add more under Watch list in Settings (Ctrl+,).",
                                            nullptr, int(watchWordCount))
                                   : Tr::tr("Add the products, vendors or packages you run under Watch list "
                                            "in Settings (Ctrl+,).")};
    // Title, symbol and description all stay empty while loading.
    case EmptyState::loading:
        return {};
    case EmptyState::noSearchResults:
        //: %1 is what the user searched for
        return {Tr::tr("No Results for \u201C%1\u201D").arg(searchText), u"magnifyingglass"_s,
                Tr::tr("Check the spelling or try a new search.")};
    case EmptyState::nothingSaved:
        return {
            Tr::tr("Nothing saved yet"), u"bookmark"_s,
            Tr::tr("Save a CVE from its menu or its page (Ctrl+S). Saved CVEs stay here, and you can get an "
                   "alert when one heats up.")};
    case EmptyState::noneExploited:
        return {Tr::tr("None on today's list"), u"exclamationmark.shield"_s,
                Tr::tr("No CVE on CISA's known-exploited list is trending right now.")};
    case EmptyState::nothingHere:
        return {Tr::tr("Nothing here right now"), u"list.number"_s, Tr::tr("Try another filter.")};
    case EmptyState::noPulse:
        // The only state that uses the problem. It goes through withoutPulse because no pulse is
        // on screen here.
        return {Tr::tr("No pulse yet"), u"waveform.path.ecg"_s,
                problem ? ProblemText::withoutPulse(*problem) : Tr::tr("Press Ctrl+R to load today's list.")};
    case EmptyState::emptyToday:
        // A pulse is shown, so the card says any problem with the last refresh.
        return {Tr::tr("Nothing on today's list"), u"list.number"_s,
                Tr::tr("vexlo's list for today holds no CVE yet. Press Ctrl+R to look again.")};
    }
    return {};
}

bool showsSavedOffList(ListFilter filter, qsizetype savedOffListCount)
{
    // showsEmptyState calls this too, so the section and the empty state can't both be chosen for
    // the same filter and counts.
    return filter == ListFilter::Saved && savedOffListCount > 0;
}

QString savedOffListTitle()
{
    //: The heading above saved CVEs that are not on today's list
    return Tr::tr("not on today's list");
}
QString savedOffListTrailing()
{
    return Tr::tr("quiet today");
}

bool showsNoCVEYet(ListFilter filter, const QString& searchText, qsizetype recordCount)
{
    return (filter == ListFilter::All || filter == ListFilter::Watched) && searchText.isEmpty() &&
           recordCount > 0;
}

QList<TVIRecord> noCVEYetRecords(const Pulse& pulse, ListFilter filter, const WatchMatcher& matcher)
{
    constexpr qsizetype shown = 5;
    // first() must not be asked for more than the list holds, hence the smaller number: 3 records
    // give 3, 8 give 5. The matcher is ignored here, and filters that hide the section are not
    // checked; showsNoCVEYet answers that.
    if (filter != ListFilter::Watched)
        return pulse.tvi.first(std::min<qsizetype>(shown, pulse.tvi.size()));
    QList<TVIRecord> matching;
    if (matcher.isEmpty())
        return matching;
    for (const TVIRecord& record : pulse.tvi) {
        // Stops once five have matched, so later records are not matched at all. The result keeps
        // the pulse's order.
        if (matching.size() == shown)
            break;
        if (!matcher.match(record).isEmpty())
            matching.append(record);
    }
    return matching;
}

QString noCVEYetTitle()
{
    //: The heading above vulnerabilities that have no CVE identifier yet
    return Tr::tr("before the CVE");
}
QString noCVEYetTrailing()
{
    return Tr::tr("no CVE yet");
}

QString footerText()
{
    return Tr::tr("Signals count every mention of a CVE that vexlo's sources picked up in the last 24 hours. "
                  "Full exploitation, detection and remediation context for every CVE lives on Tarvik.");
}

QString footerLink()
{
    //: A link to the publisher's site; keep the arrow
    return Tr::tr("Tarvik Intelligence ↗");
}

ToolbarButton mapButton()
{
    return {Tr::tr("Pulse Map"), u"square.grid.3x3.square"_s};
}

ToolbarButton settingsButton()
{
    return {Tr::tr("Settings"), u"gearshape"_s};
}

ToolbarButton refreshButton()
{
    return {Tr::tr("Refresh"), u"arrow.clockwise"_s};
}

QString listAccessibilityLabel()
{
    //: Read aloud: the name of the list of CVEs
    return Tr::tr("today's list");
}

} // namespace TodayList

namespace CVERow {

QString rankText(qint64 rank)
{
    // Pads to at least two digits without cutting longer ranks: 7 gives "07", 12 gives "12", 100
    // gives "100".
    return QString::asprintf("%02lld", static_cast<long long>(rank));
}

AdaptiveColor rankColour(qint64 rank)
{
    // Rank 3 is still ink and rank 4 is quiet.
    return rank < 4 ? Brand::ink : Brand::quiet;
}

QString accessibilityLabel(const TrendingCVE& cve)
{
    //: Read aloud; %1 is the rank, %2 the CVE identifier, %3 its title
    return Tr::tr("%1. %2. %3").arg(QString::number(cve.rank), cve.cveID, cve.title());
}

QString accessibilityValue(const TrendingCVE& cve, bool saved, const QLocale& locale)
{
    // The signal count and momentum word are put in for each CVE; the parts after them are added
    // only when they apply, in a fixed spoken order.
    QStringList parts{Language::count("TodayList", QT_TRANSLATE_N_NOOP("TodayList", "%n signals today"),
                                      cve.signalsToday(), locale),
                      cve.momentumWord()};
    if (cve.severity() != Severity::unknown)
        parts.append(SeverityLabel::word(cve.severity()));
    // Tests whether a score exists, not its size, so a score of 0.0 is still read out.
    if (const std::optional<double> score = cve.cvss())
        //: Read aloud; %1 is a CVSS score such as 9.8
        parts.append(Tr::tr("CVSS %1").arg(ScoreText::oneDecimal(*score)));
    if (cve.inKEV())
        parts.append(Tr::tr("known exploited"));
    // The row shows the mark beside the identifier; a reader hears it with the rest.
    if (isHotTopic(cve))
        parts.append(hotTopicText());
    if (saved)
        parts.append(Tr::tr("saved"));
    return parts.join(u", "_s);
}

bool showsSparkline(const TrendingCVE& cve)
{
    // A line needs two points to join, so a single hourly value draws nothing. The pulse is
    // checked first because a CVE may have none.
    return cve.pulse && cve.pulse->hourly.size() >= 2;
}

AdaptiveColor sparklineColour(const TrendingCVE& cve)
{
    return cve.isHeatingUp() ? Brand::cyan : Brand::quiet;
}

QString hotTopicText()
{
    //: A mark for a CVE the service calls a hot topic
    return Tr::tr("hot topic");
}

bool isHotTopic(const TrendingCVE& cve)
{
    // A CVE without a board item is not a hot topic; the first test also guards the access after
    // it.
    return cve.board && cve.board->hotTopic;
}

QString signalsCaption()
{
    //: The caption under a CVE's count of signals today
    return Tr::tr("signals");
}

QString savedSymbol()
{
    return u"bookmark.fill"_s;
}

QString savedAccessibilityLabel()
{
    return Tr::tr("Saved");
}

} // namespace CVERow

namespace TVIRow {

AdaptiveColor tierColour(const QString& tier)
{
    // The comparison is exact and case-sensitive, so "p0" or an unfamiliar tier falls through to
    // the quiet colour.
    if (tier == u"P0"_s)
        return Brand::alert;
    if (tier == u"P1"_s)
        return Brand::amber;
    return Brand::quiet;
}

std::optional<QString> ageText(const TVIRecord& record, Time now)
{
    if (!record.detectedAt)
        return std::nullopt;
    //: %1 is how long ago the record was seen, such as "3h ago"
    return Tr::tr("%1 · no CVE yet").arg(Format::age(*record.detectedAt, now));
}

QString accessibilityHint()
{
    return Tr::tr("Opens the record on Tarvik");
}

QString accessibilityLabel(const TVIRecord& record, Time now)
{
    // A missing age or repository is passed as an empty string, which keeps the five parts in
    // their places.
    return Accessibility::combined({record.tviID, record.tier, ageText(record, now).value_or(QString()),
                                    record.title, record.repoName.value_or(QString())});
}

} // namespace TVIRow

namespace SavedOffListRow {

QString symbol()
{
    return u"bookmark.fill"_s;
}

QString accessibilityLabel(const QString& id, const QString& title)
{
    if (title.isEmpty())
        return Accessibility::combined({id, TodayList::savedOffListTrailing()});
    return Accessibility::combined({id, title, TodayList::savedOffListTrailing()});
}

} // namespace SavedOffListRow

namespace CVEMenu {

QList<MenuAction> items(bool saved)
{
    // Only the first entry depends on the saved state. Both of its forms carry toggleSaved, so the
    // wording tells the direction and the action does not.
    return {saved
                ? MenuAction{Tr::tr("Remove from Saved"), u"bookmark.slash"_s, MenuAction::Kind::toggleSaved}
                : MenuAction{Tr::tr("Save"), u"bookmark"_s, MenuAction::Kind::toggleSaved},
            {Tr::tr("Open on Tarvik"), u"safari"_s, MenuAction::Kind::openOnTarvik},
            {Tr::tr("Copy CVE ID"), u"doc.on.doc"_s, MenuAction::Kind::copyID},
            {Tr::tr("Share"), u"square.and.arrow.up"_s, MenuAction::Kind::share}};
}

MenuAction swipe(bool saved)
{
    return saved ? MenuAction{Tr::tr("Unsave"), u"bookmark.slash"_s, MenuAction::Kind::toggleSaved}
                 : MenuAction{Tr::tr("Save"), u"bookmark"_s, MenuAction::Kind::toggleSaved};
}

MenuAction unsaveSwipe()
{
    return {Tr::tr("Unsave"), u"bookmark.slash"_s, MenuAction::Kind::toggleSaved};
}

QString copiedToast(const QString& id)
{
    //: A short notice; %1 is a CVE identifier
    return Tr::tr("Copied %1").arg(id);
}

} // namespace CVEMenu

namespace ProblemText {

// Recognises the offline message by its translated text, so the literal and its context must equal
// those the message was made from, in the same language. Other problems are returned unchanged.
QString withoutPulse(const QString& problem)
{
    // Only the offline text promises a pulse that is not there to show.
    if (problem !=
        QCoreApplication::translate("VexloClient", "You're offline. Showing the last pulse this device saw."))
        return problem;
    return Tr::tr("You're offline. Today's list loads once you're back online.");
}

QString headingStatus(const QString& statusLine, const std::optional<QString>& problem, bool hasPulse)
{
    // Blanks the heading only when it would repeat the problem word for word. With a pulse shown,
    // the same status line stays.
    if (!hasPulse && problem && statusLine == *problem)
        return QString();
    return statusLine;
}

bool emptyStateSaysIt(bool showsEmptyState, TodayList::EmptyState state)
{
    return showsEmptyState && state == TodayList::EmptyState::noPulse;
}

std::optional<QString> cardProblem(const std::optional<QString>& problem, bool hasPulse, bool saidByList)
{
    if (!problem)
        return std::nullopt;
    // With a pulse on screen the problem is passed on as it is, whatever saidByList says, since
    // the offline wording is then true.
    if (hasPulse)
        return problem;
    // Without a pulse the card speaks only if the list has not, and uses the adjusted offline
    // wording.
    return saidByList ? std::nullopt : std::optional<QString>(withoutPulse(*problem));
}

} // namespace ProblemText
