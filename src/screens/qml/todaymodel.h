#pragma once

#include "cvelistmodel.h"
#include "feed/trendingcve.h"
#include "todaycontent.h"

#include <memory>
#include <QObject>
#include <QQmlEngine>
#include <QString>

struct ViewContext;

// The today list: its filter and search, and as one TodayContent the sections after the ranked
// rows and the empty state. The QML singleton `Today`; the ranked rows are its `cveList`.
class TodayModel : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Today)
    QML_SINGLETON
    Q_PROPERTY(ListFilters::ListFilter filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(TodayContent content READ content NOTIFY changed)
    Q_PROPERTY(CVEListModel* cveList READ cveList CONSTANT)

public:
    explicit TodayModel(ViewContext& context, QObject* parent = nullptr);
    ~TodayModel() override;
    static TodayModel* create(QQmlEngine* engine, QJSEngine*);

    ListFilter filter() const;
    void setFilter(ListFilter filter);
    QString searchText() const;
    void setSearchText(const QString& text);
    const TodayContent& content() const { return m_content; }
    // The records without a CVE shown beneath the list, as its filter has them.
    QList<TVIRecord> shownRecords() const;
    CVEListModel* cveList() const { return m_list.get(); }

    // Opens the record at `index` of `records` in the browser.
    Q_INVOKABLE void openRecord(int index);
    Q_INVOKABLE void openTarvikHome();

Q_SIGNALS:
    void filterChanged();
    void searchTextChanged();
    void changed();

private:
    void update();
    TodayContent read() const;

    ViewContext& m_context;
    std::unique_ptr<CVEListModel> m_list;
    TodayContent m_content;
};
