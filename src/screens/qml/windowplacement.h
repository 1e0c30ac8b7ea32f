#pragma once

#include <QMargins>
#include <QRect>
#include <QString>

class QWindow;

// Where the window was and how large, remembered per screen as desktop applications do, in the
// desktop's state folder ($XDG_STATE_HOME/vexlo/window.conf). Losing it costs only a placement,
// so a failed write is silent.
namespace WindowPlacement {

QString filePath();
// The remembered frame for a screen of this name and size, or an empty rectangle.
QRect remembered(const QString& screen, const QSize& screenSize);
void remember(const QString& screen, const QSize& screenSize, const QRect& geometry);
// The remembered frame for the window's screen when it still fits there.
void restore(QWindow& window);

struct Fit
{
    QSize size;
    QSize minimum;
    bool operator==(const Fit&) const = default;
};
// The first size and the least size, held to the screen's free area with the desktop's frame
// around the window, so that no edge of a new window starts off-screen.
Fit fit(const QSize& wanted, const QSize& least, const QRect& available, const QMargins& frame);
// Before the first show the desktop has not said how wide its frame is: room for a title bar
// and borders as common desktops draw them.
inline constexpr QMargins unknownFrame{4, 40, 4, 8};
// Applies fit() to the window on its screen.
void fitToScreen(QWindow& window);
void save(const QWindow& window);

} // namespace WindowPlacement
