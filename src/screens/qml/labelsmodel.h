#pragma once

#include "viewitems.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>

// The fixed texts and symbols of the shared components. The QML singleton `Labels`.
class LabelsModel : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Labels)
    QML_SINGLETON
    Q_PROPERTY(QString kev READ kev CONSTANT)
    Q_PROPERTY(QString kevAccessible READ kevAccessible CONSTANT)
    Q_PROPERTY(QString hotTopic READ hotTopic CONSTANT)
    Q_PROPERTY(QString signalsCaption READ signalsCaption CONSTANT)
    Q_PROPERTY(QString wordmark READ wordmark CONSTANT)
    Q_PROPERTY(QString hourlyAccessible READ hourlyAccessible CONSTANT)
    Q_PROPERTY(QString savedSymbol READ savedSymbol CONSTANT)
    Q_PROPERTY(QString watchSymbol READ watchSymbol CONSTANT)
    Q_PROPERTY(QString savedAccessible READ savedAccessible CONSTANT)
    Q_PROPERTY(QString savedOffListSymbol READ savedOffListSymbol CONSTANT)
    Q_PROPERTY(QString listAccessible READ listAccessible CONSTANT)
    Q_PROPERTY(QString pageScrollAccessible READ pageScrollAccessible CONSTANT)
    Q_PROPERTY(ToolbarButtonItem refreshButton READ refreshButton CONSTANT)
    Q_PROPERTY(ToolbarButtonItem mapButton READ mapButton CONSTANT)
    Q_PROPERTY(ToolbarButtonItem settingsButton READ settingsButton CONSTANT)
    Q_PROPERTY(QString shareTitle READ shareTitle CONSTANT)
    Q_PROPERTY(QString shareSymbol READ shareSymbol CONSTANT)
    Q_PROPERTY(QString copyShareText READ copyShareText CONSTANT)
    Q_PROPERTY(QString copyLink READ copyLink CONSTANT)
    Q_PROPERTY(QString momentumHeading READ momentumHeading CONSTANT)
    Q_PROPERTY(QString momentumTrailing READ momentumTrailing CONSTANT)
    Q_PROPERTY(QString attentionHeading READ attentionHeading CONSTANT)
    Q_PROPERTY(QString riskHeading READ riskHeading CONSTANT)
    Q_PROPERTY(QString coverageHeading READ coverageHeading CONSTANT)
    Q_PROPERTY(QString publishersHeading READ publishersHeading CONSTANT)
    Q_PROPERTY(QString externalSymbol READ externalSymbol CONSTANT)
    Q_PROPERTY(QString internalSymbol READ internalSymbol CONSTANT)

public:
    // No default: QML would make a singleton of its own rather than take the window's.
    explicit LabelsModel(QObject* parent);
    static LabelsModel* create(QQmlEngine* engine, QJSEngine*);

    static QString kev();
    static QString kevAccessible();
    static QString hotTopic();
    static QString signalsCaption();
    static QString wordmark();
    static QString hourlyAccessible();
    static QString savedSymbol();
    static QString watchSymbol();
    static QString savedAccessible();
    static QString savedOffListSymbol();
    // What the today list and the page's scroll bar are called when read out.
    static QString listAccessible();
    static QString pageScrollAccessible();
    static ToolbarButtonItem refreshButton();
    static ToolbarButtonItem mapButton();
    static ToolbarButtonItem settingsButton();
    static QString shareTitle();
    static QString shareSymbol();
    static QString copyShareText();
    static QString copyLink();
    static QString momentumHeading();
    static QString momentumTrailing();
    static QString attentionHeading();
    static QString riskHeading();
    static QString coverageHeading();
    static QString publishersHeading();
    static QString externalSymbol();
    static QString internalSymbol();

    // What a section label and a saved row off the list read as one element.
    Q_INVOKABLE static QString sectionAccessible(const QString& text, const QString& trailing);
    Q_INVOKABLE static QString savedOffListAccessible(const QString& id, const QString& title);
    // The CVE menu's titles, each by its entry.
    Q_INVOKABLE static CVEMenuTitles cveMenuTitles(bool saved);
    // A title from the service as a view shows it: bidirectional text isolated, no controls.
    Q_INVOKABLE static QString isolatedTitle(const QString& title);
    // The desktop theme's icon for a symbol, empty when the theme has none (the glyph stays).
    Q_INVOKABLE static QString themeIcon(const QString& symbol);
};
