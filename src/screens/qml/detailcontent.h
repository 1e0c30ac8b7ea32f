/*
 * Holds the detail page's words, colours, flags and lists as plain values that QML can read.
 * DetailContent is the whole page; it nests ActionContent for buttons and menu entries and
 * DetailHeadings for section titles, and takes its list items from viewitems.h. The properties
 * read the fields directly and have no change signals, so a change reaches QML by handing over a
 * new value. Nothing here checks that fields agree with each other: whoever fills the value must
 * keep each flag in step with its data.
 */
#pragma once

#include "viewitems.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QQmlEngine>
#include <QString>

// A button or menu entry of a screen: its words, its symbol and what a reader hears.
struct ActionContent
{
    // A gadget has properties but no signals and no QObject identity, so it is copied like any
    // value. MEMBER with CONSTANT lets QML read a field but not assign it.
    Q_GADGET
    QML_VALUE_TYPE(actionContent)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName CONSTANT)
public:
    // The type is an aggregate, so brace initialisation follows this order. All three are strings:
    // a swapped pair would still compile.
    QString title;
    QString symbol;
    QString accessibleName; // empty: the title
    // DetailContent's own defaulted comparison depends on this one, since it compares its actions
    // through it.
    bool operator==(const ActionContent&) const = default;
};

// The detail page's section headings.
struct DetailHeadings
{
    // Each heading needs both a property and a field: a field alone is invisible to QML.
    Q_GADGET
    QML_VALUE_TYPE(detailHeadings)
    Q_PROPERTY(QString momentum MEMBER momentum CONSTANT)
    Q_PROPERTY(QString momentumTrailing MEMBER momentumTrailing CONSTANT)
    Q_PROPERTY(QString attention MEMBER attention CONSTANT)
    Q_PROPERTY(QString risk MEMBER risk CONSTANT)
    Q_PROPERTY(QString coverage MEMBER coverage CONSTANT)
    Q_PROPERTY(QString publishers MEMBER publishers CONSTANT)
public:
    // Six strings in a row, so assigning them by name is less easily mixed up than a brace list
    // that relies on their order.
    QString momentum;
    QString momentumTrailing;
    QString attention;
    QString risk;
    QString coverage;
    QString publishers;
    // A change in a single heading makes the enclosing DetailContent unequal too.
    bool operator==(const DetailHeadings&) const = default;
};

// Everything the detail page of one identifier shows, made by the rules in one go (CVEDetailModel)
// and read by DetailPage.qml as one value.
struct DetailContent
{
    // A new field needs its property above, its member below, and a type that QML knows and that
    // can be compared.
    Q_GADGET
    QML_VALUE_TYPE(detailContent)
    Q_PROPERTY(bool exists MEMBER exists CONSTANT)
    Q_PROPERTY(bool saved MEMBER saved CONSTANT)
    Q_PROPERTY(bool showsMomentum MEMBER showsMomentum CONSTANT)
    Q_PROPERTY(bool showsFacts MEMBER showsFacts CONSTANT)
    Q_PROPERTY(bool showsCoverage MEMBER showsCoverage CONSTANT)
    Q_PROPERTY(bool showsPublishers MEMBER showsPublishers CONSTANT)
    Q_PROPERTY(bool showsOffList MEMBER showsOffList CONSTANT)
    Q_PROPERTY(ActionContent open MEMBER open CONSTANT)
    // Without a record page the open button and Copy Link are off; the description says why.
    Q_PROPERTY(bool hasRecordPage MEMBER hasRecordPage CONSTANT)
    Q_PROPERTY(QString openUnavailable MEMBER openUnavailable CONSTANT)
    Q_PROPERTY(ActionContent copy MEMBER copy CONSTANT)
    Q_PROPERTY(ActionContent save MEMBER save CONSTANT)
    Q_PROPERTY(ActionContent toolbarSave MEMBER toolbarSave CONSTANT)
    // The toolbar's share menu: its button, then its two entries.
    Q_PROPERTY(ActionContent share MEMBER share CONSTANT)
    Q_PROPERTY(QString copyShareText MEMBER copyShareText CONSTANT)
    Q_PROPERTY(QString copyLink MEMBER copyLink CONSTANT)
    Q_PROPERTY(QString scrollAccessible MEMBER scrollAccessible CONSTANT)
    Q_PROPERTY(DetailHeadings headings MEMBER headings CONSTANT)
    Q_PROPERTY(QString watchSymbol MEMBER watchSymbol CONSTANT)
    Q_PROPERTY(QString footer MEMBER footer CONSTANT)
    Q_PROPERTY(QString offListTitle MEMBER offListTitle CONSTANT)
    Q_PROPERTY(QString offListSymbol MEMBER offListSymbol CONSTANT)
    Q_PROPERTY(QString offListText MEMBER offListText CONSTANT)
    Q_PROPERTY(QString rankText MEMBER rankText CONSTANT)
    // Against the same hour yesterday; empty when nothing shows.
    Q_PROPERTY(QString movementText MEMBER movementText CONSTANT)
    Q_PROPERTY(QString movementAccessible MEMBER movementAccessible CONSTANT)
    // The last 30 days, oldest first, shown with at least two days kept.
    Q_PROPERTY(bool showsHistory MEMBER showsHistory CONSTANT)
    Q_PROPERTY(QString historyHeading MEMBER historyHeading CONSTANT)
    Q_PROPERTY(QString historyLegend MEMBER historyLegend CONSTANT)
    Q_PROPERTY(QString firstSeen MEMBER firstSeen CONSTANT)
    Q_PROPERTY(QList<HistoryDayItem> historyDays MEMBER historyDays CONSTANT)
    Q_PROPERTY(QString historyStart MEMBER historyStart CONSTANT)
    Q_PROPERTY(QString historyEnd MEMBER historyEnd CONSTANT)
    Q_PROPERTY(QString historyAccessible MEMBER historyAccessible CONSTANT)
    Q_PROPERTY(bool hotTopic MEMBER hotTopic CONSTANT)
    Q_PROPERTY(QString hotTopicText MEMBER hotTopicText CONSTANT)
    Q_PROPERTY(QString lastSeen MEMBER lastSeen CONSTANT)
    Q_PROPERTY(bool showsTitle MEMBER showsTitle CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    // Which watch words the CVE matches and where; empty when none.
    Q_PROPERTY(QString watchLine MEMBER watchLine CONSTANT)
    Q_PROPERTY(QString severityText MEMBER severityText CONSTANT)
    Q_PROPERTY(QColor severityColor MEMBER severityColor CONSTANT)
    Q_PROPERTY(QString severityAccessible MEMBER severityAccessible CONSTANT)
    Q_PROPERTY(bool inKEV MEMBER inKEV CONSTANT)
    Q_PROPERTY(bool hasMomentum MEMBER hasMomentum CONSTANT)
    Q_PROPERTY(QString momentumText MEMBER momentumText CONSTANT)
    Q_PROPERTY(QColor momentumColor MEMBER momentumColor CONSTANT)
    Q_PROPERTY(QString momentumAccessible MEMBER momentumAccessible CONSTANT)
    Q_PROPERTY(QList<FigureItem> figures MEMBER figures CONSTANT)
    // The chart's numbers, for HourlyBarsChart.
    Q_PROPERTY(HourlyCounts hourly MEMBER hourly CONSTANT)
    Q_PROPERTY(QString hourlyAccessible MEMBER hourlyAccessible CONSTANT)
    Q_PROPERTY(QString hourlyAccessibleValue MEMBER hourlyAccessibleValue CONSTANT)
    Q_PROPERTY(QDateTime asOf MEMBER asOf CONSTANT)
    Q_PROPERTY(int recentHours MEMBER recentHours CONSTANT)
    Q_PROPERTY(QString sentence MEMBER sentence CONSTANT)
    Q_PROPERTY(QList<FactItem> attention MEMBER attention CONSTANT)
    Q_PROPERTY(QList<FactItem> risk MEMBER risk CONSTANT)
    Q_PROPERTY(QString coverageTrailing MEMBER coverageTrailing CONSTANT)
    Q_PROPERTY(QList<ReportItem> reports MEMBER reports CONSTANT)
    Q_PROPERTY(QString more MEMBER more CONSTANT)
    Q_PROPERTY(QList<PublisherItem> domains MEMBER domains CONSTANT)
public:
    // The flags start false, so a default value describes a page with no identifier and no
    // sections, not one with empty sections.
    bool exists = false;
    bool saved = false;
    bool showsMomentum = false;
    bool showsFacts = false;
    bool showsCoverage = false;
    bool showsPublishers = false;
    bool showsOffList = false;
    ActionContent open;
    // Independent of `open`, which can carry its words even while this is false.
    bool hasRecordPage = false;
    QString openUnavailable;
    ActionContent copy;
    ActionContent save;
    ActionContent toolbarSave;
    ActionContent share;
    QString copyShareText;
    QString copyLink;
    QString scrollAccessible;
    // Section titles sit in their own value, which leaves names such as `attention` and `risk`
    // free for the lists of facts further down.
    DetailHeadings headings;
    QString watchSymbol;
    QString footer;
    QString offListTitle;
    QString offListSymbol;
    QString offListText;
    QString rankText;
    QString movementText;
    QString movementAccessible;
    // Not derived from historyDays: filling the list does not turn the section on, so both are set
    // together.
    bool showsHistory = false;
    QString historyHeading;
    QString historyLegend;
    QString firstSeen;
    // The order is part of the meaning: historyStart and historyEnd are separate strings and do
    // not follow the list if it is reordered.
    QList<HistoryDayItem> historyDays;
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
    // An already resolved colour, not a theme role. After a theme change the value must be made
    // again, whereas the today list resolves its colours on each read. Left unset, it is an
    // invalid QColor.
    QColor severityColor;
    QString severityAccessible;
    bool inKEV = false;
    // Separate from showsMomentum: one flag can be true while the other is false, so neither may
    // stand in for the other.
    bool hasMomentum = false;
    QString momentumText;
    QColor momentumColor;
    QString momentumAccessible;
    QList<FigureItem> figures;
    // Together with asOf and recentHours this matches the three properties of HourlyBarsChart.
    // Take all three from the same data, or the bars and their time would not belong together.
    HourlyCounts hourly;
    QString hourlyAccessible;
    QString hourlyAccessibleValue;
    // A default QDateTime is invalid, which tells "no time set" apart from a real moment.
    QDateTime asOf;
    // Counts back from the newest bar; 0, also the chart's own default, accents none.
    int recentHours = 0;
    QString sentence;
    // The facts listed in the section; its title is headings.attention.
    QList<FactItem> attention;
    QList<FactItem> risk;
    QString coverageTrailing;
    QList<ReportItem> reports;
    QString more;
    QList<PublisherItem> domains;
    // Compares member by member, lists in order, so a new field takes part without a change here.
    // A different asOf alone makes two values unequal, even when every text is the same.
    bool operator==(const DetailContent&) const = default;
};
