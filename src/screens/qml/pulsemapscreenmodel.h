#pragma once

#include "todaycontent.h"
#include "viewitems.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>

struct ViewContext;

// Everything the pulse map screen shows around its tiles, made by the rules in one go.
struct MapScreenContent
{
    Q_GADGET
    QML_VALUE_TYPE(mapScreenContent)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString done MEMBER done CONSTANT)
    Q_PROPERTY(QString heading MEMBER heading CONSTANT)
    Q_PROPERTY(QString status MEMBER status CONSTANT)
    Q_PROPERTY(QString explanation MEMBER explanation CONSTANT)
    // With no tile, the map says what the list says: loading (in words: the card beside it has the
    // one spinner), no pulse and why, or an empty day.
    Q_PROPERTY(EmptyStateContent empty MEMBER empty CONSTANT)
    Q_PROPERTY(QList<LegendItem> legend MEMBER legend CONSTANT)
    Q_PROPERTY(QString legendAccessible MEMBER legendAccessible CONSTANT)
    Q_PROPERTY(QString exploitedLegend MEMBER exploitedLegend CONSTANT)
    // Why the map's pulse may be old: the same line as the card's.
    Q_PROPERTY(QString problem MEMBER problem CONSTANT)
    Q_PROPERTY(QString problemSymbol MEMBER problemSymbol CONSTANT)
public:
    QString title;
    QString done;
    QString heading;
    QString status;
    QString explanation;
    EmptyStateContent empty;
    QList<LegendItem> legend;
    QString legendAccessible;
    QString exploitedLegend;
    QString problem;
    QString problemSymbol;
    bool operator==(const MapScreenContent&) const = default;
};

// The pulse map screen's texts, legend and status as one MapScreenContent; the tiles are a
// PulseMapModel the screen makes. The QML singleton `MapScreen`.
class PulseMapScreenModel : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MapScreen)
    QML_SINGLETON
    Q_PROPERTY(MapScreenContent content READ content NOTIFY changed)

public:
    explicit PulseMapScreenModel(ViewContext& context, QObject* parent = nullptr);
    static PulseMapScreenModel* create(QQmlEngine* engine, QJSEngine*);

    const MapScreenContent& content() const { return m_content; }

    // Closes the compact sheet.
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void changed();

private:
    void update();
    MapScreenContent read() const;

    ViewContext& m_context;
    MapScreenContent m_content;
};
