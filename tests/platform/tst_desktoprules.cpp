// The desktop's rules every platform shares: how a launcher's arguments read as a command.

#include "platform/desktop.h"

#include <QTest>

using namespace Qt::StringLiterals;

class DesktopRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void launchArguments_data();
    void launchArguments();
};

void DesktopRules::launchArguments_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("expected");
    QTest::newRow("scheme link") << u"vexlo vexlo://cve/CVE-2025-1234"_s
                                 << u"vexlo open vexlo://cve/CVE-2025-1234"_s;
    // A web link and a scheme link are treated alike: `open` is put in front and the link itself
    // stays as given.
    QTest::newRow("web link") << u"vexlo https://vexlo.io/cve/CVE-2025-1"_s
                              << u"vexlo open https://vexlo.io/cve/CVE-2025-1"_s;
    QTest::newRow("option value is no link") << u"vexlo --service http://127.0.0.1:9 vexlo://map"_s
                                             << u"vexlo --service http://127.0.0.1:9 open vexlo://map"_s;
    // The foreign link is dropped altogether, which leaves a plain launch.
    QTest::newRow("other scheme ignored") << u"vexlo mailto:someone@example.com"_s << u"vexlo"_s;
    QTest::newRow("subcommand untouched") << u"vexlo open CVE-2025-1234"_s << u"vexlo open CVE-2025-1234"_s;
    QTest::newRow("trending untouched") << u"vexlo trending --count 3"_s << u"vexlo trending --count 3"_s;
    QTest::newRow("bare program") << u"vexlo"_s << u"vexlo"_s;
    QTest::newRow("toolkit option value is no command")
        << u"vexlo -title Vexlo vexlo://map"_s << u"vexlo -title Vexlo open vexlo://map"_s;
    // Everything after `--` stays as it is, so even a vexlo link gets no `open`.
    QTest::newRow("after --") << u"vexlo -- vexlo://map"_s << u"vexlo -- vexlo://map"_s;
}

void DesktopRules::launchArguments()
{
    QFETCH(QString, given);
    QFETCH(QString, expected);
    // Splitting on single spaces makes each word one argument, so a row cannot express an argument
    // that contains a space.
    QCOMPARE(Desktop::launchArguments(given.split(u' ')).join(u' '), expected);
}

QTEST_GUILESS_MAIN(DesktopRules)
#include "tst_desktoprules.moc"
