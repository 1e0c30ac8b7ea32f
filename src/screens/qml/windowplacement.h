#pragma once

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
void save(const QWindow& window);

} // namespace WindowPlacement
