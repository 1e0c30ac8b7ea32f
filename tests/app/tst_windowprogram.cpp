// How the window program is found, and how a window started by the bus-started service comes up
// on the page the service's model stood on.

#include "app/windowprogram.h"
#include "integrations/commandline.h"
#include "modelfixture.h"

#include <QFile>
#include <QTextStream>

// Covers both sides of the handover: the arguments built from a service's model must parse back
// and bring a second model to the same page, and the program to start must be found on disk.
class TestWindowProgram : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resumesWhereTheServiceStood_data();
    void resumesWhereTheServiceStood();
    void resumedOptionsAreReadWhateverTheyHold();
    void locate_data();
    void locate();
};

void TestWindowProgram::resumesWhereTheServiceStood_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("search");

    QTest::newRow("the list") << u"vexlo://today"_s << QString();
    QTest::newRow("a CVE") << u"vexlo://cve/CVE-2025-1234"_s << QString();
    QTest::newRow("a CVE not in any list") << u"vexlo://cve/CVE-1999-0001"_s << QString();
    QTest::newRow("saved") << u"vexlo://saved"_s << QString();
    QTest::newRow("map") << u"vexlo://map"_s << QString();
    QTest::newRow("settings") << u"vexlo://settings"_s << QString();
    QTest::newRow("a search") << u"vexlo://today"_s << u"parser overflow"_s;
    // The text looks like an option followed by a command; it has to come back as the search and
    // not be parsed as either.
    QTest::newRow("a search that reads as options") << u"vexlo://today"_s << u"--replace-service map"_s;
}

void TestWindowProgram::resumesWhereTheServiceStood()
{
    QFETCH(QString, link);
    QFETCH(QString, search);

    ModelRig serviceRig;
    AppModel& service = serviceRig.make(false);
    QVERIFY(service.openURL(QUrl(link)));
    if (!search.isEmpty())
        service.setSearchText(search);

    // These options must survive the handover unchanged. The launch screen is the map whatever
    // page the row opens, so the page comparisons at the end also show that the service's page
    // wins over it.
    CommandLine::Invocation serviceLaunch;
    serviceLaunch.service = u"http://127.0.0.1:9"_s;
    serviceLaunch.launch.screen = u"map"_s;
    serviceLaunch.toolkit = QStringList{u"-platform"_s, u"offscreen"_s};
    // The program name comes first because parse() expects a full argument list.
    const QStringList arguments =
        QStringList{u"vexlo-window"_s} +
        WindowProgram::resumeArguments(service, CommandLine::windowOptions(serviceLaunch));
    const CommandLine::Parsed parsed = CommandLine::parse(arguments, CommandLine::Program::window);
    QVERIFY2(parsed.invocation, qPrintable(parsed.error));
    QVERIFY(parsed.invocation->replacesService);
    // value_or lets a row without a search pass whether the option is absent or empty.
    QCOMPARE(parsed.invocation->resumedSearch.value_or(QString()), search);
    QVERIFY(CommandLine::showsWindow(parsed.invocation->subcommand));
    QCOMPARE(parsed.invocation->service, serviceLaunch.service);
    QCOMPARE(parsed.invocation->launch, serviceLaunch.launch);
    QCOMPARE(parsed.invocation->toolkit, serviceLaunch.toolkit);

    // A separate rig, so that the window's model can learn the service's page and search only
    // through the parsed arguments.
    ModelRig windowRig;
    AppModel& window = windowRig.make();
    QString errors;
    QTextStream err(&errors);
    QCOMPARE(CommandLine::prepareWindow(*parsed.invocation, window, err), CommandLine::exitOK);
    // The search is applied after prepareWindow(), the same order in which the service got its
    // link and then its search.
    if (parsed.invocation->resumedSearch)
        window.setSearchText(*parsed.invocation->resumedSearch);
    QCOMPARE(window.selectedID(), service.selectedID());
    QCOMPARE(window.filter(), service.filter());
    QCOMPARE(window.mapPresented(), service.mapPresented());
    QCOMPARE(window.settingsPresented(), service.settingsPresented());
    QCOMPARE(window.searchText(), service.searchText());
}

// The resumed search is a value, whatever it holds; after "--" everything is a word again.
void TestWindowProgram::resumedOptionsAreReadWhateverTheyHold()
{
    // The "--" directly after --resume-search is that option's value and does not end the options,
    // so --replace-service is still recognised.
    const CommandLine::Parsed parsed = CommandLine::parse(
        {u"vexlo-window"_s, u"--resume-search"_s, u"--"_s, u"--replace-service"_s, u"map"_s},
        CommandLine::Program::window);
    QVERIFY2(parsed.invocation, qPrintable(parsed.error));
    QVERIFY(parsed.invocation->replacesService);
    QCOMPARE(parsed.invocation->resumedSearch, u"--"_s);
    // Here "--" does end the options, so --resume-search is read as a command name and rejected.
    QCOMPARE(CommandLine::parse({u"vexlo-window"_s, u"--"_s, u"--resume-search"_s, u"x"_s},
                                CommandLine::Program::window)
                 .error,
             u"unknown command --resume-search"_s);
}

void TestWindowProgram::locate_data()
{
    QTest::addColumn<QStringList>("executables");
    QTest::addColumn<QStringList>("plainFiles");
    QTest::addColumn<QString>("expected");

    QTest::newRow("installed") << QStringList{u"libexec/vexlo-window"_s} << QStringList{} << u"libexec"_s;
    // Both folders hold an executable; the one beside the caller is preferred.
    QTest::newRow("beside, as in a build tree")
        << QStringList{u"bin/vexlo-window"_s, u"libexec/vexlo-window"_s} << QStringList{} << u"bin"_s;
    // The file exists but lacks the execute permission, so it must not be returned.
    QTest::newRow("not executable") << QStringList{} << QStringList{u"libexec/vexlo-window"_s} << QString();
    QTest::newRow("nowhere") << QStringList{} << QStringList{} << QString();
}

void TestWindowProgram::locate()
{
    QFETCH(QStringList, executables);
    QFETCH(QStringList, plainFiles);
    QFETCH(QString, expected);

    QTemporaryDir prefix;
    QDir(prefix.path()).mkpath(u"bin"_s);
    QDir(prefix.path()).mkpath(u"libexec"_s);
    for (const QString& name : executables + plainFiles) {
        QFile file(prefix.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Files are created without the execute bit, so it is added just for names in
        // `executables`; plain files test the refusal.
        if (executables.contains(name))
            file.setPermissions(file.permissions() | QFile::ExeOwner);
    }
    // The second argument is relative to the first, so bin plus ../libexec leads to the prefix's
    // libexec. The comparison expects a path without the ".." step.
    const QString found = WindowProgram::locate(prefix.filePath(u"bin"_s), u"../libexec"_s);
    QCOMPARE(found, expected.isEmpty() ? QString() : prefix.filePath(expected + u"/vexlo-window"_s));
}

QTEST_GUILESS_MAIN(TestWindowProgram)
#include "tst_windowprogram.moc"
