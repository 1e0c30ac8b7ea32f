#include "labels.h"

#include "brand.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(Labels)
};
} // namespace

QString SeverityLabel::word(Severity severity)
{
    return severity == Severity::unknown ? QString() : SeverityText::word(severity);
}

namespace ScoreText {

QString oneDecimal(double score)
{
    // Rounding first settles ties before the formatter sees them: 7.25 becomes 72.5, then 73, then
    // 7.3.
    return QString::asprintf("%.1f", std::round(score * 10) / 10);
}

} // namespace ScoreText

namespace SeverityLabel {

QString text(Severity severity, std::optional<double> cvss)
{
    if (severity == Severity::unknown)
        //: %1 is a CVSS score such as 5.0, for a CVE with no severity
        return cvss ? Tr::tr("cvss %1").arg(ScoreText::oneDecimal(*cvss))
                    : SeverityText::word(Severity::unknown);
    if (cvss)
        //: %1 is a severity ("critical"), %2 its CVSS score ("9.8")
        return Tr::tr("%1 %2", "severity and score").arg(word(severity), ScoreText::oneDecimal(*cvss));
    return word(severity);
}

QString accessibilityLabel(Severity severity, std::optional<double> cvss)
{
    QStringList parts;
    if (severity != Severity::unknown)
        //: Read aloud; %1 is a severity such as "critical"
        parts.append(Tr::tr("Severity %1").arg(word(severity)));
    if (cvss)
        //: Read aloud; %1 is a CVSS score such as 9.8
        parts.append(Tr::tr("CVSS %1").arg(ScoreText::oneDecimal(*cvss)));
    return parts.isEmpty() ? Tr::tr("Not scored yet") : parts.join(u", "_s);
}

AdaptiveColor colour(Severity severity)
{
    switch (severity) {
    case Severity::critical:
        return Brand::alert;
    case Severity::high:
        return Brand::amber;
    case Severity::medium:
        return Brand::soft;
    case Severity::low:
    case Severity::unknown:
        return Brand::quiet;
    }
    return Brand::quiet;
}

double pointSize(bool compact)
{
    return compact ? 11 : 12;
}

} // namespace SeverityLabel

namespace KEVBadge {
QString text()
{
    return u"KEV"_s;
}
QString accessibilityLabel()
{
    return Tr::tr("Known exploited, on CISA's KEV list");
}
} // namespace KEVBadge

namespace MomentumLabel {

Look look(Momentum momentum, bool isNew)
{
    if (isNew)
        //: A CVE's tag when it is new on the list today; keep the dot
        return {Tr::tr("● new"), Tr::tr("New today"), Brand::cyan, 1};
    auto make = [](const QString& glyph, const QString& word, AdaptiveColor colour, double opacity) {
        //: %1 is a glyph (▲, ▼, ■), %2 a momentum such as "rising"
        return Look{Tr::tr("%1 %2", "glyph and momentum").arg(glyph, word),
                    //: Read aloud; %1 is a momentum such as "rising"
                    Tr::tr("Momentum: %1").arg(word), colour, opacity};
    };
    switch (momentum) {
    case Momentum::coolingFast:
        //: A CVE's momentum: talked about much less than before
        return make(u"▼▼"_s, Tr::tr("cooling fast"), Brand::quiet, 0.8);
    case Momentum::cooling:
        //: A CVE's momentum: talked about less than before
        return make(u"▼"_s, Tr::tr("cooling"), Brand::quiet, 0.8);
    case Momentum::steady:
        break;
    case Momentum::rising:
        //: A CVE's momentum: talked about more than before
        return make(u"▲"_s, Tr::tr("rising"), Brand::cyan, 1);
    case Momentum::surging:
        //: A CVE's momentum: talked about much more than before
        return make(u"▲▲"_s, Tr::tr("surging"), Brand::cyan, 1);
    }
    //: A CVE's momentum: talked about as much as before
    return make(u"■"_s, Tr::tr("steady"), Brand::quiet, 1);
}

} // namespace MomentumLabel

namespace Accessibility {

// "a", an empty text and "b" give "a, b", with no doubled comma; if all parts are empty, so is the
// result.
QString combined(const QStringList& parts)
{
    QStringList kept;
    for (const QString& part : parts) {
        if (!part.isEmpty())
            kept.append(part);
    }
    return kept.join(u", "_s);
}

} // namespace Accessibility

namespace SectionLabel {

QString accessibilityLabel(const QString& text, const QString& trailing)
{
    return Accessibility::combined({text, trailing});
}

} // namespace SectionLabel

namespace Wordmark {
QString text()
{
    return u"vexlo"_s;
}
} // namespace Wordmark

namespace MarkBlock {

// In a 64 by 100 rectangle one unit is 2, so the first corner lies 4 right of and 20 below the
// top-left. The shape is not centred along the longer side. The last point repeats the first to
// close the outline.
QPolygonF polygon(const QRectF& rect)
{
    const double u = std::min(rect.width(), rect.height()) / 32;
    auto at = [&](double x, double y) { return QPointF(rect.x() + x * u, rect.y() + y * u); };
    return QPolygonF{at(2, 10), at(16, 10), at(16, 16), at(22, 16), at(22, 30), at(2, 30), at(2, 10)};
}

} // namespace MarkBlock

namespace MarkSquare {

// Uses the same unit as MarkBlock, so both must be given the same rectangle to line up. The square
// spans 24 to 30 across and 2 to 8 down, clear of the block, whose right edge is at 22.
QRectF square(const QRectF& rect)
{
    const double u = std::min(rect.width(), rect.height()) / 32;
    return QRectF(rect.x() + 24 * u, rect.y() + 2 * u, 6 * u, 6 * u);
}

} // namespace MarkSquare

namespace LinkText {

QString notOpened()
{
    //: A short notice when the desktop has no browser for a link; the link is on the clipboard
    return Tr::tr("Couldn't open a browser. The link is copied, so you can paste it elsewhere.");
}

} // namespace LinkText
