#include "model/appmodel.h"

#include <coroutine>
#include <QPointer>
#include <vector>

// One foreground pass as others see it: callers that arrive while it runs wait for it to end.
struct AppModel::RefreshPass
{
    struct Awaiter
    {
        RefreshPass* pass;
        bool await_ready() const noexcept { return pass->finished; }
        void await_suspend(std::coroutine_handle<> handle) { pass->waiters.push_back(handle); }
        void await_resume() const noexcept {}
    };

    bool finished = false;
    std::vector<std::coroutine_handle<>> waiters;

    Awaiter wait() { return Awaiter{this}; }

    void finish()
    {
        finished = true;
        std::vector<std::coroutine_handle<>> resumed = std::move(waiters);
        waiters.clear();
        for (std::coroutine_handle<> handle : resumed)
            handle.resume();
    }
};

void AppModel::requestRefresh(bool force)
{
    start(refresh(force));
}

QCoro::Task<> AppModel::refresh(bool force)
{
    if (m_isDemo)
        co_return;
    QPointer<AppModel> self(this);

    if (std::shared_ptr<RefreshPass> running = m_refreshPass) {
        co_await running->wait();
        if (!self || !force)
            co_return;
        // Another forced caller woke first and started the one further pass: join it.
        if (std::shared_ptr<RefreshPass> other = m_refreshPass; other && other != running) {
            co_await other->wait();
            co_return;
        }
    }

    const auto pass = std::make_shared<RefreshPass>();
    m_refreshPass = pass;
    co_await performRefresh(force);
    if (self && m_refreshPass == pass)
        m_refreshPass.reset();
    // Waiters hold the pass themselves, so waking them is safe even when the model is gone;
    // each checks for that before touching it.
    pass->finish();
}

QCoro::Task<> AppModel::performRefresh(bool force)
{
    QPointer<AppModel> self(this);
    setLoading(true);

    const bool fetchBoard = boardIsDue(force);

    // Both requests are under way before either is awaited (tasks start eagerly).
    QCoro::Task<VexloClient::Result<Pulse>> pulseTask = m_client.pulse();
    std::optional<QCoro::Task<VexloClient::Result<HotBoard>>> boardTask;
    if (fetchBoard)
        boardTask.emplace(m_client.board());

    VexloClient::Result<Pulse> pulseResult = co_await pulseTask;
    std::optional<VexloClient::Result<HotBoard>> boardResult;
    if (boardTask)
        boardResult = co_await *boardTask;
    if (!self)
        co_return;

    const std::optional<Pulse> held = m_pulse;
    // An unchanged answer is neither decoded (the client keeps the last one) nor written again,
    // and leaves the list as it is.
    bool same = false;
    if (const VexloClient::Fetched<Pulse>* fetched = pulseResult.fetched()) {
        same = fetched->unchanged && m_pulse == fetched->document;
        setPulse(fetched->document);
        if (!fetched->unchanged)
            m_store.writePulse(fetched->bytes);
        setProblem(std::nullopt);
        setLastSuccess(m_clock.now());
    } else {
        setProblem(pulseResult.errorDescription());
    }

    if (boardResult)
        same = takeBoard(*boardResult) && same;

    if (!same)
        rebuild();
    if (pulseResult.fetched())
        recordHistory();
    m_widgets.reloadAllTimelines();
    setLoading(false);
    // Every list fetched is news to the alerts, whichever process fetched it.
    if (const VexloClient::Fetched<Pulse>* fetched = pulseResult.fetched())
        co_await evaluateAlerts(fetched->document, held);
}

bool AppModel::boardIsDue(bool force) const
{
    if (force || !m_board || !m_boardFetchedAt)
        return true;
    // A time ahead of the clock is no measure of age.
    const Time now = m_clock.now();
    return *m_boardFetchedAt > now || now - *m_boardFetchedAt > toDuration(boardMaximumAge);
}

bool AppModel::takeBoard(const VexloClient::Result<HotBoard>& result)
{
    const VexloClient::Fetched<HotBoard>* fetched = result.fetched();
    if (!fetched)
        return true;
    const bool same = fetched->unchanged && m_board == fetched->document;
    setBoard(fetched->document);
    m_boardFetchedAt = m_clock.now();
    if (!fetched->unchanged)
        m_store.writeBoard(fetched->bytes);
    return same;
}

void AppModel::rebuild()
{
    const Pulse* pulse = m_pulse ? &*m_pulse : nullptr;
    const HotBoard* board = m_board ? &*m_board : nullptr;
    setCves(TrendingCVE::merge(pulse, TrendingCVE::matchingBoard(board, pulse)));
    scheduleSpotlight();
}

void AppModel::recordHistory()
{
    if (!m_history || m_isDemo || !m_pulse)
        return;
    m_history->record(*m_pulse, m_cves);
}
