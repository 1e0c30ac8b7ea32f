/*
 * Keeps one row per visible entry of the AppModel and answers a view's role queries from those
 * rows. Changes to the visible entries, saved marks, watch matches or recorded history all lead to
 * update(), which reads yesterday's ranks first, because rowFor() compares against them, and then
 * edits the rows in place. Texts and colours are not stored: data() works them out on each read. A
 * theme change therefore leaves the rows alone and only announces the colour roles.
 */
#include "cvelistmodel.h"

#include "model/appmodel.h"
#include "qmlbrand.h"
#include "screens/labels.h"
#include "screens/todaylist.h"
#include "screens/watchlisttext.h"
#include "viewitems.h"
#include "visuals/counttext.h"

#include <QLocale>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// The colour is a copy, so the caller's stays as it was. The opacity replaces an alpha already
// there; it does not multiply it.
QColor withOpacity(QColor colour, double opacity)
{
    colour.setAlphaF(float(opacity));
    return colour;
}

} // namespace

// Both references are kept, not copied, so the app model and the theme must outlive this object.
CVEListModel::CVEListModel(const AppModel& model, const QmlBrand& theme, QObject* parent)
    : QAbstractListModel(parent), m_model(model), m_theme(theme)
{
    connect(&model, &AppModel::visibleChanged, this, &CVEListModel::update);
    connect(&model, &AppModel::savedChanged, this, &CVEListModel::update);
    connect(&model, &AppModel::watchMatchesChanged, this, &CVEListModel::update);
    connect(&theme, &QmlBrand::changed, this, &CVEListModel::recolour);
    // New history can change the ranks kept for an hour already read. Forgetting the hour makes
    // readYesterday() fetch again; without that it would return early on the same hour.
    connect(&model, &AppModel::historyRecorded, this, [this] {
        m_comparedHour.reset();
        update();
    });
    // Must come before rowFor(), which reads m_yesterday. The rows are filled without insert
    // signals, as no view can be attached during construction.
    readYesterday();
    const QList<TrendingCVE>& visible = m_model.visible();
    m_rows.reserve(visible.size());
    for (const TrendingCVE& cve : visible)
        m_rows.append(rowFor(cve));
}

void CVEListModel::readYesterday()
{
    // Without a history or a pulse there is nothing to compare with, so both values are cleared
    // together and old ranks cannot linger.
    HistoryCache* history = m_model.historyCache();
    if (!history || !m_model.pulse()) {
        m_comparedHour.reset();
        m_yesterday.reset();
        return;
    }
    const Time hour = RankMovement::comparedHour(m_model.pulse()->asOf);
    // An empty optional equals no hour, so the first call and one after a reset go on to read.
    if (m_comparedHour == hour)
        return;
    m_comparedHour = hour;
    m_yesterday = history->ranksAt(hour);
}

CVEListModel::Row CVEListModel::rowFor(const TrendingCVE& cve) const
{
    // A snapshot of all that can change a row. update() compares whole snapshots, so a value that
    // data() shows from elsewhere would change without a signal.
    return Row{cve, m_model.saved().contains(cve.cveID),
               RankMovement::movement(cve.cveID, cve.rank, m_yesterday), m_model.watchMatch(cve.cveID)};
}

// Turns the rows into the model's visible list in place: rows that left go first, then each
// position takes its entry by a move from further down, an insertion, or an update of the row
// already there.
void CVEListModel::update()
{
    readYesterday();
    const QList<TrendingCVE>& visible = m_model.visible();
    // The first fill (or a fill after the list went empty) is one insertion, not one a row.
    if (m_rows.isEmpty()) {
        if (visible.isEmpty())
            return;
        // The last row is inclusive: five entries announce 0 to 4. An empty list would announce
        // -1, hence the return before it.
        beginInsertRows({}, 0, int(visible.size()) - 1);
        m_rows.reserve(visible.size());
        for (const TrendingCVE& cve : visible)
            m_rows.append(rowFor(cve));
        endInsertRows();
        return;
    }

    // Everything goes: one reset. Removed row by row, a view scrolled down keeps its footer (the
    // empty state) where the last rows were, out of sight (Qt 6.4's ListView; no upstream report
    // found). The reset is as cheap, so it stays whatever the version.
    if (visible.isEmpty()) {
        beginResetModel();
        m_rows.clear();
        endResetModel();
        return;
    }

    // Once the removal loop is done, each remaining row has its identifier in this set, so the
    // second loop only has to place, insert or refresh.
    QSet<QString> wanted;
    for (const TrendingCVE& cve : visible)
        wanted.insert(cve.cveID);
    // Runs from the bottom so that a removal does not shift rows still to be checked. With rows A
    // B C D E and A, D wanted, E goes alone, then B and C go as rows 1 to 2.
    for (int row = int(m_rows.size()) - 1; row >= 0; --row) {
        if (wanted.contains(m_rows.at(row).cve.cveID))
            continue;
        // Neighbours that leave together go in one removal.
        int first = row;
        while (first > 0 && !wanted.contains(m_rows.at(first - 1).cve.cveID))
            --first;
        beginRemoveRows({}, first, row);
        // The signal takes an inclusive last row, the list a count: rows 1 to 2 are 2 - 1 + 1 = 2
        // entries.
        m_rows.remove(first, row - first + 1);
        endRemoveRows();
        // The loop's own decrement then steps to the row above the removed block.
        row = first;
    }

    // Before each pass, the rows above `at` already match the visible list. With distinct
    // identifiers both lists end equally long, so nothing is trimmed afterwards.
    for (int at = 0; at < int(visible.size()); ++at) {
        const Row wantedRow = rowFor(visible.at(at));
        if (at < m_rows.size() && m_rows.at(at).cve.cveID == wantedRow.cve.cveID) {
            // Equal rows emit nothing, so one saved CVE does not refresh the whole list.
            if (m_rows.at(at) != wantedRow) {
                m_rows[at] = wantedRow;
                Q_EMIT dataChanged(index(at), index(at));
            }
            continue;
        }
        // Only rows further down are searched, since those above are settled. -1 means the entry
        // is new.
        int from = -1;
        for (int later = at + 1; later < m_rows.size(); ++later) {
            if (m_rows.at(later).cve.cveID == wantedRow.cve.cveID) {
                from = later;
                break;
            }
        }
        if (from < 0) {
            beginInsertRows({}, at, at);
            m_rows.insert(at, wantedRow);
            endInsertRows();
            continue;
        }
        // Qt's destination is the row to insert before. For a move upwards that is also the final
        // index, so `at` serves both calls; a move downwards would need one more. Going from A B C
        // D E to A E B C D is a single move from 4 to 1, after which B, C and D are already in
        // place.
        beginMoveRows({}, from, from, {}, at);
        m_rows.move(from, at);
        endMoveRows();
        // The moved row still holds its old contents, such as its former rank, so it is refreshed
        // once the move has ended.
        if (m_rows.at(at) != wantedRow) {
            m_rows[at] = wantedRow;
            Q_EMIT dataChanged(index(at), index(at));
        }
    }
}

void CVEListModel::recolour()
{
    // The guard avoids a last index of -1. A new role whose colour comes from the theme must be
    // added here, or it keeps the old colour until its row changes.
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1),
                           {RankColorRole, SeverityColorRole, MomentumColorRole, SparklineColorRole});
}

int CVEListModel::indexOf(const QString& id) const
{
    for (qsizetype row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).cve.cveID == id)
            return int(row);
    }
    return -1;
}

QString CVEListModel::idAt(int row) const
{
    // The -1 that indexOf() gives for an unknown identifier comes back as an empty string.
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).cve.cveID : QString();
}

int CVEListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant CVEListModel::data(const QModelIndex& index, int role) const
{
    // Turns away indexes that are invalid, out of range or from another model, so the at() calls
    // below stay in bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TrendingCVE& cve = m_rows.at(index.row()).cve;
    const bool saved = m_rows.at(index.row()).saved;
    const std::optional<RankMovement::Movement>& movement = m_rows.at(index.row()).movement;
    switch (role) {
    case CveIDRole:
        return cve.cveID;
    case RankTextRole:
        return CVERow::rankText(cve.rank);
    case RankColorRole:
        return m_theme.resolve(CVERow::rankColour(cve.rank));
    case TitleRole:
        return cve.title();
    case SavedRole:
        return saved;
    case HotTopicRole:
        return CVERow::isHotTopic(cve);
    case SeverityTextRole:
        return SeverityLabel::text(cve.severity(), cve.cvss());
    case SeverityColorRole:
        return m_theme.resolve(SeverityLabel::colour(cve.severity()));
    case SeverityAccessibleRole:
        return SeverityLabel::accessibilityLabel(cve.severity(), cve.cvss());
    case InKEVRole:
        return cve.inKEV();
    case HasMomentumRole:
        return cve.pulse.has_value();
    case MomentumTextRole:
    case MomentumColorRole:
    case MomentumAccessibleRole: {
        // Without a pulse the colour role still gives a colour and the text roles an empty string,
        // so each role keeps its type for QML.
        if (!cve.pulse)
            return role == MomentumColorRole ? QVariant(m_theme.quiet()) : QVariant(QString());
        const auto look = MomentumLabel::look(cve.pulse->momentum, cve.pulse->isNew);
        if (role == MomentumTextRole)
            return look.text;
        if (role == MomentumAccessibleRole)
            return look.accessibilityLabel;
        return withOpacity(m_theme.resolve(look.colour), look.opacity);
    }
    case HourlyRole:
        return QVariant::fromValue(HourlyCounts{cve.pulse ? cve.pulse->hourly : QList<qint64>{}});
    case ShowsSparklineRole:
        return CVERow::showsSparkline(cve);
    case SparklineColorRole:
        return m_theme.resolve(CVERow::sparklineColour(cve));
    case SignalsTextRole:
        return CountText::grouped(cve.signalsToday(), QLocale());
    case AccessibleNameRole:
        return CVERow::accessibilityLabel(cve);
    case AccessibleValueRole: {
        QString value = CVERow::accessibilityValue(cve, saved, QLocale());
        // Parts are joined in a fixed order: the row's own value, the watch match, then the
        // movement.
        if (const WatchMatch& watch = m_rows.at(index.row()).watch; !watch.isEmpty())
            value += u", "_s + WatchListText::rowAccessibility(watch);
        // A place that did not move is not worth a word in every row.
        if (!movement || movement->kind == RankMovement::Kind::same)
            return value;
        return value + u", "_s + RankMovement::accessibilityLabel(*movement);
    }
    case MovementTextRole:
        return movement ? RankMovement::text(*movement) : QString();
    case WatchMarkRole:
        return WatchListText::rowMark(m_rows.at(index.row()).watch);
    case SwipeTitleRole:
        return CVEMenu::swipe(saved).title;
    case SaveMenuTitleRole:
        // value(0) gives a default entry if the menu is empty, where at(0) would be out of bounds.
        return CVEMenu::items(saved).value(0).title;
    default:
        return {};
    }
}

QHash<int, QByteArray> CVEListModel::roleNames() const
{
    // Delegates bind by these names, so a new role needs an entry here as well as in the enum and
    // in data().
    return {{CveIDRole, "cveID"},
            {RankTextRole, "rankText"},
            {MovementTextRole, "movementText"},
            {WatchMarkRole, "watchMark"},
            {RankColorRole, "rankColor"},
            {TitleRole, "title"},
            {SavedRole, "saved"},
            {HotTopicRole, "hotTopic"},
            {SeverityTextRole, "severityText"},
            {SeverityColorRole, "severityColor"},
            {SeverityAccessibleRole, "severityAccessible"},
            {InKEVRole, "inKEV"},
            {HasMomentumRole, "hasMomentum"},
            {MomentumTextRole, "momentumText"},
            {MomentumColorRole, "momentumColor"},
            {MomentumAccessibleRole, "momentumAccessible"},
            {HourlyRole, "hourly"},
            {ShowsSparklineRole, "showsSparkline"},
            {SparklineColorRole, "sparklineColor"},
            {SignalsTextRole, "signalsText"},
            {AccessibleNameRole, "accessibleName"},
            {AccessibleValueRole, "accessibleValue"},
            {SwipeTitleRole, "swipeTitle"},
            {SaveMenuTitleRole, "saveMenuTitle"}};
}
