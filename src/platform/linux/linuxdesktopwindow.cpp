#include "platform/desktopwindow.h"
#include "platform/linux/dbusnotificationcenter.h"
#include "platform/linux/linuxdesktop.h"
#include "platform/linux/portalappearance.h"
#include "platform/linux/tray.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCoroSignal>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(Notifications)
};
} // namespace

namespace {

bool isMainWindow(const QWindow* window)
{
    return window->inherits("QQuickWindow");
}

bool windowInFront()
{
    const auto windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.begin(), windows.end(),
                       [](const QWindow* window) { return isMainWindow(window) && window->isActive(); });
}

// The application's own question, asked once; its answer is the consent the centre keeps.
QCoro::Task<std::optional<bool>> askForConsent()
{
    QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::Question, u"vexlo"_s, Tr::tr("Allow vexlo to show notifications?"));
    box->setInformativeText(Tr::tr("Alerts about saved CVEs and the top of the list appear as desktop "
                                   "notifications. You can change this later in the settings."));
    QPushButton* allow = box->addButton(Tr::tr("Allow"), QMessageBox::AcceptRole);
    box->addButton(Tr::tr("Don't Allow"), QMessageBox::RejectRole);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    co_await qCoro(box.data(), &QMessageBox::finished);
    if (!box)
        co_return std::nullopt;
    const QAbstractButton* clicked = box->clickedButton();
    if (!clicked)
        co_return std::nullopt;
    co_return clicked == allow;
}

class LinuxDesktopWindow final : public DesktopWindow
{
public:
    LinuxDesktopWindow(LinuxDesktop& desktop, AppModel& model)
        : m_appearance(desktop.connection()),
          m_tray(model, &desktop.notificationCenter(),
                 TrayController::Actions{[&desktop] { desktop.present(); }, [] { QCoreApplication::quit(); }})
    {
        desktop.setWindowQuestions(windowInFront, askForConsent);
    }

    SystemAppearance* appearance() override { return &m_appearance; }

private:
    PortalAppearance m_appearance;
    TrayController m_tray;
};

class PlainDesktopWindow final : public DesktopWindow
{
public:
    SystemAppearance* appearance() override { return nullptr; }
};

} // namespace

std::unique_ptr<QGuiApplication> DesktopWindow::createApplication(int& argc, char** argv)
{
    // The tray icon and its menu are widgets.
    auto application = std::make_unique<QApplication>(argc, argv);
    // The Wayland app id: how the shell ties the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(u"io.vexlo.Vexlo"_s);
    return application;
}

std::unique_ptr<DesktopWindow> DesktopWindow::attach(Desktop& desktop, AppModel& model)
{
    if (auto* linuxDesktop = dynamic_cast<LinuxDesktop*>(&desktop))
        return std::make_unique<LinuxDesktopWindow>(*linuxDesktop, model);
    return std::make_unique<PlainDesktopWindow>();
}
