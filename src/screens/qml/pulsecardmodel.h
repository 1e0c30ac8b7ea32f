#pragma once

#include "pulsecardcontent.h"
#include "visuals/pulsechart.h"

#include <QObject>
#include <QQmlEngine>

struct ViewContext;

// The pulse card at the head of the list, as one PulseCardContent. The QML singleton `PulseCard`;
// the chart item draws the pulse itself.
class PulseCardModel : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PulseCard)
    QML_SINGLETON
    Q_PROPERTY(PulseCardContent content READ content NOTIFY changed)
    // What the body shows. Beside the content, not in it: Qt 6.4 throws a TypeError on reading an
    // enum member of a value type in a binding; re-check from Qt 6.5.
    Q_PROPERTY(PulseCard::Body body READ body NOTIFY changed)

public:
    explicit PulseCardModel(ViewContext& context, QObject* parent = nullptr);
    static PulseCardModel* create(QQmlEngine* engine, QJSEngine*);

    const PulseCardContent& content() const { return m_content; }
    PulseCard::Body body() const { return m_body; }

Q_SIGNALS:
    void changed();

private:
    void update();
    PulseCardContent read() const;

    ViewContext& m_context;
    PulseCardContent m_content;
    PulseCard::Body m_body = PulseCard::Body::Nothing;
};
