/*
 * Checks the fake notification center and search index, together with the null versions that do
 * nothing. Small coroutines drive the ports as a caller would, and the tests then read what the
 * fakes recorded. Held additions are stepped through a gate, while the other calls are run to
 * their end with `QCoro::waitFor`.
 */
#include "alerts/testing/fakenotificationcenter.h"
#include "alerts/testing/fakesearchindex.h"

#include <QCoro/QCoroTask>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Puts `id` both in the identifier and in the `cve` entry, so requests for different ids compare
// unequal.
NotificationCenter::Request request(const QString& id)
{
    return {id, {u"title"_s, u"body"_s, true, u"vexlo"_s, {{u"cve"_s, id}}}};
}

// Adds the requests one after another, as the background refresh does.
QCoro::Task<QList<bool>> addAll(NotificationCenter& center, QStringList ids)
{
    // `ids` is a by-value parameter, so the list lives in the coroutine frame while an addition is
    // suspended. `center` is only a reference and must outlive the task.
    QList<bool> results;
    for (const QString& id : ids)
        results.append(co_await center.add(request(id)));
    co_return results;
}

QCoro::Task<> rewrite(SearchIndex& index, QList<SearchableItem> items)
{
    // Named first: g++ 12 miscompiles a braced list inside a coroutine's co_await.
    QStringList domains{SearchDomain::trending(), SearchDomain::saved()};
    // The deletion has to come first; the other way round it would remove the items just added to
    // these domains.
    co_await index.deleteItems(domains);
    co_await index.addItems(items);
}

SearchableItem searchItem(const QString& id, const QString& domain)
{
    return {id, domain, id, u"Saved in vexlo"_s, {id, u"CVE"_s}, std::nullopt};
}

} // namespace

// The fakes stand in for real services in the model's tests, so what they promise is checked here.
class TestAlertFakes : public QObject
{
    Q_OBJECT

private slots:
    void heldAdditionsFinishOneByOne()
    {
        FakeNotificationCenter center;
        center.holdAdditions = true;
        center.refused = {u"b"_s};

        QList<bool> results;
        bool finished = false;
        // A QCoro task starts at once and runs to its first real suspension, so the first addition
        // is already waiting at the gate when this returns.
        auto task = addAll(center, {u"a"_s, u"b"_s, u"c"_s});
        auto continuation = task.then([&](QList<bool> values) {
            results = values;
            finished = true;
        });

        QCOMPARE(center.requestIdentifiers(), QStringList{u"a"_s});
        // Opening the gate once completes "a", and the loop goes straight on to "b", which is
        // recorded before it is held. One step therefore shows two identifiers.
        QVERIFY(center.additionGate.openOne());
        QCOMPARE(center.requestIdentifiers(), (QStringList{u"a"_s, u"b"_s}));
        // This must release "b" and also "c", which is requested only after "b" has finished. The
        // refused "b" yields false without stopping the loop.
        center.additionGate.openAll();
        QVERIFY(finished);
        QCOMPARE(results, (QList<bool>{true, false, true}));
        QCOMPARE(center.requests.constLast(), request(u"c"_s));
    }

    void permissionAnswerBecomesTheStatus()
    {
        FakeNotificationCenter center;
        center.answer = NotificationCenter::AuthorizationStatus::denied;
        // The prepared answer must not show before permission is asked for.
        QCOMPARE(QCoro::waitFor(center.authorizationStatus()),
                 NotificationCenter::AuthorizationStatus::notDetermined);
        QCoro::waitFor(center.requestAuthorization({true, true, true}));
        QCOMPARE(QCoro::waitFor(center.authorizationStatus()),
                 NotificationCenter::AuthorizationStatus::denied);
        // The two reads are the ones before and after the request; asking for permission does not
        // count as a read.
        QCOMPARE(center.statusReads, 2);
        QCOMPARE(center.authorizationRequests,
                 (QList<NotificationCenter::AuthorizationOptions>{{true, true, true}}));
    }

    void permissionStatuses_data()
    {
        QTest::addColumn<NotificationCenter::AuthorizationStatus>("status");
        QTest::addColumn<bool>("allowed");
        using S = NotificationCenter::AuthorizationStatus;
        QTest::newRow("not determined") << S::notDetermined << false;
        QTest::newRow("denied") << S::denied << false;
        QTest::newRow("authorized") << S::authorized << true;
        QTest::newRow("provisional") << S::provisional << true;
        QTest::newRow("ephemeral") << S::ephemeral << true;
    }

    void permissionStatuses()
    {
        QFETCH(NotificationCenter::AuthorizationStatus, status);
        QFETCH(bool, allowed);
        QCOMPARE(NotificationPermission::isAllowed(status), allowed);
    }

    void searchIndexRewriteReplacesBothDomains()
    {
        FakeSearchIndex index;
        // Belongs to neither rewritten domain, so it must survive the rewrite and keep its place
        // in front.
        const SearchableItem other = searchItem(u"elsewhere"_s, u"other"_s);
        QCoro::waitFor(index.addItems({other, searchItem(u"CVE-2025-0001"_s, SearchDomain::saved())}));

        QCoro::waitFor(rewrite(index, {searchItem(u"CVE-2025-0002"_s, SearchDomain::trending())}));
        QCOMPARE(index.items,
                 (QList<SearchableItem>{other, searchItem(u"CVE-2025-0002"_s, SearchDomain::trending())}));
        QCOMPARE(index.addCalls(), 2);
        // The calls are add, delete, add, so index 1 is the deletion. The domain names are spelled
        // out to pin the text behind `SearchDomain`.
        QCOMPARE(index.calls.at(1).domains, (QStringList{u"trending"_s, u"saved"_s}));

        index.failDeletes = true;
        index.failAdds = true;
        QCoro::waitFor(rewrite(index, {}));
        // Had the deletion worked, only `other` would be left. Two items show that a failed
        // rewrite changes nothing and still completes.
        QCOMPARE(index.items.size(), 2);
    }

    void nullPortsCompleteAndKeepNothing()
    {
        NullNotificationCenter center;
        QCOMPARE(QCoro::waitFor(center.authorizationStatus()),
                 NotificationCenter::AuthorizationStatus::notDetermined);
        QCOMPARE(QCoro::waitFor(center.add(request(u"a"_s))), false);
        NullSearchIndex index;
        QCOMPARE(QCoro::waitFor(index.addItems({searchItem(u"a"_s, SearchDomain::saved())})), false);
    }
};

QTEST_GUILESS_MAIN(TestAlertFakes)
#include "tst_alertfakes.moc"
