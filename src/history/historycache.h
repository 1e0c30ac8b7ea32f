#pragma once

#include "historystore.h"

#include <optional>
#include <QHash>
#include <QList>
#include <QString>

// The history's answers a screen asks for at every change of the list, the selection or the
// theme: each read from the store once and kept until the recorder writes, since a read is a
// query on the disk and the window's thread cannot spare one a frame.
class HistoryCache
{
public:
    explicit HistoryCache(HistoryStore& store) : m_store(store) {}

    // What the store keeps about one CVE for its detail page.
    struct CVEHistory
    {
        QList<HistoryDay> days; // the days that touch the range asked for, oldest first
        std::optional<Time> firstSeen;

        bool operator==(const CVEHistory&) const = default;
    };

    // The CVE's days that touch [from, to) and its first day (HistoryStore::days, firstSeen).
    const CVEHistory& cve(const QString& cveID, Time from, Time to);
    // The ranks of the hour that contains `hour` (HistoryStore::ranksAt).
    const std::optional<QHash<QString, qint64>>& ranksAt(Time hour);

    // Forgets every answer: the store has changed.
    void clear();

private:
    struct Kept
    {
        Time from{};
        Time to{};
        CVEHistory history;
    };
    // A window shows a handful of CVEs between two recordings; a long walk through the list keeps
    // no more than this.
    static constexpr qsizetype maximumKept = 64;

    HistoryStore& m_store;
    QHash<QString, Kept> m_cves;
    std::optional<Time> m_ranksHour;
    std::optional<QHash<QString, qint64>> m_ranks;
};
