#include "pulsemapscreenmodel.h"

#include "model/appmodel.h"
#include "screens/todaylist.h"
#include "viewcontext.h"
#include "viewitems.h"
#include "visuals/pulsechart.h"
#include "visuals/pulsemap.h"

PulseMapScreenModel::PulseMapScreenModel(ViewContext& context, QObject* parent)
    : QObject(parent), m_context(context)
{
    for (auto signal : {&AppModel::statusLineChanged, &AppModel::problemChanged, &AppModel::pulseChanged,
                        &AppModel::cvesChanged, &AppModel::isLoadingChanged})
        connect(&context.model, signal, this, &PulseMapScreenModel::statusChanged);
}

PulseMapScreenModel* PulseMapScreenModel::create(QQmlEngine* engine, QJSEngine*)
{
    return ViewObjects::instance<PulseMapScreenModel>(engine);
}

QString PulseMapScreenModel::title()
{
    return PulseMapText::title();
}

QString PulseMapScreenModel::heading()
{
    return PulseMapText::heading();
}

QString PulseMapScreenModel::explanation()
{
    return PulseMapText::explanation();
}

namespace {
// The map holds every CVE of the pulse, whatever the list's filter or search; CVEs known only
// from the board have no tile, so the map is empty whenever the pulse is missing or empty.
TodayList::EmptyState mapEmptyState(const AppModel& m)
{
    return TodayList::emptyState(true, m.isLoading(), QString(), ListFilter::All, m.pulse().has_value());
}
} // namespace

bool PulseMapScreenModel::emptyLoading() const
{
    return mapEmptyState(m_context.model) == TodayList::EmptyState::loading;
}

QString PulseMapScreenModel::emptyTitle() const
{
    const AppModel& m = m_context.model;
    return TodayList::emptyContent(mapEmptyState(m), QString(), m.problem()).title;
}

QString PulseMapScreenModel::emptySymbol() const
{
    const AppModel& m = m_context.model;
    const TodayList::EmptyContent content = TodayList::emptyContent(mapEmptyState(m), QString(), m.problem());
    return content.symbol.isEmpty() ? PulseMapText::emptySymbol() : content.symbol;
}

QString PulseMapScreenModel::emptyDescription() const
{
    const AppModel& m = m_context.model;
    if (emptyLoading())
        return m.statusLine();
    return TodayList::emptyContent(mapEmptyState(m), QString(), m.problem()).description;
}

QString PulseMapScreenModel::done()
{
    return PulseMapText::done();
}

QList<LegendItem> PulseMapScreenModel::legend()
{
    QList<LegendItem> legend;
    for (Momentum m : allMomenta)
        legend.append(LegendItem{PulseMap::legendWord(m), int(m)});
    return legend;
}

QString PulseMapScreenModel::exploitedLegend()
{
    return PulseMapText::exploitedLegend();
}

QString PulseMapScreenModel::legendAccessible()
{
    return PulseMap::legendAccessibilityLabel();
}

QString PulseMapScreenModel::status() const
{
    const AppModel& m = m_context.model;
    return ProblemText::headingStatus(m.statusLine(), m.problem(), m.pulse().has_value());
}

QString PulseMapScreenModel::problem() const
{
    // Without a pulse the empty map says it; with one, the map stays on screen while the card
    // scrolls away, so it says why its age may be old too.
    const AppModel& m = m_context.model;
    return ProblemText::cardProblem(m.problem(), m.pulse().has_value(), true).value_or(QString());
}

QString PulseMapScreenModel::problemSymbol()
{
    return PulseCard::problemSymbol();
}

void PulseMapScreenModel::dismiss()
{
    m_context.model.setMapPresented(false);
}
