/*
 * Decides when to show the changes since the user's last look, and records that look.
 * scenePhaseChanged() drives it: on coming into view it fills the list from a changes request or,
 * when due, from the stored last look, then stores the new one. The other methods alter the list
 * or its flags and call update(), which rebuilds the content and signals a difference.
 */
#include "sincelastlookmodel.h"

#include "screens/sincelastlook.h"
#include "service/statefile.h"
#include "viewcontext.h"

#include <utility>

SinceLastLookModel::SinceLastLookModel(ViewContext& context, const StateFile& state, Source source,
                                       QObject* parent)
    : QObject(parent), m_context(context), m_state(state), m_source(std::move(source))
{
    // Out of view, the request waits for the window to come into view.
    connect(&context.model, &AppModel::changesRequested, this, [this] {
        // Returning before takeChangesRequest() leaves the request in the model, where
        // scenePhaseChanged() picks it up.
        if (!inView())
            return;
        if (const std::optional<DeepLink> link = m_context.model.takeChangesRequest())
            showRequested(*link, m_context.clock.now());
    });
    m_content = read();
}

// Before the first phase arrives this is false, so the first visible phase counts as coming into
// view.
bool SinceLastLookModel::inView() const
{
    return m_phase && *m_phase != AppModel::ScenePhase::background;
}

void SinceLastLookModel::showRequested(const DeepLink& link, Time now)
{
    const Time since = link.since.value_or(now - std::chrono::hours(24));
    // A start later than now, or no source, gives an empty list, which hides the section.
    fill(m_source && since <= now ? m_source(since, now) : QList<Change>{}, true);
}

// A new list cancels an earlier dismissal, which applied to the old one.
void SinceLastLookModel::fill(QList<Change> changes, bool expanded)
{
    m_changes = std::move(changes);
    m_dismissed = false;
    m_expanded = expanded;
    Q_EMIT expandedChanged();
    update();
}

SinceLastLookModel* SinceLastLookModel::create(QQmlEngine* engine, QJSEngine*)
{
    return ViewObjects::instance<SinceLastLookModel>(engine);
}

void SinceLastLookModel::update()
{
    if (replaceContent(m_content, read()))
        Q_EMIT changed();
}

SinceLastLookContent SinceLastLookModel::read() const
{
    SinceLastLookContent c;
    c.shown = !m_changes.isEmpty() && !m_dismissed;
    c.title = SinceLastLook::title();
    c.countText = SinceLastLook::count(m_changes.size());
    for (const Change& change : SinceLastLook::shown(m_changes, m_expanded))
        c.lines.append({Changes::text(change), change.cveID, SinceLastLook::lineAccessibleName(change)});
    c.canExpand = m_changes.size() > SinceLastLook::shortCount;
    c.showAllTitle = SinceLastLook::showAll();
    c.showFewerTitle = SinceLastLook::showFewer();
    c.dismissTitle = SinceLastLook::dismiss();
    return c;
}

void SinceLastLookModel::setExpanded(bool expanded)
{
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    Q_EMIT expandedChanged();
    update();
}

void SinceLastLookModel::dismiss()
{
    if (m_dismissed)
        return;
    m_dismissed = true;
    update();
}

void SinceLastLookModel::open(const QString& cveID)
{
    m_context.model.select(cveID);
}

void SinceLastLookModel::scenePhaseChanged(AppModel::ScenePhase phase, Time now)
{
    using Phase = AppModel::ScenePhase;
    const bool wasInView = inView();
    const bool nowInView = phase != Phase::background;
    m_phase = phase;
    // Hidden to hidden must not move the last look, or the absence would seem shorter than it was.
    if (!wasInView && !nowInView)
        return;
    if (!wasInView) {
        // Read before the new look is stored below, which would overwrite it.
        const std::optional<Time> lastLook = m_state.read().lastLook();
        if (const std::optional<DeepLink> link = m_context.model.takeChangesRequest()) {
            showRequested(*link, now);
        } else if (SinceLastLook::isDue(lastLook, now)) {
            // Dereferencing lastLook relies on isDue() being false when none is stored.
            QList<Change> changes = m_source ? m_source(*lastLook, now) : QList<Change>{};
            // An empty result is used only to clear an older list.
            if (!changes.isEmpty() || !m_changes.isEmpty())
                fill(std::move(changes), false);
        }
    }
    // Focus comes and goes often; a look within the minute is the same look, except the last one
    // before the window leaves view. One that cannot be stored costs only the next section.
    if (nowInView && m_lastWritten && now >= *m_lastWritten && now - *m_lastWritten < std::chrono::minutes(1))
        return;
    // Written at 10:00:00, a focus change at 10:00:40 is skipped, but hiding at 10:00:50 is
    // stored. After a failed write m_lastWritten stays, so that attempt does not start a new
    // minute.
    if (m_state.setLastLook(now))
        m_lastWritten = now;
}
