#pragma once

#include "viewitems.h"

#include <QQmlEngine>
#include <QString>

// Everything the pulse card shows, made by the rules in one go (PulseCardModel) and read by
// PulseCardView.qml as one value. Without a pulse the figures and the chart's texts are empty.
struct PulseCardContent
{
    Q_GADGET
    QML_VALUE_TYPE(pulseCardContent)
    Q_PROPERTY(QString heading MEMBER heading CONSTANT)
    Q_PROPERTY(QString status MEMBER status CONSTANT)
    // The last 24 hours' signals and the recent hours', each with its caption.
    Q_PROPERTY(FigureItem total MEMBER total CONSTANT)
    Q_PROPERTY(FigureItem recent MEMBER recent CONSTANT)
    Q_PROPERTY(QString chartAccessible MEMBER chartAccessible CONSTANT)
    Q_PROPERTY(QString chartAccessibleValue MEMBER chartAccessibleValue CONSTANT)
    Q_PROPERTY(QString caption MEMBER caption CONSTANT)
    Q_PROPERTY(QString eventsLegend MEMBER eventsLegend CONSTANT)
    // Empty unless the card is where the problem is said.
    Q_PROPERTY(QString problem MEMBER problem CONSTANT)
    Q_PROPERTY(QString problemSymbol MEMBER problemSymbol CONSTANT)
    // Whether the card shows at all: with no figures, no progress and no problem of its own it
    // would be a heading alone.
    Q_PROPERTY(bool shown MEMBER shown CONSTANT)
public:
    QString heading;
    QString status;
    FigureItem total;
    FigureItem recent;
    QString chartAccessible;
    QString chartAccessibleValue;
    QString caption;
    QString eventsLegend;
    QString problem;
    QString problemSymbol;
    bool shown = false;
    bool operator==(const PulseCardContent&) const = default;
};
