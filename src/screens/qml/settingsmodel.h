#pragma once

#include "model/clock.h"
#include "service/preferences.h"
#include "viewitems.h"

#include <map>
#include <memory>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QUrl>

struct ViewContext;

// The settings sheet: alerts and the permission button, appearance, the follow and about rows.
// The QML singleton `SettingsScreen`.
class SettingsModel : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SettingsScreen)
    QML_SINGLETON
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString alertsHeader READ alertsHeader CONSTANT)
    Q_PROPERTY(QString alertsFooter READ alertsFooter NOTIFY alertsFooterChanged)
    Q_PROPERTY(QString savedHeatsUp READ savedHeatsUp CONSTANT)
    Q_PROPERTY(QString exploitedInTopTen READ exploitedInTopTen CONSTANT)
    Q_PROPERTY(QString newNumberOne READ newNumberOne CONSTANT)
    Q_PROPERTY(QString checksOnMeteredTitle READ checksOnMeteredTitle CONSTANT)
    Q_PROPERTY(QString checksOnMeteredNote READ checksOnMeteredNote CONSTANT)
    Q_PROPERTY(
        bool checksOnMetered READ checksOnMetered WRITE setChecksOnMetered NOTIFY checksOnMeteredChanged)
    Q_PROPERTY(QString mutedHeader READ mutedHeader CONSTANT)
    Q_PROPERTY(QString unmute READ unmute CONSTANT)
    // MutedRowItem values, soonest end first; read again each time the sheet shows.
    Q_PROPERTY(QList<MutedRowItem> mutedRows READ mutedRows NOTIFY mutedRowsChanged)
    Q_PROPERTY(QString watchTrending READ watchTrending CONSTANT)
    Q_PROPERTY(QString morningDigest READ morningDigest CONSTANT)
    Q_PROPERTY(QString appearanceHeader READ appearanceHeader CONSTANT)
    Q_PROPERTY(QString themeLabel READ themeLabel CONSTANT)
    Q_PROPERTY(ChoicesContent appearances READ appearances CONSTANT)
    Q_PROPERTY(QString followHeader READ followHeader CONSTANT)
    // LinkRowItem values.
    Q_PROPERTY(QList<LinkRowItem> followRows READ followRows CONSTANT)
    Q_PROPERTY(QString aboutHeader READ aboutHeader CONSTANT)
    Q_PROPERTY(QString dataLabel READ dataLabel CONSTANT)
    Q_PROPERTY(QString dataValue READ dataValue CONSTANT)
    Q_PROPERTY(QString versionLabel READ versionLabel CONSTANT)
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    Q_PROPERTY(QList<LinkRowItem> aboutRows READ aboutRows CONSTANT)
    Q_PROPERTY(QString aboutFooter READ aboutFooter CONSTANT)
    Q_PROPERTY(QString done READ done CONSTANT)
    Q_PROPERTY(
        Appearances::Appearance appearance READ appearance WRITE setAppearance NOTIFY appearanceChanged)
    Q_PROPERTY(bool alertSaved READ alertSaved WRITE setAlertSaved NOTIFY alertsChanged)
    Q_PROPERTY(bool alertKEV READ alertKEV WRITE setAlertKEV NOTIFY alertsChanged)
    Q_PROPERTY(bool alertTop READ alertTop WRITE setAlertTop NOTIFY alertsChanged)
    Q_PROPERTY(bool alertWatch READ alertWatch WRITE setAlertWatch NOTIFY alertsChanged)
    Q_PROPERTY(bool alertDigest READ alertDigest WRITE setAlertDigest NOTIFY alertsChanged)
    Q_PROPERTY(QString permissionButton READ permissionButton NOTIFY permissionChanged)
    // Where no notification server takes alerts: the line that says so, in the button's place.
    Q_PROPERTY(QString permissionNote READ permissionNote NOTIFY permissionChanged)

public:
    explicit SettingsModel(ViewContext& context, QObject* parent = nullptr);
    ~SettingsModel() override;
    static SettingsModel* create(QQmlEngine* engine, QJSEngine*);

    static QString title();
    static QString alertsHeader();
    QString alertsFooter() const;
    static QString savedHeatsUp();
    static QString exploitedInTopTen();
    static QString newNumberOne();
    static QString checksOnMeteredTitle();
    static QString checksOnMeteredNote();
    bool checksOnMetered() const;
    void setChecksOnMetered(bool on);
    static QString mutedHeader();
    static QString unmute();
    QList<MutedRowItem> mutedRows() const;
    static QString watchTrending();
    static QString morningDigest();
    static QString appearanceHeader();
    static QString themeLabel();
    static ChoicesContent appearances();
    static QString followHeader();
    static QList<LinkRowItem> followRows();
    static QString aboutHeader();
    static QString dataLabel();
    static QString dataValue();
    static QString versionLabel();
    static QString versionText();
    static QList<LinkRowItem> aboutRows();
    static QString aboutFooter();
    static QString done();

    Appearance appearance() const;
    void setAppearance(Appearance appearance);
    bool alertSaved() const;
    bool alertKEV() const;
    bool alertTop() const;
    bool alertWatch() const;
    void setAlertSaved(bool on);
    void setAlertKEV(bool on);
    void setAlertTop(bool on);
    void setAlertWatch(bool on);
    bool alertDigest() const;
    void setAlertDigest(bool on);
    QString permissionButton() const;
    QString permissionNote() const;

    // Where the permission button sends the user after a refusal; without one the button asks
    // through the model as it does before any answer.
    Q_INVOKABLE void shown();
    Q_INVOKABLE void pressPermissionButton();
    Q_INVOKABLE void unmuteAlerts(const QString& id);
    // A row that leaves the window at once.
    Q_INVOKABLE void openURL(const QUrl& url);
    // A row that leaves the window: closes the sheet first and opens a little later. An address
    // still waiting when the window goes is opened at once: the user asked for it.
    Q_INVOKABLE void openWebRow(const QUrl& url);

Q_SIGNALS:
    void appearanceChanged();
    void alertsChanged();
    void permissionChanged();
    void alertsFooterChanged();
    void mutedRowsChanged();
    void checksOnMeteredChanged();

private:
    ViewContext& m_context;
    struct PendingOpen
    {
        QUrl url;
        std::unique_ptr<Clock::Timer> timer;
    };
    // Keyed by press order, so two rows pressed in quick succession open in that order.
    std::map<quint64, PendingOpen> m_pendingOpens;
    quint64 m_nextOpen = 0;
};
