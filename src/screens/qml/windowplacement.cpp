/*
 * Stores a window's geometry in an INI file under a key made of screen name and size, and sizes
 * windows to the free area of their screen. save() and restore() build the same key, so a
 * placement is found again only on a screen with the same name and resolution.
 */
#include "windowplacement.h"

#include <QDir>
#include <QScreen>
#include <QSettings>
#include <QWindow>

using namespace Qt::Literals::StringLiterals;

namespace {

QString key(const QString& screen, const QSize& screenSize)
{
    // The name alone would match another monitor plugged into the same port.
    QString name = screen.isEmpty() ? u"screen"_s : screen;
    // QSettings reads a slash as a group separator. A screen "DP-1" of 2560x1440 gives
    // "DP-1-2560x1440/geometry".
    name.replace(u'/', u'_');
    return u"%1-%2x%3/geometry"_s.arg(name).arg(screenSize.width()).arg(screenSize.height());
}

} // namespace

QString WindowPlacement::filePath()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty())
        state = QDir::homePath() + u"/.local/state"_s;
    return state + u"/vexlo/window.conf"_s;
}

QRect WindowPlacement::remembered(const QString& screen, const QSize& screenSize)
{
    const QSettings settings(filePath(), QSettings::IniFormat);
    return settings.value(key(screen, screenSize)).toRect();
}

void WindowPlacement::remember(const QString& screen, const QSize& screenSize, const QRect& geometry)
{
    QDir().mkpath(QFileInfo(filePath()).absolutePath());
    QSettings settings(filePath(), QSettings::IniFormat);
    settings.setValue(key(screen, screenSize), geometry);
    settings.sync();
}

void WindowPlacement::restore(QWindow& window)
{
    QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect frame = remembered(screen->name(), screen->size());
    // A missing entry reads as an empty rectangle and leaves the window alone. Some overlap with
    // the free area is enough to restore.
    if (frame.isEmpty() || !screen->availableGeometry().intersects(frame))
        return;
    window.resize(frame.size().expandedTo(window.minimumSize()));
    window.setPosition(frame.topLeft());
}

WindowPlacement::Fit WindowPlacement::fit(const QSize& wanted, const QSize& least, const QRect& available,
                                          const QMargins& frame)
{
    const QSize room = available.marginsRemoved(frame).size().expandedTo(QSize(1, 1));
    // With 1280x720 free and margins 4, 40, 4, 8 the room is 1272x672: a least size of 900x700
    // becomes 900x672, and a wanted 1400x900 becomes 1272x672.
    const QSize minimum = least.boundedTo(room);
    return Fit{.size = wanted.boundedTo(room).expandedTo(minimum), .minimum = minimum};
}

void WindowPlacement::fitToScreen(QWindow& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QMargins frame = window.frameMargins().isNull() ? unknownFrame : window.frameMargins();
    const Fit fitted = fit(window.size(), window.minimumSize(), screen->availableGeometry(), frame);
    // The minimum goes first, as the old one may exceed the new size.
    window.setMinimumSize(fitted.minimum);
    window.resize(fitted.size);
}

void WindowPlacement::save(const QWindow& window)
{
    const QScreen* screen = window.screen();
    // Skipping these states keeps the last ordinary placement stored.
    if (!screen || window.windowStates() & (Qt::WindowMinimized | Qt::WindowFullScreen))
        return;
    remember(screen->name(), screen->size(), window.geometry());
}
