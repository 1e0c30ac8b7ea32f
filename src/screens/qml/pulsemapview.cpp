/*
 * Supplies a QML screen with the map's fixed texts, its legend and one live status string. The
 * texts are forwarded unchanged from PulseMapText and PulseMap. Only status() reads the model, and
 * the constructor folds the model's change signals into the single statusChanged that makes QML
 * read it again.
 */
#include "pulsemapview.h"

#include "model/appmodel.h"
#include "screens/todaylist.h"
#include "viewcontext.h"
#include "viewitems.h"
#include "visuals/pulsemap.h"

PulseMapView::PulseMapView(ViewContext& context, QObject* parent) : QObject(parent), m_context(context)
{
    // status() is built from exactly these three values. An input missing here would leave
    // bindings on an old text.
    for (auto signal : {&AppModel::statusLineChanged, &AppModel::problemChanged, &AppModel::pulseChanged})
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

QString PulseMapView::emptyTitle()
{
    return PulseMapText::emptyTitle();
}

QString PulseMapView::emptySymbol()
{
    return PulseMapText::emptySymbol();
}

QString PulseMapView::emptyDescription()
{
    return PulseMapText::emptyDescription();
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

void PulseMapView::dismiss()
{
    // Only the flag in the shared model is cleared; the view keeps no presented state of its own.
    m_context.model.setMapPresented(false);
}
