#pragma once

#include "cvelistmodel.h"
#include "feed/trendingcve.h"
#include "viewitems.h"

#include <memory>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QVariantList>

struct ViewContext;

// The today list: its filter and search, the sections after the ranked rows and the empty state.
// The QML singleton `Today`; the ranked rows are its `cveList`.
class TodayModel : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Today)
    QML_SINGLETON
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString searchPrompt READ searchPrompt CONSTANT)
    Q_PROPERTY(QString filterTitle READ filterTitle CONSTANT)
    Q_PROPERTY(QStringList filters READ filters CONSTANT)
    Q_PROPERTY(ListFilters::ListFilter filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QString sectionTitle READ sectionTitle NOTIFY changed)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY changed)
    Q_PROPERTY(bool showsEmptyState READ showsEmptyState NOTIFY changed)
    Q_PROPERTY(EmptyKind emptyKind READ emptyKind NOTIFY changed)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY changed)
    Q_PROPERTY(QString emptySymbol READ emptySymbol NOTIFY changed)
    Q_PROPERTY(QString emptyDescription READ emptyDescription NOTIFY changed)
    Q_PROPERTY(bool showsSavedOffList READ showsSavedOffList NOTIFY changed)
    Q_PROPERTY(QStringList savedOffList READ savedOffList NOTIFY changed)
    // The last title the list had for each of them, empty where none is known.
    Q_PROPERTY(QStringList savedOffListTitles READ savedOffListTitles NOTIFY changed)
    Q_PROPERTY(QString savedOffListTitle READ savedOffListTitle CONSTANT)
    Q_PROPERTY(QString quietToday READ quietToday CONSTANT)
    Q_PROPERTY(QString unsaveTitle READ unsaveTitle CONSTANT)
    Q_PROPERTY(bool showsNoCVEYet READ showsNoCVEYet NOTIFY changed)
    Q_PROPERTY(QString noCVEYetTitle READ noCVEYetTitle CONSTANT)
    Q_PROPERTY(QString noCVEYetTrailing READ noCVEYetTrailing CONSTANT)
    // TVIRecordItem values.
    Q_PROPERTY(QList<TVIRecordItem> records READ records NOTIFY changed)
    Q_PROPERTY(QString footerText READ footerText CONSTANT)
    Q_PROPERTY(QString footerLink READ footerLink CONSTANT)
    Q_PROPERTY(CVEListModel* cveList READ cveList CONSTANT)

public:
    // What the empty state shows: a spinner, the no-results view or a message.
    enum class EmptyKind
    {
        Loading,
        NoSearchResults,
        Message
    };
    Q_ENUM(EmptyKind)

    explicit TodayModel(ViewContext& context, QObject* parent = nullptr);
    ~TodayModel() override;
    static TodayModel* create(QQmlEngine* engine, QJSEngine*);

    static QString title();
    static QString searchPrompt();
    static QString filterTitle();
    static QStringList filters();
    ListFilter filter() const;
    void setFilter(ListFilter filter);
    QString searchText() const;
    void setSearchText(const QString& text);
    QString sectionTitle() const;
    QString countText() const;
    int visibleCount() const;
    bool showsEmptyState() const;
    EmptyKind emptyKind() const;
    QString emptyTitle() const;
    QString emptySymbol() const;
    QString emptyDescription() const;
    bool showsSavedOffList() const;
    QStringList savedOffList() const;
    QStringList savedOffListTitles() const;
    static QString savedOffListTitle();
    static QString quietToday();
    static QString unsaveTitle();
    bool showsNoCVEYet() const;
    static QString noCVEYetTitle();
    static QString noCVEYetTrailing();
    QList<TVIRecordItem> records() const;
    // The records without a CVE shown beneath the list, as its filter has them.
    QList<TVIRecord> shownRecords() const;
    static QString footerText();
    static QString footerLink();
    CVEListModel* cveList() const { return m_list.get(); }

    // Opens the record at `index` of `records` in the browser.
    Q_INVOKABLE void openRecord(int index);
    Q_INVOKABLE void openTarvikHome();
    // How many rows the filter bar takes: 1, or 2 where a title does not fit its share.
    // (A JavaScript array of numbers: Qt 6.4 does not pass one as a QList<qreal>; re-check from 6.5.)
    Q_INVOKABLE static int filterRows(const QVariantList& titleWidths, qreal width, qreal padding);

Q_SIGNALS:
    void filterChanged();
    void searchTextChanged();
    // Any of the derived texts and sections may read otherwise.
    void changed();

private:
    ViewContext& m_context;
    std::unique_ptr<CVEListModel> m_list;
};
