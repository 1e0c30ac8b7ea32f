/*
 * Builds the small labels the screens share, with visible and spoken texts made separately, and
 * the logo's shapes. Scores pass through ScoreText::oneDecimal(), so both kinds of text show the
 * same rounding.
 */
#include "labels.h"

#include "brand.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace ScoreText {

QString oneDecimal(double score)
{
    // Rounding first settles ties before the formatter sees them: 7.25 becomes 72.5, then 73, then
    // 7.3.
    return QString::asprintf("%.1f", std::round(score * 10) / 10);
}

} // namespace ScoreText

namespace SeverityLabel {

// "unscored" needs both values to be missing: an unknown severity with a score shows the score,
// and a known one without a score shows its word alone.
QString text(Severity severity, std::optional<double> cvss)
{
    if (severity == Severity::unknown)
        return cvss ? u"cvss "_s + ScoreText::oneDecimal(*cvss) : u"unscored"_s;
    QString result = SeverityText::rawValue(severity);
    if (cvss)
        result += u' ' + ScoreText::oneDecimal(*cvss);
    return result;
}

QString accessibilityLabel(Severity severity, std::optional<double> cvss)
{
    QStringList parts;
    if (severity != Severity::unknown)
        parts.append(u"Severity "_s + SeverityText::rawValue(severity));
    if (cvss)
        parts.append(u"CVSS "_s + ScoreText::oneDecimal(*cvss));
    return parts.isEmpty() ? u"Not scored yet"_s : parts.join(u", "_s);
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
    return u"Known exploited, on CISA's KEV list"_s;
}
} // namespace KEVBadge

namespace MomentumLabel {

// Newness wins over momentum and returns before the switch.
Look look(Momentum momentum, bool isNew)
{
    if (isNew)
        return {u"● new"_s, u"New today"_s, Brand::cyan, 1};
    auto make = [](const QString& glyph, const QString& word, AdaptiveColor colour, double opacity) {
        return Look{glyph + u' ' + word, u"Momentum: "_s + word, colour, opacity};
    };
    switch (momentum) {
    case Momentum::coolingFast:
        return make(u"▼▼"_s, u"cooling fast"_s, Brand::quiet, 0.8);
    case Momentum::cooling:
        return make(u"▼"_s, u"cooling"_s, Brand::quiet, 0.8);
    // Leaves the switch to share the final return with any value outside the enumeration.
    case Momentum::steady:
        break;
    case Momentum::rising:
        return make(u"▲"_s, u"rising"_s, Brand::cyan, 1);
    case Momentum::surging:
        return make(u"▲▲"_s, u"surging"_s, Brand::cyan, 1);
    }
    return make(u"■"_s, u"steady"_s, Brand::quiet, 1);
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
