#pragma once

#include "alerts/searchindex.h"
#include "alerts/testing/gate.h"

#include <QList>

// A search index for tests: keeps the calls in order and the items as a real index would
// (deleting by domain, replacing by identifier), and can fail or hold either call.
class FakeSearchIndex final : public SearchIndex
{
public:
    struct Call
    {
        enum class Kind
        {
            deleteItems,
            addItems
        };
        Kind kind = Kind::deleteItems;
        QStringList domains;
        QList<SearchableItem> items;

        bool operator==(const Call&) const = default;
    };

    bool failDeletes = false;
    bool failAdds = false;
    // While true, both calls wait in `gate` until the test opens it.
    bool holdCalls = false;

    QList<Call> calls;
    // What the index holds now, in insertion order.
    QList<SearchableItem> items;
    Gate gate;

    QCoro::Task<bool> deleteItems(QStringList domains) override
    {
        calls.append(Call{Call::Kind::deleteItems, domains, {}});
        if (holdCalls)
            co_await gate.wait();
        if (failDeletes)
            co_return false;
        items.removeIf([&](const SearchableItem& item) { return domains.contains(item.domain); });
        co_return true;
    }

    QCoro::Task<bool> addItems(QList<SearchableItem> added) override
    {
        calls.append(Call{Call::Kind::addItems, {}, added});
        if (holdCalls)
            co_await gate.wait();
        if (failAdds)
            co_return false;
        for (const SearchableItem& item : added) {
            items.removeIf([&](const SearchableItem& old) { return old.identifier == item.identifier; });
            items.append(item);
        }
        co_return true;
    }

    // Rewrites completed so far: how many add calls were made.
    int addCalls() const
    {
        int count = 0;
        for (const Call& call : calls)
            count += call.kind == Call::Kind::addItems ? 1 : 0;
        return count;
    }
};
