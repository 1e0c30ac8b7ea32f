/*
 * Turns feed records into the texts, figures and flags of one identifier's detail page, its report
 * rows and its publisher chips. sections() decides which parts appear, and the other functions
 * supply what goes into them. The record, the locale and the current time come in as arguments,
 * and nothing is stored here. The momentum sentence and the figure captions both take their hours
 * from recentHours() and hoursBefore(), so they quote the same numbers. Links decides which
 * addresses may be opened and how a host is written.
 */
#include "cvedetail.h"

#include "feed/dates.h"
#include "labels.h"
#include "links.h"
#include "visuals/counttext.h"
#include "visuals/pulsechart.h"

#include <limits>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace CVEDetail {

// Without a list entry only offList is set. Momentum needs both the entry's own pulse and the
// pulse document, but no board; the other sections need the board, and coverage and publishers
// also need a non-empty list in it.
Sections sections(const std::optional<TrendingCVE>& cve, bool hasPulseDocument)
{
    Sections s;
    if (!cve) {
        s.offList = true;
        return s;
    }
    s.momentum = cve->pulse.has_value() && hasPulseDocument;
    if (cve->board) {
        s.facts = true;
        s.coverage = !cve->board->reports.isEmpty();
        s.publishers = !cve->board->domains.isEmpty();
    }
    return s;
}

// Two digits are a minimum, not a limit: 12 gives "#12 today" and 123 gives "#123 today".
QString rankText(qint64 rank)
{
    return QString::asprintf("#%02lld today", static_cast<long long>(rank));
}

std::optional<QString> lastSeenText(const TrendingCVE& cve, Time now)
{
    if (!cve.board || !cve.board->lastSeen)
        return std::nullopt;
    const QString age = Format::age(*cve.board->lastSeen, now);
    // Relies on Format::age() returning exactly "now" for a fresh time; if that word changed, the
    // text would read "last seen now ago".
    if (age == u"now"_s)
        return u"last seen just now"_s;
    return u"last seen "_s + age + u" ago"_s;
}

bool showsTitle(const TrendingCVE& cve)
{
    return cve.title() != cve.cveID;
}

qint64 recentHours(const Pulse& pulse)
{
    return pulse.recentHours;
}

// With 6 recent hours the result is 42; with 48 or more it is held at 1, so the texts never show
// zero or negative hours. The subtraction can only overflow for a hugely negative input, where the
// true result is too large, hence the maximum.
qint64 hoursBefore(const Pulse& pulse)
{
    // The feed's value is any integer; the subtraction must not overflow.
    qint64 before = 0;
    if (qSubOverflow<qint64>(48, pulse.recentHours, &before))
        return std::numeric_limits<qint64>::max();
    return std::max<qint64>(1, before);
}

// The entry's own pulse chooses the sentence, while the pulse argument supplies only the hours.
// Newness is tested before momentum, so a new entry reads as new even when it is also surging. An
// entry without a pulse gets the steady sentence.
QString momentumSentence(const TrendingCVE& cve, const Pulse& pulse)
{
    const QString r = QString::number(recentHours(pulse));
    const QString b = QString::number(hoursBefore(pulse));
    const QString steady = u"Steady: about as much attention as in the hours before."_s;
    if (!cve.pulse)
        return steady;
    if (cve.pulse->isNew)
        return u"New today: it was quiet in the "_s + b + u" hours before."_s;
    switch (cve.pulse->momentum) {
    case Momentum::coolingFast:
        return u"Cooling fast: the conversation has mostly moved on."_s;
    case Momentum::cooling:
        return u"Cooling: less attention in the last "_s + r + u" hours than before."_s;
    case Momentum::steady:
        return steady;
    case Momentum::rising:
        return u"Rising: more attention in the last "_s + r + u" hours than in the "_s + b + u" before."_s;
    case Momentum::surging:
        return u"Surging: far more attention in the last "_s + r + u" hours than before."_s;
    }
    return steady;
}

// Severity, score and exploited status each join the brackets only when known, and the brackets
// disappear when none is. The rank is not padded here: 3 gives "#3", where rankText() gives "#03".
// Without a list entry there is no title or rank to quote, so only the identifier is named.
QString shareText(const std::optional<TrendingCVE>& cve, const QString& id)
{
    if (!cve)
        return id + u" on Tarvik"_s;
    QStringList descriptors;
    if (cve->severity() != Severity::unknown)
        descriptors.append(SeverityText::label(cve->severity()));
    if (const std::optional<double> score = cve->cvss())
        descriptors.append(u"CVSS "_s + ScoreText::oneDecimal(*score));
    if (cve->inKEV())
        descriptors.append(u"known exploited"_s);
    QString text = cve->cveID + u": "_s + cve->title();
    if (!descriptors.isEmpty())
        text += u" ("_s + descriptors.join(u", "_s) + u')';
    return text + u", #"_s + QString::number(cve->rank) + u" on vexlo today"_s;
}

// Only the first caption has a singular form. With 6 recent hours the other two read "in the last
// 6h" and "in the 42h before".
QList<Figure> momentumFigures(const PulseItem& item, const Pulse& pulse, const QLocale& locale)
{
    return {{CountText::grouped(item.signals24h, locale),
             item.signals24h == 1 ? u"signal today"_s : u"signals today"_s},
            {CountText::grouped(item.recent, locale),
             u"in the last "_s + QString::number(recentHours(pulse)) + u"h"_s},
            {CountText::grouped(item.baseline, locale),
             u"in the "_s + QString::number(hoursBefore(pulse)) + u"h before"_s}};
}

// Takes a fraction of one, not a percentage. asprintf writes a dot as the decimal mark whatever
// the locale, so 0.5 gives "50.00%".
QString epssText(double epss)
{
    return QString::asprintf("%.2f%%", epss * 100);
}

QList<Fact> attentionFacts(const HotItem& item, const QLocale& locale)
{
    return {{u"references"_s, CountText::grouped(item.referencesToday, locale)},
            {u"posts"_s, CountText::grouped(item.postsToday, locale)},
            {u"links"_s, CountText::grouped(item.linksToday, locale)}};
}

// Only the known exploited fact can raise the alert flag; the others keep its default of false.
// The threat score is written without the locale, unlike the code count.
QList<Fact> riskFacts(const HotItem& item, const QLocale& locale)
{
    return {{u"tarvik threat"_s, QString::number(item.threatScore)},
            {u"epss"_s, epssText(item.epss)},
            {u"known exploited"_s, item.inKEV ? u"yes"_s : u"no"_s, item.inKEV},
            {u"published code"_s, CountText::grouped(item.codeCount, locale)}};
}

// The trailing count covers all reports, while the rows cover only those that have a title, and
// the difference becomes the closing line. Five reports of which three are titled give three rows,
// a divider after the last one and "+ 2 more posts". A title that is present but empty still
// counts as a title.
Coverage coverage(const HotItem& item, const QLocale& locale)
{
    Coverage c;
    c.trailing = CountText::phrase(item.reports.size(), u"item"_s, u"items"_s, locale);
    for (const Report& report : item.reports) {
        if (report.title)
            c.shown.append(report);
    }
    const qsizetype hidden = item.reports.size() - c.shown.size();
    c.dividerAfterLast = hidden > 0;
    if (hidden == 1)
        c.more = u"+ 1 more post"_s;
    else if (hidden > 1)
        c.more = u"+ "_s + QString::number(hidden) + u" more posts"_s;
    return c;
}

QString momentumHeading()
{
    return u"momentum"_s;
}
QString momentumTrailing()
{
    return u"last 24 hours"_s;
}
QString attentionHeading()
{
    return u"today's attention"_s;
}
QString riskHeading()
{
    return u"risk"_s;
}
QString coverageHeading()
{
    return u"coverage"_s;
}
QString publishersHeading()
{
    return u"publishers"_s;
}

QString offListTitle()
{
    return u"Not on today's list"_s;
}
QString offListSymbol()
{
    return u"moon.zzz"_s;
}

QString offListText(const QString& id, bool saved)
{
    return u"Nobody is writing about "_s + id +
           (saved ? u" right now. It stays in Saved, and if alerts are on you'll hear when it heats up."_s
                  : u" right now. Its full record is on Tarvik."_s);
}

QString footerText()
{
    return u"Signals are references, posts and links seen in the last 24 hours. Tarvik has the full record: "
           u"affected versions, exploitation, detection and fixes."_s;
}

// The title names what a press will do, whereas actionSave() names the current state, so the two
// differ once the identifier is saved. Their symbols are the same.
Button toolbarSave(bool saved)
{
    return saved ? Button{u"Remove from Saved"_s, u"bookmark.fill"_s} : Button{u"Save"_s, u"bookmark"_s};
}

Button actionSave(bool saved)
{
    return saved ? Button{u"Saved"_s, u"bookmark.fill"_s} : Button{u"Save"_s, u"bookmark"_s};
}

// Takes the word from actionSave(), so the spoken name follows the visible title when that
// changes.
QString actionSaveAccessibilityLabel(bool saved, const QString& id)
{
    return actionSave(saved).title + u' ' + id;
}

QString scrollAccessibilityLabel()
{
    return u"CVE page"_s;
}

Button openOnTarvik()
{
    return {u"CVE record on Tarvik"_s, u"arrow.up.right"_s};
}
Button copyID()
{
    return {u"Copy ID"_s, u"doc.on.doc"_s};
}
Button share()
{
    return {u"Share"_s, u"square.and.arrow.up"_s};
}

Button copyShareText()
{
    return {u"Copy Share Text"_s, u"doc.on.doc"_s};
}

Button copyLink()
{
    return {u"Copy Link"_s, u"link"_s};
}

// The address goes through linkText(), so it has the same form here as when it is copied alone.
QString sharedText(const std::optional<TrendingCVE>& cve, const QString& id, const std::optional<QUrl>& url)
{
    const QString text = shareText(cve, id);
    return url ? text + u' ' + linkText(*url) : text;
}

// The caller must pass withLink according to whether sharedText() was given an address; nothing
// here checks that the two agree.
QString sharedToast(const QString& id, bool withLink)
{
    return withLink ? u"Copied the share text and link for "_s + id
                    : u"Copied the share text for "_s + id + u". It has no Tarvik link."_s;
}

QString linkText(const QUrl& url)
{
    return Links::displayText(url);
}

// Answers by trying to build the address, so the rules for a usable identifier live only in
// Links::tarvik().
bool hasRecordPage(const QString& id)
{
    return Links::tarvik(id).has_value();
}

QString recordUnavailableDescription()
{
    return u"Unavailable: this identifier has no page on Tarvik"_s;
}

QString figureAccessibilityLabel(const Figure& figure)
{
    return Accessibility::combined({figure.value, figure.caption});
}

// The label is lowered for reading out, while the value is kept as shown. An empty label or value
// is dropped together with its comma.
QString factAccessibilityLabel(const Fact& fact)
{
    return Accessibility::combined({fact.label.toLower(), fact.value});
}

} // namespace CVEDetail

namespace ReportRow {

// The fallback replaces only a missing title; one that is present but empty comes back empty.
QString title(const Report& report)
{
    return report.title.value_or(u"Untitled"_s);
}

QString symbol(const Report& report)
{
    return report.kind == Report::Kind::post ? u"bubble.left"_s : u"link"_s;
}

// A label takes precedence, and the domain is used only when there is no label. Every part after
// the kind begins with a dot and a blank, which accessibilityLabel() strips again, so the two must
// change together.
QStringList meta(const Report& report, Time now)
{
    QStringList parts{Report::rawValue(report.kind)};
    if (report.label)
        parts.append(u"· "_s + *report.label);
    else if (report.domain)
        parts.append(u"· "_s + Links::displayHost(*report.domain));
    if (report.publishedAt)
        parts.append(u"· "_s + Format::age(*report.publishedAt, now));
    return parts;
}

std::optional<QUrl> link(const Report& report)
{
    return Links::openable(report.url);
}

QString accessibilityHint(const Report& report)
{
    return link(report) ? u"Opens the article"_s : QString();
}

QString accessibilityLabel(const Report& report, Time now)
{
    QStringList parts{title(report)};
    // The dot and the blank are two UTF-16 units, which mid(2) removes so that they are not read
    // out. The kind carries no such prefix and passes unchanged.
    for (const QString& part : meta(report, now))
        parts.append(part.startsWith(u"· "_s) ? part.mid(2) : part);
    return Accessibility::combined(parts);
}

} // namespace ReportRow

namespace PublisherLogo {

QString text(const QString& domain)
{
    return Links::displayHost(domain);
}

// Works on the displayed form, so the initial matches the chip's text rather than an encoded
// domain. An empty domain gives an empty string. The result can be longer than one character,
// because upper-casing turns "ß" into "SS".
QString initial(const QString& domain)
{
    const QString shown = text(domain);
    if (shown.isEmpty())
        return QString();
    // A whole character, even when it lies outside the basic plane.
    const qsizetype length = shown.at(0).isHighSurrogate() && shown.size() > 1 ? 2 : 1;
    return shown.first(length).toUpper();
}

} // namespace PublisherLogo
