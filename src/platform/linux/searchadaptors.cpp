/*
 * Answers desktop searches arriving over D-Bus from GNOME Shell and KRunner out of one on-disk
 * index. Incoming text is cut to bounded terms, looked up, and shaped into what each caller
 * expects, while a chosen result is passed on through the search actions. A first GNOME search or
 * a KRunner match that finds the index out of date is put off until it has been filled; the other
 * calls use the index as it stands.
 */
#include "platform/linux/searchadaptors.h"

#include "feed/plaintext.h"
#include "platform/linux/disksearchindex.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype maximumTerms = 16;
constexpr qsizetype maximumTermLength = 128;
constexpr qsizetype maximumIdentifierLength = 64;
const QString iconName = u"io.vexlo.Vexlo"_s;

QStringList identifiers(const QList<SearchableItem>& items)
{
    QStringList ids;
    ids.reserve(items.size());
    for (const SearchableItem& item : items)
        ids.append(item.identifier);
    return ids;
}

} // namespace

// Returns true when the reply will be sent later, and the caller's own return value is then not
// sent. False means answer now: an action is unset, the index is current, or the call did not come
// over D-Bus and so has no message to reply to.
bool WaitingSearches::putOff(QDBusContext& context, std::function<QVariant()> answer)
{
    if (!m_actions.indexIsCurrent || !m_actions.fillIndex || m_actions.indexIsCurrent() ||
        !context.calledFromDBus())
        return false;
    context.setDelayedReply(true);
    m_waiting.append({context.connection(), context.message(), std::move(answer)});
    // Only the first waiting search starts a fill; three searches arriving during one fill get
    // three replies from it. The search is queued and the flag set before the call, so a fill that
    // calls back at once still answers it and leaves the flag cleared.
    if (!m_filling) {
        m_filling = true;
        m_actions.fillIndex([this] { answerAll(); });
    }
    return true;
}

void WaitingSearches::answerAll()
{
    m_filling = false;
    // The list is emptied before any reply goes out, so a search put off meanwhile joins a new
    // list. Each answer is computed here, against the index as it is after the fill.
    const QList<Waiting> waiting = std::exchange(m_waiting, {});
    for (const Waiting& search : waiting)
        search.connection.send(search.call.createReply(search.answer()));
}

QStringList SearchText::boundedTerms(const QStringList& terms)
{
    QStringList bounded;
    for (const QString& term : terms) {
        // One incoming string may split into several terms, and the limit counts the parts: ten
        // strings of two parts each stop after the eighth string.
        for (const QString& part : DiskSearchIndex::terms(term)) {
            if (bounded.size() == maximumTerms)
                return bounded;
            bounded.append(part.left(maximumTermLength));
        }
    }
    return bounded;
}

QString SearchText::firstLine(const QString& description)
{
    return description.section(u'\n', 0, 0);
}

GnomeSearchProviderAdaptor::GnomeSearchProviderAdaptor(SearchObject* parent, const DiskSearchIndex& index,
                                                       SearchActions actions)
    : QDBusAbstractAdaptor(parent), m_index(index), m_actions(std::move(actions)), m_object(*parent)
{
    DBusTypes::registerAll();
}

QStringList GnomeSearchProviderAdaptor::GetInitialResultSet(const QStringList& terms)
{
    // Holds its own copy of the bounded terms, as it may run after this call has returned.
    const auto answer = [this, bounded = SearchText::boundedTerms(terms)] {
        return identifiers(m_index.search(bounded));
    };
    if (m_waiting.putOff(m_object, [answer] { return QVariant(answer()); }))
        return {};
    return answer();
}

QStringList GnomeSearchProviderAdaptor::GetSubsearchResultSet(const QStringList& previousResults,
                                                              const QStringList& terms)
{
    // Never put off: it narrows the earlier results within the index as it is now.
    return identifiers(m_index.search(previousResults, SearchText::boundedTerms(terms)));
}

VariantMapList GnomeSearchProviderAdaptor::GetResultMetas(const QStringList& ids)
{
    // The shell pairs metas with the ids it asked for by position and drops the whole batch when
    // the counts differ, so an id no longer in the index (it changed between calls) still gets
    // one: its identifier alone.
    VariantMapList metas;
    metas.reserve(ids.size());
    for (const QString& id : ids) {
        // An overlong identifier skips the lookup and is treated as not found.
        const std::optional<SearchableItem> item =
            id.size() > maximumIdentifierLength ? std::nullopt : m_index.item(id);
        if (!item) {
            metas.append(QVariantMap{
                {u"id"_s, id},
                {u"name"_s, id.left(maximumIdentifierLength)},
                {u"gicon"_s, iconName},
            });
            continue;
        }
        metas.append(QVariantMap{
            {u"id"_s, item->identifier},
            {u"name"_s, PlainText::stripped(item->title)},
            {u"description"_s,
             PlainText::stripped(QString(item->contentDescription).replace(u'\n', u" — "_s))},
            {u"gicon"_s, iconName},
        });
    }
    return metas;
}

void GnomeSearchProviderAdaptor::ActivateResult(const QString& id, const QStringList&, uint)
{
    // The identifier comes from the bus, so one that is overlong or not in the index does nothing.
    if (id.size() <= maximumIdentifierLength && m_index.item(id))
        m_actions.activate(id);
}

void GnomeSearchProviderAdaptor::LaunchSearch(const QStringList& terms, uint)
{
    m_actions.launchSearch(SearchText::boundedTerms(terms).join(u' '));
}

KRunnerAdaptor::KRunnerAdaptor(SearchObject* parent, const DiskSearchIndex& index, SearchActions actions)
    : QDBusAbstractAdaptor(parent), m_index(index), m_actions(std::move(actions)), m_object(*parent)
{
    DBusTypes::registerAll();
}

RunnerActionList KRunnerAdaptor::Actions()
{
    return {};
}

RunnerMatchList KRunnerAdaptor::Match(const QString& query)
{
    if (m_waiting.putOff(m_object, [this, query] { return QVariant::fromValue(matches(query)); }))
        return {};
    return matches(query);
}

RunnerMatchList KRunnerAdaptor::matches(const QString& query) const
{
    // KRunner's match types: 100 an exact match, 20 a possible one. Both are runnable; 30 would
    // be informational, which KRunner shows but never runs.
    constexpr int exactMatch = 100;
    constexpr int possibleMatch = 20;
    const QStringList terms = SearchText::boundedTerms({query});
    const QList<SearchableItem> found = m_index.search(terms);
    RunnerMatchList matches;
    for (qsizetype i = 0; i < found.size(); ++i) {
        const SearchableItem& item = found[i];
        // Exact only when the whole query is a single term equal to the identifier, ignoring case.
        const bool exact =
            terms.size() == 1 && item.identifier.compare(terms.first(), Qt::CaseInsensitive) == 0;
        // Relevance falls with the index's own order: 0.9 for the first match, 0.8 for the
        // eleventh, and 0.1 from about the eighty-first on. An exact match gets 1.0 and so ranks
        // above them wherever it was found.
        matches.append(RunnerMatch{
            item.identifier,
            PlainText::stripped(item.title),
            iconName,
            exact ? exactMatch : possibleMatch,
            exact ? 1.0 : std::max(0.1, 0.9 - 0.01 * double(i)),
            QVariantMap{{u"subtext"_s, PlainText::stripped(SearchText::firstLine(item.contentDescription))}},
        });
    }
    return matches;
}

void KRunnerAdaptor::Run(const QString& matchId, const QString&)
{
    if (matchId.size() <= maximumIdentifierLength && m_index.item(matchId))
        m_actions.activate(matchId);
}
