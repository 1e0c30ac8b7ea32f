/*
 * Decides from environment variables and the device directory whether Qt Quick draws in software.
 * choose() passes the snapshot from current() to prefersSoftware(), whose answer depends on its
 * argument alone.
 */
#include "renderer.h"

#include <QDir>
#include <QQuickWindow>
#include <QSGRendererInterface>

using namespace Qt::Literals::StringLiterals;

bool Renderer::prefersSoftware(const Environment& environment)
{
    if (!environment.quickBackend.isEmpty())
        return false;
    const QString always = environment.alwaysSoftware.trimmed();
    // Unset, blank, "0" and "false" in any case have no effect here; "1" or "yes" picks software.
    if (!always.isEmpty() && always != u"0"_s && always.compare(u"false"_s, Qt::CaseInsensitive) != 0)
        return true;
    const QString driver = environment.galliumDriver.trimmed().toLower();
    if (driver == u"llvmpipe"_s || driver == u"softpipe"_s || driver == u"swr"_s)
        return true;
    // One entry such as "renderD128" is enough to keep the default; an empty list falls through to
    // software.
    for (const QString& node : environment.driNodes) {
        if (node.startsWith(u"renderD"_s) || node.startsWith(u"card"_s))
            return false;
    }
    return true;
}

Renderer::Environment Renderer::current()
{
    return Environment{qEnvironmentVariable("QT_QUICK_BACKEND"),
                       qEnvironmentVariable("LIBGL_ALWAYS_SOFTWARE"), qEnvironmentVariable("GALLIUM_DRIVER"),
                       QDir(u"/dev/dri"_s).entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)};
}

void Renderer::choose()
{
    if (prefersSoftware(current()))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
