/*
 * Feeds the settings sheet from the application model. Texts and rows are built together by read()
 * and kept in m_content, which update() rebuilds when a model signal they depend on fires;
 * switches and appearance are not kept here but read from and written to the model directly.
 * Permission requests run as coroutines that nothing here waits for. Web rows wait in
 * m_pendingOpens until their timer fires or the object is destroyed, whichever comes first.
 */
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
        result.append(
            LinkRowItem{r.title, r.symbol, r.url, r.external, Settings::trailingSymbol(r.external)});
    return result;
}

// Translates by name, so the two enums may be ordered differently. The available case leaves the
// switch and shares the final return, which also catches a value outside the enumerators.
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
    // This cast goes by number, unlike serviceOf(): both status enums must keep their states in
    // the same order, or the wrong button is chosen.
    const auto status = static_cast<Settings::NotificationStatus>(int(model.notificationStatus()));
    return Settings::permissionButton(model.anyAlertOn(), status, serviceOf(model));
}

// The user may stay in the notification settings for long, and the model may be gone when the wait
// ends. The QPointer is taken by value, so it lives in the coroutine and reads null in that case;
// the status check is then skipped.
QCoro::Task<> reconsiderPermission(NotificationCenter* notifications, QPointer<AppModel> model)
{
    co_await notifications->openSettings();
    if (model)
        co_await model->checkNotificationPermission();
}

} // namespace

// The first three connections pass model signals on to the switch properties. Appearance and
// metered checks do not rebuild the content, since it holds only their labels and not their
// states.
SettingsModel::SettingsModel(ViewContext& context, QObject* parent) : QObject(parent), m_context(context)
{
    AppModel& model = context.model;
    connect(&model, &AppModel::appearanceChanged, this, &SettingsModel::appearanceChanged);
    connect(&model, &AppModel::alertsChanged, this, &SettingsModel::alertsChanged);
    connect(&model, &AppModel::checksOnMeteredConnectionsChanged, this,
            &SettingsModel::checksOnMeteredChanged);
    // The four signals whose data read() uses: alerts and status decide the permission button, the
    // schedule the footer, the mutes the rows. They can share one loop only while their signatures
    // are the same.
    for (auto signal : {&AppModel::alertsChanged, &AppModel::notificationStatusChanged,
                        &AppModel::alertScheduleChanged, &AppModel::mutedAlertsChanged})
        connect(&model, signal, this, &SettingsModel::update);
    // Assigned directly and not through update(), so the content is ready before the first reader
    // and no changed signal is sent during construction.
    m_content = read();
}

SettingsModel::~SettingsModel()
{
    // Taken out first: the opener may not reach back into a half-destroyed window.
    auto pending = std::move(m_pendingOpens);
    // The map runs in ascending key order, so links open in the order they were pressed. Each
    // timer is dropped before its link opens, so it cannot fire into this object while it is being
    // destroyed.
    for (auto& [order, open] : pending) {
        open.timer.reset();
        m_context.openLink(open.url);
    }
}

// QML calls this to get the singleton. It looks the object up, because the constructor needs a
// ViewContext that the engine cannot supply.
SettingsModel* SettingsModel::create(QQmlEngine* engine, QJSEngine*)
{
    return ViewObjects::instance<SettingsModel>(engine);
}

// Rebuilds the whole content but signals only when replaceContent() reports a difference, so a
// model signal that alters no text causes no QML re-evaluation.
void SettingsModel::update()
{
    if (replaceContent(m_content, read()))
        Q_EMIT changed();
}

SettingsContent SettingsModel::read() const
{
    const AppModel& m = m_context.model;
    SettingsContent c;
    c.title = Settings::title();
    c.done = PulseMapText::done();
    c.alertsHeader = Settings::alertsHeader();
    c.alertsFooter = Settings::alertsFooter(m.alertScheduleMissing());
    c.savedHeatsUp = Settings::savedHeatsUp();
    c.exploitedInTopTen = Settings::exploitedInTopTen();
    c.newNumberOne = Settings::newNumberOne();
    c.watchTrending = WatchListText::alertTitle();
    c.morningDigest = Settings::morningDigest();
    c.permissionButton = Settings::permissionButtonTitle(permissionButtonOf(m));
    c.permissionNote = Settings::permissionNote(m.anyAlertOn(), serviceOf(m));
    c.checksOnMeteredTitle = Settings::checksOnMetered();
    c.checksOnMeteredNote = Settings::checksOnMeteredNote();
    c.mutedHeader = Settings::mutedHeader();
    c.unmute = Settings::unmute();
    // Locale and time zone are taken anew at each read, so the end times follow the settings in
    // force at the last rebuild.
    for (const Settings::MutedRow& row :
         Settings::mutedRows(m.mutedAlerts(), QLocale(), QTimeZone::systemTimeZone()))
        c.mutedRows.append(MutedRowItem{row.id, row.until, row.unmuteName});
    c.appearanceHeader = Settings::appearanceHeader();
    c.appearances.accessibleName = Settings::themeLabel();
    for (Appearance a : allAppearances)
        c.appearances.titles.append(Settings::appearanceTitle(AppearanceText::rawValue(a)));
    c.followHeader = Settings::followHeader();
    c.followRows = rows(Settings::followRows());
    // Filled by position: the values must stay in the field order of AboutContent, as most are
    // QStrings and the compiler would accept a swap.
    c.about = AboutContent{
        Settings::aboutHeader(),
        Settings::dataLabel(),
        Settings::dataValue(),
        Settings::versionLabel(),
        Settings::versionText(QString::fromUtf8(VEXLO_VERSION), QString::fromUtf8(VEXLO_BUILD_NUMBER)),
        rows(Settings::aboutLinkRows()),
        Settings::aboutFooter()};
    return c;
}

bool SettingsModel::checksOnMetered() const
{
    return m_context.model.checksOnMeteredConnections();
}

void SettingsModel::setChecksOnMetered(bool on)
{
    m_context.model.setChecksOnMeteredConnections(on);
}

void SettingsModel::unmuteAlerts(const QString& id)
{
    m_context.model.unmuteAlerts(id);
}

Appearance SettingsModel::appearance() const
{
    return m_context.model.appearance();
}

// QML may assign any number: one that names no appearance changes nothing.
void SettingsModel::setAppearance(Appearance appearance)
{
    // The number is used as an index into allAppearances, so both ends are checked first: -1 or a
    // value equal to the list's size is ignored.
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

// Like the other alert setters, copies the whole preferences, changes one field and writes them
// back. Building fresh preferences instead would reset the other switches.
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

void SettingsModel::shown()
{
    // A check in another process may have muted a CVE since.
    update();
    // Runs on its own after the sheet is shown; a changed status reaches the content through the
    // notificationStatusChanged connection.
    QCoro::connect(m_context.model.checkNotificationPermission(), this, [] {});
}

// Takes the settings route only if the button currently stands for it and a notification centre
// exists; in the other cases the model asks.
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

// Closes the sheet, then queues the link under a fresh number. Two quick presses get, say, 0 and 1
// and have a timer each, so the second neither replaces nor cancels the first.
void SettingsModel::openWebRow(const QUrl& url)
{
    m_context.model.setSettingsPresented(false);
    const quint64 order = m_nextOpen++;
    PendingOpen& pending = m_pendingOpens[order];
    pending.url = url;
    // Dividing by 1000.0 keeps the fraction: 350 ms would become 0.35 s, where a whole-number
    // division would give 0.
    pending.timer = m_context.clock.startOnce(toDuration(Seconds(Settings::webRowDelayMilliseconds / 1000.0)),
                                              [this, order] {
                                                  // Extracting removes the entry before the link
                                                  // opens, so the destructor cannot open it a second
                                                  // time. The node owns URL and timer until the
                                                  // callback ends.
                                                  auto node = m_pendingOpens.extract(order);
                                                  if (!node.empty())
                                                      m_context.openLink(node.mapped().url);
                                              });
}
