#pragma once

#include "viewitems.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>

struct ViewContext;

// The pulse map screen's texts, legend and status; the tiles are a PulseMapModel the screen makes.
// The QML singleton `MapScreen`.
class PulseMapScreenModel : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MapScreen)
    QML_SINGLETON
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(QString explanation READ explanation CONSTANT)
    // With no tile, the map says what the list says: loading (in words: the card beside it has the
    // one spinner), no pulse and why, or an empty day.
    Q_PROPERTY(bool emptyLoading READ emptyLoading NOTIFY statusChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY statusChanged)
    Q_PROPERTY(QString emptySymbol READ emptySymbol NOTIFY statusChanged)
    Q_PROPERTY(QString emptyDescription READ emptyDescription NOTIFY statusChanged)
    Q_PROPERTY(QString done READ done CONSTANT)
    Q_PROPERTY(QList<LegendItem> legend READ legend CONSTANT)
    Q_PROPERTY(QString legendAccessible READ legendAccessible CONSTANT)
    Q_PROPERTY(QString exploitedLegend READ exploitedLegend CONSTANT)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    // Why the map's pulse may be old: the same line as the card's.
    Q_PROPERTY(QString problem READ problem NOTIFY statusChanged)
    Q_PROPERTY(QString problemSymbol READ problemSymbol CONSTANT)

public:
    explicit PulseMapScreenModel(ViewContext& context, QObject* parent = nullptr);
    static PulseMapScreenModel* create(QQmlEngine* engine, QJSEngine*);

    static QString title();
    static QString heading();
    static QString explanation();
    bool emptyLoading() const;
    QString emptyTitle() const;
    QString emptySymbol() const;
    QString emptyDescription() const;
    static QString done();
    static QList<LegendItem> legend();
    static QString legendAccessible();
    static QString exploitedLegend();
    QString status() const;
    QString problem() const;
    static QString problemSymbol();

    // Closes the compact sheet.
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void statusChanged();

private:
    ViewContext& m_context;
};
