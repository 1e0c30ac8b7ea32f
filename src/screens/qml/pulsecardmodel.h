#pragma once

#include "visuals/pulsechart.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>

struct ViewContext;

// The pulse card at the head of the list: the 24-hour figures, the chart's caption and the
// problem line. The QML singleton `PulseCard`; the chart item draws the pulse itself.
class PulseCardModel : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PulseCard)
    QML_SINGLETON
    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(QString accessibleLabel READ accessibleLabel CONSTANT)
    Q_PROPERTY(QString problemSymbol READ problemSymbol CONSTANT)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString problem READ problem NOTIFY changed)
    Q_PROPERTY(PulseCard::Body body READ body NOTIFY changed)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)
    Q_PROPERTY(QString totalLabel READ totalLabel CONSTANT)
    Q_PROPERTY(QString totalAccessible READ totalAccessible NOTIFY changed)
    Q_PROPERTY(QString recentText READ recentText NOTIFY changed)
    Q_PROPERTY(QString recentLabel READ recentLabel NOTIFY changed)
    Q_PROPERTY(QString recentAccessible READ recentAccessible NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(QString eventsLegend READ eventsLegend NOTIFY changed)
    Q_PROPERTY(QString accessibleValue READ accessibleValue NOTIFY changed)

public:
    explicit PulseCardModel(ViewContext& context, QObject* parent = nullptr);
    static PulseCardModel* create(QQmlEngine* engine, QJSEngine*);

    static QString heading();
    static QString accessibleLabel();
    static QString problemSymbol();
    QString status() const;
    QString problem() const;
    PulseCard::Body body() const;
    QString totalText() const;
    static QString totalLabel();
    QString totalAccessible() const;
    QString recentText() const;
    QString recentLabel() const;
    QString recentAccessible() const;
    QString caption() const;
    QString eventsLegend() const;
    QString accessibleValue() const;

Q_SIGNALS:
    void changed();

private:
    ViewContext& m_context;
};
