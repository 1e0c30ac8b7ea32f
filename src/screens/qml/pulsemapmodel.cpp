/*
 * Lays out the CVEs of the pulse map as tiles and offers them to QML as a list model. It starts
 * from AppModel and a theme, given to the constructor or found in componentComplete(), and
 * attach() connects both. A change of the CVEs, the screen width or the map size leads to
 * relayout(), which turns the new layout into removals, updates and insertions of rows instead of
 * a reset. Colours and texts are not stored; data() works them out from the tile when asked.
 */
#include "pulsemapmodel.h"

#include "model/appmodel.h"
#include "qmlbrand.h"
#include "screens/brand.h"
#include "viewcontext.h"
#include "visuals/pulsemap.h"

#include <QFontMetricsF>
#include <QLocale>

PulseMapModel::PulseMapModel(QObject* parent) : QAbstractListModel(parent) {}

PulseMapModel::PulseMapModel(const AppModel& model, const QmlBrand& theme, QObject* parent)
    : QAbstractListModel(parent)
{
    attach(model, theme);
}

void PulseMapModel::componentComplete()
{
    // Already attached by the other constructor; attaching again would connect every signal twice.
    if (m_model)
        return;
    if (const ViewContext* context = ViewContext::of(this))
        attach(context->model, context->theme);
}

// Both are kept as plain pointers and not owned, so they have to outlive this model.
void PulseMapModel::attach(const AppModel& model, const QmlBrand& theme)
{
    m_model = &model;
    m_theme = &theme;
    connect(&model, &AppModel::cvesChanged, this, &PulseMapModel::relayout);
    // A new theme alters colours but no frames, so two roles are announced and the layout is left
    // alone. An empty list has no last row to name.
    connect(&theme, &QmlBrand::changed, this, [this] {
        if (!m_tiles.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_tiles.size()) - 1), {FillRole, TextColorRole});
    });
    relayout();
}

// The screen width decides which CVEs get a tile; the map size below decides their frames alone.
void PulseMapModel::setScreenWidth(double width)
{
    if (qFuzzyCompare(width, m_screenWidth))
        return;
    m_screenWidth = width;
    Q_EMIT screenWidthChanged();
    relayout();
}

void PulseMapModel::setMapWidth(double width)
{
    if (qFuzzyCompare(width, m_size.width()))
        return;
    m_size.setWidth(width);
    Q_EMIT mapSizeChanged();
    relayout();
}

void PulseMapModel::setMapHeight(double height)
{
    if (qFuzzyCompare(height, m_size.height()))
        return;
    m_size.setHeight(height);
    Q_EMIT mapSizeChanged();
    relayout();
}

void PulseMapModel::relayout()
{
    if (!m_model)
        return;
    // Asked with a huge width, so whether the map is empty depends on the CVEs and not on the
    // present screen.
    const bool empty = PulseMap::items(m_model->cves(), 1e9).isEmpty();
    if (empty != m_empty) {
        m_empty = empty;
        Q_EMIT emptyChanged();
    }
    const QList<TrendingCVE> items = PulseMap::items(m_model->cves(), m_screenWidth);
    // Until width and height are both above zero, each tile gets an empty frame. The rows exist
    // already and take their real frames later.
    const QList<QRectF> frames =
        m_size.isEmpty() ? QList<QRectF>(items.size()) : PulseMap::tileFrames(items, m_size);

    QHash<QString, qsizetype> wanted;
    QStringList ids;
    for (qsizetype i = 0; i < items.size(); ++i) {
        wanted.insert(items.at(i).cveID, i);
        ids.append(items.at(i).cveID);
    }
    // Set before the frames change, so the tiles read it when they take their new frames.
    const bool moving = !m_ids.isEmpty() && ids != m_ids;
    m_ids = ids;
    if (moving != m_moving) {
        m_moving = moving;
        Q_EMIT movingChanged();
    }

    // From the last row down, so that a removal does not shift the rows still to be checked.
    for (int row = int(m_tiles.size()) - 1; row >= 0; --row) {
        if (!wanted.contains(m_tiles.at(row).cve.cveID)) {
            beginRemoveRows({}, row, row);
            m_tiles.removeAt(row);
            endRemoveRows();
        }
    }
    // Tiles that stay keep their row, whatever their new rank, so their delegates live on and can
    // move. With rows A, B, C and new items C, D, A, B goes first, A and C stay in rows 0 and 1,
    // and D is appended as row 2.
    QHash<QString, qsizetype> present;
    for (int row = 0; row < int(m_tiles.size()); ++row) {
        // Found for certain, as rows without a wanted ID were removed above.
        const qsizetype at = wanted.value(m_tiles.at(row).cve.cveID);
        const Tile tile{items.at(at), frames.value(at)};
        present.insert(tile.cve.cveID, row);
        // An unchanged tile is not announced, which spares its delegate a needless update.
        if (m_tiles.at(row) == tile)
            continue;
        m_tiles[row] = tile;
        Q_EMIT dataChanged(index(row), index(row));
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (present.contains(items.at(i).cveID))
            continue;
        const int row = int(m_tiles.size());
        beginInsertRows({}, row, row);
        m_tiles.append(Tile{items.at(i), frames.value(i)});
        endInsertRows();
    }
}

int PulseMapModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is a tile, and tiles have no children.
    return parent.isValid() ? 0 : int(m_tiles.size());
}

QVariant PulseMapModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Tile& tile = m_tiles.at(index.row());
    const TrendingCVE& cve = tile.cve;
    // What fits in the tile follows from its size and from whether the CVE is in KEV.
    const auto content = PulseMap::content(tile.frame.size(), cve.inKEV());
    switch (role) {
    case CveIDRole:
        return cve.cveID;
    case XRole:
        return tile.frame.x();
    case YRole:
        return tile.frame.y();
    case WidthRole:
        return tile.frame.width();
    case HeightRole:
        return tile.frame.height();
    case FillRole:
        return m_theme->resolve(Brand::trend(PulseMap::colourMomentum(cve)));
    case TextColorRole:
        return m_theme->resolve(
            PulseMap::textInk(cve) == PulseMap::TileInk::onSurging ? PulseMap::onSurgingText : Brand::ink);
    case ShowsIdentifierRole:
        return content.showsIdentifier;
    case ShowsKEVDotRole:
        return content.showsKEVDot;
    case ShowsKEVBorderRole:
        return content.showsKEVBorder;
    case ShowsTitleRole:
        return content.showsTitle;
    case ShowsMomentumLineRole:
        return content.showsMomentumLine;
    case IdentifierSizeRole:
        return content.identifierPointSize;
    case TitleSizeRole:
        return content.titlePointSize;
    case TitleLinesRole:
        return content.titleMaxLines;
    case PaddingRole:
        return content.padding;
    case TitleRole:
        return cve.title();
    case MomentumLineRole: {
        const QFontMetricsF metrics(m_theme->mono(10, 1));
        // The line has to fit between the paddings on both sides: a tile 120 wide with a padding
        // of 8 leaves 104. The rule measures its candidates with the callback, in the theme's mono
        // font.
        return PulseMap::momentumLine(
            cve, QLocale(), tile.frame.width() - 2 * content.padding,
            [&metrics](const QString& text) { return metrics.horizontalAdvance(text); });
    }
    case AccessibleNameRole:
        return PulseMap::accessibilityLabel(cve);
    case AccessibleValueRole:
        return PulseMap::accessibilityValue(cve, QLocale());
    case InKEVRole:
        return cve.inKEV();
    default:
        return {};
    }
}

QHash<int, QByteArray> PulseMapModel::roleNames() const
{
    // QML delegates bind to these names, so renaming one breaks them. The geometry is called tileX
    // and so on because an Item already has x, y, width and height.
    return {{CveIDRole, "cveID"},
            {XRole, "tileX"},
            {YRole, "tileY"},
            {WidthRole, "tileWidth"},
            {HeightRole, "tileHeight"},
            {FillRole, "fill"},
            {TextColorRole, "textColor"},
            {ShowsIdentifierRole, "showsIdentifier"},
            {ShowsKEVDotRole, "showsKEVDot"},
            {ShowsKEVBorderRole, "showsKEVBorder"},
            {ShowsTitleRole, "showsTitle"},
            {ShowsMomentumLineRole, "showsMomentumLine"},
            {IdentifierSizeRole, "identifierSize"},
            {TitleSizeRole, "titleSize"},
            {TitleLinesRole, "titleLines"},
            {PaddingRole, "padding"},
            {TitleRole, "title"},
            {MomentumLineRole, "momentumLine"},
            {AccessibleNameRole, "accessibleName"},
            {AccessibleValueRole, "accessibleValue"},
            {InKEVRole, "inKEV"}};
}
