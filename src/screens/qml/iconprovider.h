#pragma once

#include <QQuickImageProvider>

// image://icon/<theme name>/<rrggbb>: the desktop theme's icon of that name, drawn in one colour
// (symbolic icons come in the theme's grey otherwise). Empty when the theme has no such icon.
class IconProvider : public QQuickImageProvider
{
public:
    IconProvider();
    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;
    // The theme has an icon of this name (the fallback theme included).
    static bool has(const QString& name);
};
