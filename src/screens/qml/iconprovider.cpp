#include "iconprovider.h"

#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QStandardPaths>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

IconProvider::IconProvider() : QQuickImageProvider(QQuickImageProvider::Pixmap)
{
    // A desktop with no icon theme, or one that lacks a name, still gets a symbol of one weight
    // rather than the glyph in the text font.
    QStringList fallbacks = QIcon::fallbackSearchPaths();
    if (!fallbacks.contains(u":/icons/fallback"_s)) {
        fallbacks.append(u":/icons/fallback"_s);
        QIcon::setFallbackSearchPaths(fallbacks);
    }
    // Without a desktop's platform theme (a bare X server, the offscreen platform) Qt knows no
    // theme and looks only in its resources: the freedesktop folders and the symbolic set then.
    if (!QIcon::themeName().isEmpty())
        return;
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString& folder : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, u"icons"_s,
                                                           QStandardPaths::LocateDirectory)) {
        if (!paths.contains(folder))
            paths.append(folder);
    }
    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName(u"hicolor"_s);
    QIcon::setFallbackThemeName(u"Adwaita"_s);
}

bool IconProvider::has(const QString& name)
{
    return !name.isEmpty() && QIcon::hasThemeIcon(name);
}

QPixmap IconProvider::requestPixmap(const QString& id, QSize* size, const QSize& requestedSize)
{
    const qsizetype slash = id.lastIndexOf(u'/');
    const QString name = slash < 0 ? id : id.left(slash);
    const QColor colour(u"#"_s + (slash < 0 ? u"000000"_s : id.mid(slash + 1)));
    const QSize wanted = requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : QSize(16, 16);
    QPixmap pixmap = QIcon::fromTheme(name).pixmap(wanted);
    if (pixmap.isNull()) {
        pixmap = QPixmap(wanted);
        pixmap.fill(Qt::transparent);
    }
    QPainter painter(&pixmap);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), colour.isValid() ? colour : QColor(Qt::black));
    painter.end();
    if (size)
        *size = pixmap.size();
    return pixmap;
}
