#pragma once

#include "feed/trendingcve.h"
#include "insight/watchmatch.h"
#include "screens/rankhistory.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QQmlEngine>

class AppModel;
class QmlBrand;

// The today list's rows: the model's visible entries. Every text comes from the screen rules. A
// change of the list moves, inserts, removes or updates only the rows it touches, so a saved CVE
// or a new document keeps the other rows' delegates and the keyboard's place.
//
// Roles: cveID, rankText, rankColor, title, saved, hotTopic, severityText, severityColor,
// severityAccessible, inKEV, hasMomentum, momentumText, momentumColor, momentumAccessible,
// hourly (list of counts), showsSparkline, sparklineColor, signalsText, accessibleName,
// accessibleValue, swipeTitle, saveMenuTitle, movementText (empty when nothing shows), watchMark
// (the watch word it matches, empty when none).
class CVEListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The today list's rows come from Today.cveList")
public:
    enum Role
    {
        CveIDRole = Qt::UserRole + 1,
        RankTextRole,
        RankColorRole,
        TitleRole,
        SavedRole,
        HotTopicRole,
        SeverityTextRole,
        SeverityColorRole,
        SeverityAccessibleRole,
        InKEVRole,
        HasMomentumRole,
        MomentumTextRole,
        MomentumColorRole,
        MomentumAccessibleRole,
        HourlyRole,
        ShowsSparklineRole,
        SparklineColorRole,
        SignalsTextRole,
        AccessibleNameRole,
        AccessibleValueRole,
        SwipeTitleRole,
        SaveMenuTitleRole,
        MovementTextRole,
        WatchMarkRole,
    };

    CVEListModel(const AppModel& model, const QmlBrand& theme, QObject* parent = nullptr);

    // The row of an identifier, -1 when it is not in the list.
    Q_INVOKABLE int indexOf(const QString& id) const;
    // The identifier of a row, empty outside the list.
    Q_INVOKABLE QString idAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Row
    {
        TrendingCVE cve;
        bool saved = false;
        std::optional<RankMovement::Movement> movement;
        WatchMatch watch;
        bool operator==(const Row&) const = default;
    };
    Row rowFor(const TrendingCVE& cve) const;
    // Yesterday's ranks of the hour the list is compared with, read when that hour changes.
    void readYesterday();
    void update();
    void recolour();

    const AppModel& m_model;
    const QmlBrand& m_theme;
    QList<Row> m_rows;
    std::optional<Time> m_comparedHour;
    std::optional<QHash<QString, qint64>> m_yesterday;
};
