/*
 * Turns the app model's state for one CVE identifier into a single DetailContent snapshot.
 * attach() stores the context and connects the model's and the theme's signals to update(); each
 * of those signals, and each new identifier, then rebuilds the whole snapshot through read().
 * changed() goes out only when replaceContent() returns true, so the page gets one notification
 * however many fields differ. Until a context is attached, update() does nothing and the content
 * keeps its defaults.
 */
#include "detailmodel.h"

#include "model/appmodel.h"
#include "model/clock.h"
#include "qmlbrand.h"
#include "screens/cvedetail.h"
#include "screens/labels.h"
#include "screens/links.h"
#include "screens/rankhistory.h"
#include "screens/todaylist.h"
#include "screens/watchlisttext.h"
#include "viewcontext.h"
#include "viewitems.h"
#include "visuals/hourlybars.h"

#include <chrono>
#include <QLocale>

namespace {

// Replaces the alpha instead of multiplying it: a colour at alpha 0.5 given opacity 0.8 ends at
// 0.8.
QColor withOpacity(QColor colour, double opacity)
{
    colour.setAlphaF(float(opacity));
    return colour;
}

QDateTime toDateTime(Time t)
{
    return QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count(), Qt::UTC);
}

QList<FactItem> facts(const QList<CVEDetail::Fact>& list)
{
    QList<FactItem> result;
    for (const auto& f : list)
        result.append(FactItem{f.label, f.value, f.alert, CVEDetail::factAccessibilityLabel(f)});
    return result;
}

} // namespace

CVEDetailModel::CVEDetailModel(QObject* parent) : QObject(parent) {}

CVEDetailModel::CVEDetailModel(ViewContext& context, QObject* parent) : QObject(parent)
{
    attach(context);
}

void CVEDetailModel::componentComplete()
{
    // Attaching twice would connect every signal twice and run update() twice per change.
    if (m_context)
        return;
    if (ViewContext* context = ViewContext::of(this))
        attach(*context);
}

void CVEDetailModel::attach(ViewContext& context)
{
    // Must precede update(), which returns early on a null context. The pointer is not owned, so
    // the context has to outlive the updates made through it.
    m_context = &context;
    // The braced list deduces one type, so the signals in it must share a signature; one with
    // other parameters needs its own connect.
    for (auto signal :
         {&AppModel::cvesChanged, &AppModel::pulseChanged, &AppModel::savedChanged,
          &AppModel::historyRecorded, &AppModel::watchMatchesChanged, &AppModel::savedTitlesChanged})
        connect(&context.model, signal, this, &CVEDetailModel::update);
    // Resolved colours are part of the content, so a theme change makes it stale even when the
    // data stays the same.
    connect(&context.theme, &QmlBrand::changed, this, &CVEDetailModel::update);
    update();
}

void CVEDetailModel::setCveID(const QString& id)
{
    if (id == m_cveID)
        return;
    m_cveID = id;
    // A handler of this signal still reads the previous identifier's content; the rebuilt content
    // is announced by changed().
    Q_EMIT cveIDChanged();
    update();
}

void CVEDetailModel::update()
{
    // QML assigns cveID before componentComplete() runs, so the identifier is only stored at that
    // point and attach() later builds the content from it.
    if (!m_context)
        return;
    if (replaceContent(m_content, read()))
        Q_EMIT changed();
}

// Starts from a default DetailContent on each call, so no value of an earlier identifier can
// linger. Texts that need no listed CVE come first, then title and history, then whatever
// dereferences the CVE.
DetailContent CVEDetailModel::read() const
{
    const AppModel& model = m_context->model;
    const QmlBrand& theme = m_context->theme;
    const QString& id = m_cveID;
    const QLocale locale;
    const std::optional<TrendingCVE> cve = model.cve(id);
    const auto& pulse = model.pulse();
    const bool saved = model.saved().contains(id);
    const auto sections = CVEDetail::sections(cve, pulse.has_value());
    const Time now = m_context->clock.now();

    DetailContent c;
    c.exists = cve.has_value();
    c.saved = saved;
    c.showsMomentum = sections.momentum;
    c.showsFacts = sections.facts;
    c.showsCoverage = sections.coverage;
    c.showsPublishers = sections.publishers;
    c.showsOffList = sections.offList;
    c.open = {CVEDetail::openOnTarvik().title, CVEDetail::openOnTarvik().symbol, {}};
    c.hasRecordPage = CVEDetail::hasRecordPage(id);
    c.openUnavailable = CVEDetail::recordUnavailableDescription();
    c.copy = {CVEDetail::copyID().title, CVEDetail::copyID().symbol, {}};
    c.save = {CVEDetail::actionSave(saved).title, CVEDetail::actionSave(saved).symbol,
              CVEDetail::actionSaveAccessibilityLabel(saved, m_cveID)};
    c.toolbarSave = {CVEDetail::toolbarSave(saved).title, CVEDetail::toolbarSave(saved).symbol, {}};
    c.share = {CVEDetail::share().title, CVEDetail::share().symbol, {}};
    c.copyShareText = CVEDetail::copyShareText().title;
    c.copyLink = CVEDetail::copyLink().title;
    c.scrollAccessible = CVEDetail::scrollAccessibilityLabel();
    c.headings = {CVEDetail::momentumHeading(),  CVEDetail::momentumTrailing(),
                  CVEDetail::attentionHeading(), CVEDetail::riskHeading(),
                  CVEDetail::coverageHeading(),  CVEDetail::publishersHeading()};
    c.watchSymbol = WatchListText::symbol();
    c.hourlyAccessible = HourlyBars::accessibilityLabel();
    c.footer = CVEDetail::footerText();
    c.offListTitle = CVEDetail::offListTitle();
    c.offListSymbol = CVEDetail::offListSymbol();
    c.offListText = CVEDetail::offListText(id, saved);
    // Both colours start quiet because the lines that replace them run only for a listed CVE, and
    // the momentum colour also needs that CVE's pulse.
    c.severityColor = theme.quiet();
    c.momentumColor = theme.quiet();
    // A saved CVE that left the list keeps the title it last had there.
    if (const std::optional<QString> title = model.knownTitle(id)) {
        c.showsTitle = true;
        c.title = *title;
    }
    if (HistoryCache* history = model.historyCache()) {
        // Movement sets the current rank against stored ranks of an earlier hour, so it needs a
        // listed CVE and the pulse's time; otherwise both texts stay empty.
        if (cve && pulse) {
            if (const auto movement = RankMovement::movement(
                    id, cve->rank, history->ranksAt(RankMovement::comparedHour(pulse->asOf)))) {
                c.movementText = RankMovement::text(*movement);
                c.movementAccessible = RankMovement::accessibilityLabel(*movement);
            }
        }
        // The month ends today, also for a CVE no longer on the list, whose days are still kept.
        const Time today = HistoryStore::dayOf(pulse ? pulse->asOf : now);
        // Today is itself one of the charted days, hence dayCount - 1 days back, and the upper
        // bound lies a day ahead so that today's own records fall inside. If dayCount is 30 and
        // today is 30 June, the bounds are 1 June and 1 July.
        const HistoryCache::CVEHistory& kept = history->cve(
            id, today - std::chrono::days(HistoryChart::dayCount - 1), today + std::chrono::days(1));
        if (HistoryChart::isShown(kept.days)) {
            std::optional<qint64> todaySoFar;
            if (cve && cve->pulse && pulse)
                todaySoFar = HistoryChart::signalsSinceMidnight(cve->pulse->hourly, pulse->asOf);
            const QList<HistoryChart::Day> chart = HistoryChart::lastDays(kept.days, today, todaySoFar);
            c.showsHistory = true;
            c.historyHeading = HistoryChart::heading();
            c.historyLegend = HistoryChart::legend();
            if (kept.firstSeen)
                c.firstSeen = HistoryChart::firstSeenText(*kept.firstSeen, locale);
            for (const HistoryChart::Day& day : chart)
                c.historyDays.append(HistoryDayItem{day.peakSignals.has_value(), day.barFraction,
                                                    day.rankFraction, day.sinceMidnight});
            // first() and last() need a non-empty list, so lastDays() has to return at least one
            // day whenever isShown() accepts the kept days.
            c.historyStart = HistoryChart::dayLabel(chart.first().day, locale);
            c.historyEnd = HistoryChart::dayLabel(chart.last().day, locale);
            c.historyAccessible = HistoryChart::accessibilityLabel(chart, locale);
        }
    }
    // Everything below dereferences the CVE. One that is off the list leaves here with its
    // off-list texts and, where known, its title and history.
    if (!cve)
        return c;

    c.rankText = CVEDetail::rankText(cve->rank);
    c.hotTopic = CVERow::isHotTopic(*cve);
    c.hotTopicText = CVERow::hotTopicText();
    c.lastSeen = CVEDetail::lastSeenText(*cve, now).value_or(QString());
    c.watchLine = WatchListText::detailLine(model.watchMatch(id));
    c.severityText = SeverityLabel::text(cve->severity(), cve->cvss());
    c.severityColor = theme.resolve(SeverityLabel::colour(cve->severity()));
    c.severityAccessible = SeverityLabel::accessibilityLabel(cve->severity(), cve->cvss());
    c.inKEV = cve->inKEV();
    // Needs only the CVE's own pulse, while showsMomentum is decided by sections(), which also
    // takes into account whether the model has a pulse.
    c.hasMomentum = cve->pulse.has_value();
    if (cve->pulse) {
        const auto look = MomentumLabel::look(cve->pulse->momentum, cve->pulse->isNew);
        c.momentumText = look.text;
        c.momentumColor = withOpacity(theme.resolve(look.colour), look.opacity);
        c.momentumAccessible = look.accessibilityLabel;
    }
    // Both pulses are dereferenced here without a check of their own, which relies on sections()
    // setting momentum only when the two are present.
    if (sections.momentum) {
        for (const auto& f : CVEDetail::momentumFigures(*cve->pulse, *pulse, locale))
            c.figures.append(FigureItem{f.value, f.caption, CVEDetail::figureAccessibilityLabel(f)});
        c.hourly = HourlyCounts{cve->pulse->hourly};
        c.hourlyAccessibleValue = HourlyBars::accessibilityValue(cve->pulse->hourly);
        c.asOf = toDateTime(pulse->asOf);
        c.recentHours = pulse->recentHours;
        c.sentence = CVEDetail::momentumSentence(*cve, *pulse);
    }
    if (cve->board) {
        c.attention = facts(CVEDetail::attentionFacts(*cve->board, locale));
        c.risk = facts(CVEDetail::riskFacts(*cve->board, locale));
        const auto coverage = CVEDetail::coverage(*cve->board, locale);
        // Counted by index because the divider depends on the position: of three reports the first
        // two get one, and the third gets one only if dividerAfterLast is set.
        for (qsizetype i = 0; i < coverage.shown.size(); ++i) {
            const Report& r = coverage.shown.at(i);
            const std::optional<QUrl> link = ReportRow::link(r);
            c.reports.append(ReportItem{ReportRow::title(r), ReportRow::symbol(r),
                                        ReportRow::meta(r, now).join(u' '), link.value_or(QUrl()),
                                        link.has_value(), ReportRow::accessibilityHint(r),
                                        ReportRow::accessibilityLabel(r, now),
                                        i + 1 < coverage.shown.size() || coverage.dividerAfterLast});
        }
        c.coverageTrailing = coverage.trailing;
        c.more = coverage.more.value_or(QString());
        for (const QString& domain : cve->board->domains)
            c.domains.append(PublisherItem{PublisherLogo::text(domain), Links::logo(domain).value_or(QUrl()),
                                           PublisherLogo::initial(domain)});
    }
    return c;
}
