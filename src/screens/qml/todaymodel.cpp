/*
 * Turns the app model's list state into the one TodayContent value that QML reads, and passes the
 * filter and search text back to the model. A signal from the model or the theme runs update(),
 * which reads a whole new content and emits changed() only when it differs from the held one.
 * Filter and search text are not kept here: the getters ask the model and its own signals are
 * forwarded.
 */
#include "todaymodel.h"

#include "model/appmodel.h"
#include "qmlbrand.h"
#include "screens/labels.h"
#include "screens/links.h"
#include "screens/todaylist.h"
#include "screens/watchlisttext.h"
#include "urlopener.h"
#include "viewcontext.h"
#include "viewitems.h"

#include <QLocale>

TodayModel::TodayModel(ViewContext& context, QObject* parent)
    : QObject(parent), m_context(context),
      m_list(std::make_unique<CVEListModel>(context.model, context.theme))
{
    AppModel& model = context.model;
    // Signal to signal, and connected ahead of update(), so QML hears filterChanged before the
    // changed() that the same filter change may cause.
    connect(&model, &AppModel::filterChanged, this, &TodayModel::filterChanged);
    connect(&model, &AppModel::searchTextChanged, this, &TodayModel::searchTextChanged);
    // These signals report changes to what read() takes from the model, so a new input to read()
    // needs its signal here or the content goes stale. If several arrive for one change, each
    // reads again and an equal result stops in replaceContent().
    for (auto signal : {&AppModel::visibleChanged, &AppModel::savedOffListChanged, &AppModel::cvesChanged,
                        &AppModel::isLoadingChanged, &AppModel::problemChanged, &AppModel::pulseChanged,
                        &AppModel::searchTextChanged, &AppModel::filterChanged, &AppModel::watchWordsChanged,
                        &AppModel::savedTitlesChanged})
        connect(&model, signal, this, &TodayModel::update);
    // The records' tier colours.
    connect(&context.theme, &QmlBrand::changed, this, &TodayModel::update);
    // Set directly rather than through update(): nobody can be connected to changed() yet, and
    // content() must have a value for the first read.
    m_content = read();
}

TodayModel::~TodayModel() = default;

// Hands QML the instance built with the window; null if ViewObjects::set() was not called for this
// engine first.
TodayModel* TodayModel::create(QQmlEngine* engine, QJSEngine*)
{
    return ViewObjects::instance<TodayModel>(engine);
}

ListFilter TodayModel::filter() const
{
    return m_context.model.filter();
}

// QML may assign any number: one that names no filter changes nothing.
void TodayModel::setFilter(ListFilter filter)
{
    if (int(filter) >= 0 && int(filter) < int(allListFilters.size()))
        m_context.model.setFilter(allListFilters[std::size_t(filter)]);
}

QString TodayModel::searchText() const
{
    return m_context.model.searchText();
}

void TodayModel::setSearchText(const QString& text)
{
    m_context.model.setSearchText(text);
}

// Empty while there is no pulse. read() and openRecord() both use this list, so a row's index
// means the same record in both while the model is unchanged.
QList<TVIRecord> TodayModel::shownRecords() const
{
    const AppModel& m = m_context.model;
    return m.pulse() ? TodayList::noCVEYetRecords(*m.pulse(), m.filter(), m.watchMatcher())
                     : QList<TVIRecord>();
}

void TodayModel::update()
{
    if (replaceContent(m_content, read()))
        Q_EMIT changed();
}

TodayContent TodayModel::read() const
{
    const AppModel& m = m_context.model;
    // Taken once and used for the empty state, the section's visibility and its rows, so the three
    // agree.
    const QList<TVIRecord> shown = shownRecords();
    TodayContent c;
    const auto button = [](const TodayList::ToolbarButton& b) {
        return ToolbarButtonItem{b.title, b.symbol};
    };
    c.refreshButton = button(TodayList::refreshButton());
    c.mapButton = button(TodayList::mapButton());
    c.settingsButton = button(TodayList::settingsButton());
    c.searchPrompt = TodayList::searchPrompt();
    c.listAccessible = TodayList::listAccessibilityLabel();
    // The titles follow allListFilters, which setFilter() indexes, so a title's position is the
    // number that selects its filter.
    for (ListFilter f : allListFilters)
        c.filters.titles.append(ListFilterText::title(f));
    c.filters.accessibleName = TodayList::filterPickerTitle();
    c.sectionTitle = TodayList::sectionTitle(m.filter());
    c.countText = TodayList::visibleCountText(m.visible().size(), QLocale()).value_or(QString());
    c.visibleCount = int(m.visible().size());

    c.showsEmptyState =
        TodayList::showsEmptyState(m.visible().size(), m.filter(), m.savedOffList().size(), shown.size());
    // Worked out even while the empty state is hidden; showsEmptyState alone tells QML whether to
    // use it.
    const TodayList::EmptyState state = TodayList::emptyState(
        m.cves().isEmpty(), m.isLoading(), m.searchText(), m.filter(), m.pulse().has_value());
    const auto empty = TodayList::emptyContent(state, m.searchText(), m.problem(), m.watchWords().size());
    c.empty = EmptyStateContent{state == TodayList::EmptyState::loading, empty.title, empty.symbol,
                                empty.description};

    c.showsSavedOffList = TodayList::showsSavedOffList(m.filter(), m.savedOffList().size());
    c.savedOffListTitle = TodayList::savedOffListTitle();
    if (c.showsSavedOffList) {
        for (const QString& id : m.savedOffList()) {
            // A CVE without a known title keeps its row, with an empty title.
            const QString title = m.knownTitle(id).value_or(QString());
            c.savedOffList.append(
                SavedOffListItem{id, title, SavedOffListRow::accessibilityLabel(id, title)});
        }
    }
    c.quietToday = TodayList::savedOffListTrailing();
    c.unsaveTitle = CVEMenu::unsaveSwipe().title;

    c.showsNoCVEYet = TodayList::showsNoCVEYet(m.filter(), m.searchText(), shown.size());
    c.noCVEYetTitle = TodayList::noCVEYetTitle();
    c.noCVEYetTrailing = TodayList::noCVEYetTrailing();
    if (c.showsNoCVEYet) {
        // One instant for all rows, so a row's age text and its accessible name cannot disagree.
        // The ages then stand until the next update().
        const Time now = m_context.clock.now();
        for (const TVIRecord& r : shown) {
            // Filled by position, so the order must follow TVIRecordItem's fields. Seven of the
            // eight are strings: two swapped ones would still compile.
            c.records.append(TVIRecordItem{
                r.tviID, r.tier, m_context.theme.resolve(TVIRow::tierColour(r.tier)),
                TVIRow::ageText(r, now).value_or(QString()), r.title, r.repoName.value_or(QString()),
                TVIRow::accessibilityHint(), TVIRow::accessibilityLabel(r, now)});
        }
    }
    c.footerText = TodayList::footerText();
    c.footerLink = TodayList::footerLink();
    return c;
}

// Works the records out again instead of using m_content.records, because the link is made from a
// TVIRecord and the content holds only display values. With three records, 0 to 2 open one; -1 and
// 3 do nothing.
void TodayModel::openRecord(int index)
{
    if (!m_context.model.pulse())
        return;
    const auto records = shownRecords();
    if (index >= 0 && index < records.size())
        m_context.openLink(Links::tarvik(records.at(index)));
}

void TodayModel::openTarvikHome()
{
    m_context.openLink(Links::tarvikHome());
}
