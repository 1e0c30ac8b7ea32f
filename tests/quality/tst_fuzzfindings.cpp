// Inputs the fuzz targets found, kept as cases so the faults stay fixed in the plain test run.

#include "feed/dates.h"
#include "feed/records.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const Time now = Time(std::chrono::seconds(1'741'089'600));

} // namespace

class TestFuzzFindings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void yearsBeyondATime_data();
    void yearsBeyondATime();
};

void TestFuzzFindings::yearsBeyondATime_data()
{
    // A Time counts nanoseconds in 64 bits; reading a later or earlier year overflowed it.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isTime");
    QTest::newRow("year 9999") << u"9999-12-31T23:59:59Z"_s << false;
    QTest::newRow("year 9999, fraction and offset") << u"9999-12-31 23:59:59.999999-05:00"_s << false;
    QTest::newRow("year 2262") << u"2262-01-01T00:00:00Z"_s << false;
    QTest::newRow("year 1677") << u"1677-12-31T00:00:00Z"_s << false;
    QTest::newRow("year 0") << u"0000-01-01"_s << false;
    QTest::newRow("last year held") << u"2261-12-31T23:59:59.999Z"_s << true;
    QTest::newRow("first year held") << u"1678-01-01T00:00:00+02:00"_s << true;
}

void TestFuzzFindings::yearsBeyondATime()
{
    QFETCH(QString, text);
    QFETCH(bool, isTime);
    QCOMPARE(ISODate::parse(text).has_value(), isTime);

    // The same text inside a document goes through the decoder's own reading of UTF-8.
    const QByteArray json = R"({"as_of":")" + text.toUtf8() + R"(","series":[{"t":")" + text.toUtf8() +
                            R"(","total":1}],"items":[]})";
    const std::optional<Pulse> pulse = Pulse::decode(json, now);
    QVERIFY(pulse.has_value());
    QCOMPARE(pulse->series.size(), isTime ? 1 : 0);
    if (!isTime)
        QCOMPARE(pulse->asOf, now);

    const std::optional<HotBoard> board = HotBoard::decode(R"({"as_of":")" + text.toUtf8() + R"("})");
    QVERIFY(board.has_value());
    QCOMPARE(board->asOf.has_value(), isTime);
}

QTEST_GUILESS_MAIN(TestFuzzFindings)
#include "tst_fuzzfindings.moc"
