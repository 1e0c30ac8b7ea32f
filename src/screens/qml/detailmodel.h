#pragma once

#include "detailcontent.h"

#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QString>

struct ViewContext;

// The detail page of one identifier: made by the page, configured by its `cveID`, and giving
// what the page shows as one DetailContent.
class CVEDetailModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(CVEDetail)
    Q_PROPERTY(QString cveID READ cveID WRITE setCveID NOTIFY cveIDChanged)
    Q_PROPERTY(DetailContent content READ content NOTIFY changed)

public:
    // Made by QML: takes the window's model when the component completes.
    explicit CVEDetailModel(QObject* parent = nullptr);
    CVEDetailModel(ViewContext& context, QObject* parent = nullptr);

    QString cveID() const { return m_cveID; }
    void setCveID(const QString& id);
    const DetailContent& content() const { return m_content; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void cveIDChanged();
    void changed();

private:
    void attach(ViewContext& context);
    void update();
    DetailContent read() const;

    ViewContext* m_context = nullptr;
    QString m_cveID;
    DetailContent m_content;
};
