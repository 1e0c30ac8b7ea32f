#pragma once

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QString>

struct ViewContext;

// One line of the "why it's trending" card.
struct WhyLineItem
{
    Q_GADGET
    QML_VALUE_TYPE(whyLineItem)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(bool isWarning MEMBER isWarning CONSTANT)
public:
    QString text;
    bool isWarning = false;
    bool operator==(const WhyLineItem&) const = default;
};

// The card on a CVE's page that explains its attention from the board and the history kept,
// configured by its `cveID`. No lines (no board item, no history) shows no card.
class WhyTrendingModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(WhyTrending)
    Q_PROPERTY(QString cveID READ cveID WRITE setCveID NOTIFY cveIDChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QList<WhyLineItem> lines READ lines NOTIFY changed)

public:
    explicit WhyTrendingModel(QObject* parent = nullptr);
    WhyTrendingModel(ViewContext& context, QObject* parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    const QString& cveID() const { return m_cveID; }
    void setCveID(const QString& id);
    static QString title();
    const QList<WhyLineItem>& lines() const { return m_lines; }

Q_SIGNALS:
    void cveIDChanged();
    void changed();

private:
    void attach(ViewContext& context);
    void update();

    ViewContext* m_context = nullptr;
    QString m_cveID;
    QList<WhyLineItem> m_lines;
};
