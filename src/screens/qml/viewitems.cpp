/*
 * Measures each title's advance width in the given font and leaves the row count to
 * WatchListText::filterRows().
 */
#include "viewitems.h"

#include "screens/watchlisttext.h"

#include <QFontMetricsF>

int ChoicesContent::rows(const QFont& font, qreal width, qreal padding) const
{
    const QFontMetricsF metrics(font);
    QList<double> widths;
    widths.reserve(titles.size());
    for (const QString& title : titles)
        widths.append(metrics.horizontalAdvance(title));
    return WatchListText::filterRows(widths, width, padding);
}
