#pragma once

#include <QString>
#include <QStringList>

// Which scene-graph renderer the window asks for. Where OpenGL can only be a software rasteriser
// (no GPU render node, or Mesa told to rasterise in software), Qt Quick's own software renderer
// draws the same window for a fraction of the CPU: measured idle against a feed that changes
// every minute, 0.2 CPU-seconds a minute in place of 0.8, and without llvmpipe's memory.
namespace Renderer {

struct Environment
{
    QString quickBackend;   // QT_QUICK_BACKEND, the user's own choice wins
    QString alwaysSoftware; // LIBGL_ALWAYS_SOFTWARE
    QString galliumDriver;  // GALLIUM_DRIVER
    QStringList driNodes;   // the entries of /dev/dri
};

bool prefersSoftware(const Environment& environment);
Environment current();
// Applies the choice; must run before the first window exists.
void choose();

} // namespace Renderer
