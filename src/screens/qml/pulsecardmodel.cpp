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
    for (auto signal :
         {&AppModel::pulseChanged, &AppModel::isLoadingChanged, &AppModel::problemChanged,
          &AppModel::statusLineChanged, &AppModel::visibleChanged, &AppModel::savedOffListChanged,
          &AppModel::cvesChanged, &AppModel::filterChanged, &AppModel::searchTextChanged})
        connect(&context.model, signal, this, &PulseCardModel::changed);
}

PulseCardModel* PulseCardModel::create(QQmlEngine* engine, QJSEngine*)
{
    return ViewObjects::instance<PulseCardModel>(engine);
}

QString PulseCardModel::heading()
{
    return PulseCard::heading();
}

QString PulseCardModel::accessibleLabel()
{
    return PulseChart::accessibilityLabel();
}

QString PulseCardModel::problemSymbol()
{
    return PulseCard::problemSymbol();
}

QString PulseCardModel::status() const
{
    const AppModel& m = m_context.model;
    return ProblemText::headingStatus(m.statusLine(), m.problem(), m.pulse().has_value());
}

QString PulseCardModel::problem() const
{
    const AppModel& m = m_context.model;
    const TodayList::EmptyState state = TodayList::emptyState(
        m.cves().isEmpty(), m.isLoading(), m.searchText(), m.filter(), m.pulse().has_value());
    const bool saidByList = ProblemText::emptyStateSaysIt(
        TodayList::showsEmptyState(m.visible().size(), m.filter(), m.savedOffList().size()), state);
    return ProblemText::cardProblem(m.problem(), m.pulse().has_value(), saidByList).value_or(QString());
}

PulseCard::Body PulseCardModel::body() const
{
    return PulseCard::body(m_context.model.pulse(), m_context.model.isLoading());
}

QString PulseCardModel::totalText() const
{
    const auto& pulse = m_context.model.pulse();
    return pulse ? CountText::grouped(pulse->totalLast24h(), QLocale()) : QString();
}

QString PulseCardModel::totalLabel()
{
    return PulseCard::totalLabel();
}

QString PulseCardModel::totalAccessible() const
{
    return m_context.model.pulse() ? Accessibility::combined({totalText(), totalLabel()}) : QString();
}

QString PulseCardModel::recentText() const
{
    const auto& pulse = m_context.model.pulse();
    return pulse ? CountText::grouped(PulseChart::recentTotal(*pulse), QLocale()) : QString();
}

QString PulseCardModel::recentLabel() const
{
    const auto& pulse = m_context.model.pulse();
    return pulse ? PulseCard::recentLabel(*pulse) : QString();
}

QString PulseCardModel::recentAccessible() const
{
    return m_context.model.pulse() ? Accessibility::combined({recentText(), recentLabel()}) : QString();
}

QString PulseCardModel::caption() const
{
    const auto& pulse = m_context.model.pulse();
    return pulse ? PulseCard::caption(*pulse) : QString();
}

QString PulseCardModel::eventsLegend() const
{
    const auto& pulse = m_context.model.pulse();
    return pulse ? PulseCard::eventsLegend(*pulse).value_or(QString()) : QString();
}

QString PulseCardModel::accessibleValue() const
{
    const auto& pulse = m_context.model.pulse();
    return pulse ? PulseChart::accessibilityValue(*pulse, QLocale()) : QString();
}
