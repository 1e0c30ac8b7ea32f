/*
 * Answers QML about the today list value by value: each getter works its answer out from the app
 * model and the TodayList rules when asked, and besides the list model no content is held. A
 * change in one of the connected inputs raises the single changed() signal, after which the
 * getters give new answers. Filter and search text have signals of their own and are written
 * straight to the model.
 */
#include "todayview.h"

#include "model/appmodel.h"
#include "screens/labels.h"
#include "screens/links.h"
#include "screens/todaylist.h"
#include "screens/watchlisttext.h"
#include "theme.h"
#include "urlopener.h"
#include "viewcontext.h"
#include "viewitems.h"

#include <QLocale>

// filter() converts between the two enums by number alone, so their values must match. Reordering
// one of them fails the build here instead of showing the wrong filter as selected.
static_assert(int(TodayListView::Filter::All) == int(ListFilter::all) &&
              int(TodayListView::Filter::Rising) == int(ListFilter::rising) &&
              int(TodayListView::Filter::Exploited) == int(ListFilter::exploited) &&
              int(TodayListView::Filter::Saved) == int(ListFilter::saved) &&
              int(TodayListView::Filter::Watched) == int(ListFilter::watched));

TodayListView::TodayListView(ViewContext& context, QObject* parent)
    : QObject(parent), m_context(context),
      m_list(std::make_unique<CVEListModel>(context.model, context.theme))
{
    AppModel& model = context.model;
    connect(&model, &AppModel::filterChanged, this, &TodayListView::filterChanged);
    connect(&model, &AppModel::searchTextChanged, this, &TodayListView::searchTextChanged);
    // Forwarded without a comparison, as there is no held content to compare with. The search text
    // and the filter appear here as well as above because derived values such as the section title
    // and the empty state depend on them too.
    for (auto signal : {&AppModel::visibleChanged, &AppModel::savedOffListChanged, &AppModel::cvesChanged,
                        &AppModel::isLoadingChanged, &AppModel::problemChanged, &AppModel::pulseChanged,
                        &AppModel::searchTextChanged, &AppModel::filterChanged, &AppModel::watchWordsChanged,
                        &AppModel::savedTitlesChanged})
        connect(&model, signal, this, &TodayListView::changed);
    // The records' tier colours.
    connect(&context.theme, &Theme::changed, this, &TodayListView::changed);
}

TodayListView::~TodayListView() = default;

// Returns the window's own instance and constructs nothing. The engine must not be null, since the
// instance is looked up among its properties.
TodayListView* TodayListView::create(QQmlEngine* engine, QJSEngine*)
{
    return ViewObjects::instance<TodayListView>(engine);
}

QString TodayListView::title()
{
    return TodayList::title();
}

QString TodayListView::searchPrompt()
{
    return TodayList::searchPrompt();
}

QString TodayListView::filterTitle()
{
    return TodayList::filterPickerTitle();
}

// One title per entry of allListFilters, in that order, so a title's position is also the number
// setFilter() takes for it.
QStringList TodayListView::filters()
{
    QStringList titles;
    for (ListFilter f : allListFilters)
        titles.append(ListFilterText::title(f));
    return titles;
}

TodayListView::Filter TodayListView::filter() const
{
    return Filter(int(m_context.model.filter()));
}

void TodayListView::setFilter(Filter filter)
{
    // A Filter that comes from QML may hold a number that names no filter, so the range is checked
    // before it is used as an index. If the list has five entries, 4 picks the last, while 5 and
    // -1 leave the model's filter as it was.
    if (int(filter) >= 0 && int(filter) < int(allListFilters.size()))
        m_context.model.setFilter(allListFilters[std::size_t(filter)]);
}

QString TodayListView::searchText() const
{
    return m_context.model.searchText();
}

void TodayListView::setSearchText(const QString& text)
{
    // Nothing is stored here; the new text comes back to QML through the model's
    // searchTextChanged.
    m_context.model.setSearchText(text);
}

QString TodayListView::sectionTitle() const
{
    return TodayList::sectionTitle(m_context.model.filter());
}

QString TodayListView::countText() const
{
    // The rule may give no text, which becomes an empty string for QML. QLocale() is the
    // application's default locale at the time of the call.
    return TodayList::visibleCountText(m_context.model.visible().size(), QLocale()).value_or(QString());
}

int TodayListView::visibleCount() const
{
    return int(m_context.model.visible().size());
}

bool TodayListView::showsEmptyState() const
{
    const AppModel& m = m_context.model;
    return TodayList::showsEmptyState(m.visible().size(), m.filter(), m.savedOffList().size());
}

namespace {
// The one place that gathers the inputs of the empty state, so the kind, title, symbol and
// description below are chosen for the same state. Of the pulse only its presence counts.
TodayList::EmptyState emptyStateOf(const AppModel& m)
{
    return TodayList::emptyState(m.cves().isEmpty(), m.isLoading(), m.searchText(), m.filter(),
                                 m.pulse().has_value());
}
} // namespace

TodayListView::EmptyKind TodayListView::emptyKind() const
{
    switch (emptyStateOf(m_context.model)) {
    case TodayList::EmptyState::loading:
        return EmptyKind::Loading;
    case TodayList::EmptyState::noSearchResults:
        return EmptyKind::NoSearchResults;
    // Every other state is shown as a plain message, including one added to the enum later; its
    // words come from emptyContent().
    default:
        return EmptyKind::Message;
    }
}

// Title, symbol and description each build the whole content and take one field of it, so they fit
// together as long as the model does not change between the calls.
QString TodayListView::emptyTitle() const
{
    const AppModel& m = m_context.model;
    return TodayList::emptyContent(emptyStateOf(m), m.searchText(), m.problem(), m.watchWords().size()).title;
}

QString TodayListView::emptySymbol() const
{
    const AppModel& m = m_context.model;
    return TodayList::emptyContent(emptyStateOf(m), m.searchText(), m.problem(), m.watchWords().size())
        .symbol;
}

QString TodayListView::emptyDescription() const
{
    const AppModel& m = m_context.model;
    return TodayList::emptyContent(emptyStateOf(m), m.searchText(), m.problem(), m.watchWords().size())
        .description;
}

bool TodayListView::showsSavedOffList() const
{
    return TodayList::showsSavedOffList(m_context.model.filter(), m_context.model.savedOffList().size());
}

// Empty while the section is hidden, even if the model has such CVEs; savedOffListTitles() goes
// through here and is then empty too.
QStringList TodayListView::savedOffList() const
{
    return showsSavedOffList() ? m_context.model.savedOffList() : QStringList();
}

// Runs parallel to savedOffList(): same length, same order. An unknown title must still add an
// empty string, or later titles would move to the wrong CVE: with three ids and no title for the
// second, the result is the first title, an empty string, the third title.
QStringList TodayListView::savedOffListTitles() const
{
    QStringList titles;
    for (const QString& id : savedOffList())
        titles.append(m_context.model.knownTitle(id).value_or(QString()));
    return titles;
}

QString TodayListView::savedOffListTitle()
{
    return TodayList::savedOffListTitle();
}

QString TodayListView::quietToday()
{
    return TodayList::savedOffListTrailing();
}

QString TodayListView::unsaveTitle()
{
    return CVEMenu::unsaveSwipe().title;
}

bool TodayListView::showsNoCVEYet() const
{
    const AppModel& m = m_context.model;
    // No pulse counts as zero records.
    const qsizetype recordCount = m.pulse() ? m.pulse()->tvi.size() : 0;
    return TodayList::showsNoCVEYet(m.filter(), m.searchText(), recordCount);
}

QString TodayListView::noCVEYetTitle()
{
    return TodayList::noCVEYetTitle();
}

QString TodayListView::noCVEYetTrailing()
{
    return TodayList::noCVEYetTrailing();
}

QVariantList TodayListView::records() const
{
    QVariantList records;
    // Also stands before the pulse is dereferenced below: without a pulse, showsNoCVEYet() passes
    // a count of 0, for which the rule has to answer false.
    if (!showsNoCVEYet())
        return records;
    // Read once, so all rows give their age against the same instant, in the text and in the
    // accessible name.
    const Time now = m_context.clock.now();
    for (const TVIRecord& r : TodayList::noCVEYetRecords(*m_context.model.pulse())) {
        // A QVariantList carries untyped values, so each item is wrapped; QML still reads its
        // fields by name. The values must stay in the order of the struct's fields.
        records.append(QVariant::fromValue(TVIRecordItem{
            r.tviID, r.tier, m_context.theme.resolve(TVIRow::tierColour(r.tier)),
            TVIRow::ageText(r, now).value_or(QString()), r.title, r.repoName.value_or(QString()),
            TVIRow::accessibilityHint(), TVIRow::accessibilityLabel(r, now)}));
    }
    return records;
}

QString TodayListView::footerText()
{
    return TodayList::footerText();
}

QString TodayListView::footerLink()
{
    return TodayList::footerLink();
}

void TodayListView::openRecord(int index)
{
    // QML can call this at a moment when there is no pulse, and the next step dereferences it.
    if (!m_context.model.pulse())
        return;
    // The same call that records() makes, so `index` points at the row QML shows as long as the
    // pulse is unchanged. With two records, 0 and 1 open one and other numbers are ignored.
    const auto records = TodayList::noCVEYetRecords(*m_context.model.pulse());
    if (index >= 0 && index < records.size())
        m_context.opener.open(Links::tarvik(records.at(index)));
}

void TodayListView::openTarvikHome()
{
    m_context.opener.open(Links::tarvikHome());
}

int TodayListView::filterRows(const QVariantList& titleWidths, qreal width, qreal padding)
{
    QList<double> widths;
    // A value that cannot be converted becomes 0 and so counts as a title without width.
    for (const QVariant& w : titleWidths)
        widths.append(w.toDouble());
    return WatchListText::filterRows(widths, width, padding);
}
