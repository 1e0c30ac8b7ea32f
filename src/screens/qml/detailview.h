/*
 * Gives QML the detail page's values as separate properties backed by one private struct. The
 * getters hand back stored values without computing anything, so what a binding reads changes only
 * when m_content or the identifier does. cveID is the one writable property and has its own
 * signal; the rest are read-only and share changed(), so a single emission makes QML read every
 * bound one again. As a QQmlParserStatus the object is told when its initial properties are set,
 * which lets it be created first and given its context later.
 */
#pragma once

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>

// A forward declaration is enough here because the header only names the type in references and a
// pointer; code that reaches into the context needs the full definition.
struct ViewContext;

// Everything the detail page of one identifier shows, made by the page and configured by its
// `cveID`. Lists hold FigureItem, FactItem, ReportItem and PublisherItem values.
class CVEDetailView : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(CVEDetail)
    Q_PROPERTY(QString cveID READ cveID WRITE setCveID NOTIFY cveIDChanged)
    Q_PROPERTY(bool exists READ exists NOTIFY changed)
    Q_PROPERTY(bool saved READ saved NOTIFY changed)
    Q_PROPERTY(bool showsMomentum READ showsMomentum NOTIFY changed)
    Q_PROPERTY(bool showsFacts READ showsFacts NOTIFY changed)
    Q_PROPERTY(bool showsCoverage READ showsCoverage NOTIFY changed)
    Q_PROPERTY(bool showsPublishers READ showsPublishers NOTIFY changed)
    Q_PROPERTY(bool showsOffList READ showsOffList NOTIFY changed)
    Q_PROPERTY(QString openTitle READ openTitle NOTIFY changed)
    Q_PROPERTY(QString openSymbol READ openSymbol NOTIFY changed)
    // Without a record page the open button and Copy Link are off; the description says why.
    Q_PROPERTY(bool hasRecordPage READ hasRecordPage NOTIFY changed)
    Q_PROPERTY(QString openUnavailable READ openUnavailable NOTIFY changed)
    Q_PROPERTY(QString copyTitle READ copyTitle NOTIFY changed)
    Q_PROPERTY(QString copySymbol READ copySymbol NOTIFY changed)
    Q_PROPERTY(QString saveTitle READ saveTitle NOTIFY changed)
    Q_PROPERTY(QString saveSymbol READ saveSymbol NOTIFY changed)
    Q_PROPERTY(QString saveAccessible READ saveAccessible NOTIFY changed)
    Q_PROPERTY(QString toolbarSaveTitle READ toolbarSaveTitle NOTIFY changed)
    Q_PROPERTY(QString toolbarSaveSymbol READ toolbarSaveSymbol NOTIFY changed)
    Q_PROPERTY(QString footer READ footer NOTIFY changed)
    Q_PROPERTY(QString offListTitle READ offListTitle NOTIFY changed)
    Q_PROPERTY(QString offListSymbol READ offListSymbol NOTIFY changed)
    Q_PROPERTY(QString offListText READ offListText NOTIFY changed)
    Q_PROPERTY(QString rankText READ rankText NOTIFY changed)
    // Against the same hour yesterday; empty when nothing shows.
    Q_PROPERTY(QString movementText READ movementText NOTIFY changed)
    Q_PROPERTY(QString movementAccessible READ movementAccessible NOTIFY changed)
    // The last 30 days: HistoryDayItem values, oldest first, with at least two days kept.
    Q_PROPERTY(bool showsHistory READ showsHistory NOTIFY changed)
    Q_PROPERTY(QString historyHeading READ historyHeading NOTIFY changed)
    Q_PROPERTY(QString firstSeen READ firstSeen NOTIFY changed)
    Q_PROPERTY(QVariantList historyDays READ historyDays NOTIFY changed)
    Q_PROPERTY(QString historyStart READ historyStart NOTIFY changed)
    Q_PROPERTY(QString historyEnd READ historyEnd NOTIFY changed)
    Q_PROPERTY(QString historyAccessible READ historyAccessible NOTIFY changed)
    Q_PROPERTY(bool hotTopic READ hotTopic NOTIFY changed)
    Q_PROPERTY(QString hotTopicText READ hotTopicText NOTIFY changed)
    Q_PROPERTY(QString lastSeen READ lastSeen NOTIFY changed)
    Q_PROPERTY(bool showsTitle READ showsTitle NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString watchLine READ watchLine NOTIFY changed)
    Q_PROPERTY(QString severityText READ severityText NOTIFY changed)
    Q_PROPERTY(QColor severityColor READ severityColor NOTIFY changed)
    Q_PROPERTY(QString severityAccessible READ severityAccessible NOTIFY changed)
    Q_PROPERTY(bool inKEV READ inKEV NOTIFY changed)
    Q_PROPERTY(bool hasMomentum READ hasMomentum NOTIFY changed)
    Q_PROPERTY(QString momentumText READ momentumText NOTIFY changed)
    Q_PROPERTY(QColor momentumColor READ momentumColor NOTIFY changed)
    Q_PROPERTY(QString momentumAccessible READ momentumAccessible NOTIFY changed)
    Q_PROPERTY(QVariantList figures READ figures NOTIFY changed)
    Q_PROPERTY(QVariantList hourly READ hourly NOTIFY changed)
    Q_PROPERTY(QString hourlyAccessibleValue READ hourlyAccessibleValue NOTIFY changed)
    Q_PROPERTY(QDateTime asOf READ asOf NOTIFY changed)
    Q_PROPERTY(int recentHours READ recentHours NOTIFY changed)
    Q_PROPERTY(QString sentence READ sentence NOTIFY changed)
    Q_PROPERTY(QVariantList attention READ attention NOTIFY changed)
    Q_PROPERTY(QVariantList risk READ risk NOTIFY changed)
    Q_PROPERTY(QString coverageTrailing READ coverageTrailing NOTIFY changed)
    Q_PROPERTY(QVariantList reports READ reports NOTIFY changed)
    Q_PROPERTY(QString more READ more NOTIFY changed)
    Q_PROPERTY(QVariantList domains READ domains NOTIFY changed)

public:
    // Made by QML: takes the window's model when the component completes.
    explicit CVEDetailView(QObject* parent = nullptr);
    // Takes the context by reference, so the caller must already have one. The constructor above
    // has no such argument and leaves the object to be supplied later.
    CVEDetailView(ViewContext& context, QObject* parent = nullptr);

    // Returning a QString by value is cheap: the copy shares its data with the member until one of
    // them is modified.
    QString cveID() const { return m_cveID; }
    void setCveID(const QString& id);
    // This getter and those below read the same struct, so values read between two replacements of
    // it belong to one snapshot.
    bool exists() const { return m_content.exists; }
    bool saved() const { return m_content.saved; }
    // The flags for whole sections are false by default, so a page bound to them before the
    // content is filled shows none of those sections.
    bool showsMomentum() const { return m_content.showsMomentum; }
    bool showsFacts() const { return m_content.showsFacts; }
    bool showsCoverage() const { return m_content.showsCoverage; }
    bool showsPublishers() const { return m_content.showsPublishers; }
    bool showsOffList() const { return m_content.showsOffList; }
    QString openTitle() const { return m_content.openTitle; }
    QString openSymbol() const { return m_content.openSymbol; }
    bool hasRecordPage() const { return m_content.hasRecordPage; }
    QString openUnavailable() const { return m_content.openUnavailable; }
    QString copyTitle() const { return m_content.copyTitle; }
    QString copySymbol() const { return m_content.copySymbol; }
    QString saveTitle() const { return m_content.saveTitle; }
    QString saveSymbol() const { return m_content.saveSymbol; }
    QString saveAccessible() const { return m_content.saveAccessible; }
    QString toolbarSaveTitle() const { return m_content.toolbarSaveTitle; }
    QString toolbarSaveSymbol() const { return m_content.toolbarSaveSymbol; }
    QString footer() const { return m_content.footer; }
    QString offListTitle() const { return m_content.offListTitle; }
    QString offListSymbol() const { return m_content.offListSymbol; }
    QString offListText() const { return m_content.offListText; }
    QString rankText() const { return m_content.rankText; }
    QString movementText() const { return m_content.movementText; }
    QString movementAccessible() const { return m_content.movementAccessible; }
    bool showsHistory() const { return m_content.showsHistory; }
    QString historyHeading() const { return m_content.historyHeading; }
    QString firstSeen() const { return m_content.firstSeen; }
    // The elements travel as QVariants, so the compiler does not check their type; a wrong item
    // type would show up only when QML reads a property it lacks.
    QVariantList historyDays() const { return m_content.historyDays; }
    QString historyStart() const { return m_content.historyStart; }
    QString historyEnd() const { return m_content.historyEnd; }
    QString historyAccessible() const { return m_content.historyAccessible; }
    bool hotTopic() const { return m_content.hotTopic; }
    QString hotTopicText() const { return m_content.hotTopicText; }
    QString lastSeen() const { return m_content.lastSeen; }
    bool showsTitle() const { return m_content.showsTitle; }
    QString title() const { return m_content.title; }
    QString watchLine() const { return m_content.watchLine; }
    QString severityText() const { return m_content.severityText; }
    QColor severityColor() const { return m_content.severityColor; }
    QString severityAccessible() const { return m_content.severityAccessible; }
    bool inKEV() const { return m_content.inKEV; }
    // Stored apart from showsMomentum, so the momentum label and the momentum section can be on or
    // off independently.
    bool hasMomentum() const { return m_content.hasMomentum; }
    QString momentumText() const { return m_content.momentumText; }
    QColor momentumColor() const { return m_content.momentumColor; }
    QString momentumAccessible() const { return m_content.momentumAccessible; }
    QVariantList figures() const { return m_content.figures; }
    QVariantList hourly() const { return m_content.hourly; }
    QString hourlyAccessibleValue() const { return m_content.hourlyAccessibleValue; }
    // A null date until the content is filled, so a binding may see an invalid value first.
    QDateTime asOf() const { return m_content.asOf; }
    int recentHours() const { return m_content.recentHours; }
    QString sentence() const { return m_content.sentence; }
    QVariantList attention() const { return m_content.attention; }
    QVariantList risk() const { return m_content.risk; }
    QString coverageTrailing() const { return m_content.coverageTrailing; }
    QVariantList reports() const { return m_content.reports; }
    QString more() const { return m_content.more; }
    QVariantList domains() const { return m_content.domains; }

    // Required by the interface. It runs before QML has assigned any property, when the identifier
    // is not known yet.
    void classBegin() override {}
    // The QML engine calls this after the initial values and bindings are assigned, so cveID is
    // already set. An object created with plain new does not get the call.
    void componentComplete() override;

Q_SIGNALS:
    // Concerns the identifier alone; the values that follow from it are announced by changed().
    void cveIDChanged();
    // Has to follow every change of m_content: QML does not poll, so without the signal its
    // bindings keep showing the old values.
    void changed();

private:
    // One complete state of the page, which can be built aside and compared with the present one
    // as a whole. A new value needs a member here, a getter and a Q_PROPERTY with changed as its
    // NOTIFY signal.
    struct Content
    {
        // The bool and int members carry initialisers because they would otherwise hold
        // indeterminate values in a default-initialised struct; the Qt types start out empty or
        // null by themselves.
        bool exists = false;
        bool saved = false;
        bool showsMomentum = false;
        bool showsFacts = false;
        bool showsCoverage = false;
        bool showsPublishers = false;
        bool showsOffList = false;
        QString openTitle;
        QString openSymbol;
        bool hasRecordPage = false;
        QString openUnavailable;
        QString copyTitle;
        QString copySymbol;
        QString saveTitle;
        QString saveSymbol;
        QString saveAccessible;
        QString toolbarSaveTitle;
        QString toolbarSaveSymbol;
        QString footer;
        QString offListTitle;
        QString offListSymbol;
        QString offListText;
        QString rankText;
        QString movementText;
        QString movementAccessible;
        bool showsHistory = false;
        QString historyHeading;
        QString firstSeen;
        // The comparison reaches the elements through QVariant, which in Qt 6 uses the item type's
        // own operator==. For a type without one, two separately built lists with the same values
        // count as different.
        QVariantList historyDays;
        QString historyStart;
        QString historyEnd;
        QString historyAccessible;
        bool hotTopic = false;
        QString hotTopicText;
        QString lastSeen;
        bool showsTitle = false;
        QString title;
        QString watchLine;
        QString severityText;
        // Starts as an invalid QColor, which names no colour, so there is a usable one only after
        // the struct is filled.
        QColor severityColor;
        QString severityAccessible;
        bool inKEV = false;
        bool hasMomentum = false;
        QString momentumText;
        QColor momentumColor;
        QString momentumAccessible;
        QVariantList figures;
        QVariantList hourly;
        QString hourlyAccessibleValue;
        // QDateTime compares moments, so the same instant expressed in another time zone does not
        // make two contents differ.
        QDateTime asOf;
        int recentHours = 0;
        QString sentence;
        QVariantList attention;
        QVariantList risk;
        QString coverageTrailing;
        QVariantList reports;
        QString more;
        QVariantList domains;
        // Compares member by member, so a field added above is included without further work. A
        // member type that has no operator== would make this operator deleted.
        bool operator==(const Content&) const = default;
    };
    void attach(ViewContext& context);
    void update();
    // Returns a new value and, being const, cannot touch m_content; storing the result and
    // emitting the signal are left to the caller.
    Content read() const;

    // Null marks an object that has no context yet. A plain pointer does not keep its target
    // alive, so the context must last as long as it is used.
    ViewContext* m_context = nullptr;
    // Kept outside Content because it is the input and not a result: two contents can be equal
    // although they were built for different identifiers.
    QString m_cveID;
    // The single source of the getters above, apart from cveID().
    Content m_content;
};
