#include "settingsmodel.h"

#include "model/appmodel.h"
#include "screens/settings.h"
#include "screens/watchlisttext.h"
#include "urlopener.h"
#include "vexloconfig.h"
#include "viewcontext.h"
#include "viewitems.h"
#include "visuals/pulsemap.h"

#include <QCoro/QCoroTask>
#include <QPointer>

namespace {

QList<LinkRowItem> rows(const QList<Settings::LinkRow>& list)
{
    QList<LinkRowItem> result;
    for (const auto& r : list)
        result.append(LinkRowItem{r.title, r.symbol, r.url, r.external});
    return result;
}

bool anyAlertOn(const AppModel& model)
{
    return model.anyAlertOn();
}

Settings::NotificationService serviceOf(const AppModel& model)
{
    switch (model.notificationService()) {
    case NotificationCenter::Service::available:
        break;
    case NotificationCenter::Service::absent:
        return Settings::NotificationService::absent;
    case NotificationCenter::Service::refused:
        return Settings::NotificationService::refused;
    }
    return Settings::NotificationService::available;
}

Settings::PermissionButton permissionButtonOf(const AppModel& model)
{
    const auto status = static_cast<Settings::NotificationStatus>(int(model.notificationStatus()));
    return Settings::permissionButton(anyAlertOn(model), status, serviceOf(model));
}

QCoro::Task<> reconsiderPermission(NotificationCenter* notifications, QPointer<AppModel> model)
{
    co_await notifications->openSettings();
    if (model)
        co_await model->checkNotificationPermission();
}

} // namespace

SettingsModel::SettingsModel(ViewContext& context, QObject* parent) : QObject(parent), m_context(context)
{
    AppModel& model = context.model;
    connect(&model, &AppModel::appearanceChanged, this, &SettingsModel::appearanceChanged);
    connect(&model, &AppModel::alertsChanged, this, &SettingsModel::alertsChanged);
    connect(&model, &AppModel::alertsChanged, this, &SettingsModel::permissionChanged);
    connect(&model, &AppModel::notificationStatusChanged, this, &SettingsModel::permissionChanged);
    connect(&model, &AppModel::alertScheduleChanged, this, &SettingsModel::alertsFooterChanged);
    connect(&model, &AppModel::mutedAlertsChanged, this, &SettingsModel::mutedRowsChanged);
    connect(&model, &AppModel::checksOnMeteredConnectionsChanged, this,
            &SettingsModel::checksOnMeteredChanged);
}

SettingsModel::~SettingsModel()
{
    // Taken out first: the opener may not reach back into a half-destroyed window.
    auto pending = std::move(m_pendingOpens);
    for (auto& [order, open] : pending) {
        open.timer.reset();
        m_context.openLink(open.url);
    }
}

SettingsModel* SettingsModel::create(QQmlEngine* engine, QJSEngine*)
{
    return ViewObjects::instance<SettingsModel>(engine);
}

QString SettingsModel::title()
{
    return Settings::title();
}

QString SettingsModel::alertsHeader()
{
    return Settings::alertsHeader();
}

QString SettingsModel::alertsFooter() const
{
    return Settings::alertsFooter(m_context.model.alertScheduleMissing());
}

QString SettingsModel::savedHeatsUp()
{
    return Settings::savedHeatsUp();
}

QString SettingsModel::exploitedInTopTen()
{
    return Settings::exploitedInTopTen();
}

QString SettingsModel::newNumberOne()
{
    return Settings::newNumberOne();
}

QString SettingsModel::checksOnMeteredTitle()
{
    return Settings::checksOnMetered();
}

QString SettingsModel::checksOnMeteredNote()
{
    return Settings::checksOnMeteredNote();
}

bool SettingsModel::checksOnMetered() const
{
    return m_context.model.checksOnMeteredConnections();
}

void SettingsModel::setChecksOnMetered(bool on)
{
    m_context.model.setChecksOnMeteredConnections(on);
}

QString SettingsModel::mutedHeader()
{
    return Settings::mutedHeader();
}

QString SettingsModel::unmute()
{
    return Settings::unmute();
}

QList<MutedRowItem> SettingsModel::mutedRows() const
{
    QList<MutedRowItem> result;
    for (const Settings::MutedRow& row :
         Settings::mutedRows(m_context.model.mutedAlerts(), QLocale(), QTimeZone::systemTimeZone()))
        result.append(MutedRowItem{row.id, row.until, row.unmuteName});
    return result;
}

void SettingsModel::unmuteAlerts(const QString& id)
{
    m_context.model.unmuteAlerts(id);
}

QString SettingsModel::watchTrending()
{
    return WatchListText::alertTitle();
}

QString SettingsModel::appearanceHeader()
{
    return Settings::appearanceHeader();
}

QString SettingsModel::themeLabel()
{
    return Settings::themeLabel();
}

ChoicesContent SettingsModel::appearances()
{
    ChoicesContent choices{{}, Settings::themeLabel()};
    for (Appearance a : allAppearances)
        choices.titles.append(Settings::appearanceTitle(AppearanceText::rawValue(a)));
    return choices;
}

QString SettingsModel::followHeader()
{
    return Settings::followHeader();
}

QList<LinkRowItem> SettingsModel::followRows()
{
    return rows(Settings::followRows());
}

QString SettingsModel::aboutHeader()
{
    return Settings::aboutHeader();
}

QString SettingsModel::dataLabel()
{
    return Settings::dataLabel();
}

QString SettingsModel::dataValue()
{
    return Settings::dataValue();
}

QString SettingsModel::versionLabel()
{
    return Settings::versionLabel();
}

QString SettingsModel::versionText()
{
    return Settings::versionText(QString::fromUtf8(VEXLO_VERSION), QString::fromUtf8(VEXLO_BUILD_NUMBER));
}

QList<LinkRowItem> SettingsModel::aboutRows()
{
    return rows(Settings::aboutLinkRows());
}

QString SettingsModel::aboutFooter()
{
    return Settings::aboutFooter();
}

QString SettingsModel::done()
{
    return PulseMapText::done();
}

Appearance SettingsModel::appearance() const
{
    return m_context.model.appearance();
}

// QML may assign any number: one that names no appearance changes nothing.
void SettingsModel::setAppearance(Appearance appearance)
{
    if (int(appearance) >= 0 && int(appearance) < int(allAppearances.size()))
        m_context.model.setAppearance(allAppearances[std::size_t(appearance)]);
}

bool SettingsModel::alertSaved() const
{
    return m_context.model.alerts().savedHeatingUp;
}

bool SettingsModel::alertKEV() const
{
    return m_context.model.alerts().exploitedInTopTen;
}

bool SettingsModel::alertTop() const
{
    return m_context.model.alerts().newNumberOne;
}

void SettingsModel::setAlertSaved(bool on)
{
    AlertPreferences alerts = m_context.model.alerts();
    alerts.savedHeatingUp = on;
    m_context.model.setAlerts(alerts);
}

void SettingsModel::setAlertKEV(bool on)
{
    AlertPreferences alerts = m_context.model.alerts();
    alerts.exploitedInTopTen = on;
    m_context.model.setAlerts(alerts);
}

void SettingsModel::setAlertTop(bool on)
{
    AlertPreferences alerts = m_context.model.alerts();
    alerts.newNumberOne = on;
    m_context.model.setAlerts(alerts);
}

bool SettingsModel::alertWatch() const
{
    return m_context.model.alerts().watchTrending;
}

void SettingsModel::setAlertWatch(bool on)
{
    AlertPreferences alerts = m_context.model.alerts();
    alerts.watchTrending = on;
    m_context.model.setAlerts(alerts);
}

QString SettingsModel::morningDigest()
{
    return Settings::morningDigest();
}

bool SettingsModel::alertDigest() const
{
    return m_context.model.alerts().morningDigest;
}

void SettingsModel::setAlertDigest(bool on)
{
    AlertPreferences alerts = m_context.model.alerts();
    alerts.morningDigest = on;
    m_context.model.setAlerts(alerts);
}

QString SettingsModel::permissionButton() const
{
    return Settings::permissionButtonTitle(permissionButtonOf(m_context.model));
}

QString SettingsModel::permissionNote() const
{
    return Settings::permissionNote(anyAlertOn(m_context.model), serviceOf(m_context.model));
}

void SettingsModel::shown()
{
    // A check in another process may have muted a CVE since.
    Q_EMIT mutedRowsChanged();
    QCoro::connect(m_context.model.checkNotificationPermission(), this, [] {});
}

void SettingsModel::pressPermissionButton()
{
    // After a refusal the model's flow would not ask again: the centre's settings are where an
    // answer is changed.
    if (permissionButtonOf(m_context.model) == Settings::PermissionButton::openSystemSettings &&
        m_context.notifications) {
        QCoro::connect(reconsiderPermission(m_context.notifications, &m_context.model), this, [] {});
        return;
    }
    QCoro::connect(m_context.model.requestNotificationPermission(), this, [] {});
}

void SettingsModel::openURL(const QUrl& url)
{
    if (url.isValid() && !url.isEmpty())
        m_context.openLink(url);
}

void SettingsModel::openWebRow(const QUrl& url)
{
    m_context.model.setSettingsPresented(false);
    const quint64 order = m_nextOpen++;
    PendingOpen& pending = m_pendingOpens[order];
    pending.url = url;
    pending.timer = m_context.clock.startOnce(toDuration(Seconds(Settings::webRowDelayMilliseconds / 1000.0)),
                                              [this, order] {
                                                  auto node = m_pendingOpens.extract(order);
                                                  if (!node.empty())
                                                      m_context.openLink(node.mapped().url);
                                              });
}
