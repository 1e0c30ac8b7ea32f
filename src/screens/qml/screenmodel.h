#pragma once

#include "feed/trendingcve.h"
#include "model/clock.h"
#include "visuals/adaptivecolor.h"

#include <map>
#include <memory>
#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

class AppModel;
class NotificationCenter;
#include "theme.h"
class UrlOpener;
class ScreenModel;

// The today list's rows: the model's visible entries. Every text comes from the screen rules.
//
// Roles: cveID, rankText, rankColor, title, saved, hotTopic, severityText, severityColor,
// severityAccessible, inKEV, hasMomentum, momentumText, momentumColor, momentumAccessible,
// hourly (list of counts), showsSparkline, sparklineColor, signalsText, accessibleName,
// accessibleValue, swipeTitle, saveMenuTitle.
class CVEListModel : public QAbstractListModel
{
    Q_OBJECT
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
    };

    CVEListModel(const AppModel& model, const Theme& theme, QObject* parent = nullptr);

    // The row of an identifier, -1 when it is not in the list.
    Q_INVOKABLE int indexOf(const QString& id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void reload();
    void recolour();

    const AppModel& m_model;
    const Theme& m_theme;
    QList<TrendingCVE> m_rows;
    QStringList m_saved;
};

// The pulse map's tiles for a screen width and a map size. Rows are kept per identifier, so a
// tile that stays on the map keeps its delegate and can animate to its new frame.
//
// Roles: cveID, tileX, tileY, tileWidth, tileHeight, fill, textColor, showsIdentifier,
// showsKEVDot, showsKEVBorder, showsTitle, showsMomentumLine, identifierSize, titleSize,
// titleLines, padding, title, momentumLine, accessibleName, accessibleValue, inKEV.
class PulseMapModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(double screenWidth READ screenWidth WRITE setScreenWidth NOTIFY layoutChanged)
    Q_PROPERTY(double mapWidth READ mapWidth WRITE setMapWidth NOTIFY layoutChanged)
    Q_PROPERTY(double mapHeight READ mapHeight WRITE setMapHeight NOTIFY layoutChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY layoutChanged)
    // Whether the last layout came from a change of the identifiers on the map: only then do the
    // tiles spring to their new frames. A new size or a first fill places them at once.
    Q_PROPERTY(bool moving READ moving NOTIFY movingChanged)
public:
    enum Role
    {
        CveIDRole = Qt::UserRole + 1,
        XRole,
        YRole,
        WidthRole,
        HeightRole,
        FillRole,
        TextColorRole,
        ShowsIdentifierRole,
        ShowsKEVDotRole,
        ShowsKEVBorderRole,
        ShowsTitleRole,
        ShowsMomentumLineRole,
        IdentifierSizeRole,
        TitleSizeRole,
        TitleLinesRole,
        PaddingRole,
        TitleRole,
        MomentumLineRole,
        AccessibleNameRole,
        AccessibleValueRole,
        InKEVRole,
    };

    PulseMapModel(const AppModel& model, const Theme& theme, QObject* parent = nullptr);

    double screenWidth() const { return m_screenWidth; }
    double mapWidth() const { return m_size.width(); }
    double mapHeight() const { return m_size.height(); }
    void setScreenWidth(double width);
    void setMapWidth(double width);
    void setMapHeight(double height);
    // No CVE of the list has a pulse item (independent of the map's size).
    bool empty() const;
    bool moving() const { return m_moving; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void layoutChanged();
    void movingChanged();

private:
    struct Tile
    {
        TrendingCVE cve;
        QRectF frame;
    };
    void relayout();

    const AppModel& m_model;
    const Theme& m_theme;
    double m_screenWidth = 0;
    QSizeF m_size;
    QList<Tile> m_tiles;
    QStringList m_ids;
    bool m_moving = false;
};

// The shared model as the QML sees it: plain values in place of optionals, every text from the
// screen rules, and the window's own requests (browser, clipboard, delayed opening). Registered
// as the singleton `App`.
class ScreenModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString selectedID READ selectedID WRITE setSelectedID NOTIFY selectedIDChanged)
    Q_PROPERTY(int filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool mapPresented READ mapPresented WRITE setMapPresented NOTIFY mapPresentedChanged)
    Q_PROPERTY(bool compactMap READ compactMap WRITE setCompactMap NOTIFY compactMapChanged)
    Q_PROPERTY(bool compact READ compact WRITE setCompact NOTIFY compactMapChanged)
    Q_PROPERTY(bool settingsPresented READ settingsPresented WRITE setSettingsPresented NOTIFY
                   settingsPresentedChanged)
    Q_PROPERTY(QString toastText READ toastText NOTIFY toastTextChanged)
    Q_PROPERTY(QString statusLine READ statusLine NOTIFY statusLineChanged)
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(int appearance READ appearance WRITE setAppearance NOTIFY appearanceChanged)
    Q_PROPERTY(bool alertSaved READ alertSaved WRITE setAlertSaved NOTIFY alertsChanged)
    Q_PROPERTY(bool alertKEV READ alertKEV WRITE setAlertKEV NOTIFY alertsChanged)
    Q_PROPERTY(bool alertTop READ alertTop WRITE setAlertTop NOTIFY alertsChanged)
    Q_PROPERTY(QString permissionButton READ permissionButton NOTIFY permissionChanged)
    Q_PROPERTY(QVariantMap today READ today NOTIFY todayChanged)
    Q_PROPERTY(QVariantMap pulseCard READ pulseCard NOTIFY pulseCardChanged)
    Q_PROPERTY(QVariantMap settings READ settings CONSTANT)
    Q_PROPERTY(QVariantMap menu READ menu NOTIFY menuChanged)
    Q_PROPERTY(QVariantMap mapTexts READ mapTexts CONSTANT)
    Q_PROPERTY(QVariantMap labels READ labels CONSTANT)
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
    Q_PROPERTY(CVEListModel* cveList READ cveList CONSTANT)
    Q_PROPERTY(PulseMapModel* mapModel READ mapModel CONSTANT)
    Q_PROPERTY(Theme* theme READ theme CONSTANT)

public:
    ScreenModel(AppModel& model, Theme& theme, UrlOpener& opener, Clock& clock, QObject* parent = nullptr);
    ~ScreenModel() override;

    AppModel& appModel() { return m_model; }
    // Where the permission button sends the user after a refusal; without one the button asks
    // through the model as it does before any answer. Not owned; must outlive the screen.
    void setNotificationCenter(NotificationCenter* notifications) { m_notifications = notifications; }
    Theme* theme() { return &m_theme; }
    CVEListModel* cveList() { return m_list.get(); }
    PulseMapModel* mapModel() { return m_map.get(); }

    QString selectedID() const;
    void setSelectedID(const QString& id);
    int filter() const;
    void setFilter(int filter);
    QString searchText() const;
    void setSearchText(const QString& text);
    bool mapPresented() const;
    void setMapPresented(bool presented);
    // The map sheet shows only on a compact width; dismissing it clears the request.
    bool compactMap() const;
    void setCompactMap(bool presented);
    bool compact() const { return m_compact; }
    void setCompact(bool compact);
    bool settingsPresented() const;
    void setSettingsPresented(bool presented);
    QString toastText() const;
    QString statusLine() const;
    QString problem() const;
    bool isLoading() const;
    int appearance() const;
    void setAppearance(int appearance);
    bool alertSaved() const;
    bool alertKEV() const;
    bool alertTop() const;
    void setAlertSaved(bool on);
    void setAlertKEV(bool on);
    void setAlertTop(bool on);
    QString permissionButton() const;

    QVariantMap today() const;
    QVariantMap pulseCard() const;
    QVariantMap settings() const;
    QVariantMap menu() const;
    QVariantMap mapTexts() const;
    // Fixed texts of the shared components.
    QVariantMap labels() const;
    // Bumps whenever a detail page may have to show something else.
    int revision() const { return m_revision; }

    // Everything the detail page of `id` shows.
    Q_INVOKABLE QVariantMap detail(const QString& id) const;

    // What a section label and a saved row off the list read as one element.
    Q_INVOKABLE QString sectionAccessible(const QString& text, const QString& trailing) const;
    Q_INVOKABLE QString savedOffListAccessible(const QString& id) const;

    // The CVE menu's titles in order: save or remove, open, copy, share.
    Q_INVOKABLE QStringList cveMenuTitles(bool saved) const;

    // Whether the record's address can be formed: without it, opening and copying the link are off.
    Q_INVOKABLE bool hasRecordPage(const QString& id) const;

    // Row and page actions.
    Q_INVOKABLE void select(const QString& id);
    Q_INVOKABLE void toggleSaved(const QString& id);
    Q_INVOKABLE void copyID(const QString& id);
    Q_INVOKABLE void copyShareText(const QString& id);
    Q_INVOKABLE void copyLink(const QString& id);
    Q_INVOKABLE void openOnTarvik(const QString& id);
    Q_INVOKABLE void openURL(const QUrl& url);
    Q_INVOKABLE void openTarvikHome();
    Q_INVOKABLE void openRecord(int index);
    Q_INVOKABLE void refresh();
    // The today list's toolbar button.
    Q_INVOKABLE void showMap();
    Q_INVOKABLE void showSettings();

    // Settings.
    Q_INVOKABLE void settingsShown();
    Q_INVOKABLE void pressPermissionButton();
    // A row that leaves the window: closes the sheet first and opens a little later. An address
    // still waiting when the window goes is opened at once: the user asked for it.
    Q_INVOKABLE void openWebRow(const QUrl& url);

    // Menu commands.
    Q_INVOKABLE void menuSettings();
    Q_INVOKABLE void menuRefresh();
    Q_INVOKABLE void menuPulseMap();
    Q_INVOKABLE void menuFilter(int filter);
    Q_INVOKABLE void menuMove(int step);
    Q_INVOKABLE void menuToggleSaved();
    Q_INVOKABLE void menuOpenOnTarvik();
    Q_INVOKABLE void menuCopyID();

Q_SIGNALS:
    void selectedIDChanged();
    void filterChanged();
    void searchTextChanged();
    void mapPresentedChanged();
    void compactMapChanged();
    void settingsPresentedChanged();
    void toastTextChanged();
    void statusLineChanged();
    void problemChanged();
    void isLoadingChanged();
    void appearanceChanged();
    void alertsChanged();
    void permissionChanged();
    void todayChanged();
    void pulseCardChanged();
    void menuChanged();
    void revisionChanged();

private:
    void honourMapRequest();
    void bump();

    AppModel& m_model;
    Theme& m_theme;
    UrlOpener& m_opener;
    Clock& m_clock;
    NotificationCenter* m_notifications = nullptr;
    std::unique_ptr<CVEListModel> m_list;
    std::unique_ptr<PulseMapModel> m_map;
    bool m_compact = false;
    int m_revision = 0;
    struct PendingOpen
    {
        QUrl url;
        std::unique_ptr<Clock::Timer> timer;
    };
    // Keyed by press order, so two rows pressed in quick succession open in that order.
    std::map<quint64, PendingOpen> m_pendingOpens;
    quint64 m_nextOpen = 0;
};
