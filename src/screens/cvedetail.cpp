#include "cvedetail.h"

#include "feed/dates.h"
#include "labels.h"
#include "language/language.h"
#include "links.h"
#include "visuals/counttext.h"
#include "visuals/pulsechart.h"

#include <limits>
#include <QCoreApplication>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(CVEDetail)
};
} // namespace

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

QString rankText(qint64 rank)
{
    //: A CVE's place on today's list; %1 is the rank with two digits ("07")
    return Tr::tr("#%1 today").arg(QString::asprintf("%02lld", static_cast<long long>(rank)));
}

std::optional<QString> lastSeenText(const TrendingCVE& cve, Time now)
{
    if (!cve.board || !cve.board->lastSeen)
        return std::nullopt;
    if (Format::isJustNow(*cve.board->lastSeen, now))
        return Tr::tr("last seen just now");
    //: %1 is a short age such as "3h"
    return Tr::tr("last seen %1 ago").arg(Format::age(*cve.board->lastSeen, now));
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

QString momentumSentence(const TrendingCVE& cve, const Pulse& pulse)
{
    const qint64 r = recentHours(pulse);
    const qint64 b = hoursBefore(pulse);
    const QString steady = Tr::tr("Steady: about as much attention as in the hours before.");
    if (!cve.pulse)
        return steady;
    if (cve.pulse->isNew)
        return Tr::tr("New today: it was quiet in the %n hours before.", nullptr, int(b));
    switch (cve.pulse->momentum) {
    case Momentum::coolingFast:
        return Tr::tr("Cooling fast: the conversation has mostly moved on.");
    case Momentum::cooling:
        return Tr::tr("Cooling: less attention in the last %n hours than before.", nullptr, int(r));
    case Momentum::steady:
        return steady;
    case Momentum::rising:
        //: %n is the recent hours, %1 the hours before them
        return Tr::tr("Rising: more attention in the last %n hours than in the %1 before.", nullptr, int(r))
            .arg(b);
    case Momentum::surging:
        return Tr::tr("Surging: far more attention in the last %n hours than before.", nullptr, int(r));
    }
    return steady;
}

QString shareText(const std::optional<TrendingCVE>& cve, const QString& id)
{
    if (!cve)
        //: Text to share; %1 is a CVE identifier
        return Tr::tr("%1 on Tarvik").arg(id);
    QStringList descriptors;
    if (cve->severity() != Severity::unknown)
        descriptors.append(SeverityLabel::word(cve->severity()));
    if (const std::optional<double> score = cve->cvss())
        //: %1 is a CVSS score such as 9.8
        descriptors.append(Tr::tr("CVSS %1").arg(ScoreText::oneDecimal(*score)));
    if (cve->inKEV())
        descriptors.append(Tr::tr("known exploited"));
    //: Text to share; %1 is the CVE identifier, %2 its title, %3 its rank today
    const QString plain = Tr::tr("%1: %2, #%3 on vexlo today");
    //: Text to share; %1 is the CVE identifier, %2 its title, %3 facts such as "critical, CVSS 9.8", %4 its
    //: rank today
    const QString described = Tr::tr("%1: %2 (%3), #%4 on vexlo today");
    if (descriptors.isEmpty())
        return plain.arg(cve->cveID, cve->title(), QString::number(cve->rank));
    //: Between the facts of a CVE in a text to share ("critical, CVSS 9.8")
    return described.arg(cve->cveID, cve->title(), descriptors.join(Tr::tr(", ")),
                         QString::number(cve->rank));
}

QList<Figure> momentumFigures(const PulseItem& item, const Pulse& pulse, const QLocale& locale)
{
    return {{CountText::grouped(item.signals24h, locale),
             //: The caption under a count of signals, which is shown above it and picks the form; the count
             //: is of the last 24 hours, not of the calendar day
             Tr::tr("signals in 24 hours", "caption", Language::pluralCount(item.signals24h))},
            {CountText::grouped(item.recent, locale),
             //: A caption under a count; %1 is a number of hours
             Tr::tr("in the last %1h").arg(recentHours(pulse))},
            {CountText::grouped(item.baseline, locale),
             //: A caption under a count; %1 is a number of hours
             Tr::tr("in the %1h before").arg(hoursBefore(pulse))}};
}

// Takes a fraction of one, not a percentage. asprintf writes a dot as the decimal mark whatever
// the locale, so 0.5 gives "50.00%".
QString epssText(double epss)
{
    return QString::asprintf("%.2f%%", epss * 100);
}

QList<Fact> attentionFacts(const HotItem& item, const QLocale& locale)
{
    //: A fact's label on the CVE page, in lower case; counts of today's references, posts, links
    return {{Tr::tr("references"), CountText::grouped(item.referencesToday, locale)},
            {Tr::tr("posts"), CountText::grouped(item.postsToday, locale)},
            {Tr::tr("links"), CountText::grouped(item.linksToday, locale)}};
}

QList<Fact> riskFacts(const HotItem& item, const QLocale& locale)
{
    //: A fact's label on the CVE page, in lower case: the publisher's threat score
    return {{Tr::tr("tarvik threat"), QString::number(item.threatScore)},
            //: A fact's label on the CVE page, in lower case: the Exploit Prediction Scoring System
            {Tr::tr("epss"), epssText(item.epss.value_or(0))},
            {Tr::tr("known exploited"), item.inKEV ? Tr::tr("yes") : Tr::tr("no"), item.inKEV},
            //: A fact's label on the CVE page, in lower case: how many public exploit repositories exist
            {Tr::tr("published code"), CountText::grouped(item.codeCount.value_or(0), locale)}};
}

Coverage coverage(const HotItem& item, const QLocale& locale)
{
    Coverage c;
    c.trailing = Language::count("CVEDetail", QT_TRANSLATE_N_NOOP("CVEDetail", "%n items"),
                                 item.reports.size(), locale);
    for (const Report& report : item.reports) {
        if (report.title)
            c.shown.append(report);
    }
    const qsizetype hidden = item.reports.size() - c.shown.size();
    c.dividerAfterLast = hidden > 0;
    if (hidden > 0)
        c.more = Language::count("CVEDetail", QT_TRANSLATE_N_NOOP("CVEDetail", "+ %n more posts"), hidden,
                                 QLocale::c());
    return c;
}

QString momentumHeading()
{
    //: A section heading on the CVE page, in lower case like the others
    return Tr::tr("momentum");
}
QString momentumTrailing()
{
    return Tr::tr("last 24 hours");
}
QString attentionHeading()
{
    return Tr::tr("today's attention");
}
QString riskHeading()
{
    return Tr::tr("risk");
}
QString coverageHeading()
{
    return Tr::tr("coverage");
}
QString publishersHeading()
{
    return Tr::tr("publishers");
}

QString offListTitle()
{
    return Tr::tr("Not on today's list");
}
QString offListSymbol()
{
    return u"moon.zzz"_s;
}

QString offListText(const QString& id, bool saved)
{
    //: %1 is a CVE identifier
    return saved ? Tr::tr(
                       "Nobody is writing about %1 right now. It stays in Saved, and if alerts are on you'll "
                       "hear when it heats up.")
                       .arg(id)
                 //: %1 is a CVE identifier
                 : Tr::tr("Nobody is writing about %1 right now. Its full record is on Tarvik.").arg(id);
}

QString footerText()
{
    return Tr::tr(
        "Signals count every mention of the CVE that vexlo's sources picked up in the last 24 hours; "
        "the references, posts and links above are only those listed today. Tarvik has the full "
        "record: affected versions, exploitation, detection and fixes.");
}

Button toolbarSave(bool saved)
{
    return saved ? Button{Tr::tr("Remove from Saved"), u"bookmark.fill"_s}
                 : Button{Tr::tr("Save"), u"bookmark"_s};
}

Button actionSave(bool saved)
{
    return saved ? Button{Tr::tr("Saved"), u"bookmark.fill"_s} : Button{Tr::tr("Save"), u"bookmark"_s};
}

QString actionSaveAccessibilityLabel(bool saved, const QString& id)
{
    //: Read aloud; %1 is "Save" or "Saved", %2 a CVE identifier
    return Tr::tr("%1 %2", "button and CVE").arg(actionSave(saved).title, id);
}

QString scrollAccessibilityLabel()
{
    return Tr::tr("CVE page");
}

Button openOnTarvik()
{
    return {Tr::tr("CVE record on Tarvik"), u"arrow.up.right"_s};
}
Button copyID()
{
    return {Tr::tr("Copy ID"), u"doc.on.doc"_s};
}
Button share()
{
    return {Tr::tr("Share"), u"square.and.arrow.up"_s};
}

Button copyShareText()
{
    return {Tr::tr("Copy Share Text"), u"doc.on.doc"_s};
}

Button copyLink()
{
    return {Tr::tr("Copy Link"), u"link"_s};
}

// The address goes through linkText(), so it has the same form here as when it is copied alone.
QString sharedText(const std::optional<TrendingCVE>& cve, const QString& id, const std::optional<QUrl>& url)
{
    const QString text = shareText(cve, id);
    return url ? text + u' ' + linkText(*url) : text;
}

QString sharedToast(const QString& id, bool withLink)
{
    //: %1 is a CVE identifier
    return withLink ? Tr::tr("Copied the share text and link for %1").arg(id)
                    //: %1 is a CVE identifier
                    : Tr::tr("Copied the share text for %1. It has no Tarvik link.").arg(id);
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
    return Tr::tr("Unavailable: this identifier has no page on Tarvik");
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

QString title(const Report& report)
{
    return report.title.value_or(Tr::tr("Untitled"));
}

QString symbol(const Report& report)
{
    return report.kind == Report::Kind::post ? u"bubble.left"_s : u"link"_s;
}

QStringList meta(const Report& report, Time now)
{
    //: The kind of a report on the CVE page, in lower case
    QStringList parts{report.kind == Report::Kind::post ? Tr::tr("post") : Tr::tr("link")};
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
    return link(report) ? Tr::tr("Opens the article") : QString();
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
