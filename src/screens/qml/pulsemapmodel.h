#pragma once

#include "feed/trendingcve.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QRectF>
#include <QSizeF>

class AppModel;
class QmlBrand;

// The pulse map's tiles for a screen width and a map size, made by the map that shows them and
// configured by its properties. Rows are kept per identifier, so a tile that stays on the map
// keeps its delegate and can animate to its new frame; a relayout signals only the tiles whose
// frame or content changed.
//
// Roles: cveID, tileX, tileY, tileWidth, tileHeight, fill, textColor, showsIdentifier,
// showsKEVDot, showsKEVBorder, showsTitle, showsMomentumLine, identifierSize, titleSize,
// titleLines, padding, title, momentumLine, accessibleName, accessibleValue, inKEV.
class PulseMapModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(double screenWidth READ screenWidth WRITE setScreenWidth NOTIFY screenWidthChanged)
    Q_PROPERTY(double mapWidth READ mapWidth WRITE setMapWidth NOTIFY mapSizeChanged)
    Q_PROPERTY(double mapHeight READ mapHeight WRITE setMapHeight NOTIFY mapSizeChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY emptyChanged)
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

    // Made by QML: takes the window's model when the component completes.
    explicit PulseMapModel(QObject* parent = nullptr);
    PulseMapModel(const AppModel& model, const QmlBrand& theme, QObject* parent = nullptr);

    double screenWidth() const { return m_screenWidth; }
    double mapWidth() const { return m_size.width(); }
    double mapHeight() const { return m_size.height(); }
    void setScreenWidth(double width);
    void setMapWidth(double width);
    void setMapHeight(double height);
    // No CVE of the list has a pulse item (independent of the map's size).
    bool empty() const { return m_empty; }
    bool moving() const { return m_moving; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void screenWidthChanged();
    void mapSizeChanged();
    void emptyChanged();
    void movingChanged();

private:
    struct Tile
    {
        TrendingCVE cve;
        QRectF frame;
        bool operator==(const Tile&) const = default;
    };
    void attach(const AppModel& model, const QmlBrand& theme);
    void relayout();

    const AppModel* m_model = nullptr;
    const QmlBrand* m_theme = nullptr;
    double m_screenWidth = 0;
    QSizeF m_size;
    QList<Tile> m_tiles;
    QStringList m_ids;
    bool m_moving = false;
    bool m_empty = true;
};
