/*
 * Answers each property of the pulse card straight from AppModel and keeps no copy. The
 * constructor ties the model's signals to the one changed signal, after which QML reads the
 * getters again. The figures, their labels and the chart's texts come from the current pulse, and
 * those that need one are empty without it.
 */
#include "pulsecardview.h"

#include "model/appmodel.h"
#include "screens/labels.h"
#include "screens/todaylist.h"
#include "viewcontext.h"
#include "visuals/counttext.h"
#include "visuals/pulsechart.h"

#include <QLocale>

// body() converts between the two enums by number, so their values have to agree. A reordering on
// one side stops the build here instead of showing the wrong body.
static_assert(int(PulseCardView::Body::Chart) == int(PulseCard::Body::chart) &&
              int(PulseCardView::Body::Progress) == int(PulseCard::Body::progress) &&
              int(PulseCardView::Body::Nothing) == int(PulseCard::Body::nothing));

PulseCardView::PulseCardView(ViewContext& context, QObject* parent) : QObject(parent), m_context(context)
{
    // Nothing is compared here: each of these signals is passed on as changed, even where the
    // card's texts come out the same.
    for (auto signal :
         {&AppModel::pulseChanged, &AppModel::isLoadingChanged, &AppModel::problemChanged,
          &AppModel::statusLineChanged, &AppModel::visibleChanged, &AppModel::savedOffListChanged,
          &AppModel::cvesChanged, &AppModel::filterChanged, &AppModel::searchTextChanged})
        connect(&context.model, signal, this, &PulseCardView::changed);
}

PulseCardView* PulseCardView::create(QQmlEngine* engine, QJSEngine*)
{
    return ViewObjects::instance<PulseCardView>(engine);
}

QString PulseCardView::heading()
{
    return PulseCard::heading();
}

QString PulseCardView::accessibleLabel()
{
    return PulseChart::accessibilityLabel();
}

QString PulseCardView::problemSymbol()
{
    return PulseCard::problemSymbol();
}

QString PulseCardView::status() const
{
    const AppModel& m = m_context.model;
    return ProblemText::headingStatus(m.statusLine(), m.problem(), m.pulse().has_value());
}

// Empty when there is no problem to show, or when the empty state of the list already says it.
// That is why the search, filter, visible and saved-off-list signals matter to the card.
QString PulseCardView::problem() const
{
    const AppModel& m = m_context.model;
    const TodayList::EmptyState state = TodayList::emptyState(
        m.cves().isEmpty(), m.isLoading(), m.searchText(), m.filter(), m.pulse().has_value());
    const bool saidByList = ProblemText::emptyStateSaysIt(
        TodayList::showsEmptyState(m.visible().size(), m.filter(), m.savedOffList().size()), state);
    return ProblemText::cardProblem(m.problem(), m.pulse().has_value(), saidByList).value_or(QString());
}

PulseCardView::Body PulseCardView::body() const
{
    // Goes through int because the two enums are separate types; the static_assert above keeps the
    // numbers equal.
    return Body(int(PulseCard::body(m_context.model.pulse(), m_context.model.isLoading())));
}

QString PulseCardView::totalText() const
{
    const auto& pulse = m_context.model.pulse();
    return pulse ? CountText::grouped(pulse->totalLast24h(), QLocale()) : QString();
}

QString PulseCardView::totalLabel()
{
    return PulseCard::totalLabel();
}

// Joins figure and label into one phrase for assistive technology. The pulse is tested first,
// since the label exists without one and would otherwise be read out with no figure.
QString PulseCardView::totalAccessible() const
{
    return m_context.model.pulse() ? Accessibility::combined({totalText(), totalLabel()}) : QString();
}

QString PulseCardView::recentText() const
{
    const auto& pulse = m_context.model.pulse();
    return pulse ? CountText::grouped(PulseChart::recentTotal(*pulse), QLocale()) : QString();
}

// Takes its wording from the pulse, so unlike totalLabel() it cannot be static and is empty
// without one.
QString PulseCardView::recentLabel() const
{
    const auto& pulse = m_context.model.pulse();
    return pulse ? PulseCard::recentLabel(*pulse) : QString();
}

QString PulseCardView::recentAccessible() const
{
    return m_context.model.pulse() ? Accessibility::combined({recentText(), recentLabel()}) : QString();
}

QString PulseCardView::caption() const
{
    const auto& pulse = m_context.model.pulse();
    return pulse ? PulseCard::caption(*pulse) : QString();
}

QString PulseCardView::accessibleValue() const
{
    const auto& pulse = m_context.model.pulse();
    return pulse ? PulseChart::accessibilityValue(*pulse, QLocale()) : QString();
}
