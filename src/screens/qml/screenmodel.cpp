/*
 * Adapts the application model to QML: two list models serve the CVE rows and the map tiles, and
 * ScreenModel serves single values, maps of ready-made texts and the commands of the window.
 * Changes travel outwards as signals: the constructors tie the AppModel and Theme signals to
 * whatever is derived from them, and the getters then read the model afresh. Commands travel the
 * other way, into AppModel, the clipboard or the URL opener, and their effects come back through
 * the same signals. ScreenModel adds some state of its own, such as the compact flag, the revision
 * counter and the pages waiting to be opened.
 */
#include "screenmodel.h"

#include "model/appmodel.h"
#include "model/clock.h"
#include "screens/brand.h"
#include "screens/cvedetail.h"
#include "screens/labels.h"
#include "screens/links.h"
#include "screens/menucommands.h"
#include "screens/settings.h"
#include "screens/todaylist.h"
#include "theme.h"
#include "urlopener.h"
#include "vexloconfig.h"
#include "visuals/counttext.h"
#include "visuals/hourlybars.h"
#include "visuals/pulsechart.h"
#include "visuals/pulsemap.h"

#include <chrono>
#include <QClipboard>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>
#include <QPointer>

using namespace Qt::Literals::StringLiterals;

namespace {

// Takes the colour by value, so the caller's colour keeps its alpha. The opacity replaces the
// alpha the colour had and is not multiplied with it: 0.5 on a half-transparent colour gives 0.5,
// not 0.25.
QColor withOpacity(QColor colour, double opacity)
{
    colour.setAlphaF(float(opacity));
    return colour;
}

QDateTime toDateTime(Time t)
{
    // Anything finer than a millisecond is cut off. Naming UTC keeps the value from being
    // expressed in the machine's local zone.
    return QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count(), Qt::UTC);
}

QVariantList toVariantList(const QList<qint64>& values)
{
    // A QList of qint64 does not convert to a QVariantList by itself, so each number is wrapped
    // one by one.
    QVariantList list;
    list.reserve(values.size());
    for (qint64 v : values)
        list.append(v);
    return list;
}

QVariantMap toolbarButton(const TodayList::ToolbarButton& b)
{
    return {{u"title"_s, b.title}, {u"symbol"_s, b.symbol}};
}

QVariantMap item(const MenuCommands::Item& i)
{
    // PortableText writes the keys the same way under every interface language, so the string can
    // be parsed again as a key sequence. A separator travels as an ordinary entry with its flag
    // set, which keeps its place in the menu order.
    return {{u"title"_s, i.title},
            {u"shortcut"_s, i.shortcut.toString(QKeySequence::PortableText)},
            {u"enabled"_s, i.enabled},
            {u"separator"_s, i.command == MenuCommands::Command::separator}};
}

QVariantList items(const QList<MenuCommands::Item>& list)
{
    QVariantList result;
    for (const auto& i : list)
        result.append(item(i));
    return result;
}

} // namespace

// --- CVEListModel ---------------------------------------------------------------------------

CVEListModel::CVEListModel(const AppModel& model, const Theme& theme, QObject* parent)
    : QAbstractListModel(parent), m_model(model), m_theme(theme)
{
    // A change of the saved set reloads too, because several roles (the saved flag, the swipe and
    // menu titles, the accessible value) depend on it. A theme change alters colours alone and so
    // takes the cheaper path.
    connect(&model, &AppModel::visibleChanged, this, &CVEListModel::reload);
    connect(&model, &AppModel::savedChanged, this, &CVEListModel::reload);
    connect(&theme, &Theme::changed, this, &CVEListModel::recolour);
    // The signals report later changes only; without this call the list would stay empty until the
    // first one.
    reload();
}

void CVEListModel::reload()
{
    // Rows and saved IDs are replaced together inside the reset, so a view never reads new rows
    // with old saved flags. data() answers from these two members and not from the model, which
    // keeps row numbers stable between resets.
    beginResetModel();
    m_rows = m_model.visible();
    m_saved = m_model.saved();
    endResetModel();
}

void CVEListModel::recolour()
{
    // With no rows the last index would be row -1, hence the test. No roles are named, which tells
    // views that all of them may have changed; the rows stay, so delegates are updated and not
    // rebuilt.
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
}

int CVEListModel::indexOf(const QString& id) const
{
    // Searches the same rows that data() serves, so the result can be used directly as a row of
    // this model. The first match wins and -1 means the ID is not listed.
    for (qsizetype row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).cveID == id)
            return int(row);
    }
    return -1;
}

int CVEListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant CVEListModel::data(const QModelIndex& index, int role) const
{
    // A valid index cannot have a negative row, so only the upper bound needs a test.
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const TrendingCVE& cve = m_rows.at(index.row());
    const bool saved = m_saved.contains(cve.cveID);
    // A default-constructed QLocale is the application's default locale, so numbers are grouped by
    // its rules.
    const QLocale locale;
    switch (role) {
    case CveIDRole:
        return cve.cveID;
    case RankTextRole:
        return CVERow::rankText(cve.rank);
    case RankColorRole:
        // Colours are resolved when they are read and not stored with the row. That is why
        // recolour() only has to announce a change.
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
    // The three roles share a branch because one look() call yields text, colour and spoken label
    // together. A CVE without a pulse gives an invalid variant for each of them; HasMomentumRole
    // lets a delegate ask first.
    case MomentumTextRole:
    case MomentumColorRole:
    case MomentumAccessibleRole: {
        if (!cve.pulse)
            return {};
        const auto look = MomentumLabel::look(cve.pulse->momentum, cve.pulse->isNew);
        if (role == MomentumTextRole)
            return look.text;
        if (role == MomentumAccessibleRole)
            return look.accessibilityLabel;
        // Reached for the colour role alone, since the two text roles have returned above.
        return withOpacity(m_theme.resolve(look.colour), look.opacity);
    }
    case HourlyRole:
        // Without a pulse this is an empty list and not an invalid variant, so QML gets an array
        // in both cases.
        return cve.pulse ? toVariantList(cve.pulse->hourly) : QVariantList{};
    case ShowsSparklineRole:
        return CVERow::showsSparkline(cve);
    case SparklineColorRole:
        return m_theme.resolve(CVERow::sparklineColour(cve));
    case SignalsTextRole:
        return CountText::grouped(cve.signalsToday(), locale);
    case AccessibleNameRole:
        return CVERow::accessibilityLabel(cve);
    case AccessibleValueRole:
        return CVERow::accessibilityValue(cve, saved, locale);
    case SwipeTitleRole:
        return CVEMenu::swipe(saved).title;
    case SaveMenuTitleRole:
        // value(0) yields a default-constructed action if the list is empty, where at(0) would be
        // out of range.
        return CVEMenu::items(saved).value(0).title;
    default:
        return {};
    }
}

QHash<int, QByteArray> CVEListModel::roleNames() const
{
    // Delegates refer to these names as text, so renaming one here breaks QML without an error
    // from the C++ compiler. A role added to data() also needs an entry here before QML can read
    // it by name.
    return {{CveIDRole, "cveID"},
            {RankTextRole, "rankText"},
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

// --- PulseMapModel --------------------------------------------------------------------------

PulseMapModel::PulseMapModel(const AppModel& model, const Theme& theme, QObject* parent)
    : QAbstractListModel(parent), m_model(model), m_theme(theme)
{
    // Unlike CVEListModel, this constructor lays nothing out. The work starts with cvesChanged or
    // with a setter that receives a new width or height.
    connect(&model, &AppModel::cvesChanged, this, &PulseMapModel::relayout);
    // The theme affects the colours of a tile but not its frame, so the tiles are read again
    // without a new layout.
    connect(&theme, &Theme::changed, this, [this] {
        if (!m_tiles.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_tiles.size()) - 1));
    });
}

void PulseMapModel::setScreenWidth(double width)
{
    // The comparison is relative, so rounding noise in a layout value does not start a new layout.
    // Because it is relative, zero matches only zero.
    if (qFuzzyCompare(width, m_screenWidth))
        return;
    m_screenWidth = width;
    relayout();
}

void PulseMapModel::setMapWidth(double width)
{
    if (qFuzzyCompare(width, m_size.width()))
        return;
    // Width and height arrive through separate setters. When both change, relayout() runs twice,
    // the first time with the old value of the other side.
    m_size.setWidth(width);
    relayout();
}

void PulseMapModel::setMapHeight(double height)
{
    if (qFuzzyCompare(height, m_size.height()))
        return;
    m_size.setHeight(height);
    relayout();
}

bool PulseMapModel::empty() const
{
    // The fixed, very large width makes the answer independent of the real screen width, and the
    // model's list is asked instead of m_tiles. The result is therefore meaningful before any
    // layout has been done.
    return PulseMap::items(m_model.cves(), 1e9).isEmpty();
}

// Brings m_tiles in line with the wanted items in three passes: drop the tiles that are gone,
// update the kept ones in place, append the new ones. Kept tiles keep their relative order, so a
// delegate stays with its CVE and can move to its new frame. With tiles A, B, C and items C, A, D,
// B is removed, A takes frame 1, C takes frame 0 and D is appended, which leaves the rows A, C, D.
void PulseMapModel::relayout()
{
    const QList<TrendingCVE> items = PulseMap::items(m_model.cves(), m_screenWidth);
    // isEmpty() is true as soon as one side is zero or less. One null rectangle per item is then
    // used, so that frames and items still share their indexes.
    const QList<QRectF> frames =
        m_size.isEmpty() ? QList<QRectF>(items.size()) : PulseMap::tileFrames(items, m_size);

    // wanted maps an ID to its position in items, and thus to its frame; ids keeps the order
    // itself for the comparison with the previous layout.
    QHash<QString, qsizetype> wanted;
    QStringList ids;
    for (qsizetype i = 0; i < items.size(); ++i) {
        wanted.insert(items.at(i).cveID, i);
        ids.append(items.at(i).cveID);
    }
    // Set before the frames change, so the tiles read it when they take their new frames.
    const bool moving = !m_ids.isEmpty() && ids != m_ids;
    // Stored only after the comparison, which needs the old order. A first layout, or a resize
    // with the same IDs in the same order, counts as not moving; going from A, B to B, A counts as
    // moving.
    m_ids = ids;
    if (moving != m_moving) {
        m_moving = moving;
        Q_EMIT movingChanged();
    }

    // Runs from the last row to the first, so a removal does not shift the rows still to be
    // checked. Each removal has its own begin and end call, because the announced range must match
    // what leaves the list at that moment.
    for (int row = int(m_tiles.size()) - 1; row >= 0; --row) {
        if (!wanted.contains(m_tiles.at(row).cve.cveID)) {
            beginRemoveRows({}, row, row);
            m_tiles.removeAt(row);
            endRemoveRows();
        }
    }
    QHash<QString, qsizetype> present;
    // After the removals each remaining ID is in wanted, so value() does not fall back to position
    // 0 for a missing one.
    for (qsizetype row = 0; row < m_tiles.size(); ++row) {
        const qsizetype at = wanted.value(m_tiles.at(row).cve.cveID);
        // The whole tile is replaced and not just its frame, since the CVE may carry new data
        // under the same ID.
        m_tiles[row] = Tile{items.at(at), frames.value(at)};
        present.insert(m_tiles.at(row).cve.cveID, row);
    }
    // Sent once for the full range after all kept tiles are updated, so a delegate that reads
    // several roles sees one consistent layout.
    if (!m_tiles.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_tiles.size()) - 1));
    // New tiles go to the end, which leaves the existing row numbers alone. Row and item position
    // can therefore differ, and the frame must be looked up with i and not with row.
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (present.contains(items.at(i).cveID))
            continue;
        const int row = int(m_tiles.size());
        beginInsertRows({}, row, row);
        m_tiles.append(Tile{items.at(i), frames.value(i)});
        endInsertRows();
    }
    // Sent last, when rows and frames agree again, and on each run even if no tile came or went.
    Q_EMIT layoutChanged();
}

int PulseMapModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_tiles.size());
}

QVariant PulseMapModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_tiles.size())
        return {};
    const Tile& tile = m_tiles.at(index.row());
    const TrendingCVE& cve = tile.cve;
    // What a tile shows follows from its size: the frame gives the tier, and tier and KEV state
    // give the content. A new frame alone can thus change font sizes, padding and visible parts,
    // which is why relayout() announces the rows without naming roles.
    const auto content = PulseMap::content(PulseMap::tier(tile.frame.size()), cve.inKEV());
    const QLocale locale;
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
        return m_theme.resolve(Brand::trend(PulseMap::colourMomentum(cve)));
    case TextColorRole:
        // There are just two inks, chosen per CVE and resolved through the theme like the fill, so
        // a theme change has to refresh both.
        return m_theme.resolve(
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
    case MomentumLineRole:
        return PulseMap::momentumLine(cve, locale);
    case AccessibleNameRole:
        return PulseMap::accessibilityLabel(cve);
    case AccessibleValueRole:
        return PulseMap::accessibilityValue(cve, locale);
    case InKEVRole:
        return cve.inKEV();
    default:
        return {};
    }
}

QHash<int, QByteArray> PulseMapModel::roleNames() const
{
    // The position and size roles carry a prefix because x, y, width and height are already
    // properties of every QML Item, and a delegate could not declare them again for its tile data.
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

// --- ScreenModel ----------------------------------------------------------------------------

ScreenModel::ScreenModel(AppModel& model, Theme& theme, UrlOpener& opener, Clock& clock, QObject* parent)
    : QObject(parent), m_model(model), m_theme(theme), m_opener(opener), m_clock(clock),
      m_list(std::make_unique<CVEListModel>(model, theme)),
      m_map(std::make_unique<PulseMapModel>(model, theme))
{
    // The signal below reports later changes only, so the theme has to be given the current
    // appearance once by hand.
    m_theme.setAppearance(model.appearance());
    // The theme is switched before the signal goes out, so whoever reacts to it already finds the
    // new colours.
    connect(&model, &AppModel::appearanceChanged, this, [this] {
        m_theme.setAppearance(m_model.appearance());
        Q_EMIT appearanceChanged();
    });

    // menu() is built for the selected CVE, so a new selection makes the menu stale as well.
    connect(&model, &AppModel::selectedIDChanged, this, [this] {
        Q_EMIT selectedIDChanged();
        Q_EMIT menuChanged();
    });
    connect(&model, &AppModel::filterChanged, this, &ScreenModel::filterChanged);
    connect(&model, &AppModel::searchTextChanged, this, &ScreenModel::searchTextChanged);
    // compactMap() is derived from the presented flag, hence the second signal. honourMapRequest()
    // comes last because it may clear the flag again; a nested run of this lambda then stops at
    // that method's first test.
    connect(&model, &AppModel::mapPresentedChanged, this, [this] {
        Q_EMIT mapPresentedChanged();
        Q_EMIT compactMapChanged();
        honourMapRequest();
    });
    connect(&model, &AppModel::settingsPresentedChanged, this, &ScreenModel::settingsPresentedChanged);
    connect(&model, &AppModel::toastTextChanged, this, &ScreenModel::toastTextChanged);
    connect(&model, &AppModel::statusLineChanged, this, &ScreenModel::statusLineChanged);
    // The status line is also an entry of pulseCard(), so it needs this second connection besides
    // its own.
    connect(&model, &AppModel::statusLineChanged, this, &ScreenModel::pulseCardChanged);
    connect(&model, &AppModel::problemChanged, this, &ScreenModel::problemChanged);
    connect(&model, &AppModel::isLoadingChanged, this, &ScreenModel::isLoadingChanged);
    connect(&model, &AppModel::alertsChanged, this, &ScreenModel::alertsChanged);
    // The permission button depends on the alert switches and on the notification status, so
    // either change has to refresh it.
    connect(&model, &AppModel::alertsChanged, this, &ScreenModel::permissionChanged);
    connect(&model, &AppModel::notificationStatusChanged, this, &ScreenModel::permissionChanged);
    // The CVE menu is built with the saved state of the selection.
    connect(&model, &AppModel::savedChanged, this, &ScreenModel::menuChanged);

    // The browser of the original presents in-app; here every page goes to the desktop.
    connect(&model, &AppModel::webPageChanged, this, [this] {
        // The request is taken off the model before the page is opened. If clearing it raises this
        // signal again, the nested call finds no page and does nothing, so the page opens once.
        if (const auto page = m_model.webPage()) {
            const QUrl url = page->url;
            m_model.setWebPage(std::nullopt);
            m_opener.open(url);
        }
    });

    // These eight signals match the model values today() reads; a new input there needs its signal
    // here. The clock is read there as well but has no signal, so ages are as old as the last
    // rebuild.
    for (auto signal : {&AppModel::visibleChanged, &AppModel::savedOffListChanged, &AppModel::cvesChanged,
                        &AppModel::isLoadingChanged, &AppModel::problemChanged, &AppModel::pulseChanged,
                        &AppModel::searchTextChanged, &AppModel::filterChanged})
        connect(&model, signal, this, &ScreenModel::todayChanged);
    // Together with the status line connected above, these cover the model values read by
    // pulseCard().
    for (auto signal : {&AppModel::pulseChanged, &AppModel::isLoadingChanged, &AppModel::problemChanged})
        connect(&model, signal, this, &ScreenModel::pulseCardChanged);
    for (auto signal : {&AppModel::cvesChanged, &AppModel::pulseChanged, &AppModel::savedChanged})
        connect(&model, signal, this, &ScreenModel::bump);
    // today() and detail() put resolved colours into their maps, so those maps must be built again
    // for a new theme. The two list models listen to the theme themselves.
    connect(&theme, &Theme::changed, this, [this] {
        Q_EMIT todayChanged();
        bump();
    });
}

// Pages still waiting for their delay are opened at once, so closing the window does not lose a
// click.
ScreenModel::~ScreenModel()
{
    // Taken out first: the opener may not reach back into a half-destroyed window.
    auto pending = std::move(m_pendingOpens);
    for (auto& [order, open] : pending) {
        // The timer is given up before its page is opened, because the wait it stood for is being
        // cut short.
        open.timer.reset();
        m_opener.open(open.url);
    }
}

// A QML binding on a call with an argument, such as detail(id), has no change signal to follow. A
// binding that also reads the revision is evaluated again whenever the number goes up; the number
// itself carries no meaning.
void ScreenModel::bump()
{
    ++m_revision;
    Q_EMIT revisionChanged();
}

QString ScreenModel::selectedID() const
{
    // An empty string stands for "nothing selected" on the QML side, and the setter below turns it
    // back into an absent value.
    return m_model.selectedID().value_or(QString());
}

void ScreenModel::setSelectedID(const QString& id)
{
    m_model.setSelectedID(id.isEmpty() ? std::nullopt : std::optional<QString>(id));
}

int ScreenModel::filter() const
{
    return int(m_model.filter());
}

void ScreenModel::setFilter(int filter)
{
    // The number is an index into allListFilters, while the getter returns the enum's own value.
    // The two agree only as long as the enumerators count from 0 in the order of that array.
    // Numbers outside it are ignored.
    if (filter >= 0 && filter < int(allListFilters.size()))
        m_model.setFilter(allListFilters[std::size_t(filter)]);
}

QString ScreenModel::searchText() const
{
    return m_model.searchText();
}

void ScreenModel::setSearchText(const QString& text)
{
    m_model.setSearchText(text);
}

bool ScreenModel::mapPresented() const
{
    return m_model.mapPresented();
}

void ScreenModel::setMapPresented(bool presented)
{
    m_model.setMapPresented(presented);
}

bool ScreenModel::compactMap() const
{
    // True only for a requested map in a compact window; at regular width the map has another
    // place.
    return m_model.mapPresented() && m_compact;
}

void ScreenModel::setCompactMap(bool presented)
{
    // Writes the shared flag whatever the width is. At regular width honourMapRequest() turns the
    // request into a deselection.
    m_model.setMapPresented(presented);
}

void ScreenModel::setCompact(bool compact)
{
    if (compact == m_compact)
        return;
    // Stored before the signal, because compactMap() reads it. If the window grows while the map
    // sheet is open, compactMap() turns false and honourMapRequest() then moves the request to the
    // detail column.
    m_compact = compact;
    Q_EMIT compactMapChanged();
    honourMapRequest();
}

// On a regular width the map lives in the detail column: the request deselects and is done.
void ScreenModel::honourMapRequest()
{
    // In a compact window the flag has to stay set, since there it keeps the map open.
    if (m_compact || !m_model.mapPresented())
        return;
    // The selection is cleared first, so the detail column is already free when the flag drops.
    // Dropping the flag can bring control back here through mapPresentedChanged, where the test
    // above ends it.
    m_model.setSelectedID(std::nullopt);
    m_model.setMapPresented(false);
}

bool ScreenModel::settingsPresented() const
{
    return m_model.settingsPresented();
}

void ScreenModel::setSettingsPresented(bool presented)
{
    m_model.setSettingsPresented(presented);
}

QString ScreenModel::toastText() const
{
    // No toast is passed on as an empty string.
    return m_model.toastText().value_or(QString());
}

QString ScreenModel::statusLine() const
{
    return m_model.statusLine();
}

QString ScreenModel::problem() const
{
    // As with the toast, an empty string means there is no problem to show.
    return m_model.problem().value_or(QString());
}

bool ScreenModel::isLoading() const
{
    return m_model.isLoading();
}

int ScreenModel::appearance() const
{
    return int(m_model.appearance());
}

void ScreenModel::setAppearance(int appearance)
{
    // The range is tested while the value is still signed; a negative number cast to size_t would
    // become a huge index. As with the filter, the enum values have to follow the order of
    // allAppearances.
    if (appearance >= 0 && appearance < int(allAppearances.size()))
        m_model.setAppearance(allAppearances[std::size_t(appearance)]);
}

bool ScreenModel::alertSaved() const
{
    return m_model.alerts().savedHeatingUp;
}

bool ScreenModel::alertKEV() const
{
    return m_model.alerts().exploitedInTopTen;
}

bool ScreenModel::alertTop() const
{
    return m_model.alerts().newNumberOne;
}

void ScreenModel::setAlertSaved(bool on)
{
    // The model takes the preferences as a whole, so the current set is copied, one switch is
    // changed and the set is written back. Starting from a fresh AlertPreferences would lose the
    // other two switches.
    AlertPreferences alerts = m_model.alerts();
    alerts.savedHeatingUp = on;
    m_model.setAlerts(alerts);
}

void ScreenModel::setAlertKEV(bool on)
{
    AlertPreferences alerts = m_model.alerts();
    alerts.exploitedInTopTen = on;
    m_model.setAlerts(alerts);
}

void ScreenModel::setAlertTop(bool on)
{
    AlertPreferences alerts = m_model.alerts();
    alerts.newNumberOne = on;
    m_model.setAlerts(alerts);
}

namespace {
// Both the button's title and the action of pressing it come from this one decision, so the two
// cannot disagree for the same model state.
Settings::PermissionButton permissionButtonOf(const AppModel& model)
{
    const AlertPreferences& a = model.alerts();
    const bool anyOn = a.savedHeatingUp || a.exploitedInTopTen || a.newNumberOne;
    // The cast goes through int, so the two enums must keep the same numbering; a value inserted
    // in just one of them would silently change the button.
    const auto status = static_cast<Settings::NotificationStatus>(int(model.notificationStatus()));
    return Settings::permissionButton(anyOn, status);
}
} // namespace

QString ScreenModel::permissionButton() const
{
    return Settings::permissionButtonTitle(permissionButtonOf(m_model));
}

// Gathers what the list screen needs into one map that is rebuilt as a whole. Optional texts
// arrive as empty strings, and the shows... entries tell which parts apply.
QVariantMap ScreenModel::today() const
{
    const QLocale locale;
    const ListFilter filter = m_model.filter();
    // Each count is taken once and used for several entries, so the flags and the texts within one
    // map agree.
    const qsizetype visibleCount = m_model.visible().size();
    const qsizetype offCount = m_model.savedOffList().size();

    QVariantList filters;
    for (ListFilter f : allListFilters)
        filters.append(ListFilterText::title(f));

    QVariantMap map{
        {u"title"_s, TodayList::title()},
        {u"searchPrompt"_s, TodayList::searchPrompt()},
        {u"filterTitle"_s, TodayList::filterPickerTitle()},
        {u"filters"_s, filters},
        {u"sectionTitle"_s, TodayList::sectionTitle(filter)},
        {u"countText"_s, TodayList::visibleCountText(visibleCount, locale).value_or(QString())},
        {u"visibleCount"_s, visibleCount},
        {u"showsEmptyState"_s, TodayList::showsEmptyState(visibleCount, filter, offCount)},
        {u"showsSavedOffList"_s, TodayList::showsSavedOffList(filter, offCount)},
        {u"savedOffList"_s, m_model.savedOffList()},
        {u"savedOffListTitle"_s, TodayList::savedOffListTitle()},
        {u"quietToday"_s, TodayList::savedOffListTrailing()},
        {u"noCVEYetTitle"_s, TodayList::noCVEYetTitle()},
        {u"noCVEYetTrailing"_s, TodayList::noCVEYetTrailing()},
        {u"footerText"_s, TodayList::footerText()},
        {u"footerLink"_s, TodayList::footerLink()},
        {u"unsaveTitle"_s, CVEMenu::unsaveSwipe().title},
    };

    // The texts of the empty state are filled in even when showsEmptyState is false; that flag
    // decides whether they are to be shown.
    const auto state =
        TodayList::emptyState(m_model.cves().isEmpty(), m_model.isLoading(), m_model.searchText(), filter);
    const auto content = TodayList::emptyContent(state, m_model.searchText(), m_model.problem());
    // Loading and fruitless searches have kinds of their own. Every other state becomes "content",
    // including one added to the enum later.
    map.insert(u"emptyKind"_s,
               state == TodayList::EmptyState::loading
                   ? u"loading"_s
                   : (state == TodayList::EmptyState::noSearchResults ? u"search"_s : u"content"_s));
    map.insert(u"emptyTitle"_s, content.title);
    map.insert(u"emptySymbol"_s, content.symbol);
    map.insert(u"emptyDescription"_s, content.description);

    QVariantList records;
    // A missing pulse counts as zero records.
    const qsizetype recordCount = m_model.pulse() ? m_model.pulse()->tvi.size() : 0;
    const bool showsRecords = TodayList::showsNoCVEYet(filter, m_model.searchText(), recordCount);
    // The pulse is dereferenced in this branch without a test of its own, so showsNoCVEYet() must
    // be false for a count of zero, which is what a missing pulse gives.
    if (showsRecords) {
        // One reading of the clock serves all records, so their ages are measured from the same
        // instant.
        const Time now = m_clock.now();
        for (const TVIRecord& r : TodayList::noCVEYetRecords(*m_model.pulse())) {
            records.append(QVariantMap{{u"tviID"_s, r.tviID},
                                       {u"tier"_s, r.tier},
                                       {u"tierColor"_s, m_theme.resolve(TVIRow::tierColour(r.tier))},
                                       {u"age"_s, TVIRow::ageText(r, now).value_or(QString())},
                                       {u"title"_s, r.title},
                                       {u"repoName"_s, r.repoName.value_or(QString())},
                                       {u"hint"_s, TVIRow::accessibilityHint()},
                                       {u"accessibleName"_s, TVIRow::accessibilityLabel(r, now)}});
        }
    }
    map.insert(u"showsNoCVEYet"_s, showsRecords);
    // Always inserted, as an empty list when the section is hidden, so QML can iterate over it
    // without a test.
    map.insert(u"records"_s, records);
    return map;
}

// The first entries and the body are always there. The totals, caption and accessible value exist
// only with a pulse, so QML has to look at the body or expect undefined for them.
QVariantMap ScreenModel::pulseCard() const
{
    const QLocale locale;
    const auto& pulse = m_model.pulse();
    QVariantMap map{{u"heading"_s, PulseCard::heading()},
                    {u"status"_s, m_model.statusLine()},
                    {u"problem"_s, m_model.problem().value_or(QString())},
                    {u"problemSymbol"_s, PulseCard::problemSymbol()},
                    {u"accessibleLabel"_s, PulseChart::accessibilityLabel()}};
    // Without a default branch a compiler can warn here when an enumerator is added.
    switch (PulseCard::body(pulse.has_value(), m_model.isLoading())) {
    case PulseCard::Body::chart:
        map.insert(u"body"_s, u"chart"_s);
        break;
    case PulseCard::Body::progress:
        map.insert(u"body"_s, u"progress"_s);
        break;
    case PulseCard::Body::nothing:
        map.insert(u"body"_s, u"nothing"_s);
        break;
    }
    if (pulse) {
        map.insert(u"totalText"_s, CountText::grouped(pulse->totalLast24h(), locale));
        map.insert(u"totalLabel"_s, PulseCard::totalLabel());
        map.insert(u"recentText"_s, CountText::grouped(PulseChart::recentTotal(*pulse), locale));
        map.insert(u"recentLabel"_s, PulseCard::recentLabel(*pulse));
        // Reads the total back out of the map, so it must come after the insert of totalText;
        // otherwise the spoken text would lack its number. The recent figure below depends on its
        // insert in the same way.
        map.insert(u"totalAccessible"_s,
                   Accessibility::combined({map.value(u"totalText"_s).toString(), PulseCard::totalLabel()}));
        map.insert(u"recentAccessible"_s, Accessibility::combined({map.value(u"recentText"_s).toString(),
                                                                   PulseCard::recentLabel(*pulse)}));
        map.insert(u"caption"_s, PulseCard::caption(*pulse));
        map.insert(u"accessibleValue"_s, PulseChart::accessibilityValue(*pulse, locale));
    }
    return map;
}

// Reads nothing from the model, so no model change makes this map stale; the current switches and
// appearance have their own getters.
QVariantMap ScreenModel::settings() const
{
    QVariantList appearances;
    // The titles follow allAppearances, so a position in this list is the number setAppearance()
    // expects.
    for (Appearance a : allAppearances)
        appearances.append(Settings::appearanceTitle(AppearanceText::rawValue(a)));
    // Both link sections have the same row shape, so one lambda converts the follow rows and the
    // about rows.
    auto rows = [](const QList<Settings::LinkRow>& list) {
        QVariantList result;
        for (const auto& r : list)
            result.append(QVariantMap{{u"title"_s, r.title},
                                      {u"symbol"_s, r.symbol},
                                      {u"url"_s, r.url},
                                      {u"external"_s, r.external}});
        return result;
    };
    return {{u"title"_s, Settings::title()},
            {u"alertsHeader"_s, Settings::alertsHeader()},
            {u"alertsFooter"_s, Settings::alertsFooter()},
            {u"savedHeatsUp"_s, Settings::savedHeatsUp()},
            {u"exploitedInTopTen"_s, Settings::exploitedInTopTen()},
            {u"newNumberOne"_s, Settings::newNumberOne()},
            {u"appearanceHeader"_s, Settings::appearanceHeader()},
            {u"themeLabel"_s, Settings::themeLabel()},
            {u"appearances"_s, appearances},
            {u"followHeader"_s, Settings::followHeader()},
            {u"followRows"_s, rows(Settings::followRows())},
            {u"aboutHeader"_s, Settings::aboutHeader()},
            {u"dataLabel"_s, Settings::dataLabel()},
            {u"dataValue"_s, Settings::dataValue()},
            {u"versionLabel"_s, Settings::versionLabel()},
            {u"versionText"_s,
             Settings::versionText(QString::fromUtf8(VEXLO_VERSION), QString::fromUtf8(VEXLO_BUILD_NUMBER))},
            {u"aboutRows"_s, rows(Settings::aboutLinkRows())},
            {u"aboutFooter"_s, Settings::aboutFooter()},
            {u"done"_s, PulseMapText::done()}};
}

// Depends on the selection and on the saved set, the two things the constructor ties to
// menuChanged. Without a selection the ID passed to cveMenu() is an empty string.
QVariantMap ScreenModel::menu() const
{
    const QString selected = selectedID();
    return {{u"applicationTitle"_s, MenuCommands::applicationMenuTitle()},
            {u"application"_s, items(MenuCommands::applicationMenu())},
            {u"quit"_s, item(MenuCommands::quit())},
            {u"pulseTitle"_s, MenuCommands::pulseMenuTitle()},
            {u"pulse"_s, items(MenuCommands::pulseMenu())},
            {u"cveTitle"_s, MenuCommands::cveMenuTitle()},
            {u"cve"_s, items(MenuCommands::cveMenu(selected, m_model.saved().contains(selected)))}};
}

QVariantMap ScreenModel::mapTexts() const
{
    QVariantList legend;
    // The enum value goes along with each word, so QML can tell the entries apart without
    // comparing texts.
    for (Momentum m : allMomenta)
        legend.append(QVariantMap{{u"word"_s, PulseMap::legendWord(m)}, {u"momentum"_s, int(m)}});
    return {{u"title"_s, PulseMapText::title()},
            {u"heading"_s, PulseMapText::heading()},
            {u"explanation"_s, PulseMapText::explanation()},
            {u"emptyTitle"_s, PulseMapText::emptyTitle()},
            {u"emptySymbol"_s, PulseMapText::emptySymbol()},
            {u"emptyDescription"_s, PulseMapText::emptyDescription()},
            {u"done"_s, PulseMapText::done()},
            {u"legend"_s, legend},
            {u"legendAccessible"_s, PulseMap::legendAccessibilityLabel()}};
}

// Holds fixed texts and symbols that do not depend on the model, unlike the texts of today() and
// detail().
QVariantMap ScreenModel::labels() const
{
    return {{u"kev"_s, KEVBadge::text()},
            {u"kevAccessible"_s, KEVBadge::accessibilityLabel()},
            {u"hotTopic"_s, CVERow::hotTopicText()},
            {u"signals"_s, CVERow::signalsCaption()},
            {u"wordmark"_s, Wordmark::text()},
            {u"hourlyAccessible"_s, HourlyBars::accessibilityLabel()},
            {u"savedSymbol"_s, CVERow::savedSymbol()},
            {u"savedAccessible"_s, CVERow::savedAccessibilityLabel()},
            {u"listAccessible"_s, TodayList::listAccessibilityLabel()},
            {u"pageScrollAccessible"_s, CVEDetail::scrollAccessibilityLabel()},
            {u"savedOffListSymbol"_s, SavedOffListRow::symbol()},
            {u"refreshButton"_s, toolbarButton(TodayList::refreshButton())},
            {u"mapButton"_s, toolbarButton(TodayList::mapButton())},
            {u"settingsButton"_s, toolbarButton(TodayList::settingsButton())},
            {u"shareTitle"_s, CVEDetail::share().title},
            {u"shareSymbol"_s, CVEDetail::share().symbol},
            {u"copyShareText"_s, CVEDetail::copyShareText().title},
            {u"copyLink"_s, CVEDetail::copyLink().title},
            {u"momentumHeading"_s, CVEDetail::momentumHeading()},
            {u"momentumTrailing"_s, CVEDetail::momentumTrailing()},
            {u"attentionHeading"_s, CVEDetail::attentionHeading()},
            {u"riskHeading"_s, CVEDetail::riskHeading()},
            {u"coverageHeading"_s, CVEDetail::coverageHeading()},
            {u"publishersHeading"_s, CVEDetail::publishersHeading()},
            {u"externalSymbol"_s, Settings::trailingSymbol(true)},
            {u"internalSymbol"_s, Settings::trailingSymbol(false)}};
}

// The map grows in layers. The first block is there for any ID, the second only for a CVE the
// model knows, and the momentum and board blocks only when their data exists. QML should therefore
// test exists and the shows... flags before it reads the later entries.
QVariantMap ScreenModel::detail(const QString& id) const
{
    const QLocale locale;
    // An unknown ID is a normal case, for example a saved CVE that has left the list. The offList
    // entries serve it.
    const std::optional<TrendingCVE> cve = m_model.cve(id);
    const auto& pulse = m_model.pulse();
    const bool saved = m_model.saved().contains(id);
    const auto sections = CVEDetail::sections(cve, pulse.has_value());
    // One instant for the last-seen text and all report ages, so they do not drift apart within a
    // page.
    const Time now = m_clock.now();

    QVariantMap map{{u"id"_s, id},
                    {u"exists"_s, cve.has_value()},
                    {u"saved"_s, saved},
                    {u"showsMomentum"_s, sections.momentum},
                    {u"showsFacts"_s, sections.facts},
                    {u"showsCoverage"_s, sections.coverage},
                    {u"showsPublishers"_s, sections.publishers},
                    {u"showsOffList"_s, sections.offList},
                    {u"openTitle"_s, CVEDetail::openOnTarvik().title},
                    {u"openSymbol"_s, CVEDetail::openOnTarvik().symbol},
                    {u"copySymbol"_s, CVEDetail::copyID().symbol},
                    {u"saveTitle"_s, CVEDetail::actionSave(saved).title},
                    {u"saveSymbol"_s, CVEDetail::actionSave(saved).symbol},
                    {u"saveAccessible"_s, CVEDetail::actionSaveAccessibilityLabel(saved, id)},
                    {u"toolbarSaveTitle"_s, CVEDetail::toolbarSave(saved).title},
                    {u"toolbarSaveSymbol"_s, CVEDetail::toolbarSave(saved).symbol},
                    {u"copyTitle"_s, CVEDetail::copyID().title},
                    {u"shareTitle"_s, CVEDetail::share().title},
                    {u"footer"_s, CVEDetail::footerText()},
                    {u"offListTitle"_s, CVEDetail::offListTitle()},
                    {u"offListSymbol"_s, CVEDetail::offListSymbol()},
                    {u"offListText"_s, CVEDetail::offListText(id, saved)},
                    {u"shareText"_s, CVEDetail::shareText(cve, id)}};
    // From here on the CVE is dereferenced freely, so nothing that needs it may move above this
    // line.
    if (!cve)
        return map;

    map.insert(u"rankText"_s, CVEDetail::rankText(cve->rank));
    map.insert(u"hotTopic"_s, CVERow::isHotTopic(*cve));
    map.insert(u"hotTopicText"_s, CVERow::hotTopicText());
    map.insert(u"lastSeen"_s, CVEDetail::lastSeenText(*cve, now).value_or(QString()));
    map.insert(u"showsTitle"_s, CVEDetail::showsTitle(*cve));
    map.insert(u"title"_s, cve->title());
    map.insert(u"severityText"_s, SeverityLabel::text(cve->severity(), cve->cvss()));
    map.insert(u"severityColor"_s, m_theme.resolve(SeverityLabel::colour(cve->severity())));
    map.insert(u"severityAccessible"_s, SeverityLabel::accessibilityLabel(cve->severity(), cve->cvss()));
    map.insert(u"inKEV"_s, cve->inKEV());
    map.insert(u"hasMomentum"_s, cve->pulse.has_value());
    // Tested separately from sections.momentum: the label needs just the CVE's own pulse, while
    // the figures below also need the pulse of the whole feed.
    if (cve->pulse) {
        const auto look = MomentumLabel::look(cve->pulse->momentum, cve->pulse->isNew);
        map.insert(u"momentumText"_s, look.text);
        map.insert(u"momentumColor"_s, withOpacity(m_theme.resolve(look.colour), look.opacity));
        map.insert(u"momentumAccessible"_s, look.accessibilityLabel);
    }
    // Both pulses are dereferenced inside, so sections.momentum may be true only when the CVE and
    // the feed each have one. That is why sections() receives the CVE and the presence of the
    // feed's pulse.
    if (sections.momentum) {
        QVariantList figures;
        for (const auto& f : CVEDetail::momentumFigures(*cve->pulse, *pulse, locale))
            figures.append(QVariantMap{{u"value"_s, f.value},
                                       {u"caption"_s, f.caption},
                                       {u"accessibleName"_s, CVEDetail::figureAccessibilityLabel(f)}});
        map.insert(u"figures"_s, figures);
        map.insert(u"hourly"_s, toVariantList(cve->pulse->hourly));
        map.insert(u"hourlyAccessibleValue"_s, HourlyBars::accessibilityValue(cve->pulse->hourly));
        // The hourly values carry no times of their own; the feed's time is handed over next to
        // them.
        map.insert(u"asOf"_s, toDateTime(pulse->asOf));
        map.insert(u"recentHours"_s, pulse->recentHours);
        map.insert(u"sentence"_s, CVEDetail::momentumSentence(*cve, *pulse));
    }
    // The test is on the board itself and not on the section flags, because everything inside
    // dereferences it.
    if (cve->board) {
        auto facts = [](const QList<CVEDetail::Fact>& list) {
            QVariantList result;
            for (const auto& f : list)
                result.append(QVariantMap{{u"label"_s, f.label},
                                          {u"value"_s, f.value},
                                          {u"alert"_s, f.alert},
                                          {u"accessibleName"_s, CVEDetail::factAccessibilityLabel(f)}});
            return result;
        };
        map.insert(u"attention"_s, facts(CVEDetail::attentionFacts(*cve->board, locale)));
        map.insert(u"risk"_s, facts(CVEDetail::riskFacts(*cve->board, locale)));
        // Only coverage.shown becomes rows. The more text is passed on separately and is empty
        // when coverage() gives none.
        const auto coverage = CVEDetail::coverage(*cve->board, locale);
        QVariantList reports;
        // The index is needed for the divider: a row gets one if another row follows. With three
        // reports rows 0 and 1 have it, and row 2 has it only when dividerAfterLast is set.
        for (qsizetype i = 0; i < coverage.shown.size(); ++i) {
            const Report& r = coverage.shown.at(i);
            // A report without an address sends an empty URL, and hasURL says so explicitly.
            // openURL() ignores such a URL as well.
            reports.append(
                QVariantMap{{u"title"_s, ReportRow::title(r)},
                            {u"symbol"_s, ReportRow::symbol(r)},
                            {u"meta"_s, ReportRow::meta(r, now).join(u' ')},
                            {u"url"_s, r.url.value_or(QUrl())},
                            {u"hasURL"_s, r.url.has_value()},
                            {u"hint"_s, ReportRow::accessibilityHint(r)},
                            {u"accessibleName"_s, ReportRow::accessibilityLabel(r, now)},
                            {u"divider"_s, i + 1 < coverage.shown.size() || coverage.dividerAfterLast}});
        }
        map.insert(u"coverageTrailing"_s, coverage.trailing);
        map.insert(u"reports"_s, reports);
        map.insert(u"more"_s, coverage.more.value_or(QString()));
        // The initial is sent even when a logo address exists, so QML has something to draw if
        // there is no picture.
        QVariantList domains;
        for (const QString& d : cve->board->domains)
            domains.append(QVariantMap{{u"domain"_s, d},
                                       {u"logo"_s, Links::logo(d).value_or(QUrl())},
                                       {u"initial"_s, PublisherLogo::initial(d)}});
        map.insert(u"domains"_s, domains);
    }
    return map;
}

QString ScreenModel::sectionAccessible(const QString& text, const QString& trailing) const
{
    return SectionLabel::accessibilityLabel(text, trailing);
}

QString ScreenModel::savedOffListAccessible(const QString& id) const
{
    return SavedOffListRow::accessibilityLabel(id);
}

// Keeps the order of CVEMenu::items(), so the first title is the same one the list model serves as
// saveMenuTitle.
QStringList ScreenModel::cveMenuTitles(bool saved) const
{
    QStringList titles;
    for (const MenuAction& action : CVEMenu::items(saved))
        titles.append(action.title);
    return titles;
}

void ScreenModel::select(const QString& id)
{
    m_model.select(id);
}

void ScreenModel::toggleSaved(const QString& id)
{
    // menuToggleSaved() passes the selection on unchecked, and that is empty when nothing is
    // selected. This test keeps an empty ID out of the saved set.
    if (!id.isEmpty())
        m_model.toggleSaved(id);
}

void ScreenModel::copyID(const QString& id)
{
    // Without this return, a copy command with nothing selected would wipe the user's clipboard
    // and still show a toast.
    if (id.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(id);
    m_model.toast(CVEMenu::copiedToast(id));
}

// The desktop has no share sheet: sharing copies the message with the address after it.
void ScreenModel::copyShareText(const QString& id)
{
    QGuiApplication::clipboard()->setText(CVEDetail::sharedText(m_model.cve(id), id, Links::tarvik(id)));
    // The toast quotes the message without its address, which keeps it shorter than what went to
    // the clipboard.
    m_model.toast(CVEMenu::copiedToast(CVEDetail::shareText(m_model.cve(id), id)));
}

void ScreenModel::copyLink(const QString& id)
{
    // If there is no address for the ID, the clipboard stays as it was and no toast claims
    // otherwise.
    if (const auto url = Links::tarvik(id)) {
        QGuiApplication::clipboard()->setText(url->toString());
        m_model.toast(CVEMenu::copiedToast(url->toString()));
    }
}

void ScreenModel::openOnTarvik(const QString& id)
{
    if (const auto url = Links::tarvik(id))
        m_opener.open(*url);
}

void ScreenModel::openURL(const QUrl& url)
{
    // QML passes the addresses from detail() back to this method, and a report without one carries
    // an empty URL.
    if (url.isValid() && !url.isEmpty())
        m_opener.open(url);
}

void ScreenModel::openTarvikHome()
{
    m_opener.open(Links::tarvikHome());
}

void ScreenModel::openRecord(int index)
{
    if (!m_model.pulse())
        return;
    // Builds the records with the same call as today(), so an index from QML means the row the
    // user saw. If the pulse has been replaced in between by one with fewer records, the range
    // test drops an index that no longer fits.
    const auto records = TodayList::noCVEYetRecords(*m_model.pulse());
    if (index >= 0 && index < records.size())
        m_opener.open(Links::tarvik(records.at(index)));
}

void ScreenModel::refresh()
{
    m_model.requestRefresh(true);
}

void ScreenModel::showMap()
{
    // At regular width the map shows when nothing is selected, so deselecting is enough. This
    // reaches the same end as honourMapRequest() without raising the flag first.
    if (m_compact)
        m_model.setMapPresented(true);
    else
        m_model.setSelectedID(std::nullopt);
}

void ScreenModel::showSettings()
{
    m_model.setSettingsPresented(true);
}

void ScreenModel::settingsShown()
{
    // Nothing is done with the result, hence the empty callback: a changed status arrives through
    // notificationStatusChanged and refreshes the button from there.
    QCoro::connect(m_model.checkNotificationPermission(), this, [] {});
}

namespace {
// A free function and not a member, so the coroutine holds no pointer to a ScreenModel that may be
// gone when it resumes. Its parameters are taken by value because they must live in the
// coroutine's own frame across the waits.
QCoro::Task<> reconsiderPermission(NotificationCenter* notifications, QPointer<AppModel> model)
{
    co_await notifications->openSettings();
    // The model may have been destroyed during the wait. QPointer is then null, so this test has
    // to come after the co_await.
    if (model)
        co_await model->checkNotificationPermission();
}
} // namespace

void ScreenModel::pressPermissionButton()
{
    // After a refusal the model's flow would not ask again: the centre's settings are where an
    // answer is changed.
    if (permissionButtonOf(m_model) == Settings::PermissionButton::openSystemSettings && m_notifications) {
        // The status is checked again once the settings call has finished, so a changed answer
        // shows in the button. Without a notification centre the press falls through to the
        // ordinary request below.
        QCoro::connect(reconsiderPermission(m_notifications, &m_model), this, [] {});
        return;
    }
    QCoro::connect(m_model.requestNotificationPermission(), this, [] {});
}

// Closes the settings first and opens the page after a delay. Each request has its own number and
// timer, so two quick clicks open two pages and neither cancels the other.
void ScreenModel::openWebRow(const QUrl& url)
{
    m_model.setSettingsPresented(false);
    const quint64 order = m_nextOpen++;
    // The entry exists before the timer starts, so the callback has something to find. The
    // callback keeps the number and not this reference, and looks the entry up again when it
    // fires.
    PendingOpen& pending = m_pendingOpens[order];
    pending.url = url;
    // The division is done in floating point; with whole numbers a delay under a second would
    // become 0. A delay of 250 milliseconds, for instance, gives 0.25 seconds.
    pending.timer =
        m_clock.startOnce(toDuration(Seconds(Settings::webRowDelayMilliseconds / 1000.0)), [this, order] {
            // The entry leaves the map before the page is opened, so the destructor cannot find it
            // and open the page twice. The extracted node keeps the URL alive until the call is
            // over. An empty node means the page has already been taken.
            auto node = m_pendingOpens.extract(order);
            if (!node.empty())
                m_opener.open(node.mapped().url);
        });
}

void ScreenModel::menuSettings()
{
    // Goes through the model's deep-link route, whereas showSettings() sets the flag directly.
    m_model.open(DeepLink::settings());
}

void ScreenModel::menuRefresh()
{
    m_model.requestRefresh(true);
}

void ScreenModel::menuPulseMap()
{
    m_model.open(DeepLink::map());
}

void ScreenModel::menuFilter(int filter)
{
    setFilter(filter);
    // Choosing a filter from the menu also drops the selection, which setFilter() alone does not
    // do. It happens even if the number was out of range and the filter stayed as it was.
    m_model.setSelectedID(std::nullopt);
}

void ScreenModel::menuMove(int step)
{
    // Steps through the CVEs as currently listed, so filter and search decide what comes next. The
    // order is that of the visible list.
    QStringList ids;
    for (const TrendingCVE& cve : m_model.visible())
        ids.append(cve.cveID);
    // Without a result the selection stays where it is. With nothing selected, move() receives an
    // empty string as its starting point.
    if (const auto next = MenuCommands::move(ids, selectedID(), step))
        m_model.setSelectedID(*next);
}

void ScreenModel::menuToggleSaved()
{
    toggleSaved(selectedID());
}

void ScreenModel::menuOpenOnTarvik()
{
    openOnTarvik(selectedID());
}

void ScreenModel::menuCopyID()
{
    // With no selection this passes an empty ID, which copyID() turns into no action.
    copyID(selectedID());
}
