#include "model/appmodel.h"

#include <coroutine>
#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QPointer>
#include <vector>

namespace {

// The problem while a wait the service asked for runs: when the next try is, in local time.
QString waitingText(Time next)
{
    const qint64 ms = std::chrono::duration_cast<std::chrono::milliseconds>(next.time_since_epoch()).count();
    const QString at = QLocale().toString(QDateTime::fromMSecsSinceEpoch(ms).time(), QLocale::ShortFormat);
    //: %1 is a time of day, such as 14:05.
    return QCoreApplication::translate("Refresh", "vexlo is catching its breath. Trying again at %1.")
        .arg(at);
}

} // namespace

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
    // A wait the service asked for holds for every automatic refresh, in any process; only a
    // refresh the user asks for (Ctrl+R) tries at once. A stored time further ahead than any
    // wait we set is from a clock that was moved back, and is not waited for.
    if (!force) {
        const Time now = m_clock.now();
        if (const std::optional<Time> next = m_state.read().nextTry();
            next && *next > now && *next - now <= longestRetryAfter) {
            setProblem(waitingText(*next));
            m_widgets.reloadAllTimelines();
            co_return;
        }
    }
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
        forgetBusyService();
    } else if (const VexloClient::Failure* failure = pulseResult.failure();
               failure && failure->kind == VexloClient::Failure::Case::unavailable) {
        noteBusyService(*failure);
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

void AppModel::noteBusyService(const VexloClient::Failure& failure)
{
    using namespace std::chrono;
    const Time now = m_clock.now();
    Time next = now;
    m_state.update([&](AppState& state) {
        // Doubling from the refresh interval on each busy answer in a row, up to a limit.
        const seconds backOff = state.backOff() ? std::min<seconds>(2 * *state.backOff(), longestBackOff)
                                                : duration_cast<seconds>(timerInterval);
        state.setBackOff(backOff);
        const seconds limit = longestRetryAfter;
        const auto wait = failure.retryAfter && *failure.retryAfter >= 0
                              ? duration_cast<nanoseconds>(
                                    duration<double>(std::min(*failure.retryAfter, double(limit.count()))))
                              : duration_cast<nanoseconds>(backOff);
        next = now + wait;
        state.setNextTry(next);
    });
    setProblem(waitingText(next));
}

void AppModel::forgetBusyService()
{
    const AppState stored = m_state.read();
    if (!stored.nextTry() && !stored.backOff())
        return; // nothing to write on the ordinary success of every minute
    m_state.update([](AppState& state) {
        state.setNextTry(std::nullopt);
        state.setBackOff(std::nullopt);
    });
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
