#include "todaylist.h"

#include "brand.h"
#include "feed/dates.h"
#include "labels.h"
#include "visuals/counttext.h"

#include <QCoreApplication>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace TodayList {

QString title()
{
    return u"vexlo"_s;
}
QString searchPrompt()
{
    return u"CVE, product or publisher"_s;
}
QString filterPickerTitle()
{
    return u"Show"_s;
}

QString sectionTitle(ListFilter filter)
{
    switch (filter) {
    case ListFilter::all:
        return u"trending today"_s;
    case ListFilter::rising:
        return u"new, rising or hot"_s;
    case ListFilter::exploited:
        return u"known exploited"_s;
    case ListFilter::saved:
        return u"saved"_s;
    case ListFilter::watched:
        //: The heading over the CVEs that match the user's watch list.
        return QCoreApplication::translate("TodayList", "on your watch list");
    }
    return u"trending today"_s;
}

std::optional<QString> visibleCountText(qsizetype visibleCount, const QLocale& locale)
{
    if (visibleCount <= 0)
        return std::nullopt;
    return CountText::phrase(visibleCount, u"CVE"_s, u"CVEs"_s, locale);
}

bool showsEmptyState(qsizetype visibleCount, ListFilter filter, qsizetype savedOffListCount)
{
    return visibleCount == 0 && !showsSavedOffList(filter, savedOffListCount);
}

EmptyState emptyState(bool listIsEmpty, bool isLoading, const QString& searchText, ListFilter filter)
{
    if (listIsEmpty && isLoading)
        return EmptyState::loading;
    if (!searchText.isEmpty())
        return EmptyState::noSearchResults;
    switch (filter) {
    case ListFilter::saved:
        return EmptyState::nothingSaved;
    case ListFilter::exploited:
        return EmptyState::noneExploited;
    case ListFilter::watched:
        return EmptyState::nothingWatched;
    case ListFilter::all:
    case ListFilter::rising:
        break;
    }
    return listIsEmpty ? EmptyState::noPulse : EmptyState::nothingHere;
}

EmptyContent emptyContent(EmptyState state, const QString& searchText, const std::optional<QString>& problem,
                          qsizetype watchWordCount)
{
    switch (state) {
    case EmptyState::nothingWatched:
        return {
            QCoreApplication::translate("TodayList", "Nothing on today's list matches your watch list"),
            u"eye"_s,
            watchWordCount > 0
                ? QCoreApplication::translate("TodayList",
                                              "None of your %n watch words is in today's titles or reports. "
                                              "Add more under Watch list in Settings (Ctrl+,).",
                                              nullptr, int(watchWordCount))
                : QCoreApplication::translate("TodayList",
                                              "Add the products, vendors or packages you run under Watch "
                                              "list in Settings (Ctrl+,).")};
    case EmptyState::loading:
        return {};
    case EmptyState::noSearchResults:
        return {u"No Results for \u201C"_s + searchText + u"\u201D"_s, u"magnifyingglass"_s,
                u"Check the spelling or try a new search."_s};
    case EmptyState::nothingSaved:
        return {u"Nothing saved yet"_s, u"bookmark"_s,
                u"Save a CVE from its menu or its page (Ctrl+S). Saved CVEs stay here, and you can get an "
                u"alert when one heats up."_s};
    case EmptyState::noneExploited:
        return {u"None on today's list"_s, u"exclamationmark.shield"_s,
                u"No CVE on CISA's known-exploited list is trending right now."_s};
    case EmptyState::nothingHere:
        return {u"Nothing here right now"_s, u"list.number"_s, u"Try another filter."_s};
    case EmptyState::noPulse:
        return {u"No pulse yet"_s, u"waveform.path.ecg"_s,
                problem ? ProblemText::withoutPulse(*problem) : u"Press Ctrl+R to load today's list."_s};
    }
    return {};
}

bool showsSavedOffList(ListFilter filter, qsizetype savedOffListCount)
{
    return filter == ListFilter::saved && savedOffListCount > 0;
}

QString savedOffListTitle()
{
    return u"not on today's list"_s;
}
QString savedOffListTrailing()
{
    return u"quiet today"_s;
}

bool showsNoCVEYet(ListFilter filter, const QString& searchText, qsizetype recordCount)
{
    return filter == ListFilter::all && searchText.isEmpty() && recordCount > 0;
}

QList<TVIRecord> noCVEYetRecords(const Pulse& pulse)
{
    return pulse.tvi.first(std::min<qsizetype>(5, pulse.tvi.size()));
}

QString noCVEYetTitle()
{
    return u"before the CVE"_s;
}
QString noCVEYetTrailing()
{
    return u"no CVE yet"_s;
}

QString footerText()
{
    return u"Signals are references, posts and links seen in the last 24 hours. Full exploitation, detection "
           u"and "
           u"remediation context for every CVE lives on Tarvik."_s;
}

QString footerLink()
{
    return u"Tarvik Intelligence ↗"_s;
}

ToolbarButton mapButton()
{
    return {u"Pulse Map"_s, u"square.grid.3x3.square"_s};
}

ToolbarButton settingsButton()
{
    return {u"Settings"_s, u"gearshape"_s};
}

ToolbarButton refreshButton()
{
    return {u"Refresh"_s, u"arrow.clockwise"_s};
}

QString listAccessibilityLabel()
{
    return u"today's list"_s;
}

} // namespace TodayList

namespace CVERow {

QString rankText(qint64 rank)
{
    return QString::asprintf("%02lld", static_cast<long long>(rank));
}

AdaptiveColor rankColour(qint64 rank)
{
    return rank < 4 ? Brand::ink : Brand::quiet;
}

QString accessibilityLabel(const TrendingCVE& cve)
{
    return QString::number(cve.rank) + u". "_s + cve.cveID + u". "_s + cve.title();
}

QString accessibilityValue(const TrendingCVE& cve, bool saved, const QLocale& locale)
{
    QStringList parts{CountText::signalCount(cve.signalsToday(), locale) + u" today"_s, cve.momentumLabel()};
    if (cve.severity() != Severity::unknown)
        parts.append(SeverityText::label(cve.severity()));
    if (const std::optional<double> score = cve.cvss())
        parts.append(u"CVSS "_s + ScoreText::oneDecimal(*score));
    if (cve.inKEV())
        parts.append(u"known exploited"_s);
    // The row shows the mark beside the identifier; a reader hears it with the rest.
    if (isHotTopic(cve))
        parts.append(hotTopicText());
    if (saved)
        parts.append(u"saved"_s);
    return parts.join(u", "_s);
}

bool showsSparkline(const TrendingCVE& cve)
{
    return cve.pulse && cve.pulse->hourly.size() >= 2;
}

AdaptiveColor sparklineColour(const TrendingCVE& cve)
{
    return cve.isHeatingUp() ? Brand::cyan : Brand::quiet;
}

QString hotTopicText()
{
    return u"hot topic"_s;
}

bool isHotTopic(const TrendingCVE& cve)
{
    return cve.board && cve.board->hotTopic;
}

QString signalsCaption()
{
    return u"signals"_s;
}

QString savedSymbol()
{
    return u"bookmark.fill"_s;
}

QString savedAccessibilityLabel()
{
    return u"Saved"_s;
}

} // namespace CVERow

namespace TVIRow {

AdaptiveColor tierColour(const QString& tier)
{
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
    return Format::age(*record.detectedAt, now) + u" · no CVE yet"_s;
}

QString accessibilityHint()
{
    return u"Opens the record on Tarvik"_s;
}

QString accessibilityLabel(const TVIRecord& record, Time now)
{
    return Accessibility::combined({record.tviID, record.tier, ageText(record, now).value_or(QString()),
                                    record.title, record.repoName.value_or(QString())});
}

} // namespace TVIRow

namespace SavedOffListRow {

QString symbol()
{
    return u"bookmark.fill"_s;
}

QString accessibilityLabel(const QString& id)
{
    return Accessibility::combined({id, TodayList::savedOffListTrailing()});
}

} // namespace SavedOffListRow

namespace CVEMenu {

QList<MenuAction> items(bool saved)
{
    return {saved ? MenuAction{u"Remove from Saved"_s, u"bookmark.slash"_s, MenuAction::Kind::toggleSaved}
                  : MenuAction{u"Save"_s, u"bookmark"_s, MenuAction::Kind::toggleSaved},
            {u"Open on Tarvik"_s, u"safari"_s, MenuAction::Kind::openOnTarvik},
            {u"Copy CVE ID"_s, u"doc.on.doc"_s, MenuAction::Kind::copyID},
            {u"Share"_s, u"square.and.arrow.up"_s, MenuAction::Kind::share}};
}

MenuAction swipe(bool saved)
{
    return saved ? MenuAction{u"Unsave"_s, u"bookmark.slash"_s, MenuAction::Kind::toggleSaved}
                 : MenuAction{u"Save"_s, u"bookmark"_s, MenuAction::Kind::toggleSaved};
}

MenuAction unsaveSwipe()
{
    return {u"Unsave"_s, u"bookmark.slash"_s, MenuAction::Kind::toggleSaved};
}

QString copiedToast(const QString& id)
{
    return u"Copied "_s + id;
}

} // namespace CVEMenu

namespace ProblemText {

QString withoutPulse(const QString& problem)
{
    static const QString claim = u" Showing the last pulse this device saw."_s;
    if (!problem.endsWith(claim))
        return problem;
    return problem.chopped(claim.size()) + u" Today's list loads once you're back online."_s;
}

QString headingStatus(const QString& statusLine, const std::optional<QString>& problem, bool hasPulse)
{
    if (!hasPulse && problem && statusLine == *problem)
        return QString();
    return statusLine;
}

std::optional<QString> cardProblem(const std::optional<QString>& problem, bool hasPulse)
{
    return hasPulse ? problem : std::nullopt;
}

} // namespace ProblemText
