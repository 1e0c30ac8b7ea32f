/*
 * Builds the tray menu and, where the desktop has a tray, the icon that shows it. Menu entries and
 * icon clicks go to the callbacks in Actions, to the model, or to the notification centre's
 * consent. Consent flows both ways: a click sets it, and consentChanged brings the check mark back
 * in line through updateConsent.
 */
#include "platform/linux/tray.h"

#include "model/appmodel.h"
#include "platform/linux/dbusnotificationcenter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCoroTask>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

using namespace Qt::StringLiterals;

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(Tray)
};
} // namespace

TrayController::TrayController(AppModel& model, DBusNotificationCenter* notifications, Actions actions,
                               QObject* parent)
    : QObject(parent), m_model(model), m_notifications(notifications), m_actions(std::move(actions)),
      m_menu(std::make_unique<QMenu>())
{
    // The callbacks are invoked without a test for emptiness, so both members of Actions must be
    // set.
    m_menu->addAction(Tr::tr("Open vexlo"), this, [this] { m_actions.present(); });
    m_menu->addAction(Tr::tr("Refresh"), this, [this] { m_model.requestRefresh(true); });
    if (m_notifications) {
        m_consent = m_menu->addAction(Tr::tr("Allow Notifications"));
        m_consent->setCheckable(true);
        // triggered fires on a user's click but not on setChecked, so updateConsent can move the
        // check mark without setting consent again.
        connect(m_consent, &QAction::triggered, this, [this](bool allowed) {
            m_notifications->setConsent(allowed ? DBusNotificationCenter::Consent::allowed
                                                : DBusNotificationCenter::Consent::denied);
            // The consent is stored first, then the model checks the permission again. Nothing
            // here uses the result, hence the empty callback.
            QCoro::connect(m_model.checkNotificationPermission(), this, [] {});
        });
        connect(m_notifications, &DBusNotificationCenter::consentChanged, this,
                &TrayController::updateConsent);
        updateConsent();
    }
    m_menu->addSeparator();
    m_menu->addAction(Tr::tr("Quit"), this, [this] { m_actions.quit(); });

    // Without a tray m_icon stays null, which iconVisible and update allow for; the menu exists
    // either way.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        m_icon = std::make_unique<QSystemTrayIcon>(QIcon(u":/vexlo/io.vexlo.Vexlo.svg"_s));
        m_icon->setToolTip(u"vexlo"_s);
        // The icon does not take ownership of the menu. m_icon is declared after m_menu, so it is
        // destroyed first and never points to a deleted menu.
        m_icon->setContextMenu(m_menu.get());
        connect(m_icon.get(), &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    // Other reasons, such as a middle click or the request for the context menu,
                    // do not open the window.
                    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                        m_actions.present();
                });
    }
    update();
}

// Defined here because the header only forward-declares QMenu and QSystemTrayIcon, and unique_ptr
// needs the complete types to delete them.
TrayController::~TrayController() = default;

bool TrayController::iconVisible() const
{
    return m_icon && m_icon->isVisible();
}

void TrayController::update()
{
    // Closing the window always quits: the checks behind the alerts run on the user's timer.
    QGuiApplication::setQuitOnLastWindowClosed(true);
    if (m_icon)
        m_icon->setVisible(true);
}

void TrayController::updateConsent()
{
    // m_consent exists only when m_notifications is not null, so this one test covers both
    // pointers.
    if (m_consent)
        m_consent->setChecked(m_notifications->consent() == DBusNotificationCenter::Consent::allowed);
}
