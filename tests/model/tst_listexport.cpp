/*
 * Checks what ListExport writes as CSV, JSON, Markdown and plain text for the list, a CVE's
 * history and its changes. entries() merges a small pulse and board into five CVEs with awkward
 * titles, and the tests pass them through the exporter with different contexts. CSV is read back
 * by a strict reader of its own, while JSON is parsed and compared with field tables taken from
 * the project's documentation, so code and documentation have to change together. The remaining
 * texts are compared literally, with times derived from the shared asOf. The escaping of single
 * fields is tested on its own through data tables.
 */
#include "model/listexport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Format = ListExport::Format;

namespace {

// A UTC moment from which the expected texts are worked out: asOf - 2h reads 12:05Z and asOf - 24h
// reads 2026-12-20 14:05Z. Moving it means rewriting those texts.
const Time asOf = Time(std::chrono::sys_days{std::chrono::year{2026} / 12 / 21}) + 14h + 5min;

// A list with the texts that trip formats up: separators, quotes, line breaks, formulas, marks.
QList<TrendingCVE> entries()
{
    Pulse pulse;
    pulse.asOf = asOf;
    const QStringList titles{u"Plain title"_s, u"=HYPERLINK(\"http://x\",\"click\")"_s,
                             u"Comma, \"quote\"\r\nand | pipe **bold** <img src=x>"_s, u"-1 and more"_s};
    // The IDs run from CVE-2026-1000 to 1003 and the signals from 500 down to 497. Just the first
    // item is critical, scored, known exploited and surging, so filters for those traits have a
    // single hit to find.
    for (qsizetype i = 0; i < titles.size(); ++i) {
        PulseItem item;
        item.cveID = u"CVE-2026-%1"_s.arg(1000 + i);
        item.title = titles[i];
        item.severity = i == 0 ? Severity::critical : Severity::unknown;
        if (i == 0)
            item.cvss = 9.8;
        item.inKEV = i == 0;
        item.signals24h = 500 - i;
        item.momentum = i == 0 ? Momentum::surging : Momentum::cooling;
        pulse.items.append(item);
    }
    HotBoard board;
    // This CVE is on the board and not in the pulse, so it has no score, severity or momentum set.
    // The tests expect it last, at rank 5, with its three references counted as today's signals.
    HotItem only;
    only.cveID = u"CVE-2026-2000"_s;
    only.title = u"@SUM(A1)"_s;
    only.referencesToday = 3;
    board.items.append(only);
    return TrendingCVE::merge(&pulse, &board);
}

// Two words found in the third entry's title, in watch-list order.
const WatchMatch pipeAndBold{{WatchHit{u"pipe"_s, true}, WatchHit{u"\"quote\""_s, true}}};

// An RFC 4180 reader, strict: CRLF after every record, quotes only around whole fields.
std::optional<QList<QStringList>> readCSV(const QString& text)
{
    // Each turn of the loop reads one field, then looks at what ends it: a comma goes on with the
    // row, CRLF closes it, anything else makes the whole text invalid. Empty text gives an empty
    // list of rows.
    QList<QStringList> rows;
    QStringList row;
    QString field;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] == u'"') {
            // The loop has no end condition of its own: it stops at the closing quote, or fails
            // when the text runs out before one. Commas and line breaks in between are plain
            // content.
            for (++i;; ++i) {
                if (i >= text.size())
                    return std::nullopt;
                if (text[i] == u'"') {
                    // Two quotes in a row stand for one. This step and the loop's own increment
                    // pass over both, so \"a\"\"b\" reads as a\"b.
                    if (i + 1 < text.size() && text[i + 1] == u'"') {
                        field += u'"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i];
            }
        } else {
            // An unquoted field may be empty, but a quote or a bare line feed inside it is an
            // error, which catches a writer that forgot to quote.
            while (i < text.size() && text[i] != u',' && text[i] != u'\r') {
                if (text[i] == u'"' || text[i] == u'\n')
                    return std::nullopt;
                field += text[i++];
            }
        }
        row.append(std::exchange(field, {}));
        if (i < text.size() && text[i] == u',') {
            ++i;
            continue;
        }
        // At the end of the text mid() returns fewer than two characters, so a last record without
        // its CRLF is refused as well.
        if (text.mid(i, 2) != u"\r\n"_s)
            return std::nullopt;
        i += 2;
        rows.append(std::exchange(row, {}));
    }
    return rows;
}

// The field tables of docs/json-output.md, by the heading above each: field name to type.
QHash<QString, QHash<QString, QString>> documentedSchemas()
{
    QFile file(QStringLiteral(VEXLO_SOURCE_DIR "/docs/json-output.md"));
    // An empty result does not slip through: looking up a heading in it gives an empty schema,
    // which checkAgainst() rejects.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QHash<QString, QHash<QString, QString>> schemas;
    QString heading;
    // Matches table rows whose first cell is a lowercase name in backticks and whose second is a
    // type in lowercase words. Title and separator rows lack the backticks and are passed over.
    static const QRegularExpression row(u"^\\| `([a-z_]+)` \\| ([a-z ]+) \\|"_s);
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // Keeps what follows the first space, so a heading of any level works: ## A day becomes A
        // day. The tests look schemas up by that exact text, so renaming a heading in the
        // documentation breaks them.
        if (line.startsWith(u'#'))
            heading = line.section(u' ', 1);
        else if (const QRegularExpressionMatch match = row.match(line); match.hasMatch())
            schemas[heading].insert(match.captured(1), match.captured(2));
    }
    return schemas;
}

// An unknown type name gives false, so a new type word in the documentation fails the check until
// it is handled here.
bool hasType(const QJsonValue& value, const QString& type)
{
    // The suffix is eight characters long with its leading space. For number or null, a null
    // passes at once and other values are tested again as number.
    if (type.endsWith(u" or null"_s))
        return value.isNull() || hasType(value, type.chopped(8));
    // JSON has one number type, read here as a double, so an integer is a number without a
    // fraction: 1204 passes and 9.8 does not.
    if (type == u"integer"_s)
        return value.isDouble() && value.toDouble() == std::floor(value.toDouble());
    if (type == u"number"_s)
        return value.isDouble();
    if (type == u"string"_s)
        return value.isString();
    if (type == u"boolean"_s)
        return value.isBool();
    if (type == u"array"_s)
        return value.isArray();
    return false;
}

// Every documented field present with its type, and no other field.
void checkAgainst(const QJsonObject& object, const QHash<QString, QString>& schema)
{
    // A missing heading or unreadable file yields an empty schema. Without this line an empty
    // object would match it and the check would prove nothing.
    QVERIFY(!schema.isEmpty());
    QStringList keys = object.keys();
    QStringList documented = schema.keys();
    // A hash gives its keys in no fixed order, so both lists are sorted before they are compared.
    keys.sort();
    documented.sort();
    QCOMPARE(keys, documented);
    for (auto it = schema.begin(); it != schema.end(); ++it)
        QVERIFY2(hasType(object.value(it.key()), it.value()),
                 qPrintable(it.key() + u" is not "_s + it.value()));
}

} // namespace

class TestListExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A leading =, +, -, @, tab or CR gets an apostrophe in front, so that a spreadsheet takes the
    // field as text. Quoting comes after that and wraps the apostrophe too.
    void csvField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << u"Acme CMS"_s << u"Acme CMS"_s;
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("comma") << u"a, b"_s << u"\"a, b\""_s;
        QTest::newRow("quotes doubled") << u"say \"hi\""_s << u"\"say \"\"hi\"\"\""_s;
        QTest::newRow("line break") << u"one\r\ntwo"_s << u"\"one\r\ntwo\""_s;
        QTest::newRow("=") << u"=1+1"_s << u"'=1+1"_s;
        QTest::newRow("+") << u"+1"_s << u"'+1"_s;
        QTest::newRow("-") << u"-1"_s << u"'-1"_s;
        QTest::newRow("@") << u"@SUM(A1)"_s << u"'@SUM(A1)"_s;
        QTest::newRow("tab") << u"\t=1"_s << u"'\t=1"_s;
        QTest::newRow("CR, then quoted") << u"\r=1"_s << u"\"'\r=1\""_s;
        QTest::newRow("a formula with quotes and a comma")
            << u"=HYPERLINK(\"http://x\",\"y\")"_s << u"\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""_s;
        // The guard looks at the very first character: an equals sign further in, even after one
        // blank, leaves the field as it is.
        QTest::newRow("= inside") << u"a=b"_s << u"a=b"_s;
        QTest::newRow("leading blank, then =") << u" =1"_s << u" =1"_s;
        // The control characters themselves go and the printable rest of their sequences stays,
        // hence the leftover ]0; and 31m. Tab, CR and LF are kept, as the rows above show.
        QTest::newRow("escape, bell and C1 dropped")
            << u"\u001b]0;owned\u0007a\u009b31mb\u0085c"_s << u"]0;owneda31mbc"_s;
        QTest::newRow("bidi override dropped")
            << u"CVE \u202elive\u202c \u2066x\u2069 \u200f"_s << u"CVE live x "_s;
    }
    void csvField()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(ListExport::csvField(text), field);
    }

    // A cell has to stay on one line and show its text literally, so markup characters get a
    // backslash and line breaks become blanks.
    void markdownCell_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cell");
        QTest::newRow("plain") << u"Acme CMS 4.2"_s << u"Acme CMS 4.2"_s;
        QTest::newRow("pipe") << u"a | b"_s << u"a \\| b"_s;
        // CRLF turns into a single blank, not two, and the break at the end leaves nothing behind.
        QTest::newRow("line breaks and tabs") << u"one\r\ntwo\tthree\n"_s << u"one two three"_s;
        QTest::newRow("emphasis and code")
            << u"**bold** _it_ `x`"_s << u"\\*\\*bold\\*\\* \\_it\\_ \\`x\\`"_s;
        // Escaping the brackets is enough to stop a link or an image, so the parentheses and the
        // address stay untouched.
        QTest::newRow("link and image")
            << u"![i](http://t/x.png) [l](u)"_s << u"\\!\\[i\\](http://t/x.png) \\[l\\](u)"_s;
        QTest::newRow("HTML and entities") << u"<img src=x> &amp;"_s << u"\\<img src=x\\> \\&amp;"_s;
        QTest::newRow("backslash") << u"C:\\path"_s << u"C:\\\\path"_s;
        QTest::newRow("control characters dropped") << u"a\u0007b\u007f"_s << u"ab"_s;
        QTest::newRow("C1 and bidi dropped")
            << u"a\u009b31m\u202eevil\u202c\u061c\u2068b"_s << u"a31mevilb"_s;
    }
    void markdownCell()
    {
        QFETCH(QString, text);
        QFETCH(QString, cell);
        QCOMPARE(ListExport::markdownCell(text), cell);
    }

    // Unlike the CSV and Markdown forms, which drop control and bidi characters, JSON writes them
    // as escapes. Nothing is lost, which the read-back in jsonString() relies on.
    void jsonString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("literal");
        QTest::newRow("plain, non-ASCII kept") << u"café ▲"_s << u"\"café ▲\""_s;
        QTest::newRow("quote and backslash") << u"\"\\"_s << u"\"\\\"\\\\\""_s;
        QTest::newRow("line breaks and tab") << u"\r\n\t"_s << u"\"\\r\\n\\t\""_s;
        QTest::newRow("other controls") << u"\u0001\u001f"_s << u"\"\\u0001\\u001f\""_s;
        // JSON allows these two characters unescaped inside a string; the exporter is expected to
        // escape them all the same.
        QTest::newRow("line and paragraph separators") << u"\u2028\u2029"_s << u"\"\\u2028\\u2029\""_s;
        QTest::newRow("DEL and C1 escaped") << u"\u007f\u009b\u0085"_s << u"\"\\u007f\\u009b\\u0085\""_s;
        QTest::newRow("bidi controls escaped") << u"\u202eevil\u202c\u2066\u2069\u200e\u061c"_s
                                               << u"\"\\u202eevil\\u202c\\u2066\\u2069\\u200e\\u061c\""_s;
    }
    void jsonString()
    {
        QFETCH(QString, text);
        QFETCH(QString, literal);
        QCOMPARE(ListExport::jsonString(text), literal);
        // A reader gets the text back.
        QCOMPARE(QJsonDocument::fromJson("[" + literal.toUtf8() + "]").array().first().toString(), text);
    }

    // A spreadsheet reads back every field, guarded where it would have run as a formula.
    void csvListReadsBackRowByRow()
    {
        const QList<TrendingCVE> list = entries();
        const QHash<QString, WatchMatch> matches{
            {u"CVE-2026-1000"_s, WatchMatch{{WatchHit{u"plain"_s, true}, WatchHit{u"=title"_s, true}}}}};
        // The context holds, in order, the time, the filter, the search, the saved IDs and the
        // watch matches. CVE-2026-1001 is the one saved here.
        const QByteArray csv =
            ListExport::list(Format::csv, list, {asOf, ListFilter::All, {}, {u"CVE-2026-1001"_s}, matches});
        const std::optional<QList<QStringList>> rows = readCSV(QString::fromUtf8(csv));
        QVERIFY(rows);
        // The header and five CVEs make six rows. The line break inside the third title must not
        // add a seventh.
        QCOMPARE(rows->size(), list.size() + 1);
        QCOMPARE(rows->first(), (QStringList{u"rank"_s, u"cve_id"_s, u"title"_s, u"severity"_s, u"cvss"_s,
                                             u"known_exploited"_s, u"momentum"_s, u"signals_today"_s,
                                             u"heating_up"_s, u"saved"_s, u"watch_matches"_s}));
        // Watch matches share one field, joined by semicolons. The =title hit needs no apostrophe
        // because the field starts with plain.
        QCOMPARE(rows->at(1),
                 (QStringList{u"1"_s, u"CVE-2026-1000"_s, u"Plain title"_s, u"critical"_s, u"9.8"_s,
                              u"true"_s, u"surging"_s, u"500"_s, u"true"_s, u"false"_s, u"plain;=title"_s}));
        // Reading back removes the quoting but not the apostrophe, which is part of the field's
        // content.
        QCOMPARE(rows->at(2)[2], u"'=HYPERLINK(\"http://x\",\"click\")"_s);
        QCOMPARE(rows->at(2)[9], u"true"_s);
        QCOMPARE(rows->at(3)[2], u"Comma, \"quote\"\r\nand | pipe **bold** <img src=x>"_s);
        QCOMPARE(rows->at(4)[2], u"'-1 and more"_s);
        // The missing score is an empty field, not 0, while the unknown severity is written out as
        // a word.
        QCOMPARE(rows->at(5),
                 (QStringList{u"5"_s, u"CVE-2026-2000"_s, u"'@SUM(A1)"_s, u"unknown"_s, QString(), u"false"_s,
                              u"steady"_s, u"3"_s, u"false"_s, u"false"_s, QString()}));
    }

    void jsonDocumentsFollowTheDocumentedSchema()
    {
        const QHash<QString, QHash<QString, QString>> schemas = documentedSchemas();
        // list() records the filter and the search in the document but does not apply them: the
        // count below is still 5 although one entry is rising. Cutting the list is the work of
        // visibleList().
        const QByteArray listJSON = ListExport::list(
            Format::json, entries(),
            {asOf, ListFilter::Rising, u"a \"b\""_s, {}, {{u"CVE-2026-1002"_s, pipeAndBold}}});
        QJsonParseError error;
        const QJsonObject list = QJsonDocument::fromJson(listJSON, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        checkAgainst(list, schemas.value(u"The list"_s));
        QCOMPARE(list.value(u"version"_s).toInt(), ListExport::jsonVersion);
        QCOMPARE(list.value(u"as_of"_s).toString(), u"2026-12-21T14:05:00Z"_s);
        QCOMPARE(list.value(u"search"_s).toString(), u"a \"b\""_s);
        QCOMPARE(list.value(u"count"_s).toInt(), 5);
        for (const QJsonValue& cve : list.value(u"cves"_s).toArray())
            checkAgainst(cve.toObject(), schemas.value(u"A CVE of the list"_s));
        // The title returns unchanged, line break and quotes included; entries() builds the same
        // list on each call, so it serves as the reference.
        QCOMPARE(list.value(u"cves"_s).toArray()[2].toObject().value(u"title"_s).toString(),
                 entries()[2].title());
        QCOMPARE(list.value(u"cves"_s).toArray()[2].toObject().value(u"watch_matches"_s).toArray(),
                 (QJsonArray{u"pipe"_s, u"\"quote\""_s}));
        QCOMPARE(list.value(u"cves"_s).toArray()[1].toObject().value(u"watch_matches"_s).toArray(),
                 QJsonArray());
        // With a default context there is no time to report. isNull() is false for a missing key,
        // so the field has to be there and hold null.
        QVERIFY(QJsonDocument::fromJson(ListExport::list(Format::json, {}, {}))
                    .object()
                    .value(u"as_of"_s)
                    .isNull());

        // A day is given as its time, its peak signals and its best rank, in that order.
        const QList<HistoryDay> days{{asOf - 48h, 120, 4}, {asOf, 1204, 1}};
        const QByteArray historyJSON =
            ListExport::history(Format::json, days, {u"CVE-2026-1000"_s, asOf - 48h, asOf - 72h, asOf});
        const QJsonObject history = QJsonDocument::fromJson(historyJSON, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        checkAgainst(history, schemas.value(u"A CVE's history"_s));
        for (const QJsonValue& day : history.value(u"days"_s).toArray())
            checkAgainst(day.toObject(), schemas.value(u"A day"_s));
        // Just the date is written: 48 hours before 21 December is the 19th.
        QCOMPARE(history.value(u"first_seen"_s).toString(), u"2026-12-19"_s);
        QCOMPARE(history.value(u"days"_s).toArray().last().toObject().value(u"peak_signals"_s).toInt(), 1204);
    }

    // Each kind with the figures it has; the others null, never 0.
    void changesFollowTheDocumentedSchema()
    {
        const QHash<QString, QHash<QString, QString>> schemas = documentedSchemas();
        // The fields after the time are rank, previous rank, multiple, EPSS and previous EPSS.
        // Empty braces leave a figure unset, and the export must show it as null.
        Change exploited{ChangeKind::knownExploited,
                         u"CVE-2026-1000"_s,
                         u"Gateway \"RCE\""_s,
                         asOf - 2h,
                         3,
                         {},
                         {},
                         {},
                         {}};
        // The title is left empty on purpose: the JSON is expected to fall back to the CVE ID, and
        // the text form to leave out the dash and title.
        Change breakout{ChangeKind::breakout, u"CVE-2026-1001"_s, {}, asOf - 1h, 5, {}, 3.5, {}, {}};
        Change jump{ChangeKind::epssJump, u"CVE-2026-1002"_s, u"t"_s, asOf, 8, {}, {}, 0.42, 0.3};
        Change left{ChangeKind::left, u"CVE-2026-1003"_s, u"t"_s, asOf, {}, 2, {}, {}, {}};
        const QByteArray json =
            ListExport::changes(Format::json, {exploited, breakout, jump, left}, {asOf - 24h, asOf});
        QJsonParseError error;
        const QJsonObject document = QJsonDocument::fromJson(json, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        checkAgainst(document, schemas.value(u"Changes"_s));
        QCOMPARE(document.value(u"kind"_s).toString(), u"changes"_s);
        QCOMPARE(document.value(u"from"_s).toString(), u"2026-12-20T14:05:00Z"_s);
        const QJsonArray changes = document.value(u"changes"_s).toArray();
        QCOMPARE(changes.size(), 4);
        for (const QJsonValue& change : changes)
            checkAgainst(change.toObject(), schemas.value(u"A change"_s));
        QCOMPARE(changes[0].toObject().value(u"change"_s).toString(), u"known_exploited"_s);
        QCOMPARE(changes[0].toObject().value(u"title"_s).toString(), u"Gateway \"RCE\""_s);
        QVERIFY(changes[0].toObject().value(u"multiple"_s).isNull());
        QCOMPARE(changes[1].toObject().value(u"title"_s).toString(), u"CVE-2026-1001"_s);
        QCOMPARE(changes[1].toObject().value(u"multiple"_s).toDouble(), 3.5);
        QCOMPARE(changes[2].toObject().value(u"previous_epss"_s).toDouble(), 0.3);
        QVERIFY(changes[3].toObject().value(u"rank"_s).isNull());
        QCOMPARE(changes[3].toObject().value(u"previous_rank"_s).toInt(), 2);

        // A window without changes still gives a complete document with an empty array, so a
        // reader needs no special case.
        const QJsonObject empty =
            QJsonDocument::fromJson(ListExport::changes(Format::json, {}, {asOf, asOf})).object();
        checkAgainst(empty, schemas.value(u"Changes"_s));
        QVERIFY(empty.value(u"changes"_s).toArray().isEmpty());

        QCOMPARE(
            QString::fromUtf8(ListExport::changes(Format::text, {exploited, breakout}, {asOf - 24h, asOf})),
            u"2026-12-21 12:05Z  CVE-2026-1000 is now known exploited \u2014 Gateway \"RCE\"\n"
            "2026-12-21 13:05Z  CVE-2026-1001 broke out: 3.5\u00d7 its usual attention\n"_s);
        // With nothing to list, the text names the start of the window, 24 hours before asOf,
        // instead of being empty.
        QCOMPARE(QString::fromUtf8(ListExport::changes(Format::text, {}, {asOf - 24h, asOf})),
                 u"Nothing changed since 2026-12-20 14:05Z.\n"_s);
        const QStringList table =
            QString::fromUtf8(ListExport::changes(Format::markdown, {exploited, left}, {asOf - 24h, asOf}))
                .split(u'\n', Qt::SkipEmptyParts);
        // A header, a separator and two changes make four lines, so index 3 is the CVE that left.
        // Its unset figures are blank cells, and just the previous rank, 2, is filled in.
        QCOMPARE(table.size(), 4);
        QCOMPARE(table[3], u"| 2026-12-21 14:05Z | left | CVE-2026-1003 | t |  | 2 |  |  |  |"_s);
    }

    // Every row has the header's cells, whatever the titles hold.
    void markdownTableKeepsItsColumns()
    {
        ListExport::ListContext context;
        context.watchMatches.insert(u"CVE-2026-1002"_s, pipeAndBold);
        const QString table = QString::fromUtf8(ListExport::list(Format::markdown, entries(), context));
        const QStringList lines = table.split(u'\n', Qt::SkipEmptyParts);
        // A header, a separator and one line per CVE, seven in all. A line break let through from
        // a title would raise the number.
        QCOMPARE(lines.size(), entries().size() + 2);
        QCOMPARE(lines[1], u"|---:|---|---|---|---:|---|---|---:|---|"_s);
        // Counts pipes without a backslash before them. Nine cells need ten such pipes, so an
        // unescaped one from the third title would make eleven.
        static const QRegularExpression unescapedPipe(u"(?<!\\\\)\\|"_s);
        for (const QString& line : lines)
            QCOMPARE(line.count(unescapedPipe), 10);
        QCOMPARE(lines[2],
                 u"| 1 | CVE-2026-1000 | Plain title | critical | 9.8 | yes | surging | 500 |  |"_s);
        QVERIFY2(lines[4].endsWith(u"| pipe;\"quote\" |"_s), qPrintable(lines[4]));
        // The fifth CVE shows unscored and a blank score here, where the CSV writes unknown for
        // the same severity.
        QVERIFY(lines[6].contains(u"| unscored |  |"_s));
    }

    // The window's export and `vexlo export` both cut the list by filter and search this way.
    void visibleListIsTheFilteredAndSearchedList()
    {
        // Reduces an export to the IDs in its second column, skipping the header. A CSV that the
        // strict reader refuses gives an empty list.
        const auto ids = [](const QByteArray& csv) {
            QStringList result;
            for (const QStringList& row :
                 readCSV(QString::fromUtf8(csv)).value_or(QList<QStringList>{}).mid(1))
                result.append(row[1]);
            return result;
        };
        QCOMPARE(ids(ListExport::visibleList(Format::csv, entries(), {asOf, ListFilter::Exploited, {}, {}})),
                 QStringList{u"CVE-2026-1000"_s});
        QCOMPARE(ids(ListExport::visibleList(Format::csv, entries(), {asOf, ListFilter::All, u"pipe"_s, {}})),
                 QStringList{u"CVE-2026-1002"_s});
        // A saved ID that is not in the list, here CVE-1, adds no row.
        QCOMPARE(
            ids(ListExport::visibleList(Format::csv, entries(),
                                        {asOf, ListFilter::Saved, {}, {u"CVE-2026-2000"_s, u"CVE-1"_s}})),
            QStringList{u"CVE-2026-2000"_s});
        // The Watched filter keeps the CVEs that have an entry in the matches, in the order of the
        // list. Without matches, as in the check after this one, nothing is left.
        const QHash<QString, WatchMatch> matches{
            {u"CVE-2026-1002"_s, pipeAndBold}, {u"CVE-2026-2000"_s, WatchMatch{{WatchHit{u"sum"_s, true}}}}};
        QCOMPARE(ids(ListExport::visibleList(Format::csv, entries(),
                                             {asOf, ListFilter::Watched, {}, {}, matches})),
                 (QStringList{u"CVE-2026-1002"_s, u"CVE-2026-2000"_s}));
        QCOMPARE(ids(ListExport::visibleList(Format::csv, entries(), {asOf, ListFilter::Watched, {}, {}})),
                 QStringList());
        // Filter and search work together, and the search ignores case: cve-2026 fits all five
        // IDs, and of those one is surging, so the count is 1.
        const QJsonObject json =
            QJsonDocument::fromJson(ListExport::visibleList(Format::json, entries(),
                                                            {asOf, ListFilter::Rising, u"cve-2026"_s, {}}))
                .object();
        QCOMPARE(json.value(u"filter"_s).toString(), u"rising"_s);
        QCOMPARE(json.value(u"search"_s).toString(), u"cve-2026"_s);
        QCOMPARE(json.value(u"count"_s).toInt(), 1);
    }

    // The suffix decides, whatever its case, and a name without one falls back to CSV.
    void formatForFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Format>("format");
        QTest::newRow("csv") << u"/tmp/list.csv"_s << Format::csv;
        QTest::newRow("json, any case") << u"list.JSON"_s << Format::json;
        QTest::newRow("md") << u"report.md"_s << Format::markdown;
        QTest::newRow("markdown") << u"report.markdown"_s << Format::markdown;
        QTest::newRow("no suffix") << u"list"_s << Format::csv;
    }
    void formatForFile()
    {
        QFETCH(QString, name);
        QFETCH(Format, format);
        QCOMPARE(ListExport::formatForFile(name), format);
    }

    void historyInEveryFormat()
    {
        const QList<HistoryDay> days{{asOf - 24h, 1, 12}, {asOf, 1204, 1}};
        // After the ID come the day first seen and the bounds of the period. The start, 29 days
        // back, appears in none of the expected outputs.
        const ListExport::HistoryContext context{u"CVE-2026-1000"_s, asOf - 24h, asOf - 29 * 24h, asOf};
        // The text puts the rank before the signals, the reverse of the order in HistoryDay, and a
        // count of 1 takes the singular.
        QCOMPARE(ListExport::history(Format::text, days, context),
                 QByteArray("CVE-2026-1000: first seen trending 2026-12-20\n"
                            "2026-12-20  #12  1 signal\n"
                            "2026-12-21  #1  1204 signals\n"));
        // CSV records end in CRLF, whereas the Markdown lines below end in a bare line feed.
        QCOMPARE(ListExport::history(Format::csv, days, context),
                 QByteArray("day,best_rank,peak_signals\r\n2026-12-20,12,1\r\n2026-12-21,1,1204\r\n"));
        QCOMPARE(ListExport::history(Format::markdown, days, context),
                 QByteArray("| Day | Best rank | Peak signals |\n|---|---:|---:|\n| 2026-12-20 | 12 | 1 |\n"
                            "| 2026-12-21 | 1 | 1204 |\n"));
    }

    // The text of history and changes as the user reads dates, times and figures: the day and
    // the time in the locale's forms (24-hour where it uses them), the time in the local zone,
    // digits grouped. The C locale keeps the ISO forms of the documents.
    void textFollowsTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("history");
        QTest::addColumn<QString>("changes");
        // The zone is set to Berlin here too, yet the time stays 12:05Z: the C locale writes UTC
        // whatever the local zone is.
        QTest::newRow("C") << u"C"_s << QByteArray("Europe/Berlin")
                           << u"CVE-2026-1000: first seen trending 2026-12-20\n"
                              "2026-12-20  #12  1 signal\n2026-12-21  #1  1204 signals\n"_s
                           << u"2026-12-21 12:05Z  CVE-2026-1000 is now known exploited\n"_s;
        // The change happened at 12:05 UTC, which in December is 13:05 in Berlin, 21:05 in Tokyo
        // and 7:05 in the morning in New York. The words around the figures stay English in each
        // locale.
        QTest::newRow("German, Berlin") << u"de_DE"_s << QByteArray("Europe/Berlin")
                                        << u"CVE-2026-1000: first seen trending 20 Dez. 2026\n"
                                           "20 Dez. 2026  #12  1 signal\n21 Dez. 2026  #1  1.204 signals\n"_s
                                        << u"21 Dez. 2026 13:05  CVE-2026-1000 is now known exploited\n"_s;
        QTest::newRow("French, Tokyo")
            << u"fr_FR"_s << QByteArray("Asia/Tokyo")
            << u"CVE-2026-1000: first seen trending 20 déc. 2026\n"
               "20 déc. 2026  #12  1 signal\n21 déc. 2026  #1  1\u202f204 signals\n"_s
            << u"21 déc. 2026 21:05  CVE-2026-1000 is now known exploited\n"_s;
        QTest::newRow("US English, New York")
            << u"en_US"_s << QByteArray("America/New_York")
            << u"CVE-2026-1000: first seen trending 20 Dec 2026\n"
               "20 Dec 2026  #12  1 signal\n21 Dec 2026  #1  1,204 signals\n"_s
            << u"21 Dec 2026 7:05 AM  CVE-2026-1000 is now known exploited\n"_s;
    }
    void textFollowsTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QByteArray, zone);
        QFETCH(QString, history);
        QFETCH(QString, changes);
        const QByteArray zoneBefore = qgetenv("TZ");
        qputenv("TZ", zone);
        // QCOMPARE returns from the function when it fails, so the old zone is put back by a guard
        // and not by a last line that might be skipped. Otherwise later tests in this process
        // would run in the wrong zone.
        const auto restore = qScopeGuard([&] { qputenv("TZ", zoneBefore); });
        const QList<HistoryDay> days{{asOf - 24h, 1, 12}, {asOf, 1204, 1}};
        QCOMPARE(QString::fromUtf8(ListExport::history(
                     Format::text, days,
                     {u"CVE-2026-1000"_s, asOf - 24h, asOf - 29 * 24h, asOf, QLocale(locale)})),
                 history);
        // Without a title the line ends after the sentence, so the expected texts differ just in
        // how they write the date and time.
        const Change exploited{
            ChangeKind::knownExploited, u"CVE-2026-1000"_s, {}, asOf - 2h, 3, {}, {}, {}, {}};
        QCOMPARE(QString::fromUtf8(
                     ListExport::changes(Format::text, {exploited}, {asOf - 24h, asOf, QLocale(locale)})),
                 changes);
    }
};

QTEST_GUILESS_MAIN(TestListExport)
#include "tst_listexport.moc"
