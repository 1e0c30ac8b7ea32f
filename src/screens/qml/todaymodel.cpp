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
    connect(&model, &AppModel::filterChanged, this, &TodayModel::filterChanged);
    connect(&model, &AppModel::searchTextChanged, this, &TodayModel::searchTextChanged);
    for (auto signal : {&AppModel::visibleChanged, &AppModel::savedOffListChanged, &AppModel::cvesChanged,
                        &AppModel::isLoadingChanged, &AppModel::problemChanged, &AppModel::pulseChanged,
                        &AppModel::searchTextChanged, &AppModel::filterChanged, &AppModel::watchWordsChanged,
                        &AppModel::savedTitlesChanged})
        connect(&model, signal, this, &TodayModel::changed);
    // The records' tier colours.
    connect(&context.theme, &QmlBrand::changed, this, &TodayModel::changed);
}

TodayModel::~TodayModel() = default;

TodayModel* TodayModel::create(QQmlEngine* engine, QJSEngine*)
{
    return ViewObjects::instance<TodayModel>(engine);
}

QString TodayModel::title()
{
    return TodayList::title();
}

QString TodayModel::searchPrompt()
{
    return TodayList::searchPrompt();
}

QString TodayModel::filterTitle()
{
    return TodayList::filterPickerTitle();
}

QStringList TodayModel::filters()
{
    QStringList titles;
    for (ListFilter f : allListFilters)
        titles.append(ListFilterText::title(f));
    return titles;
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

QString TodayModel::sectionTitle() const
{
    return TodayList::sectionTitle(m_context.model.filter());
}

QString TodayModel::countText() const
{
    return TodayList::visibleCountText(m_context.model.visible().size(), QLocale()).value_or(QString());
}

int TodayModel::visibleCount() const
{
    return int(m_context.model.visible().size());
}

bool TodayModel::showsEmptyState() const
{
    const AppModel& m = m_context.model;
    return TodayList::showsEmptyState(m.visible().size(), m.filter(), m.savedOffList().size(),
                                      shownRecords().size());
}

namespace {
TodayList::EmptyState emptyStateOf(const AppModel& m)
{
    return TodayList::emptyState(m.cves().isEmpty(), m.isLoading(), m.searchText(), m.filter(),
                                 m.pulse().has_value());
}
} // namespace

TodayModel::EmptyKind TodayModel::emptyKind() const
{
    switch (emptyStateOf(m_context.model)) {
    case TodayList::EmptyState::loading:
        return EmptyKind::Loading;
    case TodayList::EmptyState::noSearchResults:
        return EmptyKind::NoSearchResults;
    default:
        return EmptyKind::Message;
    }
}

QString TodayModel::emptyTitle() const
{
    const AppModel& m = m_context.model;
    return TodayList::emptyContent(emptyStateOf(m), m.searchText(), m.problem(), m.watchWords().size()).title;
}

QString TodayModel::emptySymbol() const
{
    const AppModel& m = m_context.model;
    return TodayList::emptyContent(emptyStateOf(m), m.searchText(), m.problem(), m.watchWords().size())
        .symbol;
}

QString TodayModel::emptyDescription() const
{
    const AppModel& m = m_context.model;
    return TodayList::emptyContent(emptyStateOf(m), m.searchText(), m.problem(), m.watchWords().size())
        .description;
}

bool TodayModel::showsSavedOffList() const
{
    return TodayList::showsSavedOffList(m_context.model.filter(), m_context.model.savedOffList().size());
}

QStringList TodayModel::savedOffList() const
{
    return showsSavedOffList() ? m_context.model.savedOffList() : QStringList();
}

QStringList TodayModel::savedOffListTitles() const
{
    QStringList titles;
    for (const QString& id : savedOffList())
        titles.append(m_context.model.knownTitle(id).value_or(QString()));
    return titles;
}

QString TodayModel::savedOffListTitle()
{
    return TodayList::savedOffListTitle();
}

QString TodayModel::quietToday()
{
    return TodayList::savedOffListTrailing();
}

QString TodayModel::unsaveTitle()
{
    return CVEMenu::unsaveSwipe().title;
}

QList<TVIRecord> TodayModel::shownRecords() const
{
    const AppModel& m = m_context.model;
    return m.pulse() ? TodayList::noCVEYetRecords(*m.pulse(), m.filter(), m.watchMatcher())
                     : QList<TVIRecord>();
}

bool TodayModel::showsNoCVEYet() const
{
    const AppModel& m = m_context.model;
    return TodayList::showsNoCVEYet(m.filter(), m.searchText(), shownRecords().size());
}

QString TodayModel::noCVEYetTitle()
{
    return TodayList::noCVEYetTitle();
}

QString TodayModel::noCVEYetTrailing()
{
    return TodayList::noCVEYetTrailing();
}

QList<TVIRecordItem> TodayModel::records() const
{
    QList<TVIRecordItem> records;
    if (!showsNoCVEYet())
        return records;
    const Time now = m_context.clock.now();
    for (const TVIRecord& r : shownRecords()) {
        records.append(TVIRecordItem{r.tviID, r.tier, m_context.theme.resolve(TVIRow::tierColour(r.tier)),
                                     TVIRow::ageText(r, now).value_or(QString()), r.title,
                                     r.repoName.value_or(QString()), TVIRow::accessibilityHint(),
                                     TVIRow::accessibilityLabel(r, now)});
    }
    return records;
}

QString TodayModel::footerText()
{
    return TodayList::footerText();
}

QString TodayModel::footerLink()
{
    return TodayList::footerLink();
}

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

int TodayModel::filterRows(const QVariantList& titleWidths, qreal width, qreal padding)
{
    QList<double> widths;
    widths.reserve(titleWidths.size());
    for (const QVariant& title : titleWidths)
        widths.append(title.toDouble());
    return WatchListText::filterRows(widths, width, padding);
}
