/*
 * Checks how an alert becomes a notification request, how a notification is presented in front,
 * and how its user info leads back to a CVE. The "cve" entry links the two directions: the request
 * stores the identifier under that key and cveToOpen() reads it from there. The reading side is
 * driven by a table, one row for each kind of stored value.
 */
#include "alerts/alertnotification.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestAlertNotification : public QObject
{
    Q_OBJECT

private slots:
    void requestCarriesTheAlert()
    {
        const PendingAlert alert{u"2025-03-04|saved|CVE-2025-1234"_s, u"CVE-2025-1234"_s,
                                 u"CVE-2025-1234 is rising"_s, u"3 signals today"_s};
        const NotificationCenter::Request expected{u"2025-03-04|saved|CVE-2025-1234"_s,
                                                   {u"CVE-2025-1234 is rising"_s,
                                                    u"3 signals today"_s,
                                                    true,
                                                    u"vexlo"_s,
                                                    {{u"cve"_s, u"CVE-2025-1234"_s}},
                                                    {u"open"_s, u"save"_s, u"mute"_s}}};
        QCOMPARE(AlertNotification::request(alert), expected);
        // A saved CVE is offered no Save.
        QCOMPARE(AlertNotification::request(alert, true).content.actions,
                 (QStringList{u"open"_s, u"mute"_s}));
        // `expected` is the request for an unsaved CVE, so this loop covers open, save and mute.
        // "default" is not among the offered actions and has no label.
        for (const QString& action : expected.content.actions)
            QVERIFY(!AlertNotification::actionLabel(action).isEmpty());
        QCOMPARE(AlertNotification::actionLabel(u"default"_s), QString());
        QCOMPARE(AlertNotification::openHint(u"CVE-2025-1234"_s),
                 u"Open it with: vexlo open CVE-2025-1234"_s);
    }

    void inFrontShowsBannerListAndSound()
    {
        const NotificationCenter::PresentationOptions expected{
            .banner = true, .list = true, .sound = true, .badge = false};
        QCOMPARE(AlertNotification::foregroundPresentation(), expected);
    }

    void cveToOpen_data()
    {
        QTest::addColumn<QVariantMap>("userInfo");
        // The optional tells "no CVE" from an empty string. Each row's value must have exactly
        // this type, hence the explicit empty optionals below.
        QTest::addColumn<std::optional<QString>>("expected");

        QTest::newRow("text") << QVariantMap{{u"cve"_s, u"CVE-2025-1234"_s}}
                              << std::optional(u"CVE-2025-1234"_s);
        // The leading space and lower case come back untouched, so callers cannot count on a
        // normalised identifier.
        QTest::newRow("passed on as stored")
            << QVariantMap{{u"cve"_s, u" cve-2025-1234"_s}} << std::optional(u" cve-2025-1234"_s);
        QTest::newRow("no cve entry")
            << QVariantMap{{u"id"_s, u"CVE-2025-1234"_s}} << std::optional<QString>();
        QTest::newRow("empty user info") << QVariantMap{} << std::optional<QString>();
        // QVariant can convert a number, a byte array or a one-entry string list to a string.
        // These three rows fail if cveToOpen() relies on such a conversion instead of the stored
        // type.
        QTest::newRow("a number is not text") << QVariantMap{{u"cve"_s, 1234}} << std::optional<QString>();
        QTest::newRow("bytes are not text")
            << QVariantMap{{u"cve"_s, QByteArray("CVE-2025-1234")}} << std::optional<QString>();
        QTest::newRow("a list is not text")
            << QVariantMap{{u"cve"_s, QStringList{u"CVE-2025-1234"_s}}} << std::optional<QString>();
    }

    void cveToOpen()
    {
        QFETCH(QVariantMap, userInfo);
        QFETCH(std::optional<QString>, expected);
        QCOMPARE(AlertNotification::cveToOpen(userInfo), expected);
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestAlertNotification)
#include "tst_alertnotification.moc"
