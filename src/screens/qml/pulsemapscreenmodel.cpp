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
        connect(&context.model, signal, this, &PulseMapScreenModel::update);
    m_content = read();
}

PulseMapScreenModel* PulseMapScreenModel::create(QQmlEngine* engine, QJSEngine*)
{
    return ViewObjects::instance<PulseMapScreenModel>(engine);
}

void PulseMapScreenModel::update()
{
    if (replaceContent(m_content, read()))
        Q_EMIT changed();
}

MapScreenContent PulseMapScreenModel::read() const
{
    const AppModel& m = m_context.model;
    MapScreenContent c;
    c.title = PulseMapText::title();
    c.done = PulseMapText::done();
    c.heading = PulseMapText::heading();
    c.status = ProblemText::headingStatus(m.statusLine(), m.problem(), m.pulse().has_value());
    c.explanation = PulseMapText::explanation();

    // The map holds every CVE of the pulse, whatever the list's filter or search; CVEs known only
    // from the board have no tile, so the map is empty whenever the pulse is missing or empty.
    const TodayList::EmptyState state =
        TodayList::emptyState(true, m.isLoading(), QString(), ListFilter::All, m.pulse().has_value());
    const TodayList::EmptyContent empty = TodayList::emptyContent(state, QString(), m.problem());
    c.empty.title = empty.title;
    c.empty.symbol = empty.symbol.isEmpty() ? PulseMapText::emptySymbol() : empty.symbol;
    c.empty.description = state == TodayList::EmptyState::loading ? m.statusLine() : empty.description;

    for (Momentum momentum : allMomenta)
        c.legend.append(LegendItem{PulseMap::legendWord(momentum), int(momentum)});
    c.legendAccessible = PulseMap::legendAccessibilityLabel();
    c.exploitedLegend = PulseMapText::exploitedLegend();
    // Without a pulse the empty map says it; with one, the map stays on screen while the card
    // scrolls away, so it says why its age may be old too.
    c.problem = ProblemText::cardProblem(m.problem(), m.pulse().has_value(), true).value_or(QString());
    c.problemSymbol = PulseCard::problemSymbol();
    return c;
}

void PulseMapScreenModel::dismiss()
{
    m_context.model.setMapPresented(false);
}
