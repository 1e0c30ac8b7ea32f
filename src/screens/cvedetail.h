#pragma once

#include "feed/records.h"
#include "feed/trendingcve.h"

#include <optional>
#include <QList>
#include <QLocale>
#include <QString>
#include <QUrl>

// What the detail page of one identifier shows. `cve` is the list's entry for it, if any.
namespace CVEDetail {

// Which sections the page has, top to bottom (header, actions and footer always show).
struct Sections
{
    bool momentum = false;
    bool facts = false;
    bool coverage = false;
    bool publishers = false;
    bool offList = false;

    bool operator==(const Sections&) const = default;
};
Sections sections(const std::optional<TrendingCVE>& cve, bool hasPulseDocument);

QString rankText(qint64 rank); // "#03 today"
// "last seen 5m ago", "last seen just now"; none without a last-seen time on the board.
std::optional<QString> lastSeenText(const TrendingCVE& cve, Time now);
// The title line shows only when it says more than the identifier.
bool showsTitle(const TrendingCVE& cve);

QString momentumSentence(const TrendingCVE& cve, const Pulse& pulse);
QString shareText(const std::optional<TrendingCVE>& cve, const QString& id);

// r = the feed's recent hours, b = the hours before them (at least 1).
qint64 recentHours(const Pulse& pulse);
qint64 hoursBefore(const Pulse& pulse);

struct Figure
{
    QString value;
    QString caption;

    bool operator==(const Figure&) const = default;
};
// Signals today, in the last r hours, in the b hours before.
QList<Figure> momentumFigures(const PulseItem& item, const Pulse& pulse, const QLocale& locale);
// A figure reads as one element: its value, then its caption.
QString figureAccessibilityLabel(const Figure& figure);

struct Fact
{
    QString label;
    QString value;
    bool alert = false;

    bool operator==(const Fact&) const = default;
};
QList<Fact> attentionFacts(const HotItem& item, const QLocale& locale);
QList<Fact> riskFacts(const HotItem& item, const QLocale& locale);
QString epssText(double epss); // 0.0312 gives "3.12%"
// A fact tile reads as one element: its label, then its value.
QString factAccessibilityLabel(const Fact& fact);

struct Coverage
{
    QString trailing;    // "5 items"
    QList<Report> shown; // the reports that have a title, board order
    bool dividerAfterLast = false;
    std::optional<QString> more; // "+ 1 more post", "+ 2 more posts"

    bool operator==(const Coverage&) const = default;
};
Coverage coverage(const HotItem& item, const QLocale& locale);

// The cards' section labels.
QString momentumHeading(); // "momentum", trailing "last 24 hours"
QString momentumTrailing();
QString attentionHeading();  // "today's attention"
QString riskHeading();       // "risk"
QString coverageHeading();   // "coverage"
QString publishersHeading(); // "publishers"

QString offListTitle();  // "Not on today's list"
QString offListSymbol(); // "moon.zzz"
QString offListText(const QString& id, bool saved);
QString footerText();
// The page's scroll bar: "CVE page".
QString scrollAccessibilityLabel();

struct Button
{
    QString title;
    QString symbol;

    bool operator==(const Button&) const = default;
};
Button toolbarSave(bool saved); // "Remove from Saved" / "Save"
Button actionSave(bool saved);  // "Saved" / "Save"
// The action row's save button is a toggle and reads with the identifier, so it never shares
// the toolbar button's name: "Save CVE-…", "Saved CVE-…".
QString actionSaveAccessibilityLabel(bool saved, const QString& id);
Button openOnTarvik(); // "CVE record on Tarvik"
Button copyID();       // "Copy ID"
Button share();        // "Share"

// The desktop has no share sheet: "Share" offers to copy the message with the record's address
// after it, or the address alone.
Button copyShareText(); // "Copy Share Text"
Button copyLink();      // "Copy Link"
// What "Copy Share Text" puts on the clipboard; the message alone without an address.
QString sharedText(const std::optional<TrendingCVE>& cve, const QString& id, const std::optional<QUrl>& url);
// Its confirmation says whether the address went with the message.
QString sharedToast(const QString& id, bool withLink);
// What "Copy Link" puts on the clipboard.
QString linkText(const QUrl& url);

// An identifier that cannot form the record's address has nothing to open or copy as a link:
// "CVE record on Tarvik", "Open on Tarvik" and "Copy Link" are disabled for it.
bool hasRecordPage(const QString& id);
// What the disabled record button says to assistive technologies, which are not told by the
// toolkit that it is disabled: "Unavailable: this identifier has no page on Tarvik".
QString recordUnavailableDescription();

} // namespace CVEDetail

namespace ReportRow {
QString title(const Report& report);  // "Untitled" without one
QString symbol(const Report& report); // "bubble.left" or "link"
// The meta row's parts: the kind, then "· label" (or domain, as `Links::displayHost` shows it),
// then "· age".
QStringList meta(const Report& report, Time now);
// The address the row opens: none without one, or when it may not be opened (`Links::isOpenable`);
// such a row stays, without its arrow, and is no button.
std::optional<QUrl> link(const Report& report);
QString accessibilityHint(const Report& report); // empty without a link
// The row reads as one element: the title, then the meta row's parts.
QString accessibilityLabel(const Report& report, Time now);
} // namespace ReportRow

namespace PublisherLogo {
// The chip's text: the domain as `Links::displayHost` shows it.
QString text(const QString& domain);
QString initial(const QString& domain); // the first character of the chip's text, upper case
inline double cornerRadius(double size)
{
    return size * 0.22;
}
inline double initialPointSize(double size)
{
    return size * 0.55;
}
} // namespace PublisherLogo
