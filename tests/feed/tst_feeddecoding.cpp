#include "feed/decoding.h"
#include "feed/reading.h"
#include "feed/records.h"
#include "testtime.h"

#include <QFile>
#include <QTest>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

// Lets these records be table columns: addColumn and QFETCH store and fetch values through Qt's
// meta-type system.
Q_DECLARE_METATYPE(PulseItem)
Q_DECLARE_METATYPE(HotItem)
Q_DECLARE_METATYPE(Report)

namespace {

// Handed to Pulse::decode, which uses it as asOf when the document gives no readable time. Being
// fixed, it keeps the results independent of the clock.
const Time decodingTime = at(2024, 5, 14, 9, 30);

// VEXLO_TEST_DATA must be a string literal set by the build, since it is joined to the "/" at
// compile time.
QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(VEXLO_TEST_DATA "/") + QLatin1String(name));
    // Ends the whole run, because an empty result would look like a decoding error in the test
    // that asked for the file.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll();
}

PulseItem pulseItem(const QString& id = u"CVE-2024-0001"_s)
{
    PulseItem item;
    item.cveID = id;
    return item;
}

HotItem hotItem()
{
    HotItem item;
    item.cveID = u"CVE-2024-0001"_s;
    return item;
}

// Takes the JSON of one element, not of a document. The result is empty both when the document
// fails and when the element is dropped, so callers cannot tell the two apart.
std::optional<PulseItem> decodePulseItem(const QByteArray& json)
{
    const std::optional<Pulse> pulse = Pulse::decode("{\"items\":[" + json + "]}", decodingTime);
    if (!pulse || pulse->items.size() != 1)
        return std::nullopt;
    return pulse->items.first();
}

// Works like decodePulseItem, but through a board, which takes no decoding time.
std::optional<HotItem> decodeHotItem(const QByteArray& json)
{
    const std::optional<HotBoard> board = HotBoard::decode("{\"items\":[" + json + "]}");
    if (!board || board->items.size() != 1)
        return std::nullopt;
    return board->items.first();
}

} // namespace

class TestFeedDecoding : public QObject
{
    Q_OBJECT

    // Slot bodies follow the class: moc misreads JSON with "//" in raw strings.
private slots:
    void readingRules();
    void wholeDocument_data();
    void wholeDocument();
    void pulseDocumentRule_data();
    void pulseDocumentRule();
    void pulseTime_data();
    void pulseTime();
    void pulseDefaults();
    void pulseLists();
    void pulseItems_data();
    void pulseItems();
    void pulseItemDropped();
    void oneValueLosesOnlyItself_data();
    void oneValueLosesOnlyItself();
    void largeListReadAsItsParts();
    void largeListBroken_data();
    void largeListBroken();
    void tviRecords();
    void pulseFixture();
    void boardDocument();
    void hotItems_data();
    void hotItems();
    void reports_data();
    void reports();
    void linksAsParsedInFull_data();
    void linksAsParsedInFull();
    void linksAcrossDecodes();
    void decodedValuesStandAlone();
    void derivedTextsKeepTheirOwnSize();
    void payload_data();
    void payload();
    void payloadFromInvalidPage();
    void homeFixture();
};

// The object-and-key form of the rules, which readers of other documents use directly.
void TestFeedDecoding::readingRules()
{
    // A simdjson parser owns the document it parsed last, and elements point into it. It therefore
    // has to outlive them, and the call that parses again with it comes last in this test.
    simdjson::dom::parser parser;
    // The byte-order mark has a literal of its own because escapes do not work in a raw string.
    // The reader must skip it.
    const std::optional<Read::Object> o = Read::topLevelObject(parser, "\xEF\xBB\xBF"
                                                                       R"({
        "name":"vexlo", "none":null, "yes":true, "count":12, "half":"2.5", "wide":123456789012345678901234,
        "counts":[1,2], "words":["a","b"], "link":"https://vexlo.example/apps", "when":"2024-05-14",
        "list":[{"v":1},{"v":"x"},{"v":3}]
    })");
    QVERIFY(o);
    QCOMPARE(Read::text(*o, "name", u"d"_s), u"vexlo"_s);
    // A null value counts as missing, so the fallback is returned.
    QCOMPARE(Read::text(*o, "none", u"d"_s), u"d"_s);
    // A number is not turned into text.
    QCOMPARE(Read::optionalText(*o, "count"), std::nullopt);
    QVERIFY(Read::flag(*o, "yes", false));
    QCOMPARE(Read::wholeNumber(*o, "count", 0), 12);
    // The 24 digits exceed 64 bits, so the caller's fallback of 7 comes back. Further down, the
    // same value is absent as an integer but still readable as a double.
    QCOMPARE(Read::wholeNumber(*o, "wide", 7), 7);
    // This reader is lenient: it takes a number in a string and rounds halves away from zero, so
    // "2.5" gives 3.
    QCOMPARE(Read::integer(*o, "half"), std::optional<qint64>(3));
    QCOMPARE(Read::integer(*o, "wide"), std::nullopt);
    QCOMPARE(Read::number(*o, "wide"), std::optional(123456789012345678901234.0));
    QCOMPARE(Read::wholeNumbers(*o, "counts", {}), (QList<qint64>{1, 2}));
    QCOMPARE(Read::texts(*o, "words", {}), (QStringList{u"a"_s, u"b"_s}));
    QCOMPARE(Read::url(*o, "link"), std::optional(QUrl(u"https://vexlo.example/apps"_s)));
    QCOMPARE(Read::timeText(*o, "when"), OptionalTime(at(2024, 5, 14)));
    QCOMPARE(Read::requiredText(*o, "none"), std::nullopt);
    QCOMPARE(Read::requiredText(*o, "missing"), std::nullopt);
    // An element for which the callback returns nothing is left out and the rest keep their order:
    // the "x" goes, 1 and 3 stay.
    const QList<qint64> values = Read::lossyArray<qint64>(*o, "list", [](simdjson::dom::element e) {
        int64_t v = 0;
        return e["v"].get(v) == simdjson::SUCCESS ? std::optional<qint64>(v) : std::nullopt;
    });
    QCOMPARE(values, (QList<qint64>{1, 3}));
    QVERIFY(!Read::topLevelObject(parser, "[]"));
}

void TestFeedDecoding::wholeDocument_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("decodes");
    QTest::newRow("empty list") << QByteArray(R"({"items":[]})") << true;
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF{\"items\":[]}") << true;
    QTest::newRow("surrounding white space") << QByteArray(" \n{\"items\":[]}\n") << true;
    QTest::newRow("no bytes") << QByteArray() << false;
    QTest::newRow("array") << QByteArray("[{}]") << false;
    QTest::newRow("string") << QByteArray("\"{}\"") << false;
    QTest::newRow("truncated") << QByteArray("{\"items\":[") << false;
    QTest::newRow("html") << QByteArray("<!DOCTYPE html><html></html>") << false;
    QTest::newRow("bad number still bad") << QByteArray("{\"a\":1.2.3}") << false;
    QTest::newRow("invalid UTF-8") << QByteArray("{\"title\":\"\xC3\x28\"}") << false;
    QTest::newRow("bad escape still bad") << QByteArray(R"({"items":[],"a":"\x"})") << false;
    QTest::newRow("unclosed deep value") << ("{\"items\":[],\"a\":" + QByteArray(2000, '[')) << false;
    QTest::newRow("lone surrogate in a truncated document")
        << QByteArray(R"({"items":[],"a":"\ud800)") << false;
}

void TestFeedDecoding::wholeDocument()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, decodes);
    QCOMPARE(Pulse::decode(bytes, decodingTime).has_value(), decodes);
    QCOMPARE(HotBoard::decode(bytes).has_value(), decodes);
}

// A body with no list is not an empty list: an error body or an object of another kind is
// unreadable, so it cannot replace the last good list.
void TestFeedDecoding::pulseDocumentRule_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("decodes");
    QTest::newRow("empty object") << QByteArray("{}") << false;
    QTest::newRow("an error body") << QByteArray(R"({"error":"maintenance"})") << false;
    QTest::newRow("items null") << QByteArray(R"({"items":null})") << false;
    QTest::newRow("items an object") << QByteArray(R"({"items":{"cve_id":"CVE-2024-1234"}})") << false;
    QTest::newRow("items a string") << QByteArray(R"({"items":"[]"})") << false;
    QTest::newRow("items nested deeper") << QByteArray(R"({"data":{"items":[]}})") << false;
    QTest::newRow("an empty list") << QByteArray(R"({"items":[]})") << true;
    QTest::newRow("a list of nothing readable") << QByteArray(R"({"items":[1,null]})") << true;
    QTest::newRow("a list with an error beside it")
        << QByteArray(R"({"error":"partial","items":[{"cve_id":"CVE-2024-1234"}]})") << true;
}

void TestFeedDecoding::pulseDocumentRule()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, decodes);
    QCOMPARE(Pulse::decode(bytes, decodingTime).has_value(), decodes);
}

// An as_of that is no time keeps the fetch time as its stand-in, marked as not the document's.
void TestFeedDecoding::pulseTime_data()
{
    QTest::addColumn<QByteArray>("asOf");
    QTest::addColumn<bool>("known");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("null") << QByteArray("null") << false;
    QTest::newRow("a number") << QByteArray("1715677200") << false;
    QTest::newRow("a word") << QByteArray(R"("soon")") << false;
    QTest::newRow("year 1") << QByteArray(R"("0001-01-01T00:00:00Z")") << false;
    QTest::newRow("year 9999") << QByteArray(R"("9999-12-31T23:59:59Z")") << false;
    QTest::newRow("month 13") << QByteArray(R"("2024-13-01T00:00:00Z")") << false;
    QTest::newRow("month 0") << QByteArray(R"("2024-00-10T00:00:00Z")") << false;
    QTest::newRow("February 30") << QByteArray(R"("2024-02-30T00:00:00Z")") << false;
    QTest::newRow("hour 24") << QByteArray(R"("2024-05-14T24:00:00Z")") << false;
    QTest::newRow("a time") << QByteArray(R"("2024-05-14T09:00:00Z")") << true;
}

void TestFeedDecoding::pulseTime()
{
    QFETCH(QByteArray, asOf);
    QFETCH(bool, known);
    const QByteArray document =
        asOf.isEmpty() ? QByteArray(R"({"items":[]})") : R"({"as_of":)" + asOf + R"(,"items":[]})";
    const std::optional<Pulse> pulse = Pulse::decode(document, decodingTime);
    QVERIFY(pulse);
    QCOMPARE(pulse->asOfKnown, known);
    QCOMPARE(pulse->knownAsOf().has_value(), known);
    if (!known)
        QCOMPARE(pulse->asOf, decodingTime);
}

void TestFeedDecoding::pulseDefaults()
{
    const std::optional<Pulse> pulse = Pulse::decode(R"({"items":[]})", decodingTime);
    QVERIFY(pulse);
    QCOMPARE(pulse->asOf, decodingTime);
    QCOMPARE(pulse->recentHours, 6);
    QVERIFY(pulse->items.isEmpty() && pulse->series.isEmpty() && pulse->tvi.isEmpty() &&
            pulse->tviEvents.isEmpty());
    QVERIFY(!pulse->fromYesterday);

    const std::optional<Pulse> unreadable =
        Pulse::decode(R"({"as_of":"soon","recent_hours":"8","items":[]})", decodingTime);
    QCOMPARE(unreadable->asOf, decodingTime);
    QCOMPARE(unreadable->recentHours, 6);
    QCOMPARE(Pulse::decode(R"({"recent_hours":-1,"items":[]})", decodingTime)->recentHours, 6);

    const std::optional<Pulse> given = Pulse::decode(
        R"({"as_of":"2024-05-14T09:00:00.123456Z","recent_hours":8,"from_yesterday":true,"items":[]})",
        decodingTime);
    QCOMPARE(given->asOf, at(2024, 5, 14, 9, 0, 0, 123456000));
    QCOMPARE(given->recentHours, 8);
    QVERIFY(given->fromYesterday);
}

// Each list is read on its own, and one bad element never takes its neighbours with it.
void TestFeedDecoding::pulseLists()
{
    const std::optional<Pulse> pulse = Pulse::decode(R"({
        "items": [{"cve_id":"CVE-2024-0001"}, {"title":"no id"}, 7, null, {"cve_id":"CVE-2024-0003"}],
        "series": [{"t":"2024-05-14T08:00:00Z"}, {"t":"noon","total":3}, {"total":4},
                   {"t":"2024-05-14T09:00:00Z","total":9}, {"t":"2024-05-14T10:00:00Z","total":-9223372036854775808}],
        "tvi": {"tvi_id":"TVI-1"},
        "tvi_events": [{"tvi_id":"TVI-2"}, {"title":"x"}]
    })",
                                                     decodingTime);
    QVERIFY(pulse);
    QCOMPARE(pulse->items, (QList<PulseItem>{pulseItem(u"CVE-2024-0001"_s), pulseItem(u"CVE-2024-0003"_s)}));
    QCOMPARE(pulse->series,
             (QList<PulsePoint>{{at(2024, 5, 14, 8), 0}, {at(2024, 5, 14, 9), 9}, {at(2024, 5, 14, 10), 0}}));
    QCOMPARE(pulse->totalLast24h(), 9);
    QVERIFY(pulse->tvi.isEmpty());
    QCOMPARE(pulse->tviEvents.size(), 1);

    const std::optional<Pulse> seriesObject = Pulse::decode(
        R"({"items":[],"series":{"t":"2024-05-14","total":2},"tvi":[{"tvi_id":"TVI-1"}]})", decodingTime);
    QVERIFY(seriesObject->series.isEmpty());
    QCOMPARE(seriesObject->tvi.size(), 1);
}

void TestFeedDecoding::pulseItems_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<PulseItem>("expected");
    const auto with = [](auto change) {
        PulseItem item = pulseItem();
        change(item);
        return item;
    };
    QTest::newRow("lower-case id") << QByteArray(R"({"cve_id":"cve-2024-0001"})") << pulseItem();
    QTest::newRow("nineteen-digit sequence") << QByteArray(R"({"cve_id":"CVE-2024-1234567890123456789"})")
                                             << pulseItem(u"CVE-2024-1234567890123456789"_s);
    QTest::newRow("id padded") << QByteArray(R"({"cve_id":" CVE-2024-0001\n"})") << pulseItem();
    QTest::newRow("title untrimmed") << QByteArray(R"({"cve_id":"CVE-2024-0001","title":"  a "})")
                                     << with([](PulseItem& i) { i.title = u"  a "_s; });
    QTest::newRow("title not a string")
        << QByteArray(R"({"cve_id":"CVE-2024-0001","title":5})") << pulseItem();
    QTest::newRow("severity padded") << QByteArray(R"({"cve_id":"CVE-2024-0001","severity":" Critical\t"})")
                                     << with([](PulseItem& i) { i.severity = Severity::critical; });
    QTest::newRow("severity no-break space")
        << QByteArray("{\"cve_id\":\"CVE-2024-0001\",\"severity\":\"\xC2\xA0HIGH\"}")
        << with([](PulseItem& i) { i.severity = Severity::high; });
    QTest::newRow("severity line break")
        << QByteArray(R"({"cve_id":"CVE-2024-0001","severity":"critical\n"})") << pulseItem();
    QTest::newRow("severity other word")
        << QByteArray(R"({"cve_id":"CVE-2024-0001","severity":"severe"})") << pulseItem();
    QTest::newRow("severity label word")
        << QByteArray(R"({"cve_id":"CVE-2024-0001","severity":"unscored"})") << pulseItem();
    QTest::newRow("cvss number") << QByteArray(R"({"cvss":9.8,"cve_id":"CVE-2024-0001"})")
                                 << with([](PulseItem& i) { i.cvss = 9.8; });
    QTest::newRow("cvss string") << QByteArray(R"({"cvss":"9.8","cve_id":"CVE-2024-0001"})")
                                 << with([](PulseItem& i) { i.cvss = 9.8; });
    QTest::newRow("cvss exponent string") << QByteArray(R"({"cvss":"+75e-1","cve_id":"CVE-2024-0001"})")
                                          << with([](PulseItem& i) { i.cvss = 7.5; });
    QTest::newRow("cvss integer") << QByteArray(R"({"cvss":7,"cve_id":"CVE-2024-0001"})")
                                  << with([](PulseItem& i) { i.cvss = 7.0; });
    QTest::newRow("cvss leading blank")
        << QByteArray(R"({"cvss":" 9.8","cve_id":"CVE-2024-0001"})") << pulseItem();
    QTest::newRow("cvss trailing text")
        << QByteArray(R"({"cvss":"9.8!","cve_id":"CVE-2024-0001"})") << pulseItem();
    QTest::newRow("cvss word") << QByteArray(R"({"cvss":"high","cve_id":"CVE-2024-0001"})") << pulseItem();
    QTest::newRow("cvss empty string")
        << QByteArray(R"({"cvss":"","cve_id":"CVE-2024-0001"})") << pulseItem();
    QTest::newRow("cvss infinity") << QByteArray(R"({"cvss":"inf","cve_id":"CVE-2024-0001"})") << pulseItem();
    QTest::newRow("cvss NaN") << QByteArray(R"({"cvss":"NaN","cve_id":"CVE-2024-0001"})") << pulseItem();
    QTest::newRow("cvss string overflow")
        << QByteArray(R"({"cvss":"1e999","cve_id":"CVE-2024-0001"})") << pulseItem();
    QTest::newRow("cvss string underflow reads 0")
        << QByteArray(R"({"cvss":"-1e-999","cve_id":"CVE-2024-0001"})")
        << with([](PulseItem& i) { i.cvss = -0.0; });
    QTest::newRow("cvss string overflow, negative exponent")
        << QByteArray(R"({"cvss":"1)" + QByteArray(400, '0') + R"(e-5","cve_id":"CVE-2024-0001"})")
        << pulseItem();
    QTest::newRow("cvss literal overflow")
        << QByteArray(R"({"cvss":1e999,"cve_id":"CVE-2024-0001"})") << pulseItem();
    QTest::newRow("cvss flag") << QByteArray(R"({"cvss":true,"cve_id":"CVE-2024-0001"})") << pulseItem();
    QTest::newRow("counts") << QByteArray(
                                   R"({"cve_id":"CVE-2024-0001","signals_24h":12,"recent":3,"baseline":0})")
                            << with([](PulseItem& i) { i.signals24h = 12, i.recent = 3; });
    QTest::newRow("count as string") << QByteArray(R"({"cve_id":"CVE-2024-0001","signals_24h":"12"})")
                                     << pulseItem();
    QTest::newRow("count null") << QByteArray(R"({"cve_id":"CVE-2024-0001","signals_24h":null})")
                                << pulseItem();
    QTest::newRow("count fractional")
        << QByteArray(R"({"cve_id":"CVE-2024-0001","signals_24h":12.5})") << pulseItem();
    QTest::newRow("count beyond signed 64 bits")
        << QByteArray(R"({"cve_id":"CVE-2024-0001","signals_24h":9223372036854775808})") << pulseItem();
    QTest::newRow("count beyond 64 bits")
        << QByteArray(R"({"cve_id":"CVE-2024-0001","signals_24h":123456789012345678901234,"recent":2})")
        << with([](PulseItem& i) { i.recent = 2; });
    QTest::newRow("trend 5") << QByteArray(R"({"cve_id":"CVE-2024-0001","trend":5})")
                             << with([](PulseItem& i) { i.momentum = Momentum::surging; });
    QTest::newRow("trend -7") << QByteArray(R"({"cve_id":"CVE-2024-0001","trend":-7})")
                              << with([](PulseItem& i) { i.momentum = Momentum::coolingFast; });
    QTest::newRow("trend -1") << QByteArray(R"({"cve_id":"CVE-2024-0001","trend":-1})")
                              << with([](PulseItem& i) { i.momentum = Momentum::cooling; });
    QTest::newRow("trend string") << QByteArray(R"({"cve_id":"CVE-2024-0001","trend":"rising"})")
                                  << pulseItem();
    QTest::newRow("flags") << QByteArray(R"({"cve_id":"CVE-2024-0001","in_kev":true,"is_new":true})")
                           << with([](PulseItem& i) { i.inKEV = true, i.isNew = true; });
    QTest::newRow("flags as numbers")
        << QByteArray(R"({"cve_id":"CVE-2024-0001","in_kev":1,"is_new":"true"})") << pulseItem();
    QTest::newRow("hourly") << QByteArray(R"({"cve_id":"CVE-2024-0001","hourly":[0,3,1]})")
                            << with([](PulseItem& i) {
                                   i.hourly = {0, 3, 1};
                               });
    QTest::newRow("hourly with null")
        << QByteArray(R"({"cve_id":"CVE-2024-0001","hourly":[1,null,2]})") << pulseItem();
    QTest::newRow("hourly with fraction")
        << QByteArray(R"({"cve_id":"CVE-2024-0001","hourly":[1,2.5]})") << pulseItem();
    QTest::newRow("hourly not a list")
        << QByteArray(R"({"cve_id":"CVE-2024-0001","hourly":3})") << pulseItem();
    // Out of range is not given: the score goes, a count takes its default.
    QTest::newRow("cvss 10") << QByteArray(R"({"cvss":10,"cve_id":"CVE-2024-0001"})")
                             << with([](PulseItem& i) { i.cvss = 10.0; });
    for (const char* cvss : {"-5", "10.01", "1e308", "\"-0.5\""}) {
        QTest::newRow(qPrintable(u"cvss out of range: "_s + QLatin1String(cvss)))
            << ("{\"cve_id\":\"CVE-2024-0001\",\"cvss\":" + QByteArray(cvss) + "}") << pulseItem();
    }
    QTest::newRow("negative counts")
        << QByteArray(R"({"cve_id":"CVE-2024-0001","signals_24h":-5,"recent":-1,)"
                      R"("baseline":-9223372036854775808,"hourly":[3,-2,-9223372036854775808,1]})")
        << with([](PulseItem& i) {
               i.hourly = {3, 0, 0, 1};
           });
    QTest::newRow("url https") << QByteArray(
                                      R"({"cve_id":"CVE-2024-0001","url":"https://vexlo.example/cve/1"})")
                               << with([](PulseItem& i) { i.url = QUrl(u"https://vexlo.example/cve/1"_s); });
    QTest::newRow("url capital scheme")
        << QByteArray(R"({"cve_id":"CVE-2024-0001","url":"HTTPS://vexlo.example/"})")
        << with([](PulseItem& i) { i.url = QUrl(u"https://vexlo.example/"_s); });
    for (const char* bad :
         {"ftp://vexlo.example/f", "javascript:alert(1)", "", "vexlo.example/cve", "/cve/1",
          "https://exa mple.com/", "mailto:a@b.example", "https://vexlo.example@evil.example/cve/1"}) {
        QTest::newRow(qPrintable(u"url rejected: "_s + QLatin1String(bad)))
            << ("{\"cve_id\":\"CVE-2024-0001\",\"url\":\"" + QByteArray(bad) + "\"}") << pulseItem();
    }
    QTest::newRow("url not a string") << QByteArray(R"({"cve_id":"CVE-2024-0001","url":{}})") << pulseItem();
    QTest::newRow("keys out of order, first of a repeated key counts")
        << QByteArray(R"({"url":"https://vexlo.example/1","recent":4,"title":"a","cve_id":"CVE-2024-0001",)"
                      R"("title":"b","recent":5,"cve_id":"CVE-2024-0002"})")
        << with([](PulseItem& i) {
               i.title = u"a"_s, i.recent = 4;
               i.url = QUrl(u"https://vexlo.example/1"_s);
           });
    QTest::newRow("wide integer inside a string is text")
        << QByteArray(R"({"cve_id":"CVE-2024-0001","title":"123456789012345678901234","signals_24h":1e999})")
        << with([](PulseItem& i) { i.title = u"123456789012345678901234"_s; });
}

// The item must exist in every row: a bad field falls back to its default and does not take the
// item with it.
void TestFeedDecoding::pulseItems()
{
    QFETCH(QByteArray, json);
    QFETCH(PulseItem, expected);
    const std::optional<PulseItem> item = decodePulseItem(json);
    QVERIFY(item);
    QCOMPARE(*item, expected);
}

void TestFeedDecoding::pulseItemDropped()
{
    for (const QByteArray json :
         {R"({})", R"({"cve_id":null})", R"({"cve_id":42})", "[]", "\"CVE-2024-0001\"", R"({"cve_id":""})",
          R"({"cve_id":"CVE-2026-1016\u202e"})", R"({"cve_id":"CVE-99999-99999999999999"})",
          R"({"cve_id":"CVE-2026-12345678901234567890"})", R"({"cve_id":"CVE-2026-1016 and more"})",
          R"({"cve_id":"CVE-2026-123"})", R"({"cve_id":"CVE-2O26-1016"})", R"({"cve_id":"CVE-2026_1016"})"})
        QVERIFY2(!decodePulseItem(json), json.constData());
}

// What the parser cannot hold in one value costs that value, not the document: the items beside it,
// and the item's own other fields, come through in both documents.
void TestFeedDecoding::oneValueLosesOnlyItself_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QString>("title");
    const auto nested = [](int depth, const QByteArray& inner = "1") {
        return QByteArray(depth, '[') + inner + QByteArray(depth, ']');
    };
    const QByteArray id = R"("cve_id":"CVE-2024-0001")";
    QTest::newRow("lone high surrogate") << (R"({"title":"a \ud800 b",)" + id + '}') << u"a \uFFFD b"_s;
    QTest::newRow("lone low surrogate") << (R"({"title":"\uDC00",)" + id + '}') << u"\uFFFD"_s;
    QTest::newRow("high surrogate before another escape")
        << (R"({"title":"\ud800\u0041\ud800\ud800",)" + id + '}') << u"\uFFFDA\uFFFD\uFFFD"_s;
    QTest::newRow("high surrogate at the end") << (R"({"title":"x\udbff",)" + id + '}') << u"x\uFFFD"_s;
    QTest::newRow("pair kept beside a lone one")
        << (R"({"title":"\ud83d\ude00\udc00\\ud800",)" + id + '}') << u"\U0001F600\uFFFD\\ud800"_s;
    QTest::newRow("lone surrogate in a key") << (R"({"x\udc00":1,"title":"t",)" + id + '}') << u"t"_s;
    QTest::newRow("unknown field 5,000 deep")
        << (R"({"x":)" + nested(5000) + R"(,"title":"t",)" + id + '}') << u"t"_s;
    QTest::newRow("unknown objects 2,000 deep") << (R"({"x":)" + QByteArray("{\"a\":").repeated(2000) + "1" +
                                                    QByteArray(2000, '}') + R"(,"title":"t",)" + id + '}')
                                                << u"t"_s;
    QTest::newRow("known field too deep")
        << (R"({"title":)" + nested(1100, "\"t\"") + ',' + id + '}') << QString();
    QTest::newRow("deep brackets inside a string stay text")
        << (R"({"title":")" + QByteArray(1100, '[') + "\"," + id + '}') << QString(1100, u'[');
    QTest::newRow("deep value beside a wide integer and a lone surrogate")
        << (R"({"n":123456789012345678901234,"title":"\ud800",)" + id + R"(,"x":)" + nested(1100) + '}')
        << u"\uFFFD"_s;
}

void TestFeedDecoding::oneValueLosesOnlyItself()
{
    QFETCH(QByteArray, first);
    QFETCH(QString, title);
    const QByteArray second = R"({"cve_id":"CVE-2024-0002","title":"fine"})";
    const QByteArray document = "{\"items\":[" + first + ',' + second + "]}";

    const std::optional<Pulse> pulse = Pulse::decode(document, decodingTime);
    QVERIFY(pulse);
    QCOMPARE(pulse->items.size(), 2);
    QCOMPARE(pulse->items[0].cveID, u"CVE-2024-0001"_s);
    QCOMPARE(pulse->items[0].title, title);
    QCOMPARE(pulse->items[1].title, u"fine"_s);

    const std::optional<HotBoard> board = HotBoard::decode(document);
    QVERIFY(board);
    QCOMPARE(board->items.size(), 2);
    QCOMPARE(board->items[0].title, title);
    QCOMPARE(board->items[1].title, u"fine"_s);
}

namespace {

// Items of every shape the reading of a list must keep apart, repeated past the size at which a
// list is read in pieces.
QList<QByteArray> largeListItems()
{
    const QList<QByteArray> shapes = {
        R"({"cve_id":"CVE-2024-%1","title":"plain","hourly":[1,2,3],"url":"https://vexlo.example/a"})",
        R"({"cve_id":"CVE-2024-%1","title":"quote \" bracket ] brace } comma , colon :"})",
        R"({"title":"backslash at the end \\","cve_id":"CVE-2024-%1","x":{"a":["]","}"]}})",
        R"({"cve_id":"CVE-2024-%1","title":"\ud800 lone","n":123456789012345678901234})",
        R"(  {"cve_id" : "CVE-2024-%1" , "title" : "spaced" }  )",
        R"(17)",
        R"(null)",
        R"([{"cve_id":"CVE-2024-%1"}])",
        R"({"cve_id":"CVE-2024-%1","title":"\u005d\u002c"})",
    };
    QList<QByteArray> items;
    for (int i = 0; i < 30000; ++i) {
        QByteArray item = shapes[i % shapes.size()];
        item.replace("%1", QByteArray::number(10000 + i));
        items.append(item);
    }
    // Nested to just below, at and past the depth the parser holds.
    for (const int depth : {1019, 1020, 1021, 1022, 1023}) {
        items.insert(items.size() / 2, R"({"cve_id":"CVE-2024-0001","title":)" + QByteArray(depth, '[') +
                                           "\"t\"" + QByteArray(depth, ']') + R"(,"x":)" +
                                           QByteArray(depth, '[') + QByteArray(depth, ']') + "}");
    }
    return items;
}

} // namespace

// A large list is read a piece at a time: what it decodes to is what each item decodes to alone.
void TestFeedDecoding::largeListReadAsItsParts()
{
    const QList<QByteArray> items = largeListItems();
    const QByteArray document = R"({"as_of":"2024-05-14T09:00:00Z","items":[)" + items.join(",\n") +
                                R"(],"tvi":[],"items":[{"cve_id":"CVE-2024-9999"}]})";
    QVERIFY(document.size() > 3 << 19);

    QList<PulseItem> expectedPulse;
    QList<HotItem> expectedBoard;
    for (const QByteArray& item : items) {
        const QByteArray alone = "{\"items\":[" + item + "]}";
        expectedPulse += Pulse::decode(alone, decodingTime).value().items;
        expectedBoard += HotBoard::decode(alone).value().items;
    }
    QVERIFY(expectedPulse.size() > 20000);

    const std::optional<Pulse> pulse = Pulse::decode(document, decodingTime);
    QVERIFY(pulse);
    QCOMPARE(pulse->asOf, at(2024, 5, 14, 9));
    QCOMPARE(pulse->items.size(), expectedPulse.size());
    QCOMPARE(pulse->items, expectedPulse);
    const std::optional<HotBoard> board = HotBoard::decode(document);
    QVERIFY(board);
    QCOMPARE(board->items, expectedBoard);

    // An escaped key could be the list's first occurrence: such a document is read whole.
    QByteArray escaped = document;
    escaped.replace(R"("tvi":[],"items")", R"("tvi":[],"it\u0065ms")");
    escaped.replace(R"({"as_of":"2024-05-14T09:00:00Z","items")", R"({"\u0069tems":[],"items")");
    QCOMPARE(Pulse::decode(escaped, decodingTime).value().items, QList<PulseItem>());
}

// A fault anywhere in a large list makes the document unreadable, as in a small one.
void TestFeedDecoding::largeListBroken_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<bool>("atTheEnd");
    QTest::newRow("no comma between items") << QByteArray(R"({"cve_id":"CVE-2024-0001"} {"a":1})") << false;
    QTest::newRow("two commas") << QByteArray(R"({"cve_id":"CVE-2024-0001"},,{"a":1})") << false;
    QTest::newRow("trailing comma") << QByteArray(R"({"cve_id":"CVE-2024-0001"},)") << true;
    QTest::newRow("unclosed string") << QByteArray(R"({"cve_id":"CVE-2024-0001)") << true;
    QTest::newRow("brace closes the list") << QByteArray(R"({"cve_id":"CVE-2024-0001"}})") << true;
    QTest::newRow("bad escape") << QByteArray(R"({"cve_id":"CVE-2024-0001","t":"\x"})") << false;
    QTest::newRow("invalid UTF-8") << QByteArray("{\"t\":\"\xC3\x28\"}") << false;
}

void TestFeedDecoding::largeListBroken()
{
    QFETCH(QByteArray, fault);
    QFETCH(bool, atTheEnd);
    QList<QByteArray> items = largeListItems();
    if (atTheEnd)
        items.append(fault);
    else
        items.insert(items.size() * 3 / 4, fault);
    const QByteArray document = "{\"items\":[" + items.join(',') + (atTheEnd ? "" : "]") + "}";
    QVERIFY(document.size() > 3 << 19);
    QVERIFY(!Pulse::decode(document, decodingTime));
    QVERIFY(!HotBoard::decode(document));
}

void TestFeedDecoding::tviRecords()
{
    const std::optional<Pulse> pulse = Pulse::decode(R"({"items":[],"tvi":[
        {"tvi_id":"TVI-1","tier":"p1","repo_name":"","detected_at":"2024-05-14 06:00:00","url":"http://t.example/1"},
        {"tvi_id":"TVI-2","title":"Named","description":"d","repo_name":"org/repo","detected_at":"later"},
        {"tier":"P2"}
    ]})",
                                                     decodingTime);
    QVERIFY(pulse);
    QCOMPARE(pulse->tvi.size(), 2);
    QCOMPARE(pulse->tvi[0], (TVIRecord{u"TVI-1"_s, u"P1"_s, u"TVI-1"_s, QString(), std::nullopt,
                                       at(2024, 5, 14, 6), QUrl(u"http://t.example/1"_s)}));
    QCOMPARE(pulse->tvi[1], (TVIRecord{u"TVI-2"_s, QString(), u"Named"_s, u"d"_s, u"org/repo"_s, std::nullopt,
                                       std::nullopt}));
}

void TestFeedDecoding::pulseFixture()
{
    const std::optional<Pulse> pulse = Pulse::decode(fixture("pulse.json"), decodingTime);
    QVERIFY(pulse);
    QCOMPARE(pulse->asOf, at(2024, 5, 14, 9, 0, 0, 123456000));
    QCOMPARE(pulse->series.size(), 48);
    QCOMPARE(pulse->series.last().t, at(2024, 5, 14, 9));
    QCOMPARE(pulse->items.size(), 30);
    QCOMPARE(pulse->items.first().cveID, u"CVE-2024-3400"_s);
    QCOMPARE(pulse->items.first().severity, Severity::critical);
    QCOMPARE(pulse->items.first().hourly.size(), 48);
    QCOMPARE(pulse->items.last().severity, Severity::unknown);
    QCOMPARE(pulse->items.last().url, std::nullopt);
    QCOMPARE(pulse->tvi.size(), 2);
    QCOMPARE(pulse->tviEvents.size(), 1);
    // Adds up points 24 to 47, the later half of the 48 whose number was checked above, and
    // expects totalLast24h to agree.
    qint64 expected = 0;
    for (qsizetype i = 24; i < 48; ++i)
        expected += pulse->series[i].total;
    QCOMPARE(pulse->totalLast24h(), expected);
}

void TestFeedDecoding::boardDocument()
{
    const std::optional<HotBoard> empty = HotBoard::decode("{}");
    QVERIFY(empty);
    QCOMPARE(*empty, HotBoard{});

    const std::optional<HotBoard> board = HotBoard::decode(
        R"({"as_of":"2024-05-14T09:40:00Z","day":"","items":[{"cve_id":"CVE-2024-0001"},{"heat":3},"x"]})");
    QCOMPARE(board->asOf, OptionalTime(at(2024, 5, 14, 9, 40)));
    QCOMPARE(board->day, std::optional(QString()));
    QCOMPARE(board->items, QList<HotItem>{hotItem()});

    const std::optional<HotBoard> unreadable = HotBoard::decode(R"({"as_of":"soon","day":20240514})");
    QCOMPARE(unreadable->asOf, std::nullopt);
    QCOMPARE(unreadable->day, std::nullopt);
}

void TestFeedDecoding::hotItems_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<HotItem>("expected");
    const auto with = [](auto change) {
        HotItem item = hotItem();
        change(item);
        return item;
    };
    const auto heat = [&](qint64 h) { return with([h](HotItem& i) { i.heat = h; }); };
    QTest::newRow("heat integer") << QByteArray(R"({"cve_id":"cve-2024-0001","heat":12})") << heat(12);
    QTest::newRow("heat string") << QByteArray(R"({"cve_id":"CVE-2024-0001","heat":"12"})") << heat(12);
    QTest::newRow("heat 11.6") << QByteArray(R"({"cve_id":"CVE-2024-0001","heat":11.6})") << heat(12);
    QTest::newRow("heat 2.5") << QByteArray(R"({"cve_id":"CVE-2024-0001","heat":2.5})") << heat(3);
    QTest::newRow("heat -2.5") << QByteArray(R"({"cve_id":"CVE-2024-0001","heat":-2.5})") << heat(-3);
    QTest::newRow("heat string -2.5")
        << QByteArray(R"({"cve_id":"CVE-2024-0001","heat":"-2.5"})") << heat(-3);
    QTest::newRow("heat word") << QByteArray(R"({"cve_id":"CVE-2024-0001","heat":"hot"})") << hotItem();
    QTest::newRow("heat beyond 64 bits as double")
        << QByteArray(R"({"cve_id":"CVE-2024-0001","heat":1e300})") << hotItem();
    QTest::newRow("heat 2^63") << QByteArray(R"({"cve_id":"CVE-2024-0001","heat":9223372036854775808})")
                               << hotItem();
    QTest::newRow("heat wide integer")
        << QByteArray(R"({"cve_id":"CVE-2024-0001","heat":-123456789012345678901234})") << hotItem();
    QTest::newRow("heat largest") << QByteArray(R"({"cve_id":"CVE-2024-0001","heat":9223372036854775807})")
                                  << heat(std::numeric_limits<qint64>::max());
    QTest::newRow("heat infinity string")
        << QByteArray(R"({"cve_id":"CVE-2024-0001","heat":"infinity"})") << hotItem();
    QTest::newRow("counts lenient")
        << QByteArray(
               R"({"cve_id":"CVE-2024-0001","reports_today":"4","sources_today":2.4,"link_count_today":7,
                          "threat_score":"88","code_count":3})")
        << with([](HotItem& i) {
               i.referencesToday = 4, i.sourcesToday = 2, i.linksToday = 7, i.threatScore = 88,
               i.codeCount = 3;
           });
    QTest::newRow("posts win over mentions")
        << QByteArray(R"({"cve_id":"CVE-2024-0001","social_posts_today":4,"social_mentions_today":9})")
        << with([](HotItem& i) { i.postsToday = 4; });
    QTest::newRow("mentions alone") << QByteArray(R"({"cve_id":"CVE-2024-0001","social_mentions_today":9})")
                                    << with([](HotItem& i) { i.postsToday = 9; });
    QTest::newRow("posts null") << QByteArray(R"({"cve_id":"CVE-2024-0001","social_posts_today":null,
                                                 "social_mentions_today":"9"})")
                                << with([](HotItem& i) { i.postsToday = 9; });
    QTest::newRow("posts word") << QByteArray(R"({"cve_id":"CVE-2024-0001","social_posts_today":"many",
                                                 "social_mentions_today":9})")
                                << with([](HotItem& i) { i.postsToday = 9; });
    QTest::newRow("posts zero") << QByteArray(R"({"cve_id":"CVE-2024-0001","social_posts_today":0,
                                                 "social_mentions_today":9})")
                                << hotItem();
    QTest::newRow("epss string") << QByteArray(R"({"cve_id":"CVE-2024-0001","epss":"0.42"})")
                                 << with([](HotItem& i) { i.epss = 0.42; });
    QTest::newRow("epss word") << QByteArray(R"({"cve_id":"CVE-2024-0001","epss":"low"})") << hotItem();
    QTest::newRow("zeros given are present")
        << QByteArray(R"({"cve_id":"CVE-2024-0001","heat":0,"epss":0,"code_count":0})")
        << with([](HotItem& i) { i.heat = 0, i.epss = 0.0, i.codeCount = 0; });
    QTest::newRow("epss 1") << QByteArray(R"({"cve_id":"CVE-2024-0001","epss":1})")
                            << with([](HotItem& i) { i.epss = 1.0; });
    for (const char* epss : {"1e308", "-0.1", "1.0001", "\"42\""}) {
        QTest::newRow(qPrintable(u"epss out of range: "_s + QLatin1String(epss)))
            << ("{\"cve_id\":\"CVE-2024-0001\",\"epss\":" + QByteArray(epss) + "}") << hotItem();
    }
    QTest::newRow("cvss out of range") << QByteArray(R"({"cve_id":"CVE-2024-0001","cvss":-5})") << hotItem();
    QTest::newRow("negative counts")
        << QByteArray(R"({"cve_id":"CVE-2024-0001","reports_today":-1,"sources_today":"-2",)"
                      R"("link_count_today":-5,"code_count":-9223372036854775808})")
        << hotItem();
    QTest::newRow("negative posts, mentions given")
        << QByteArray(R"({"cve_id":"CVE-2024-0001","social_posts_today":-3,"social_mentions_today":4})")
        << with([](HotItem& i) { i.postsToday = 4; });
    QTest::newRow("risk facts")
        << QByteArray(
               R"({"cve_id":"CVE-2024-0001","severity":"HIGH","cvss":"8.1","in_kev":true,"hot_topic":true,
                          "title":"t","last_seen":"2024-05-14T09:10:00+01:00"})")
        << with([](HotItem& i) {
               i.severity = Severity::high, i.cvss = 8.1, i.inKEV = true, i.hotTopic = true, i.title = u"t"_s,
               i.lastSeen = at(2024, 5, 14, 8, 10);
           });
    QTest::newRow("domains") << QByteArray(
                                    R"({"cve_id":"CVE-2024-0001","domains":["a.example","b.example"]})")
                             << with([](HotItem& i) {
                                    i.domains = {u"a.example"_s, u"b.example"_s};
                                });
    QTest::newRow("domains with a number")
        << QByteArray(R"({"cve_id":"CVE-2024-0001","domains":["a.example",3]})") << hotItem();
    QTest::newRow("reports not a list")
        << QByteArray(R"({"cve_id":"CVE-2024-0001","reports":{"id":"x"}})") << hotItem();
}

void TestFeedDecoding::hotItems()
{
    QFETCH(QByteArray, json);
    QFETCH(HotItem, expected);
    const std::optional<HotItem> item = decodeHotItem(json);
    QVERIFY(item);
    QCOMPARE(*item, expected);
}

void TestFeedDecoding::reports_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<Report>("expected");
    const auto report = [](QString id, Report::Kind kind) {
        return Report{std::move(id), kind, {}, {}, {}, {}, {}};
    };
    QTest::newRow("id wins") << QByteArray(R"({"id":"x7","source":"reddit","source_id":"99"})") << true
                             << report(u"x7"_s, Report::Kind::post);
    QTest::newRow("empty id is an id")
        << QByteArray(R"({"id":"","source_id":"99"})") << true << report(QString(), Report::Kind::link);
    QTest::newRow("source and id") << QByteArray(R"({"source":"bluesky","source_id":"3k"})") << true
                                   << report(u"bluesky/3k"_s, Report::Kind::post);
    QTest::newRow("source id alone") << QByteArray(R"({"source_id":"3k"})") << true
                                     << report(u"/3k"_s, Report::Kind::link);
    {
        Report r = report(u"https://www.news.example/a?b=1"_s, Report::Kind::link);
        r.url = QUrl(u"https://www.news.example/a?b=1"_s);
        r.domain = u"news.example"_s;
        QTest::newRow("url alone") << QByteArray(R"({"url":"https://www.news.example/a?b=1"})") << true << r;
    }
    {
        Report r = report(u"r"_s, Report::Kind::link);
        r.url = QUrl(u"https://www.news.example/a"_s);
        r.domain = u"www.news.example"_s;
        QTest::newRow("explicit domain kept")
            << QByteArray(R"({"id":"r","url":"https://www.news.example/a","domain":"www.news.example"})")
            << true << r;
        r.domain = u"news.example"_s;
        QTest::newRow("empty domain derived")
            << QByteArray(R"({"id":"r","url":"https://www.news.example/a","domain":""})") << true << r;
    }
    // The row names where the link goes.
    for (const auto& [name, link, domain, shown] :
         {std::tuple("another host", "https://evil.example/x", "trusted.example", "evil.example"),
          std::tuple("a subdomain", "https://blog.news.example/a", "news.example", "news.example"),
          std::tuple("a longer name is no subdomain", "https://badnews.example/", "news.example",
                     "badnews.example"),
          std::tuple("case, a trailing dot and www", "https://www.blog.news.example/", "WWW.News.Example.",
                     "WWW.News.Example."),
          std::tuple("an @ in the path", "https://news.example/@someone", "news.example", "news.example"),
          std::tuple("a parent of the named domain", "https://example/", "news.example", "example")}) {
        Report r = report(u"r"_s, Report::Kind::link);
        r.url = QUrl(QString::fromLatin1(link));
        r.domain = QString::fromLatin1(shown);
        QTest::newRow(name) << (R"({"id":"r","url":")" + QByteArray(link) + R"(","domain":")" +
                                QByteArray(domain) + R"("})")
                            << true << r;
    }
    for (const char* link : {"https://trusted.example@evil.example/x", "https://@evil.example/",
                             "https://user:secret@evil.example/", "http://trusted.example%40evil.example/",
                             "https://a@b@evil.example/"}) {
        QTest::newRow(qPrintable(u"user info drops the link: "_s + QLatin1String(link)))
            << (R"({"url":")" + QByteArray(link) + R"("})") << false << Report{};
    }
    {
        Report r = report(u"r"_s, Report::Kind::link);
        r.domain = u"trusted.example"_s;
        QTest::newRow("user info drops only the link")
            << QByteArray(
                   R"({"id":"r","url":"https://trusted.example@evil.example/","domain":"trusted.example"})")
            << true << r;
    }
    QTest::newRow("no identity") << QByteArray(R"({"source":"reddit","title":"t"})") << false << Report{};
    QTest::newRow("bad url is no identity")
        << QByteArray(R"({"url":"ftp://x.example/"})") << false << Report{};
    QTest::newRow("not an object") << QByteArray("\"x7\"") << false << Report{};
    QTest::newRow("kind LINK beats source") << QByteArray(R"({"id":"a","kind":"LINK","source":"reddit"})")
                                            << true << report(u"a"_s, Report::Kind::link);
    QTest::newRow("unknown kind falls to source")
        << QByteArray(R"({"id":"a","kind":"video","source":"Reddit"})") << true
        << report(u"a"_s, Report::Kind::post);
    QTest::newRow("kind post") << QByteArray(R"({"id":"a","kind":"post"})") << true
                               << report(u"a"_s, Report::Kind::post);
    QTest::newRow("kind not a string")
        << QByteArray(R"({"id":"a","kind":1,"source":"hn"})") << true << report(u"a"_s, Report::Kind::post);
    QTest::newRow("other source") << QByteArray(R"({"id":"a","source":"news"})") << true
                                  << report(u"a"_s, Report::Kind::link);
    {
        Report r = report(u"a"_s, Report::Kind::link);
        r.label = u"exploit"_s;
        r.publishedAt = at(2024, 5, 14, 7, 0, 0, 5000);
        QTest::newRow("empty title, label and time")
            << QByteArray(
                   R"({"id":"a","title":"","label":"exploit","published_at":"2024-05-14 07:00:00.000005"})")
            << true << r;
    }
}

void TestFeedDecoding::reports()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, kept);
    QFETCH(Report, expected);
    const std::optional<HotItem> item = decodeHotItem(
        R"({"cve_id":"CVE-2024-0001","reports":[{"id":"before"},)" + json + R"(,{"id":"after"}]})");
    QVERIFY(item);
    QCOMPARE(item->reports.size(), kept ? 3 : 2);
    QCOMPARE(item->reports.first().id, u"before"_s);
    QCOMPARE(item->reports.last().id, u"after"_s);
    if (kept)
        QCOMPARE(item->reports[1], expected);
}

void TestFeedDecoding::linksAsParsedInFull_data()
{
    QTest::addColumn<QString>("text");
    for (const char* text : {"https://vexlo.example/cve/CVE-2024-0001",
                             "http://a.example",
                             "https://a.example/",
                             "https://www.news.example/a/../b//c",
                             "https://a.example/~u/(x);p=1,2!$&'*+=:@",
                             "https://a.example/A-Z_",
                             "https://a.example//x",
                             "https://a.example/:x",
                             "https://a..b/x",
                             "https://-a.example/x",
                             "https://a-.example/x",
                             "https://a.example./x",
                             "https://./x",
                             "https://1.2.3.4/x",
                             "https://999.1.1.1/x",
                             "https://0x7f.1/x",
                             "https://127.1/x",
                             "https://xn--bcher-kva.example/p",
                             "https://xn--a.example/p",
                             "https://www./x",
                             "https://www.a.example",
                             "http://a.example/%41",
                             "https://A.example/x",
                             "https://a.example:8080/x",
                             "https://u@a.example/x",
                             "https://a.example/x?q=1#f",
                             "https://a.example/a b",
                             "HTTP://a.example/x",
                             "https:///x",
                             "https:x"}) {
        QTest::newRow(text) << QString::fromLatin1(text);
    }
}

// A link read from the document equals the one a full parse of its text gives, whichever way the
// decoder builds it, also when another link of the same origin came first.
void TestFeedDecoding::linksAsParsedInFull()
{
    QFETCH(QString, text);
    const QUrl full(text, QUrl::StrictMode);
    const bool accepted = full.isValid() && !full.isRelative() &&
                          (full.scheme() == u"http"_s || full.scheme() == u"https"_s) &&
                          full.userInfo().isEmpty();
    std::optional<QString> domain;
    if (accepted && !full.host().isEmpty())
        domain = full.host().startsWith(u"www."_s) ? full.host().mid(4) : full.host();

    const qsizetype path = text.indexOf(u'/', 8);
    const QString sibling = (path < 0 ? text : text.left(path)) + u"/sibling"_s;
    const QByteArray json =
        "{\"items\":[{\"cve_id\":\"CVE-2024-0001\",\"reports\":[{\"id\":\"s\",\"url\":\"" + sibling.toUtf8() +
        "\"},{\"url\":\"" + text.toUtf8() + "\"}]}]}";
    const std::optional<HotBoard> board = HotBoard::decode(json);
    QVERIFY(board && board->items.size() == 1);
    const QList<Report>& reports = board->items.first().reports;
    if (!accepted) {
        QCOMPARE(reports.size(), 1);
        return;
    }
    QCOMPARE(reports.size(), 2);
    QCOMPARE(reports[1].url, std::optional(full));
    QCOMPARE(reports[1].id, full.toString(QUrl::FullyEncoded));
    QCOMPARE(reports[1].domain, domain);
}

// Successive boards reorder, repeat, drop and add links, with a pulse read in between: each
// report still gets its own link, and what is remembered is the last board's links only.
void TestFeedDecoding::linksAcrossDecodes()
{
    const QList<QStringList> boards = {
        {u"https://a.example/1"_s, u"https://b.example/2"_s, u"https://a.example/3"_s},
        {u"https://a.example/3"_s, u"https://a.example/1"_s, u"https://c.example/4"_s,
         u"https://a.example/1"_s},
        {u"https://b.example/2"_s},
        {},
        {u"https://a.example/1"_s, u"https://b.example/2"_s, u"https://a.example/3"_s,
         u"https://c.example/4"_s},
    };
    for (const QStringList& links : boards) {
        QByteArray json = R"({"items":[{"cve_id":"CVE-2024-0001","reports":[)";
        for (qsizetype i = 0; i < links.size(); ++i)
            json += QByteArray(i ? "," : "") + "{\"url\":\"" + links[i].toUtf8() + "\"}";
        json += "]}]}";
        const std::optional<HotBoard> board = HotBoard::decode(json);
        QVERIFY(board && board->items.size() == 1);
        const QList<Report>& reports = board->items.first().reports;
        QCOMPARE(reports.size(), links.size());
        for (qsizetype i = 0; i < links.size(); ++i) {
            QCOMPARE(reports[i].url, std::optional(QUrl(links[i])));
            QCOMPARE(reports[i].domain, std::optional(QUrl(links[i]).host()));
        }
        QCOMPARE(Decoding::rememberedLinks(Decoding::Document::board),
                 size_t(QSet<QString>(links.begin(), links.end()).size()));

        const std::optional<Pulse> pulse = Pulse::decode(
            R"({"items":[{"cve_id":"CVE-2024-0009","url":"https://d.example/9"}]})", decodingTime);
        QVERIFY(pulse && pulse->items.size() == 1);
        QCOMPARE(pulse->items.first().url, std::optional(QUrl(u"https://d.example/9"_s)));
    }
    QCOMPARE(Decoding::rememberedLinks(Decoding::Document::pulse), size_t(1));
}

// Decoded texts and counts share memory with their neighbours: each must still behave as a value
// of its own, when written to, grown, kept alone, or outliving the decodes after it.
void TestFeedDecoding::decodedValuesStandAlone()
{
    QByteArray json = R"({"items":[)";
    for (int i = 0; i < 3; ++i)
        json += QByteArray(i ? "," : "") + R"({"cve_id":"CVE-2024-000)" + QByteArray::number(i) +
                R"(","title":"title )" + QByteArray::number(i) + R"(","hourly":[)" + QByteArray::number(i) +
                "," + QByteArray::number(i + 10) + "]}";
    json += "]}";
    std::optional<Pulse> pulse = Pulse::decode(json, decodingTime);
    QVERIFY(pulse && pulse->items.size() == 3);
    const auto expectHourly = [](const QList<qint64>& hourly, int i) {
        return hourly == QList<qint64>{i, i + 10};
    };
    const PulseItem copy = pulse->items[1];

    PulseItem& first = pulse->items[0];
    first.hourly[1] = 99;
    first.hourly.append(7);
    first.title.append(u'!');
    first.cveID[0] = u'X';
    QCOMPARE(first.hourly, (QList<qint64>{0, 99, 7}));
    QCOMPARE(first.title, u"title 0!"_s);
    QCOMPARE(first.cveID, u"XVE-2024-0000"_s);
    for (const PulseItem& item : {pulse->items[1], copy}) {
        QVERIFY(expectHourly(item.hourly, 1));
        QCOMPARE(item.title, u"title 1"_s);
        QCOMPARE(item.cveID, u"CVE-2024-0001"_s);
    }
    QVERIFY(expectHourly(pulse->items[2].hourly, 2));
    QCOMPARE(pulse->items[2].title, u"title 2"_s);
    // What a C string reader sees ends with the text.
    QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t*>(pulse->items[2].title.utf16())),
             u"title 2"_s);

    // Kept alone, then grown and written, after its document and the decodes that follow.
    QList<qint64> kept = pulse->items[2].hourly;
    QString keptTitle = pulse->items[2].title;
    pulse.reset();
    for (int round = 0; round < 3; ++round)
        QVERIFY(Pulse::decode(json, decodingTime));
    QVERIFY(expectHourly(kept, 2));
    QCOMPARE(keptTitle, u"title 2"_s);
    kept.append(5);
    kept[0] = 4;
    keptTitle += u" more"_s;
    QCOMPARE(kept, (QList<qint64>{4, 12, 5}));
    QCOMPARE(keptTitle, u"title 2 more"_s);
    QVERIFY(expectHourly(copy.hourly, 1));
    QCOMPARE(copy.title, u"title 1"_s);
}

// A label built from a decoded text is as large as its text, wherever in the document the text
// stood: a long-lived label must not hold kilobytes it never uses.
void TestFeedDecoding::derivedTextsKeepTheirOwnSize()
{
    QByteArray json = R"({"items":[)";
    for (int i = 0; i < 2000; ++i)
        json += QByteArray(i ? "," : "") + R"({"cve_id":"CVE-2024-)" + QByteArray::number(10000 + i) +
                R"(","title":"Remote code execution in component )" + QByteArray::number(i) +
                R"(","hourly":[1,2,3,4,5,6,7,8,9,10,11,12]})";
    json += "]}";
    const std::optional<Pulse> pulse = Pulse::decode(json, decodingTime);
    QVERIFY(pulse && pulse->items.size() == 2000);
    for (const qsizetype i : {qsizetype(0), qsizetype(999), qsizetype(1999)}) {
        const PulseItem& item = pulse->items[i];
        QString label = item.cveID;
        label += u", "_s + item.title;
        QVERIFY2(label.capacity() <= 2 * label.size(), qPrintable(QString::number(label.capacity())));
        QString title = item.title;
        title.append(u'.');
        QVERIFY2(title.capacity() <= 2 * title.size(), qPrintable(QString::number(title.capacity())));
        QList<qint64> hourly = item.hourly;
        hourly.append(13);
        QVERIFY2(hourly.capacity() <= 2 * hourly.size(), qPrintable(QString::number(hourly.capacity())));
    }
}

void TestFeedDecoding::payload_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QByteArray>("payload"); // null = none
    // The payload is the text between the end of the marked tag and the next closing script tag,
    // trimmed at both ends.
    QTest::newRow("type before marker, JSON on its own lines")
        << u"<p>x</p><script type=\"application/json\" id=\"hot-payload\">\n  {\"items\":[]}\n</script>"_s
        << QByteArray("{\"items\":[]}");
    QTest::newRow("marker first") << u"<script id=\"hot-payload\" type=\"application/json\">{}</script>"_s
                                  << QByteArray("{}");
    QTest::newRow("only the first marked element")
        << u"<script id=\"hot-payload\">{\"a\":1}</script><script id=\"hot-payload\">{\"a\":2}</script>"_s
        << QByteArray("{\"a\":1}");
    // Entities are not decoded. The element name does not matter either: this div is accepted, as
    // the marker and the closing script tag are all that is looked for.
    QTest::newRow("entities stay") << u"<div id=\"hot-payload\">{\"t\":\"&amp;\"}</script>"_s
                                   << QByteArray("{\"t\":\"&amp;\"}");
    QTest::newRow("non-ASCII kept as UTF-8")
        << u"<script id=\"hot-payload\">{\"t\":\"é\"}</script>"_s << QByteArray("{\"t\":\"\xC3\xA9\"}");
    QTest::newRow("no closing tag") << u"<script id=\"hot-payload\">{}"_s << QByteArray();
    // The closing tag is matched by exact case, so this page counts as having no end to its
    // payload.
    QTest::newRow("upper-case closing tag") << u"<script id=\"hot-payload\">{}</SCRIPT>"_s << QByteArray();
    QTest::newRow("blank element") << u"<script id=\"hot-payload\">\n  \t\n</script>"_s << QByteArray();
    // The blanks trimmed at the ends include U+00A0, U+2028 and U+3000. The U+3000 inside the
    // quoted text is content and stays, as the bytes E3 80 80.
    QTest::newRow("non-ASCII blanks trimmed")
        << u"<script id=\"hot-payload\">\u00A0\u2028{\"t\":\"\u00E9\u3000\"}\u3000\u00A0</script>"_s
        << QByteArray("{\"t\":\"\xC3\xA9\xE3\x80\x80\"}");
    // The marker includes its double quotes, so the single-quoted form is not found.
    QTest::newRow("no marker") << u"<script id='hot-payload'>{}</script>"_s << QByteArray();
    QTest::newRow("marker, no tag end") << u"<script id=\"hot-payload\""_s << QByteArray();
    QTest::newRow("empty page") << QString() << QByteArray();
}

void TestFeedDecoding::payload()
{
    QFETCH(QString, html);
    QFETCH(QByteArray, payload);
    const std::optional<QByteArray> found = HotBoard::payload(html);
    // A null byte array in the table means that no payload is expected, not an empty one.
    QCOMPARE(found.has_value(), !payload.isNull());
    if (found)
        QCOMPARE(*found, payload);
    // The page can also be searched as raw UTF-8 bytes, and both ways must give the same result.
    QCOMPARE(HotBoard::payloadFromPage(html.toUtf8()), found);
}

// Turning the page into a QString first would replace the bad bytes by U+FFFD and hide the damage.
// The byte route has to notice it and return nothing.
void TestFeedDecoding::payloadFromInvalidPage()
{
    QCOMPARE(HotBoard::payloadFromPage("<script id=\"hot-payload\">{\"t\":\"\xC3\x28\"}</script>"),
             std::nullopt);
}

void TestFeedDecoding::homeFixture()
{
    const std::optional<QByteArray> payload = HotBoard::payload(QString::fromUtf8(fixture("home.html")));
    QVERIFY(payload);
    // The payload must be cut to the JSON object itself, with no white space or markup left around
    // it.
    QVERIFY(payload->startsWith('{') && payload->endsWith('}'));
    const std::optional<HotBoard> board = HotBoard::decode(*payload);
    QVERIFY(board);
    QCOMPARE(board->asOf, OptionalTime(at(2024, 5, 14, 9, 40, 0, 123456000)));
    QCOMPARE(board->day, std::optional(u"2024-05-14"_s));
    QCOMPARE(board->items.size(), 11);
    QCOMPARE(board->items[1].cveID, u"CVE-2024-4577"_s); // sent in lower case
    QCOMPARE(board->items[3].heat, 240);                 // sent as a string
    const HotItem& zimbra = board->items[9];
    QCOMPARE(zimbra.postsToday, 16);
    QCOMPARE(zimbra.cvss, std::optional(10.0));
    QCOMPARE(zimbra.epss, 0.42);
    QCOMPARE(zimbra.reports.size(), 1);
    QCOMPARE(zimbra.reports[0].domain, std::optional(u"theregister.example"_s));
    QCOMPARE(board->items[10].heat, 96);
    // The first nine items share one pattern: three reports, the first dated and the third a post.
    // The two after them are special cases, checked one by one above.
    for (const HotItem& item : board->items.first(9)) {
        QCOMPARE(item.reports.size(), 3);
        QCOMPARE(item.reports[2].kind, Report::Kind::post);
        QVERIFY(item.reports[0].publishedAt);
    }
}

QTEST_APPLESS_MAIN(TestFeedDecoding)
#include "tst_feeddecoding.moc"
