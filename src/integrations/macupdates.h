#pragma once

#include "feed/time.h"

#include <chrono>
#include <functional>
#include <optional>
#include <QByteArrayView>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

class Preferences;
class QNetworkAccessManager;
class QNetworkReply;

// Checks the site's manifest for a newer desktop build of this platform: the Mac build reads the
// Mac manifest, the Linux build the Linux one beside it, so neither is offered the other's build.
// Two ways in: a quiet check when the window is shown (at most once per 20 hours, each build
// offered only once) and an explicit check from the menu that always reports. The result is
// published as `outcome`; the alert view shows it and clears it through `dismiss()` or `choose()`.
//
// Main thread only. Both checks may overlap; whichever finishes last sets the outcome. The checker
// may be destroyed, before or after its network manager, while a check waits: the check then
// ends without an outcome.
class MacUpdates : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool presented READ isPresented NOTIFY outcomeChanged)
    Q_PROPERTY(QString outcomeID READ outcomeID NOTIFY outcomeChanged)
    Q_PROPERTY(QString alertTitle READ alertTitle NOTIFY outcomeChanged)
    Q_PROPERTY(QString alertMessage READ alertMessage NOTIFY outcomeChanged)
    Q_PROPERTY(QStringList alertButtons READ alertButtons NOTIFY outcomeChanged)
    Q_PROPERTY(QString currentVersion READ currentVersion CONSTANT)

public:
    // The manifest: both members are required strings; others are ignored.
    struct Release
    {
        QString version; // shown to the user
        QString build;   // compared

        bool operator==(const Release&) const = default;

        // Absent unless `bytes` is a JSON object with string "version" and "build".
        static std::optional<Release> decode(QByteArrayView bytes);
    };

    struct Outcome
    {
        enum class Case
        {
            available,
            upToDate,
            unreachable
        };

        Case kind = Case::unreachable;
        Release release;        // only `available`
        QString currentVersion; // only `upToDate`

        static Outcome available(Release release);
        static Outcome upToDate(QString version);
        static Outcome unreachable();

        // "available-<build>", "current", "unreachable".
        QString id() const;

        bool operator==(const Outcome&) const = default;
    };

    // Whose manifest is read and how the alert words the download.
    enum class Platform
    {
        mac,
        linuxDesktop // not `linux`: GNU modes predefine that name as a macro
    };

    enum class ButtonRole
    {
        normal,
        cancel
    };

    struct Button
    {
        QString title;
        ButtonRole role = ButtonRole::normal;
        bool opensDownloadPage = false;

        bool operator==(const Button&) const = default;
    };

    struct Alert
    {
        QString title;
        QString message;
        QList<Button> buttons;

        bool operator==(const Alert&) const = default;
    };

    // Manifests larger than this are not read.
    static constexpr qint64 maximumManifestSize = 64 * 1024;

    using Clock = std::function<Time()>;
    using Opener = std::function<void(const QUrl&)>;

    struct Settings
    {
        QString currentVersion; // "?" when empty
        QString currentBuild;   // "0" when empty
        std::chrono::milliseconds timeout{20'000};
        Platform platform = buildPlatform();
    };

    // `site` is the service's address without a path; `network` and `preferences` are not owned
    // and must outlive this object. `open` hands the download page to the desktop.
    MacUpdates(QUrl site, QNetworkAccessManager& network, Preferences& preferences, Clock now, Opener open,
               Settings settings, QObject* parent = nullptr);
    // The running build's version and build number from the build configuration.
    MacUpdates(QUrl site, QNetworkAccessManager& network, Preferences& preferences, Clock now, Opener open,
               QObject* parent = nullptr);
    ~MacUpdates() override;

    static Settings buildSettings();
    // The platform this program was built for.
    static Platform buildPlatform();

    // <site>/downloads/mac.json or <site>/downloads/linux.json, and <site>/apps.
    static QUrl manifestFor(const QUrl& site, Platform platform);
    static QUrl pageFor(const QUrl& site);
    QUrl manifest() const { return manifestFor(m_site, m_platform); }
    QUrl page() const { return pageFor(m_site); }

    // Runs of ASCII digits compare by value, everything else by code unit: 10 > 9, 1.10 > 1.9.
    static int compareBuilds(QStringView a, QStringView b);
    bool isNewer(const Release& release) const;

    const QString& currentVersion() const { return m_currentVersion; }
    const QString& currentBuild() const { return m_currentBuild; }
    const QString& userAgent() const { return m_userAgent; }

    const std::optional<Outcome>& outcome() const { return m_outcome; }
    bool isPresented() const { return m_outcome.has_value(); }
    QString outcomeID() const;

    // What the alert shows for an outcome.
    static Alert alertFor(const Outcome& outcome, const QString& currentVersion, Platform platform);
    Platform platform() const { return m_platform; }
    QString alertTitle() const;
    QString alertMessage() const;
    QStringList alertButtons() const;

    // The explicit check: always ends with an outcome.
    QCoro::Task<> checkNow();
    // The quiet check: throttled to once per 20 hours, offers each build once, silent on failure.
    QCoro::Task<> checkInBackground();

    // Starters for non-coroutine callers (menu, window, QML); the check stops if this object goes.
    Q_INVOKABLE void startCheckNow();
    Q_INVOKABLE void startCheckInBackground();

    // A button of the alert was pressed (by its index in `alertButtons`); the alert goes away.
    Q_INVOKABLE void choose(int button);
    // Any other dismissal.
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void outcomeChanged();

private:
    struct Fetched
    {
        std::optional<Release> release;
        // The site answered 404: it has no build of this platform to offer.
        bool notFound = false;
    };
    QCoro::Task<Fetched> fetch();
    void setOutcome(std::optional<Outcome> outcome);

    QUrl m_site;
    QNetworkAccessManager* m_network;
    Preferences* m_preferences;
    Clock m_now;
    Opener m_open;
    QString m_currentVersion;
    QString m_currentBuild;
    std::chrono::milliseconds m_timeout;
    Platform m_platform;
    QString m_userAgent;
    std::optional<Outcome> m_outcome;
    // Replies of fetches in flight, aborted when this object goes.
    QList<QPointer<QNetworkReply>> m_replies;
    bool m_closing = false;
};
