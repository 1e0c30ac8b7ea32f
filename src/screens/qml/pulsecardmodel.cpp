/*
 * Keeps the whole content of the pulse card as one value and tells QML when it differs. Changes of
 * AppModel lead to update(), which has read() build a fresh PulseCardContent and compares it with
 * the stored one. The kind of body is kept beside it and shares the same changed signal, so both
 * are stored before that signal goes out.
 */
#include "pulsecardmodel.h"

#include "model/appmodel.h"
#include "screens/labels.h"
#include "screens/todaylist.h"
#include "viewcontext.h"
#include "visuals/counttext.h"
#include "visuals/pulsechart.h"

#include <QLocale>

PulseCardModel::PulseCardModel(ViewContext& context, QObject* parent) : QObject(parent), m_context(context)
{
    // The list works because these signals share one pointer type; a signal with other parameters
    // needs a connect of its own.
    for (auto signal :
         {&AppModel::pulseChanged, &AppModel::isLoadingChanged, &AppModel::problemChanged,
          &AppModel::statusLineChanged, &AppModel::visibleChanged, &AppModel::savedOffListChanged,
          &AppModel::cvesChanged, &AppModel::filterChanged, &AppModel::searchTextChanged})
        connect(&context.model, signal, this, &PulseCardModel::update);
    // Filled here so that the first binding already reads real content.
    m_content = read();
    m_body = PulseCard::body(context.model.pulse(), context.model.isLoading());
}

PulseCardModel* PulseCardModel::create(QQmlEngine* engine, QJSEngine*)
{
    return ViewObjects::instance<PulseCardModel>(engine);
}

void PulseCardModel::update()
{
    const bool newBody =
        replaceContent(m_body, PulseCard::body(m_context.model.pulse(), m_context.model.isLoading()));
    // The content is replaced on the left of the ||, so it is stored even when the body alone
    // would be reason enough to emit. With the operands swapped, a new body would skip it and
    // leave old content.
    if (replaceContent(m_content, read()) || newBody)
        Q_EMIT changed();
}

PulseCardContent PulseCardModel::read() const
{
    const AppModel& m = m_context.model;
    PulseCardContent c;
    c.heading = PulseCard::heading();
    c.status = ProblemText::headingStatus(m.statusLine(), m.problem(), m.pulse().has_value());
    c.chartAccessible = PulseChart::accessibilityLabel();
    // The total's caption is set even without a pulse; the recent one needs the pulse for its
    // wording.
    c.total.caption = PulseCard::totalLabel();
    if (const auto& pulse = m.pulse()) {
        c.total.value = CountText::grouped(pulse->totalLast24h(), QLocale());
        c.total.accessibleName = Accessibility::combined({c.total.value, c.total.caption});
        c.recent.value = CountText::grouped(PulseChart::recentTotal(*pulse), QLocale());
        c.recent.caption = PulseCard::recentLabel(*pulse);
        c.recent.accessibleName = Accessibility::combined({c.recent.value, c.recent.caption});
        c.chartAccessibleValue = PulseChart::accessibilityValue(*pulse, QLocale());
        c.caption = PulseCard::caption(*pulse);
        c.eventsLegend = PulseCard::eventsLegend(*pulse).value_or(QString());
    }
    // The list's empty state may say the problem already; the card does not repeat it.
    const TodayList::EmptyState state = TodayList::emptyState(
        m.cves().isEmpty(), m.isLoading(), m.searchText(), m.filter(), m.pulse().has_value());
    const bool saidByList = ProblemText::emptyStateSaysIt(
        TodayList::showsEmptyState(m.visible().size(), m.filter(), m.savedOffList().size()), state);
    c.problem = ProblemText::cardProblem(m.problem(), m.pulse().has_value(), saidByList).value_or(QString());
    c.problemSymbol = PulseCard::problemSymbol();
    // Reads c.problem, so it has to come after it. A card whose body is Nothing still shows when
    // it has a problem to tell.
    c.shown = PulseCard::body(m.pulse(), m.isLoading()) != PulseCard::Body::Nothing || !c.problem.isEmpty();
    return c;
}
