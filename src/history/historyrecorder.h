#pragma once

#include "historystore.h"

#include <functional>
#include <memory>
#include <QObject>
#include <QThread>

// Writes pulses into the history on a thread of its own, since a pulse's transaction costs more
// than a frame can spare; reads stay on the caller's thread with a connection of their own, which
// the log lets read while the writer writes. Pulses are written in the order given, and the
// destructor returns only once every one of them is, so a command line's last pulse is kept.
class HistoryRecorder : public QObject
{
    Q_OBJECT

public:
    explicit HistoryRecorder(const QString& filePath, std::function<Time()> now = {},
                             QObject* parent = nullptr);
    ~HistoryRecorder() override;

    // Returns at once; `recorded` follows on this object's thread.
    void record(Pulse pulse, QList<TrendingCVE> list);
    // Blocks until every pulse given so far is written.
    void waitForPending();

    // For reading, on this object's thread only.
    HistoryStore& reader() { return m_reader; }

Q_SIGNALS:
    void recorded(HistoryStore::Outcome outcome);

private:
    std::function<Time()> m_now;
    HistoryStore m_reader;
    QThread m_thread;
    QObject* m_worker = nullptr; // lives on m_thread
    // Opened, used and closed on m_thread only: a connection belongs to the thread that made it.
    std::unique_ptr<HistoryStore> m_writer;
    Time m_writeTime{}; // m_thread only
};
