/*
 * Translates the symbol names the screens use into freedesktop icon names through one fixed lookup
 * table.
 */
#include "icons.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

QString Icons::themeName(const QString& symbol)
{
    // Built on the first call and shared by later ones. Keys must match exactly, suffix included:
    // "bookmark" gives the non-starred icon, "bookmark.fill" the starred one. Several symbols
    // share an icon, so the table cannot be read backwards.
    static const QHash<QString, QString> names{
        {u"arrow.clockwise"_s, u"view-refresh-symbolic"_s},
        {u"square.grid.3x3"_s, u"view-grid-symbolic"_s},
        {u"square.grid.3x3.square"_s, u"view-grid-symbolic"_s},
        {u"gearshape"_s, u"emblem-system-symbolic"_s},
        {u"bookmark"_s, u"non-starred-symbolic"_s},
        {u"bookmark.fill"_s, u"starred-symbolic"_s},
        {u"doc.on.doc"_s, u"edit-copy-symbolic"_s},
        {u"square.and.arrow.up"_s, u"send-to-symbolic"_s},
        {u"link"_s, u"insert-link-symbolic"_s},
        {u"magnifyingglass"_s, u"edit-find-symbolic"_s},
        {u"chevron.right"_s, u"go-next-symbolic"_s},
        {u"envelope"_s, u"mail-unread-symbolic"_s},
        {u"exclamationmark.triangle"_s, u"dialog-warning-symbolic"_s},
        {u"exclamationmark.shield"_s, u"dialog-warning-symbolic"_s},
        {u"wifi.exclamationmark"_s, u"network-offline-symbolic"_s},
        {u"globe"_s, u"web-browser-symbolic"_s},
        {u"safari"_s, u"web-browser-symbolic"_s},
        {u"moon.zzz"_s, u"weather-clear-night-symbolic"_s},
        {u"eye"_s, u"view-reveal-symbolic"_s},
    };
    // A missing key yields a default QString, so "bubble.left" comes back empty while "link" gives
    // "insert-link-symbolic".
    return names.value(symbol);
}
