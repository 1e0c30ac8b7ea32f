#pragma once

#include "feed/records.h"
#include "visuals/adaptivecolor.h"

#include <optional>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace ScoreText {
// One decimal, rounded half away from zero first: 7.25 gives "7.3", 9.849 gives "9.8".
QString oneDecimal(double score);
} // namespace ScoreText

namespace SeverityLabel {
QString word(Severity severity); // "critical", empty for unknown; in the user's language
QString text(Severity severity, std::optional<double> cvss); // "critical 9.8", "unscored", "cvss 5.0"
QString accessibilityLabel(Severity severity, std::optional<double> cvss);
AdaptiveColor colour(Severity severity);
double pointSize(bool compact);
} // namespace SeverityLabel

namespace KEVBadge {
QString text();               // "KEV"
QString accessibilityLabel(); // "Known exploited, on CISA's KEV list"
} // namespace KEVBadge

namespace MomentumLabel {
struct Look
{
    QString text;
    QString accessibilityLabel;
    AdaptiveColor colour;
    double opacity = 1;

    bool operator==(const Look&) const = default;
};
// "● new" whatever the momentum when new; otherwise the glyph, a blank and the word.
Look look(Momentum momentum, bool isNew);
} // namespace MomentumLabel

// An element that combines its children reads their texts in order with a pause (a comma)
// between them; empty texts are left out.
namespace Accessibility {
QString combined(const QStringList& parts);
} // namespace Accessibility

namespace SectionLabel {
// One header element: the text, then the trailing text when there is one.
QString accessibilityLabel(const QString& text, const QString& trailing);
} // namespace SectionLabel

namespace Wordmark {
QString text(); // "vexlo", also its accessibility label
inline double spacing(double size)
{
    return 0.4 * size;
}
inline double markSide(double size)
{
    return 1.15 * size;
}
} // namespace Wordmark

// The logo's two shapes on a grid of 1/32 of the rectangle's shorter side, from its top-left.
namespace MarkBlock {
QPolygonF polygon(const QRectF& rect);
} // namespace MarkBlock

// Where the desktop has nothing to open a web page with.
namespace LinkText {
QString notOpened(); // "Couldn't open a browser. The link is copied, so you can paste it elsewhere."
} // namespace LinkText

namespace MarkSquare {
QRectF square(const QRectF& rect);
} // namespace MarkSquare
