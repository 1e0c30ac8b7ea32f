/*
 * Declares a QML singleton that hands texts and a status to its screen. The text properties are
 * CONSTANT, so a binding does not follow later changes in them; status alone has a notify signal.
 */
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>

struct ViewContext;

// The pulse map screen's texts, legend and status; the tiles are a PulseMapModel the screen makes.
// The QML singleton `MapScreen`.
class PulseMapView : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MapScreen)
    QML_SINGLETON
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(QString explanation READ explanation CONSTANT)
    Q_PROPERTY(QString emptyTitle READ emptyTitle CONSTANT)
    Q_PROPERTY(QString emptySymbol READ emptySymbol CONSTANT)
    Q_PROPERTY(QString emptyDescription READ emptyDescription CONSTANT)
    Q_PROPERTY(QString done READ done CONSTANT)
    // LegendItem values.
    Q_PROPERTY(QVariantList legend READ legend CONSTANT)
    Q_PROPERTY(QString legendAccessible READ legendAccessible CONSTANT)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)

public:
    explicit PulseMapView(ViewContext& context, QObject* parent = nullptr);
    // The QML engine calls this factory because the constructor needs a ViewContext, which the
    // engine cannot supply by itself.
    static PulseMapView* create(QQmlEngine* engine, QJSEngine*);

    static QString title();
    static QString heading();
    static QString explanation();
    static QString emptyTitle();
    static QString emptySymbol();
    static QString emptyDescription();
    static QString done();
    static QVariantList legend();
    static QString legendAccessible();
    QString status() const;

    // Closes the compact sheet.
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void statusChanged();

private:
    // Held by reference and read on each status() call, so the context must outlive this object.
    ViewContext& m_context;
};
