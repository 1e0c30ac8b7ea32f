/*
 * Turns the CVE list, one CVE's history or a set of changes into a finished UTF-8 document. Each
 * of the three writers switches on the format, builds rows or JSON elements from its entries, and
 * passes them to one of the shared assemblers for JSON, CSV or Markdown; plain text is put
 * together in place. Escaping happens at fixed points: CSV and Markdown cells are escaped by the
 * assemblers, whereas JSON values must already be JSON literals when they are handed over. Nothing
 * is kept between calls, so the result depends on the arguments, the installed translations and,
 * for local times, the system's time zone.
 */
#include "listexport.h"

#include "feed/dates.h"
#include "feed/plaintext.h"
#include "language/language.h"
#include "listops.h"

#include <array>
#include <cmath>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {
// Gives the free functions here a tr() whose translation context is "ListExport", since they
// belong to no class that could supply one.
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(ListExport)
};
} // namespace

namespace {

// feed/dates.h has a namespace of that name.
using ExportFormat = ListExport::Format;

QString isoTime(Time time)
{
    // floor rounds towards the past on both sides of the epoch, where a plain duration cast would
    // round towards zero. Qt::ISODate then writes whole seconds, so 06:00:00.750 becomes
    // 06:00:00Z.
    const auto ms = std::chrono::floor<std::chrono::milliseconds>(time).time_since_epoch().count();
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODate);
}

QString number(double value)
{
    // The shortest digits that read back as the same double: 0.1 is written as 0.1, not with a
    // tail of binary rounding. QString::number ignores the user's locale, so the decimal separator
    // is a point.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString jsonNumber(const std::optional<double>& value)
{
    // JSON has no literal for NaN or infinity, so these become null just as a missing value does;
    // writing them out would make the whole document unparsable.
    return value && std::isfinite(*value) ? number(*value) : u"null"_s;
}

QString jsonBool(bool value)
{
    return value ? u"true"_s : u"false"_s;
}

QString jsonOptionalString(const std::optional<QString>& value)
{
    return value ? ListExport::jsonString(*value) : u"null"_s;
}

// One object on one line, fields in the order given: the documents diff well line by line.
QString jsonObject(const QList<std::pair<QString, QString>>& fields)
{
    QString out = u"{"_s;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += u", "_s;
        // Only the name is escaped here. The value goes in as it stands, so callers pass a
        // complete JSON literal: a number, true, null, an array, or the result of jsonString().
        out += ListExport::jsonString(fields[i].first) + u": "_s + fields[i].second;
    }
    return out + u'}';
}

// An array's elements, one a line, gathered as UTF-8 in one buffer: a large list's document is
// then never held as UTF-16 text, element by element and again whole.
class JsonElements
{
public:
    void append(const QString& element)
    {
        // The separator goes before the element, and an empty buffer marks the first one. That
        // keeps a comma from trailing after the last element, which JSON forbids, without knowing
        // in advance how many will come.
        m_bytes += m_bytes.isEmpty() ? "\n    " : ",\n    ";
        m_bytes += element.toUtf8();
    }
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// The top-level fields, then the array under `arrayName`, one element a line.
QByteArray jsonDocument(const QList<std::pair<QString, QString>>& fields, const QString& arrayName,
                        const JsonElements& elements)
{
    QString head = u"{\n"_s;
    // Each field line can end in a comma because the array always follows as the last member.
    for (const auto& [name, value] : fields)
        head += u"  "_s + ListExport::jsonString(name) + u": "_s + value + u",\n"_s;
    head += u"  "_s + ListExport::jsonString(arrayName) + u": ["_s;
    QByteArray out = head.toUtf8();
    // The longer of the two endings below takes 7 bytes, so the 8 spare bytes let the elements and
    // the ending be added without another allocation.
    out.reserve(out.size() + elements.bytes().size() + 8);
    out += elements.bytes();
    // An array without elements closes on its own line as []. Otherwise the bracket goes on a new
    // line below the last element.
    out += elements.bytes().isEmpty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

QByteArray csvDocument(const QList<QStringList>& rows)
{
    QString out;
    for (const QStringList& row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0)
                out += u',';
            out += ListExport::csvField(row[i]);
        }
        // Every row ends in CRLF, the last one included, as RFC 4180 files do. A document without
        // entries is therefore its header line alone.
        out += u"\r\n"_s;
    }
    return out.toUtf8();
}

// `alignments` holds one of "---", "---:" per column.
QByteArray markdownTable(const QStringList& header, const QStringList& alignments,
                         const QList<QStringList>& rows)
{
    // The header and alignment cells are written unescaped, so they must be fixed texts without a
    // pipe. Only the cells of the rows pass through markdownCell().
    const auto line = [](const QStringList& cells) { return u"| "_s + cells.join(u" | "_s) + u" |\n"_s; };
    QString out = line(header) + u'|' + alignments.join(u'|') + u"|\n"_s;
    for (const QStringList& row : rows) {
        QStringList cells;
        for (const QString& cell : row)
            cells.append(ListExport::markdownCell(cell));
        out += line(cells);
    }
    return out.toUtf8();
}

QString cvssText(const std::optional<double>& cvss)
{
    // One decimal for readers, so a score of 9 shows as 9.0. A missing or non-finite score gives
    // an empty cell.
    return cvss && std::isfinite(*cvss) ? QString::number(*cvss, 'f', 1) : QString();
}

// The words an entry matched, in watch-list order; none when it matched nothing.
QStringList watchWordsOf(const ListExport::ListContext& context, const QString& id)
{
    // An identifier that is not in the map gives an empty list, which ends up as [] in JSON and as
    // an empty cell in CSV and Markdown.
    const auto found = context.watchMatches.constFind(id);
    return found == context.watchMatches.cend() ? QStringList() : found->words();
}

QString jsonStrings(const QStringList& texts)
{
    QStringList literals;
    literals.reserve(texts.size());
    for (const QString& text : texts)
        literals.append(ListExport::jsonString(text));
    return u'[' + literals.join(u", "_s) + u']';
}

QString signalsPhrase(qint64 count, const QLocale& locale)
{
    // The macro only marks the text for the translation tools and yields it untranslated; the
    // lookup with the count and the locale is left to Language::count().
    return Language::count("ListExport", QT_TRANSLATE_N_NOOP("ListExport", "%n signals"), count, locale);
}

// The C locale a script runs under groups no digits, as QLocale::c() does and the system's C
// locale would not.
QLocale textLocale(const QLocale& locale)
{
    return locale.language() == QLocale::C ? QLocale::c() : locale;
}

QString datePattern()
{
    //: A date's format (QLocale) in the command line's text: day, short month name, year, as in
    //: "3 Jan 2027"
    return QCoreApplication::translate("ListExport", "d MMM yyyy");
}

// A kept day (its midnight, UTC) as the user reads dates.
QString dayText(Time day, const QLocale& locale)
{
    if (locale.language() == QLocale::C)
        return DayKey::format(day);
    // The day is a midnight in UTC and has to be read back in UTC. In local time west of
    // Greenwich, 2027-01-31T00:00Z would fall on 30 January and every day would show one too
    // early.
    const auto ms = day.time_since_epoch() / std::chrono::milliseconds(1);
    return locale.toString(QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).date(), datePattern());
}

} // namespace

QString ListExport::name(ExportFormat format)
{
    // The switch has no default, so a compiler can point out a format added to the enum but not
    // here. The empty string after it is reached only by a value outside the enum.
    switch (format) {
    case ExportFormat::text:
        return u"text"_s;
    case ExportFormat::json:
        return u"json"_s;
    case ExportFormat::csv:
        return u"csv"_s;
    case ExportFormat::markdown:
        return u"markdown"_s;
    }
    return {};
}

std::optional<ExportFormat> ListExport::formatNamed(QStringView name)
{
    // Compares with name() itself, so the two cannot drift apart, but a new format must be added
    // to this list to be found. The match is exact: "json" is found, "JSON" and "md" are not.
    for (ExportFormat format :
         {ExportFormat::text, ExportFormat::json, ExportFormat::csv, ExportFormat::markdown}) {
        if (ListExport::name(format) == name)
            return format;
    }
    return std::nullopt;
}

QString ListExport::fileSuffix(ExportFormat format)
{
    switch (format) {
    case ExportFormat::text:
        return u"txt"_s;
    case ExportFormat::json:
        return u"json"_s;
    case ExportFormat::csv:
        return u"csv"_s;
    case ExportFormat::markdown:
        return u"md"_s;
    }
    return {};
}

QString ListExport::jsonString(QStringView text)
{
    QString out;
    // Room for the text and its two quotes. Escapes make the string longer and let it grow as
    // needed.
    out.reserve(text.size() + 2);
    out += u'"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            out += u"\\\""_s;
            break;
        case u'\\':
            out += u"\\\\"_s;
            break;
        case u'\n':
            out += u"\\n"_s;
            break;
        case u'\r':
            out += u"\\r"_s;
            break;
        case u'\t':
            out += u"\\t"_s;
            break;
        default:
            // U+2028 and U+2029 end a line in JavaScript source, so a document pasted into a
            // script stays whole; C1 controls and bidirectional formatting are escaped so that
            // printing the document can neither drive a terminal nor reorder what it shows.
            if (PlainText::isControl(c.unicode()) || PlainText::isBidiControl(c.unicode()) ||
                c.unicode() == 0x2028 || c.unicode() == 0x2029)
                out += u"\\u"_s + QString::number(c.unicode(), 16).rightJustified(4, u'0');
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

QString ListExport::csvField(QStringView text)
{
    // A CSV file is read with `cat` as often as with a spreadsheet: no controls, no reordering.
    QString field = PlainText::stripped(text.toString(), PlainText::Breaks::keep);
    // The test runs on the stripped text, so it sees the character that will really come first in
    // the field. "=1+1" is written as '=1+1, and a text such as "-5" gets the apostrophe too.
    if (!field.isEmpty() && (field[0] == u'=' || field[0] == u'+' || field[0] == u'-' || field[0] == u'@' ||
                             field[0] == u'\t' || field[0] == u'\r'))
        field.prepend(u'\'');
    // Line breaks were kept by the stripping above, so a field can still hold CR or LF. Unquoted,
    // they would end the record in the middle of the field.
    if (!field.contains(u',') && !field.contains(u'"') && !field.contains(u'\r') && !field.contains(u'\n'))
        return field;
    // The inner quotes are doubled before the outer pair is added; the other way round, the
    // enclosing quotes would be doubled as well. The text a"b becomes "a""b".
    field.replace(u"\""_s, u"\"\""_s);
    return u'"' + field + u'"';
}

QString ListExport::markdownCell(QStringView text)
{
    // Backslash-escaping ASCII punctuation is always literal in CommonMark, so these can only be
    // text: emphasis, code, links and images, raw HTML, entities, strikethrough and the cell's end.
    static constexpr QStringView marks = u"\\`*_[]<>|~!&#";
    QString out;
    out.reserve(text.size());
    bool blank = false;
    for (const QChar c : text) {
        // A run of breaks and tabs becomes one blank, and none at the start of the cell: "a", CR,
        // LF, tab, "b" gives "a b". The flag remembers that the run has already written its blank.
        if (c == u'\n' || c == u'\r' || c == u'\t') {
            // A line break would end the row.
            if (!blank && !out.isEmpty())
                out += u' ';
            blank = true;
            continue;
        }
        blank = false;
        if (PlainText::isControl(c.unicode()) || PlainText::isBidiControl(c.unicode()))
            continue;
        // The pipe matters most, since unescaped it would open a further column: "a|b" is written
        // as "a\|b". The backslash is among the marks too, so one already in the text cannot
        // cancel an escape added here.
        if (marks.contains(c))
            out += u'\\';
        out += c;
    }
    return out.trimmed();
}

QByteArray ListExport::list(ExportFormat format, const QList<TrendingCVE>& entries,
                            const ListContext& context)
{
    // The entries are written as given, without applying the context's filter or search;
    // visibleList() does that first. The text format has no document here and gives empty bytes.
    switch (format) {
    case ExportFormat::text:
        break;
    case ExportFormat::json: {
        JsonElements elements;
        for (const TrendingCVE& cve : entries) {
            elements.append(
                jsonObject({{u"rank"_s, QString::number(cve.rank)},
                            {u"cve_id"_s, jsonString(cve.cveID)},
                            {u"title"_s, jsonString(cve.title())},
                            {u"severity"_s, jsonString(SeverityText::rawValue(cve.severity()))},
                            {u"cvss"_s, jsonNumber(cve.cvss())},
                            {u"known_exploited"_s, jsonBool(cve.inKEV())},
                            {u"momentum"_s, jsonString(cve.momentumLabel())},
                            {u"signals_today"_s, QString::number(cve.signalsToday())},
                            {u"heating_up"_s, jsonBool(cve.isHeatingUp())},
                            {u"saved"_s, jsonBool(context.saved.contains(cve.cveID))},
                            {u"watch_matches"_s, jsonStrings(watchWordsOf(context, cve.cveID))}}));
        }
        // The count is that of the entries written, after any filtering by the caller. An unknown
        // pulse time is written as null, so the field is present in every document.
        return jsonDocument({{u"version"_s, QString::number(jsonVersion)},
                             {u"kind"_s, jsonString(u"list")},
                             {u"as_of"_s, context.asOf ? jsonString(isoTime(*context.asOf)) : u"null"_s},
                             {u"filter"_s, jsonString(ListFilterText::rawValue(context.filter))},
                             {u"search"_s, jsonString(context.search)},
                             {u"count"_s, QString::number(entries.size())}},
                            u"cves"_s, elements);
    }
    case ExportFormat::csv: {
        // The header row carries the same eleven names in the same order as the JSON objects
        // above. Each row below is matched to it by position, so a column has to be added in both
        // places.
        QList<QStringList> rows{{u"rank"_s, u"cve_id"_s, u"title"_s, u"severity"_s, u"cvss"_s,
                                 u"known_exploited"_s, u"momentum"_s, u"signals_today"_s, u"heating_up"_s,
                                 u"saved"_s, u"watch_matches"_s}};
        for (const TrendingCVE& cve : entries) {
            const std::optional<double> cvss = cve.cvss();
            // The score keeps its full precision here, unlike the rounded one in the Markdown
            // table. Watch words are joined with a semicolon because a comma would force quotes
            // around the field.
            rows.append(
                {QString::number(cve.rank), cve.cveID, cve.title(), SeverityText::rawValue(cve.severity()),
                 cvss && std::isfinite(*cvss) ? number(*cvss) : QString(), jsonBool(cve.inKEV()),
                 cve.momentumLabel(), QString::number(cve.signalsToday()), jsonBool(cve.isHeatingUp()),
                 jsonBool(context.saved.contains(cve.cveID)), watchWordsOf(context, cve.cveID).join(u';')});
        }
        return csvDocument(rows);
    }
    case ExportFormat::markdown: {
        QList<QStringList> rows;
        for (const TrendingCVE& cve : entries) {
            // This table is for reading: it shows the severity's label instead of its raw value,
            // and leaves the exploited cell blank instead of writing "no". The saved and
            // heating-up columns of the CSV are not part of it.
            rows.append({QString::number(cve.rank), cve.cveID, cve.title(),
                         SeverityText::label(cve.severity()), cvssText(cve.cvss()),
                         cve.inKEV() ? u"yes"_s : QString(), cve.momentumLabel(),
                         QString::number(cve.signalsToday()), watchWordsOf(context, cve.cveID).join(u';')});
        }
        // Headings, alignments and row cells belong together by position, nine of each. Rank,
        // score and signals are the right-aligned ones.
        return markdownTable(
            {u"#"_s, u"CVE"_s, u"Title"_s, u"Severity"_s, u"CVSS"_s, u"Known exploited"_s, u"Momentum"_s,
             u"Signals today"_s, u"Watch matches"_s},
            {u"---:"_s, u"---"_s, u"---"_s, u"---"_s, u"---:"_s, u"---"_s, u"---"_s, u"---:"_s, u"---"_s},
            rows);
    }
    }
    return {};
}

QByteArray ListExport::visibleList(ExportFormat format, const QList<TrendingCVE>& cves,
                                   const ListContext& context)
{
    // The same context cuts the list and is then described in the JSON header, so the filter and
    // search named there are those that were applied.
    return list(format,
                ListOps::visible(cves, context.filter, context.search, context.saved, context.watchMatches),
                context);
}

ExportFormat ListExport::formatForFile(const QString& fileName)
{
    // suffix() takes what follows the last dot, and lower-casing makes "LIST.JSON" ask for JSON.
    // "list.json.txt" and a name without a dot both give CSV; text is never chosen from a file
    // name.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"json"_s)
        return ExportFormat::json;
    if (suffix == u"md"_s || suffix == u"markdown"_s)
        return ExportFormat::markdown;
    return ExportFormat::csv;
}

QByteArray ListExport::history(ExportFormat format, const QList<HistoryDay>& days,
                               const HistoryContext& context)
{
    // The day as the JSON document writes it, whatever the locale. The text branch formats the
    // same moment itself, as its reader expects dates.
    const std::optional<QString> firstSeen =
        context.firstSeen ? std::optional(DayKey::format(*context.firstSeen)) : std::nullopt;
    switch (format) {
    case ExportFormat::text: {
        const QLocale locale = textLocale(context.locale);
        // Identifier and day go into a single arg() call, which fills both places at once. Without
        // a first day the line is just the identifier, and without any kept days it is the whole
        // document.
        QString out =
            //: A history's first line; %1 is a CVE identifier, %2 a day such as 2027-01-31 or 31 Jan 2027
            (context.firstSeen ? Tr::tr("%1: first seen trending %2")
                                     .arg(context.cveID, dayText(*context.firstSeen, locale))
                               : context.cveID) +
            u'\n';
        for (const HistoryDay& day : days) {
            // In the C locale a line starts like "2027-01-31  #2  ", followed by the signals.
            // Other locales write the day, the rank and the count in their own way.
            out += dayText(day.day, locale) + u"  #"_s + locale.toString(day.bestRank) + u"  "_s +
                   signalsPhrase(day.peakSignals, locale) + u'\n';
        }
        return out.toUtf8();
    }
    case ExportFormat::json: {
        JsonElements elements;
        for (const HistoryDay& day : days) {
            elements.append(jsonObject({{u"day"_s, jsonString(DayKey::format(day.day))},
                                        {u"best_rank"_s, QString::number(day.bestRank)},
                                        {u"peak_signals"_s, QString::number(day.peakSignals)}}));
        }
        // The range written is the one asked for, not the first and last day found, so a document
        // with an empty days array still says which period it covers.
        return jsonDocument({{u"version"_s, QString::number(jsonVersion)},
                             {u"kind"_s, jsonString(u"history")},
                             {u"cve_id"_s, jsonString(context.cveID)},
                             {u"first_seen"_s, jsonOptionalString(firstSeen)},
                             {u"from"_s, jsonString(DayKey::format(context.from))},
                             {u"to"_s, jsonString(DayKey::format(context.to))}},
                            u"days"_s, elements);
    }
    case ExportFormat::csv: {
        QList<QStringList> rows{{u"day"_s, u"best_rank"_s, u"peak_signals"_s}};
        for (const HistoryDay& day : days)
            rows.append(
                {DayKey::format(day.day), QString::number(day.bestRank), QString::number(day.peakSignals)});
        return csvDocument(rows);
    }
    case ExportFormat::markdown: {
        QList<QStringList> rows;
        // Days and figures stay in ISO form and plain digits here, as in the JSON and CSV
        // branches; the context's locale affects the text alone.
        for (const HistoryDay& day : days)
            rows.append(
                {DayKey::format(day.day), QString::number(day.bestRank), QString::number(day.peakSignals)});
        return markdownTable({u"Day"_s, u"Best rank"_s, u"Peak signals"_s}, {u"---"_s, u"---:"_s, u"---:"_s},
                             rows);
    }
    }
    return {};
}

namespace {

// Uses the same "ListExport" translation context as the struct near the top, so the texts of both
// are looked up together.
struct ChangesTr
{
    Q_DECLARE_TR_FUNCTIONS(ListExport)
};

QString minuteText(Time time, const QLocale& locale = QLocale::c())
{
    // Rounds down to the full minute, so 06:00:59 reads as 06:00 and never as a minute that has
    // not begun. Dividing by one millisecond turns the duration into the plain number that Qt
    // takes.
    const auto ms =
        std::chrono::floor<std::chrono::minutes>(time).time_since_epoch() / std::chrono::milliseconds(1);
    // The C locale gives UTC, with the quoted Z as a literal letter that says so. Any other locale
    // gets local time with no zone mark, in its own short time format.
    if (locale.language() == QLocale::C)
        return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(u"yyyy-MM-dd HH:mm'Z'"_s);
    return locale.toString(QDateTime::fromMSecsSinceEpoch(ms).toLocalTime(),
                           datePattern() + u' ' + locale.timeFormat(QLocale::ShortFormat));
}

// The caller chooses what stands for a missing value: the word null in JSON, an empty cell in
// Markdown.
QString optionalInteger(const std::optional<qint64>& value, const QString& absent)
{
    return value ? QString::number(*value) : absent;
}

} // namespace

QByteArray ListExport::changes(ExportFormat format, const QList<Change>& changes,
                               const ChangesContext& context)
{
    switch (format) {
    // CSV shares this branch, so for changes both formats give the same lines of text, without a
    // header row or CSV quoting.
    case ExportFormat::text:
    case ExportFormat::csv: {
        // A sentence takes the place of empty output, so a reader can tell that the comparison ran
        // and found nothing. JSON and Markdown show the same case as an empty array and a table
        // without rows.
        if (changes.isEmpty())
            return (ChangesTr::tr("Nothing changed since %1.").arg(minuteText(context.from, context.locale)) +
                    u'\n')
                .toUtf8();
        QString out;
        for (const Change& change : changes) {
            // A title that is missing or merely repeats the identifier is left out. Otherwise both
            // texts go into one arg() call, so a "%2" that happens to occur in the change's text
            // is not taken for a placeholder, as it would be with chained calls.
            const QString line = change.title.isEmpty() || change.title == change.cveID
                                     ? Changes::text(change)
                                     //: One change, then the CVE's title.
                                     : ChangesTr::tr("%1 — %2").arg(Changes::text(change), change.title);
            out += minuteText(change.at, context.locale) + u"  "_s + line + u'\n';
        }
        return out.toUtf8();
    }
    case ExportFormat::json: {
        JsonElements elements;
        for (const Change& change : changes) {
            // All nine fields are written for every kind of change, with null where a figure does
            // not apply, so a script can read them without testing for presence. A missing title
            // falls back to the identifier.
            elements.append(
                jsonObject({{u"cve_id"_s, jsonString(change.cveID)},
                            {u"title"_s, jsonString(change.title.isEmpty() ? change.cveID : change.title)},
                            {u"change"_s, jsonString(Changes::rawValue(change.kind))},
                            {u"at"_s, jsonString(isoTime(change.at))},
                            {u"rank"_s, optionalInteger(change.rank, u"null"_s)},
                            {u"previous_rank"_s, optionalInteger(change.previousRank, u"null"_s)},
                            {u"multiple"_s, jsonNumber(change.multiple)},
                            {u"epss"_s, jsonNumber(change.epss)},
                            {u"previous_epss"_s, jsonNumber(change.previousEPSS)}}));
        }
        return jsonDocument({{u"version"_s, QString::number(jsonVersion)},
                             {u"kind"_s, jsonString(u"changes")},
                             {u"from"_s, jsonString(isoTime(context.from))},
                             {u"to"_s, jsonString(isoTime(context.to))}},
                            u"changes"_s, elements);
    }
    case ExportFormat::markdown: {
        QList<QStringList> rows;
        for (const Change& change : changes) {
            // The counterpart of jsonNumber() for a table: the same shortest digits, but an empty
            // cell where JSON has null.
            const auto figure = [](const std::optional<double>& value) {
                return value && std::isfinite(*value) ? number(*value) : QString();
            };
            // minuteText() is called without the context's locale and so uses its default, the C
            // locale. The table's moments are thus in UTC whatever language the user reads.
            rows.append({minuteText(change.at), Changes::rawValue(change.kind), change.cveID,
                         change.title.isEmpty() ? change.cveID : change.title,
                         optionalInteger(change.rank, {}), optionalInteger(change.previousRank, {}),
                         figure(change.multiple), figure(change.epss), figure(change.previousEPSS)});
        }
        // Again nine headings, nine alignments and nine cells a row, matched by position. The four
        // descriptive columns come first, then the five right-aligned figures.
        return markdownTable(
            {u"At"_s, u"Change"_s, u"CVE"_s, u"Title"_s, u"Rank"_s, u"Previous rank"_s, u"Multiple"_s,
             u"EPSS"_s, u"Previous EPSS"_s},
            {u"---"_s, u"---"_s, u"---"_s, u"---"_s, u"---:"_s, u"---:"_s, u"---:"_s, u"---:"_s, u"---:"_s},
            rows);
    }
    }
    return {};
}
