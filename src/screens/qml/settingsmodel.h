#pragma once

#include "model/clock.h"
#include "service/preferences.h"
#include "settingscontent.h"

#include <map>
#include <memory>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QUrl>

struct ViewContext;

// The settings sheet: its switches, and as one SettingsContent the texts and rows it shows.
// The QML singleton `SettingsScreen`.
class SettingsModel : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SettingsScreen)
    QML_SINGLETON
    Q_PROPERTY(SettingsContent content READ content NOTIFY changed)
    Q_PROPERTY(
        Appearances::Appearance appearance READ appearance WRITE setAppearance NOTIFY appearanceChanged)
    Q_PROPERTY(bool alertSaved READ alertSaved WRITE setAlertSaved NOTIFY alertsChanged)
    Q_PROPERTY(bool alertKEV READ alertKEV WRITE setAlertKEV NOTIFY alertsChanged)
    Q_PROPERTY(bool alertTop READ alertTop WRITE setAlertTop NOTIFY alertsChanged)
    Q_PROPERTY(bool alertWatch READ alertWatch WRITE setAlertWatch NOTIFY alertsChanged)
    Q_PROPERTY(bool alertDigest READ alertDigest WRITE setAlertDigest NOTIFY alertsChanged)
    Q_PROPERTY(
        bool checksOnMetered READ checksOnMetered WRITE setChecksOnMetered NOTIFY checksOnMeteredChanged)

public:
    explicit SettingsModel(ViewContext& context, QObject* parent = nullptr);
    ~SettingsModel() override;
    static SettingsModel* create(QQmlEngine* engine, QJSEngine*);

    const SettingsContent& content() const { return m_content; }
    bool checksOnMetered() const;
    void setChecksOnMetered(bool on);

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
    void checksOnMeteredChanged();
    void changed();

private:
    void update();
    SettingsContent read() const;

    ViewContext& m_context;
    SettingsContent m_content;
    struct PendingOpen
    {
        QUrl url;
        std::unique_ptr<Clock::Timer> timer;
    };
    // Keyed by press order, so two rows pressed in quick succession open in that order.
    std::map<quint64, PendingOpen> m_pendingOpens;
    quint64 m_nextOpen = 0;
};
