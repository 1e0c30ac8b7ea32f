/*
 * Offers the settings sheet to QML as many separate properties. Nothing shown is cached: each
 * getter asks the Settings rules or the application model again, so the signals forwarded in the
 * constructor are what tells QML to read anew. Setters write to the model, and the change comes
 * back through those same signals. The only state kept here is the queue of web links waiting to
 * open, which the destructor empties by opening them.
 */
#include "settingsview.h"

#include "model/appmodel.h"
#include "screens/settings.h"
#include "urlopener.h"
#include "vexloconfig.h"
#include "viewcontext.h"
#include "viewitems.h"
#include "visuals/pulsemap.h"

#include <QCoro/QCoroTask>
#include <QPointer>

// appearance() converts between the two enums by number. Should either be reordered, the build
// stops here instead of the sheet showing the wrong theme as chosen.
static_assert(int(SettingsView::Appearance::System) == int(::Appearance::system) &&
              int(SettingsView::Appearance::Light) == int(::Appearance::light) &&
              int(SettingsView::Appearance::Dark) == int(::Appearance::dark));

namespace {

// Wraps each row in a QVariant, the element type that a QVariantList hands to QML.
QVariantList rows(const QList<Settings::LinkRow>& list)
{
    QVariantList result;
    for (const auto& r : list)
        result.append(QVariant::fromValue(LinkRowItem{r.title, r.symbol, r.url, r.external}));
    return result;
}

// Looks at the three alerts that have a setter in this class. The permission button and the note
// both use it, so they judge by the same switches.
bool anyAlertOn(const AppModel& model)
{
    const AlertPreferences& a = model.alerts();
    return a.savedHeatingUp || a.exploitedInTopTen || a.newNumberOne;
}

// A state other than absent or refused ends up as available, by way of the final return.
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
    // Converted by number, with no check like the static_assert above: the two status enums have
    // to list their states in the same order.
    const auto status = static_cast<Settings::NotificationStatus>(int(model.notificationStatus()));
    return Settings::permissionButton(anyAlertOn(model), status, serviceOf(model));
}

// Waits until the settings call is done, then has the model check the permission again, as the
// user may have changed the answer there. The model is held by QPointer because it can be
// destroyed during the wait.
QCoro::Task<> reconsiderPermission(NotificationCenter* notifications, QPointer<AppModel> model)
{
    co_await notifications->openSettings();
    if (model)
        co_await model->checkNotificationPermission();
}

} // namespace

// Each connection pairs a model signal with the properties computed from it; a getter that starts
// to use other model data needs its own connection here, or QML keeps the old value.
SettingsView::SettingsView(ViewContext& context, QObject* parent) : QObject(parent), m_context(context)
{
    AppModel& model = context.model;
    connect(&model, &AppModel::appearanceChanged, this, &SettingsView::appearanceChanged);
    connect(&model, &AppModel::alertsChanged, this, &SettingsView::alertsChanged);
    // The alert switches are forwarded twice, as they also decide whether a permission button or
    // note is due.
    connect(&model, &AppModel::alertsChanged, this, &SettingsView::permissionChanged);
    connect(&model, &AppModel::notificationStatusChanged, this, &SettingsView::permissionChanged);
    // The footer's wording depends on alertScheduleMissing(), so it follows the schedule and not
    // the switches.
    connect(&model, &AppModel::alertScheduleChanged, this, &SettingsView::alertsFooterChanged);
    connect(&model, &AppModel::mutedAlertsChanged, this, &SettingsView::mutedRowsChanged);
}

SettingsView::~SettingsView()
{
    // Taken out first: the opener may not reach back into a half-destroyed window.
    auto pending = std::move(m_pendingOpens);
    // Keys rise with each press, so the links open in press order. Resetting the timer first keeps
    // it from firing while the opener runs.
    for (auto& [order, open] : pending) {
        open.timer.reset();
        m_context.opener.open(open.url);
    }
}

SettingsView* SettingsView::create(QQmlEngine* engine, QJSEngine*)
{
    return ViewObjects::instance<SettingsView>(engine);
}

QString SettingsView::title()
{
    return Settings::title();
}

QString SettingsView::alertsHeader()
{
    return Settings::alertsHeader();
}

// Unlike the headers this text depends on state: it changes with whether the alert schedule is
// missing, and alertsFooterChanged announces that.
QString SettingsView::alertsFooter() const
{
    return Settings::alertsFooter(m_context.model.alertScheduleMissing());
}

QString SettingsView::savedHeatsUp()
{
    return Settings::savedHeatsUp();
}

QString SettingsView::exploitedInTopTen()
{
    return Settings::exploitedInTopTen();
}

QString SettingsView::newNumberOne()
{
    return Settings::newNumberOne();
}

QString SettingsView::mutedHeader()
{
    return Settings::mutedHeader();
}

QString SettingsView::unmute()
{
    return Settings::unmute();
}

// Built again on each call, with the locale and time zone of that moment, so the caller gets its
// own list and not a live view of the model's mutes.
QVariantList SettingsView::mutedRows() const
{
    QVariantList result;
    for (const Settings::MutedRow& row :
         Settings::mutedRows(m_context.model.mutedAlerts(), QLocale(), QTimeZone::systemTimeZone()))
        result.append(QVariant::fromValue(MutedRowItem{row.id, row.until, row.unmuteName}));
    return result;
}

// Emits nothing itself: the row goes when the model reports mutedAlertsChanged and QML reads
// mutedRows() again.
void SettingsView::unmuteAlerts(const QString& id)
{
    m_context.model.unmuteAlerts(id);
}

QString SettingsView::appearanceHeader()
{
    return Settings::appearanceHeader();
}

QString SettingsView::themeLabel()
{
    return Settings::themeLabel();
}

// The position of a title in this list is the number setAppearance() expects, so both walk the
// same allAppearances.
QStringList SettingsView::appearances()
{
    QStringList titles;
    // The leading :: is needed, because inside this class plain Appearance means the nested enum.
    for (::Appearance a : allAppearances)
        titles.append(Settings::appearanceTitle(AppearanceText::rawValue(a)));
    return titles;
}

QString SettingsView::followHeader()
{
    return Settings::followHeader();
}

QVariantList SettingsView::followRows()
{
    return rows(Settings::followRows());
}

QString SettingsView::aboutHeader()
{
    return Settings::aboutHeader();
}

QString SettingsView::dataLabel()
{
    return Settings::dataLabel();
}

QString SettingsView::dataValue()
{
    return Settings::dataValue();
}

QString SettingsView::versionLabel()
{
    return Settings::versionLabel();
}

QString SettingsView::versionText()
{
    return Settings::versionText(QString::fromUtf8(VEXLO_VERSION), QString::fromUtf8(VEXLO_BUILD_NUMBER));
}

QVariantList SettingsView::aboutRows()
{
    return rows(Settings::aboutLinkRows());
}

QString SettingsView::aboutFooter()
{
    return Settings::aboutFooter();
}

QString SettingsView::done()
{
    return PulseMapText::done();
}

SettingsView::Appearance SettingsView::appearance() const
{
    return Appearance(int(m_context.model.appearance()));
}

// QML can pass a number outside the enum. It is checked against the list before being used as an
// index, so a negative or too large one leaves the model unchanged.
void SettingsView::setAppearance(Appearance appearance)
{
    if (int(appearance) >= 0 && int(appearance) < int(allAppearances.size()))
        m_context.model.setAppearance(allAppearances[std::size_t(appearance)]);
}

bool SettingsView::alertSaved() const
{
    return m_context.model.alerts().savedHeatingUp;
}

bool SettingsView::alertKEV() const
{
    return m_context.model.alerts().exploitedInTopTen;
}

bool SettingsView::alertTop() const
{
    return m_context.model.alerts().newNumberOne;
}

// The model takes the preferences as a whole, so this and the next two setters start from a copy
// of the current ones; the alerts not named keep their state.
void SettingsView::setAlertSaved(bool on)
{
    AlertPreferences alerts = m_context.model.alerts();
    alerts.savedHeatingUp = on;
    m_context.model.setAlerts(alerts);
}

void SettingsView::setAlertKEV(bool on)
{
    AlertPreferences alerts = m_context.model.alerts();
    alerts.exploitedInTopTen = on;
    m_context.model.setAlerts(alerts);
}

void SettingsView::setAlertTop(bool on)
{
    AlertPreferences alerts = m_context.model.alerts();
    alerts.newNumberOne = on;
    m_context.model.setAlerts(alerts);
}

// Uses the same permissionButtonOf() as pressPermissionButton(), so the title shown and the action
// taken rest on one rule.
QString SettingsView::permissionButton() const
{
    return Settings::permissionButtonTitle(permissionButtonOf(m_context.model));
}

QString SettingsView::permissionNote() const
{
    return Settings::permissionNote(anyAlertOn(m_context.model), serviceOf(m_context.model));
}

// The muted rows are announced without a comparison, as no earlier list is kept to compare with.
// The permission check then runs on its own, and a new status arrives by permissionChanged.
void SettingsView::shown()
{
    // A check in another process may have muted a CVE since.
    Q_EMIT mutedRowsChanged();
    QCoro::connect(m_context.model.checkNotificationPermission(), this, [] {});
}

// Decides afresh at the press, not from the title on display. Without a notification centre the
// request goes through the model even when the button stands for the system settings.
void SettingsView::pressPermissionButton()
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

// An empty or invalid address is dropped silently; others open at once, with the sheet left as it
// is.
void SettingsView::openURL(const QUrl& url)
{
    if (url.isValid() && !url.isEmpty())
        m_context.opener.open(url);
}

// The sheet is told to close before the timer starts, so the delay gives it time to go before the
// link opens. The entry is stored under its own number, which lets several presses wait side by
// side.
void SettingsView::openWebRow(const QUrl& url)
{
    m_context.model.setSettingsPresented(false);
    const quint64 order = m_nextOpen++;
    PendingOpen& pending = m_pendingOpens[order];
    pending.url = url;
    // Seconds are computed in floating point, so 250 ms would give 0.25 s and not 0. The entry
    // owns the timer, so removing the entry also cancels it.
    pending.timer = m_context.clock.startOnce(toDuration(Seconds(Settings::webRowDelayMilliseconds / 1000.0)),
                                              [this, order] {
                                                  // Taken out of the map before opening, so a link
                                                  // opens once. An empty node means the destructor has
                                                  // already claimed it.
                                                  auto node = m_pendingOpens.extract(order);
                                                  if (!node.empty())
                                                      m_context.opener.open(node.mapped().url);
                                              });
}
