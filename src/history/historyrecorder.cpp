#include "historyrecorder.h"

#include <QMetaObject>

HistoryRecorder::HistoryRecorder(const QString& filePath, std::function<Time()> now, QObject* parent)
    : QObject(parent), m_now(std::move(now)), m_reader(filePath, m_now), m_worker(new QObject),
      // The clock is read on this thread when a pulse is handed over; the writer sees that time.
      m_writer(std::make_unique<HistoryStore>(filePath, [this] { return m_writeTime; }))
{
    if (!m_now)
        m_now = [] { return Time(std::chrono::system_clock::now().time_since_epoch()); };
    m_thread.setObjectName(QStringLiteral("history"));
    m_worker->moveToThread(&m_thread);
    m_thread.start(QThread::LowPriority);
}

HistoryRecorder::~HistoryRecorder()
{
    // Queued after every pulse still waiting, so they are all written before the store closes.
    QMetaObject::invokeMethod(
        m_worker, [this] { m_writer.reset(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete m_worker;
}

void HistoryRecorder::record(Pulse pulse, QList<TrendingCVE> list)
{
    QMetaObject::invokeMethod(
        m_worker,
        [this, now = m_now(), pulse = std::move(pulse), list = std::move(list)] {
            m_writeTime = now;
            const HistoryStore::Outcome outcome = m_writer->record(pulse, list);
            // Dropped with this object if it is gone by then.
            QMetaObject::invokeMethod(
                this, [this, outcome] { Q_EMIT recorded(outcome); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void HistoryRecorder::waitForPending()
{
    QMetaObject::invokeMethod(
        m_worker, [] {}, Qt::BlockingQueuedConnection);
}
