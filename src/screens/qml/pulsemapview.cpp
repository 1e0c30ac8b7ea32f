#include "pulsemapview.h"

#include "model/appmodel.h"
#include "screens/todaylist.h"
#include "viewcontext.h"
#include "viewitems.h"
#include "visuals/pulsechart.h"
#include "visuals/pulsemap.h"

PulseMapView::PulseMapView(ViewContext& context, QObject* parent) : QObject(parent), m_context(context)
{
    for (auto signal : {&AppModel::statusLineChanged, &AppModel::problemChanged, &AppModel::pulseChanged,
                        &AppModel::cvesChanged, &AppModel::isLoadingChanged})
        connect(&context.model, signal, this, &PulseMapView::statusChanged);
}

PulseMapView* PulseMapView::create(QQmlEngine* engine, QJSEngine*)
{
    return ViewObjects::instance<PulseMapView>(engine);
}

QString PulseMapView::title()
{
    return PulseMapText::title();
}

QString PulseMapView::heading()
{
    return PulseMapText::heading();
}

QString PulseMapView::explanation()
{
    return PulseMapText::explanation();
}

namespace {
// The map holds every CVE of the pulse, whatever the list's filter or search; CVEs known only
// from the board have no tile, so the map is empty whenever the pulse is missing or empty.
TodayList::EmptyState mapEmptyState(const AppModel& m)
{
    return TodayList::emptyState(true, m.isLoading(), QString(), ListFilter::all, m.pulse().has_value());
}
} // namespace

bool PulseMapView::emptyLoading() const
{
    return mapEmptyState(m_context.model) == TodayList::EmptyState::loading;
}

QString PulseMapView::emptyTitle() const
{
    const AppModel& m = m_context.model;
    return TodayList::emptyContent(mapEmptyState(m), QString(), m.problem()).title;
}

QString PulseMapView::emptySymbol() const
{
    const AppModel& m = m_context.model;
    const TodayList::EmptyContent content = TodayList::emptyContent(mapEmptyState(m), QString(), m.problem());
    return content.symbol.isEmpty() ? PulseMapText::emptySymbol() : content.symbol;
}

QString PulseMapView::emptyDescription() const
{
    const AppModel& m = m_context.model;
    if (emptyLoading())
        return m.statusLine();
    return TodayList::emptyContent(mapEmptyState(m), QString(), m.problem()).description;
}

QString PulseMapView::done()
{
    return PulseMapText::done();
}

QVariantList PulseMapView::legend()
{
    QVariantList legend;
    for (Momentum m : allMomenta)
        legend.append(QVariant::fromValue(LegendItem{PulseMap::legendWord(m), int(m)}));
    return legend;
}

QString PulseMapView::legendAccessible()
{
    return PulseMap::legendAccessibilityLabel();
}

QString PulseMapView::status() const
{
    const AppModel& m = m_context.model;
    return ProblemText::headingStatus(m.statusLine(), m.problem(), m.pulse().has_value());
}

QString PulseMapView::problem() const
{
    // Without a pulse the empty map says it; with one, the map stays on screen while the card
    // scrolls away, so it says why its age may be old too.
    const AppModel& m = m_context.model;
    return ProblemText::cardProblem(m.problem(), m.pulse().has_value(), true).value_or(QString());
}

QString PulseMapView::problemSymbol()
{
    return PulseCard::problemSymbol();
}

void PulseMapView::dismiss()
{
    // Only the flag in the shared model is cleared; the view keeps no presented state of its own.
    m_context.model.setMapPresented(false);
}
