// The real program in the user's language: human text translated, documents unchanged.

#include "simprocess.h"
#include "testenvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// What one child process left behind. A program that cannot be started or runs too long yields
// these defaults, and an exitCode of -1 with empty texts fails the comparisons with 0 and 2 below
// instead of passing for an answer.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Numbers and dates follow LANG, the texts LANGUAGE, as on a desktop.
Run run(const QStringList& arguments, const QString& lang, const QString& language,
        const QString& program = QString::fromUtf8(VEXLO_EXECUTABLE))
{
    QProcess process;
    // LC_ALL and LC_MESSAGES outrank LANG, so a value inherited from the machine would override
    // the locale under test. They are removed from the copy before LANG and LANGUAGE are set.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No display either: the window program answers its arguments without one.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "VEXLO_SERVICE_URL", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(u"LANG"_s, lang);
    environment.insert(u"LANGUAGE"_s, language);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // Waiting returns false after a minute, and also when the program could not be started. The
    // second wait lets a killed child end before QProcess is destroyed.
    if (!process.waitForFinished(60'000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The CVEs of a list document.
QJsonArray items(const QString& json)
{
    // Output that is not JSON, or has no such key, falls through to an empty array instead of
    // failing. A caller must therefore check that the result is not empty, or two failed runs
    // would compare as equal.
    return QJsonDocument::fromJson(json.toUtf8()).object().value(u"cves"_s).toArray();
}

} // namespace

// The tests start real child processes through run(). Only the test of the trending output names
// the simulated service; the help and usage-error tests pass no service address.
class TestCommandLineLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // When this check fails, Qt Test runs none of the test functions, so they can rely on
        // m_service being filled.
        QVERIFY2(m_sim.start(), qPrintable(m_sim.errorString()));
        m_service = m_sim.url().toString();
    }

    void helpAndErrorsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("usage");
        QTest::addColumn<QString>("unknownOption");

        QTest::newRow("German") << u"de_DE.UTF-8"_s << u"de"_s << u"Aufruf: vexlo"_s
                                << u"unbekannte Option --bogus"_s;
        QTest::newRow("French") << u"fr_FR.UTF-8"_s << u"fr"_s << u"Utilisation : vexlo"_s
                                << u"option inconnue --bogus"_s;
        // LANG is German here and English is still expected: LANGUAGE replaces the locale's
        // language and does not fall back to it.
        QTest::newRow("a language vexlo lacks")
            << u"de_DE.UTF-8"_s << u"xx"_s << u"Usage: vexlo"_s << u"unknown option --bogus"_s;
        // The reverse case: a German translation exists and LANGUAGE asks for it, but the C locale
        // keeps the texts in English.
        QTest::newRow("the C locale")
            << u"C"_s << u"de"_s << u"Usage: vexlo"_s << u"unknown option --bogus"_s;
    }

    void helpAndErrorsFollowTheLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(QString, language);
        QFETCH(QString, usage);
        QFETCH(QString, unknownOption);
        const Run help = run({u"--help"_s}, lang, language);
        QCOMPARE(help.exitCode, 0);
        QVERIFY2(help.out.startsWith(usage), qPrintable(help.out.left(80)));
        // "trending" is a real command, so the message is about the option alone. Usage errors go
        // to standard error with exit code 2, help to standard output with 0.
        const Run wrong = run({u"trending"_s, u"--bogus"_s}, lang, language);
        QCOMPARE(wrong.exitCode, 2);
        QVERIFY2(wrong.err.contains(unknownOption), qPrintable(wrong.err));
    }

    // The window program reads its arguments before it opens the display, in the same language.
    void windowProgramAnswersInTheLanguage_data()
    {
        // There is no column for LANG: each row runs under de_DE, so the differences between the
        // rows come from LANGUAGE alone.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("unknownOption");
        QTest::addColumn<QString>("notAWindow");
        QTest::newRow("German") << u"de"_s << u"unbekannte Option --bogus"_s
                                << u"vexlo-window zeigt nur das Fenster; starten Sie vexlo"_s;
        QTest::newRow("French") << u"fr"_s << u"option inconnue --bogus"_s
                                << u"vexlo-window affiche seulement la fenêtre ; lancez vexlo"_s;
        QTest::newRow("English") << u"xx"_s << u"unknown option --bogus"_s
                                 << u"vexlo-window only shows the window; run vexlo"_s;
    }

    void windowProgramAnswersInTheLanguage()
    {
#ifndef VEXLO_WINDOW_EXECUTABLE
        // The macro is set at compile time; without it the rows still exist and are reported as
        // skipped, not as passed.
        QSKIP("this build has no window program");
#else
        QFETCH(QString, language);
        QFETCH(QString, unknownOption);
        QFETCH(QString, notAWindow);
        const QString program = QString::fromUtf8(VEXLO_WINDOW_EXECUTABLE);
        const Run wrong = run({u"--bogus"_s}, u"de_DE.UTF-8"_s, language, program);
        QCOMPARE(wrong.exitCode, 2);
        QVERIFY2(wrong.err.contains(unknownOption), qPrintable(wrong.err));
        // A command that vexlo accepts is a usage error for the window program, which names the
        // program to run instead.
        const Run trending = run({u"trending"_s}, u"de_DE.UTF-8"_s, language, program);
        QCOMPARE(trending.exitCode, 2);
        QVERIFY2(trending.err.contains(notAWindow), qPrintable(trending.err));
#endif
    }

    void textTranslatesAndDocumentsDoNot()
    {
        const QStringList trending{u"trending"_s, u"--service"_s, m_service};
        const Run english = run(trending, u"en_US.UTF-8"_s, u"en"_s);
        const Run german = run(trending, u"de_DE.UTF-8"_s, u"de"_s);
        QCOMPARE(english.exitCode, 0);
        QCOMPARE(german.exitCode, 0);
        const QStringList englishLines = english.out.split(u'\n', Qt::SkipEmptyParts);
        const QStringList germanLines = german.out.split(u'\n', Qt::SkipEmptyParts);
        // The sizes must agree before the loop, which indexes the German lines by the English
        // count. The check after it keeps the loop from passing with nothing to compare.
        QCOMPARE(germanLines.size(), englishLines.size());
        QVERIFY(!englishLines.isEmpty());
        // The same CVEs in the same order, their facts in German.
        static const QRegularExpression momentum(
            u"\\((steigt|steigt stark|gleichbleibend|flaut ab|flaut schnell "
            u"ab|neu)[,)]"_s);
        for (qsizetype i = 0; i < englishLines.size(); ++i) {
            // The part before the first colon has to be identical in both languages, which pins
            // both the CVE and its position.
            QCOMPARE(germanLines[i].section(u':', 0, 0), englishLines[i].section(u':', 0, 0));
            // The pattern wants an opening parenthesis, a German word and then a comma or closing
            // parenthesis, so "(steigt, " matches and "(rising)" does not.
            QVERIFY2(momentum.match(germanLines[i]).hasMatch(), qPrintable(germanLines[i]));
        }

        const QStringList json{u"trending"_s, u"--service"_s, m_service, u"--format"_s, u"json"_s};
        const QJsonArray englishItems = items(run(json, u"en_US.UTF-8"_s, u"en"_s).out);
        const QJsonArray frenchItems = items(run(json, u"fr_FR.UTF-8"_s, u"fr"_s).out);
        QVERIFY(!englishItems.isEmpty());
        // With the English list known to be non-empty, this also catches a French run that failed
        // and gave an empty array.
        QCOMPARE(frenchItems, englishItems);
        for (const QJsonValue& item : englishItems)
            QVERIFY(QStringList(
                        {u"new"_s, u"rising"_s, u"surging"_s, u"steady"_s, u"cooling"_s, u"cooling fast"_s})
                        .contains(item.toObject().value(u"momentum"_s).toString()));

        // For CSV the header must match word for word; the rows are compared only by their number,
        // counted in newlines.
        const QStringList csv{u"trending"_s, u"--service"_s, m_service, u"--format"_s, u"csv"_s};
        const Run englishCSV = run(csv, u"en_US.UTF-8"_s, u"en"_s);
        const Run germanCSV = run(csv, u"de_DE.UTF-8"_s, u"de"_s);
        QCOMPARE(germanCSV.out.section(u'\n', 0, 0), englishCSV.out.section(u'\n', 0, 0));
        QCOMPARE(germanCSV.out.count(u'\n'), englishCSV.out.count(u'\n'));
    }

private:
    // Declared before the simulator, so it is set up first and torn down last.
    TestEnvironment m_environment;
    SimProcess m_sim;
    QString m_service;
};

QTEST_GUILESS_MAIN(TestCommandLineLanguage)
#include "tst_commandlinelanguage.moc"
