/*
 * Checks how text becomes a point in time, a day key or a normalized CVE identifier, and how the
 * gap between two times becomes a short age label. Cases sit in tables of input and expected
 * result, and an empty optional or null string marks input that must be refused. Timestamps are
 * read twice, directly and through a JSON document, so both readers are held to one table. No
 * clock is read, so results don't depend on when the tests run.
 */
#include "feed/dates.h"
#include "feed/records.h"
#include "testtime.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

// Qt Test runs the private slots as tests and pairs them by name: parse_data() fills the table,
// then parse() runs once per row. Renaming only one of a pair breaks that link. A slot with no
// _data partner runs once.
class TestFeedDates : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<OptionalTime>("expected");
        // Most accepted rows are written as this instant plus a small difference, so changing it
        // means changing their text too.
        const Time base = at(2024, 5, 1, 10, 20, 30);
        QTest::newRow("zulu") << u"2024-05-01T10:20:30Z"_s << OptionalTime(base);
        QTest::newRow("no zone is UTC") << u"2024-05-01T10:20:30"_s << OptionalTime(base);
        QTest::newRow("blank for T") << u"2024-05-01 10:20:30"_s << OptionalTime(base);
        // The blank before Z is replaced as well, giving "10:20:30TZ", which is no valid zone.
        QTest::newRow("every blank becomes T") << u"2024-05-01 10:20:30 Z"_s << OptionalTime();
        QTest::newRow("milliseconds") << u"2024-05-01T10:20:30.250Z"_s << OptionalTime(base + 250ms);
        // The offset is subtracted to reach UTC: 10:20:30 at +02:00 is 08:20:30. The last argument
        // of at() is in nanoseconds, so .123456 is 123456000.
        QTest::newRow("microseconds with offset")
            << u"2024-05-01T10:20:30.123456+02:00"_s << OptionalTime(at(2024, 5, 1, 8, 20, 30, 123456000));
        QTest::newRow("nanoseconds kept") << u"2024-05-01T10:20:30.000000007Z"_s << OptionalTime(base + 7ns);
        QTest::newRow("lone dot") << u"2024-05-01T10:20:30.Z"_s << OptionalTime(base);
        QTest::newRow("negative offset")
            << u"2024-05-01T10:20:30-05:00"_s << OptionalTime(at(2024, 5, 1, 15, 20, 30));
        QTest::newRow("offset across midnight")
            << u"2024-05-01T23:30:00-01:00"_s << OptionalTime(at(2024, 5, 2, 0, 30, 0));
        QTest::newRow("bare date") << u"2024-05-01"_s << OptionalTime(at(2024, 5, 1));
        QTest::newRow("bare date with blanks") << u" 2024-05-01\t"_s << OptionalTime(at(2024, 5, 1));
        QTest::newRow("surrounding blanks") << u"  2024-05-01T10:20:30Z "_s << OptionalTime(base);
        // Blanks, tabs and no-break spaces are trimmed at the ends, but a line break is not and
        // makes the text invalid.
        QTest::newRow("trailing line break") << u"2024-05-01T10:20:30Z\n"_s << OptionalTime();
        // As long as a bare date, so length alone must not select that form; nor is it taken as
        // seconds since the epoch.
        QTest::newRow("ten digits") << u"1714557630"_s << OptionalTime();
        QTest::newRow("empty") << QString() << OptionalTime();
        QTest::newRow("lower-case z") << u"2024-05-01T10:20:30z"_s << OptionalTime();
        QTest::newRow("no day 31 in April") << u"2024-04-31T10:20:30Z"_s << OptionalTime();
        QTest::newRow("hour 24") << u"2024-05-01T24:00:00Z"_s << OptionalTime();
        QTest::newRow("offset without colon") << u"2024-05-01T10:20:30+0200"_s << OptionalTime();
        QTest::newRow("minutes only") << u"2024-05-01T10:20Z"_s << OptionalTime();
        QTest::newRow("word") << u"yesterday"_s << OptionalTime();
        QTest::newRow("blank and offset")
            << u"2024-05-01 10:20:30.5+01:30"_s << OptionalTime(at(2024, 5, 1, 8, 50, 30, 500000000));
        // The tenth digit rounds the ninth: .1234567895 becomes 123456790 ns, where cutting it off
        // would give 123456789.
        QTest::newRow("ten fraction digits round")
            << u"2024-05-01T10:20:30.1234567895Z"_s << OptionalTime(at(2024, 5, 1, 10, 20, 30, 123456790));
        QTest::newRow("text after zone") << u"2024-05-01T10:20:30Zjunk"_s << OptionalTime();
        QTest::newRow("dot after the zone") << u"2024-05-01T10:20:30Z.5"_s << OptionalTime(base + 500ms);
        QTest::newRow("no-break space trimmed") << u"\u00A02024-05-01T10:20:30Z"_s << OptionalTime(base);
        // A Time holds nanoseconds in 64 bits: only the years 1678 to 2261 are read.
        QTest::newRow("year 9999") << u"9999-12-31T23:59:59Z"_s << OptionalTime();
        // Early 2262 would still fit in 64 bits, but the limit is drawn at whole years.
        QTest::newRow("year 2262") << u"2262-01-01 00:00:00"_s << OptionalTime();
        QTest::newRow("year 1677") << u"1677-12-31T00:00:00Z"_s << OptionalTime();
        QTest::newRow("year 0, bare") << u"0000-01-01"_s << OptionalTime();
        QTest::newRow("last year held")
            << u"2261-12-31T23:59:59.999Z"_s << OptionalTime(at(2261, 12, 31, 23, 59, 59, 999000000));
        // The range applies to the year as written, not to the UTC result: 1678 passes although
        // the offset moves the instant back to 1677-12-31 22:00.
        QTest::newRow("first year held, offset into 1677")
            << u"1678-01-01T00:00:00+02:00"_s << OptionalTime(at(1677, 12, 31, 22));
        QTest::newRow("non-ASCII digits") << u"٢٠٢٤-05-01T10:20:30Z"_s << OptionalTime();
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(OptionalTime, expected);
        QCOMPARE(ISODate::parse(text), expected);

        // Documents are read from their UTF-8 by a faster path that must agree.
        const QByteArray json = QJsonDocument(QJsonObject{{u"as_of"_s, text}}).toJson(QJsonDocument::Compact);
        const std::optional<HotBoard> board = HotBoard::decode(json);
        // A bad date must not fail the whole document: the board is still decoded, and only its
        // asOf is empty.
        QVERIFY(board);
        QCOMPARE(board->asOf, expected);
    }

    void dayKey_data()
    {
        QTest::addColumn<Time>("time");
        QTest::addColumn<QString>("key");
        QTest::newRow("midnight") << at(2024, 6, 2) << u"2024-06-02"_s;
        QTest::newRow("last nanosecond of the day")
            << at(2024, 6, 1, 23, 59, 59, 999999999) << u"2024-06-01"_s;
        // Noon on this day is minus 12 hours from the epoch. Rounding toward zero would give
        // 1970-01-01, so the day has to be rounded down.
        QTest::newRow("before the epoch") << at(1969, 12, 31, 12) << u"1969-12-31"_s;
        QTest::newRow("leap day") << at(2024, 2, 29, 8) << u"2024-02-29"_s;
    }

    void dayKey()
    {
        QFETCH(Time, time);
        QFETCH(QString, key);
        QCOMPARE(DayKey::format(time), key);
        // A key keeps only the day, so parsing it returns midnight UTC, not the original time.
        QCOMPARE(DayKey::parse(key), OptionalTime(std::chrono::floor<std::chrono::days>(time)));
    }

    // Day keys are stricter than timestamps: the leading blank refused here is trimmed by
    // ISODate::parse. Months need two digits and the day must exist.
    void dayKeyRejects()
    {
        for (const QString& text :
             {u"2024-6-02"_s, u"2024-02-30"_s, u"2024/06/02"_s, u" 2024-06-02"_s, QString()})
            QVERIFY2(!DayKey::parse(text), qPrintable(text));
    }

    void cveID_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // null = absent
        // Unlike in timestamps, a line break at the end is trimmed here.
        QTest::newRow("lower case with blanks") << u"  cve-2024-3400 \n"_s << u"CVE-2024-3400"_s;
        QTest::newRow("long number") << u"CVE-2024-123456"_s << u"CVE-2024-123456"_s;
        QTest::newRow("three digits") << u"CVE-2024-123"_s << QString();
        QTest::newRow("two-digit year") << u"CVE-24-1234"_s << QString();
        QTest::newRow("extra piece") << u"CVE-2024-1234-1"_s << QString();
        QTest::newRow("letter") << u"CVE-2024-12a4"_s << QString();
        QTest::newRow("en dashes") << u"CVE\u20132024\u20131234"_s << QString();
        QTest::newRow("underscores") << u"CVE_2024_1234"_s << QString();
        QTest::newRow("no prefix") << u"2024-1234"_s << QString();
        QTest::newRow("surrounding text") << u"see CVE-2024-1234"_s << QString();
        QTest::newRow("Arabic-Indic digits") << u"CVE-٢٠٢٤-1234"_s << QString();
        // Nineteen digits are the longest number accepted; the next row adds one more and is
        // refused.
        QTest::newRow("nineteen digits")
            << u"CVE-2024-1234567890123456789"_s << u"CVE-2024-1234567890123456789"_s;
        QTest::newRow("twenty digits") << u"CVE-2024-12345678901234567890"_s << QString();
        QTest::newRow("five-digit year") << u"CVE-99999-99999999999999"_s << QString();
        // Invisible and control characters are neither trimmed nor dropped, so text that may look
        // like a plain identifier on screen is refused.
        QTest::newRow("a bidi override after it") << u"CVE-2026-1016\u202E"_s << QString();
        QTest::newRow("a bidi isolate before it") << u"\u2066CVE-2026-1016"_s << QString();
        QTest::newRow("a zero-width space inside") << u"CVE-2026-\u200B1016"_s << QString();
        QTest::newRow("an escape after it") << u"CVE-2026-1016\x1b[2J"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void cveID()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const std::optional<QString> result = CVEID::normalized(text);
        // Presence is compared first, and isNull() matters: an empty but non-null expected string
        // would demand a result.
        QCOMPARE(result.has_value(), !expected.isNull());
        if (result)
            QCOMPARE(*result, expected);
    }

    void age_data()
    {
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("updated");
        QTest::newRow("59.4 s") << 59.4 << u"now"_s << u"updated just now"_s;
        // Seconds are rounded to whole ones first, so 59.5 becomes 60 and counts as a minute.
        // Larger units are then cut down: 3599 s is 59m, and 200000 s, about 2.3 days, is 2d.
        QTest::newRow("59.5 s rounds up") << 59.5 << u"1m"_s << u"updated 1m ago"_s;
        QTest::newRow("30 s") << 30.0 << u"now"_s << u"updated just now"_s;
        QTest::newRow("3599 s") << 3599.0 << u"59m"_s << u"updated 59m ago"_s;
        QTest::newRow("3600 s") << 3600.0 << u"1h"_s << u"updated 1h ago"_s;
        QTest::newRow("2 h") << 7200.0 << u"2h"_s << u"updated 2h ago"_s;
        QTest::newRow("86399 s") << 86399.0 << u"23h"_s << u"updated 23h ago"_s;
        QTest::newRow("86400 s") << 86400.0 << u"1d"_s << u"updated 1d ago"_s;
        QTest::newRow("200000 s") << 200000.0 << u"2d"_s << u"updated 2d ago"_s;
        QTest::newRow("a year, no grouping") << 86400.0 * 1200 << u"1200d"_s << u"updated 1200d ago"_s;
        QTest::newRow("future") << -10.0 << u"now"_s << u"updated just now"_s;
        QTest::newRow("far future") << -90000.0 << u"now"_s << u"updated just now"_s;
    }

    void age()
    {
        QFETCH(double, elapsed);
        QFETCH(QString, age);
        QFETCH(QString, updated);
        const Time now = at(2024, 5, 1, 12);
        // A negative elapsed value puts the date after now, and such dates must read as "now"
        // however far ahead they are.
        const Time date = now - toDuration(Seconds(elapsed));
        QCOMPARE(Format::age(date, now), age);
        QCOMPARE(Format::updated(date, now), updated);
    }

    void ageAcrossCenturies()
    {
        // Further apart than a Time difference holds.
        QCOMPARE(Format::age(at(1678, 1, 1), at(2261, 12, 31)), u"213300d"_s);
        QCOMPARE(Format::age(at(2261, 12, 31), at(1678, 1, 1)), u"now"_s);
    }
};

// Runs without an application object, so tests added here can't rely on one. The moc output is
// included below because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestFeedDates)
#include "tst_feeddates.moc"
