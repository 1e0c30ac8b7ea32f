#pragma once

#include "viewitems.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>

// The fixed texts and symbols of the components several screens share.
struct LabelsContent
{
    Q_GADGET
    QML_VALUE_TYPE(labelsContent)
    Q_PROPERTY(QString wordmark MEMBER wordmark CONSTANT)
    Q_PROPERTY(QString kev MEMBER kev CONSTANT)
    Q_PROPERTY(QString kevAccessible MEMBER kevAccessible CONSTANT)
    Q_PROPERTY(QString hotTopic MEMBER hotTopic CONSTANT)
    Q_PROPERTY(QString signalsCaption MEMBER signalsCaption CONSTANT)
    Q_PROPERTY(QString savedSymbol MEMBER savedSymbol CONSTANT)
    Q_PROPERTY(QString savedAccessible MEMBER savedAccessible CONSTANT)
    Q_PROPERTY(QString watchSymbol MEMBER watchSymbol CONSTANT)
    Q_PROPERTY(QString savedOffListSymbol MEMBER savedOffListSymbol CONSTANT)
public:
    QString wordmark;
    QString kev;
    QString kevAccessible;
    QString hotTopic;
    QString signalsCaption;
    QString savedSymbol;
    QString savedAccessible;
    QString watchSymbol;
    QString savedOffListSymbol;
    bool operator==(const LabelsContent&) const = default;
};

// The shared components' texts as one LabelsContent, and the rules they apply to a value. The
// QML singleton `Labels`.
class LabelsModel : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Labels)
    QML_SINGLETON
    Q_PROPERTY(LabelsContent content READ content CONSTANT)

public:
    // No default: QML would make a singleton of its own rather than take the window's.
    explicit LabelsModel(QObject* parent);
    static LabelsModel* create(QQmlEngine* engine, QJSEngine*);

    const LabelsContent& content() const { return m_content; }

    // What a section label reads as one element.
    Q_INVOKABLE static QString sectionAccessible(const QString& text, const QString& trailing);
    // The CVE menu's titles, each by its entry.
    Q_INVOKABLE static CVEMenuTitles cveMenuTitles(bool saved);
    // A title from the service as a view shows it: bidirectional text isolated, no controls.
    Q_INVOKABLE static QString isolatedTitle(const QString& title);
    // The desktop theme's icon for a symbol, empty when the theme has none (the glyph stays).
    Q_INVOKABLE static QString themeIcon(const QString& symbol);

private:
    LabelsContent m_content;
};
