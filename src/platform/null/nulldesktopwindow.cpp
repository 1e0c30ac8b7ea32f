/*
 * Supplies DesktopWindow's factory functions with a plain QGuiApplication and an attachment that
 * ignores the desktop and the model and reports no system appearance.
 */
#include "platform/desktopwindow.h"

#include <QGuiApplication>

namespace {

class NullDesktopWindow final : public DesktopWindow
{
public:
    SystemAppearance* appearance() override { return nullptr; }
};

} // namespace

// QGuiApplication keeps referring to argc and argv, so both must outlive the returned object.
std::unique_ptr<QGuiApplication> DesktopWindow::createApplication(int& argc, char** argv)
{
    return std::make_unique<QGuiApplication>(argc, argv);
}

std::unique_ptr<DesktopWindow> DesktopWindow::attach(Desktop&, AppModel&)
{
    return std::make_unique<NullDesktopWindow>();
}
