/*
 * Checks how the interface language is picked and what the embedded translations say. Picking has
 * two stages: the first turns environment variables, read through a callback, into an ordered list
 * of locale names; the second matches such a list against the available languages, an empty result
 * meaning English. Each stage is fed by hand, so neither the machine's environment nor the other
 * stage affects its rows. The last test loads the embedded German and French files and checks
 * plural forms and sentences whose arguments change places.
 */
#include "language/language.h"

#include <memory>
#include <QCoreApplication>
#include <QHash>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

// A slot ending in _data fills the table for the slot of the same name, which Qt Test then runs
// once for each row.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void wantedFollowsTheEnvironment_data();
    void wantedFollowsTheEnvironment();
    void chooseFallsBackToEnglish_data();
    void chooseFallsBackToEnglish();
    void theBuildEmbedsGermanAndFrench();
    void pluralsAndArgumentOrder_data();
    void pluralsAndArgumentOrder();
};

void TestLanguage::wantedFollowsTheEnvironment_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("wanted");

    // An empty string in a row stands for a variable that is not set.
    QTest::newRow("nothing set") << u""_s << u""_s << u""_s << u""_s << QStringList{};
    QTest::newRow("LANG alone") << u""_s << u""_s << u""_s << u"de_DE.UTF-8"_s << QStringList{u"de_DE"_s};
    QTest::newRow("LC_MESSAGES over LANG")
        << u""_s << u""_s << u"fr_FR.UTF-8"_s << u"de_DE.UTF-8"_s << QStringList{u"fr_FR"_s};
    // Both the encoding and the modifier are cut off: de_AT.UTF-8@euro becomes de_AT. The
    // territory stays, as dropping it is left to choose().
    QTest::newRow("LC_ALL over LC_MESSAGES")
        << u""_s << u"de_AT.UTF-8@euro"_s << u"fr_FR.UTF-8"_s << u""_s << QStringList{u"de_AT"_s};
    // "xx" stays in the list although no translation has that name: this stage does not judge what
    // is available.
    QTest::newRow("LANGUAGE over the locale, in order")
        << u"xx:fr:de"_s << u""_s << u""_s << u"en_GB.UTF-8"_s << QStringList{u"xx"_s, u"fr"_s, u"de"_s};
    // gettext's rule: the C locale shows untranslated texts whatever LANGUAGE says.
    QTest::newRow("LANGUAGE under C") << u"de"_s << u""_s << u""_s << u"C"_s << QStringList{u"C"_s};
    // POSIX is the other name of the C locale and comes out as "C".
    QTest::newRow("LANGUAGE under POSIX") << u"de"_s << u"POSIX"_s << u""_s << u""_s << QStringList{u"C"_s};
    // LANGUAGE only refines a locale; with none set it counts for nothing.
    QTest::newRow("LANGUAGE with no locale") << u"de"_s << u""_s << u""_s << u""_s << QStringList{};
    // Only the plain C locale switches LANGUAGE off. With an encoding attached, LANGUAGE is
    // followed as under a normal locale.
    QTest::newRow("LANGUAGE under C.UTF-8")
        << u"de"_s << u"C.UTF-8"_s << u""_s << u""_s << QStringList{u"de"_s};
    QTest::newRow("empty entries skipped")
        << u":fr::"_s << u""_s << u""_s << u"de_DE.UTF-8"_s << QStringList{u"fr"_s};
}

void TestLanguage::wantedFollowsTheEnvironment()
{
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(QStringList, wanted);
    // The table replaces the process environment, so nothing has to be set and restored between
    // rows. A name that is not in it reads as an empty string.
    const QHash<QByteArray, QString> environment{
        {"LANGUAGE", language}, {"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}};
    QCOMPARE(Language::wanted([&](const char* name) { return environment.value(name); }), wanted);
}

void TestLanguage::chooseFallsBackToEnglish_data()
{
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("nothing") << QStringList{} << u""_s;
    QTest::newRow("territory dropped") << QStringList{u"de_CH"_s} << u"de"_s;
    QTest::newRow("as it stands") << QStringList{u"fr"_s} << u"fr"_s;
    // "xx" matches nothing, so the search moves on to fr_CA, which matches "fr" once its territory
    // is dropped.
    QTest::newRow("a missing language is skipped") << QStringList{u"xx"_s, u"fr_CA"_s} << u"fr"_s;
    QTest::newRow("only missing ones: English") << QStringList{u"xx"_s, u"pt_BR"_s} << u""_s;
    // English ends the search although it is not in the list of translations; otherwise a reader
    // who prefers English would get German here.
    QTest::newRow("English first wins") << QStringList{u"en_GB"_s, u"de"_s} << u""_s;
    QTest::newRow("C") << QStringList{u"C"_s} << u""_s;
}

void TestLanguage::chooseFallsBackToEnglish()
{
    QFETCH(QStringList, wanted);
    QFETCH(QString, chosen);
    // The available languages are passed in, so these rows do not depend on what the build embeds.
    QCOMPARE(Language::choose(wanted, {u"de"_s, u"fr"_s}), chosen);
}

void TestLanguage::theBuildEmbedsGermanAndFrench()
{
    // The comparison includes the order, so adding a translation to the build means updating this
    // list.
    QCOMPARE(Language::available(), (QStringList{u"de"_s, u"fr"_s}));
}

void TestLanguage::pluralsAndArgumentOrder_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("signalText");  // a plain count
    QTest::addColumn<QString>("nothingKept"); // a count after an argument that the translation moves

    const QString en = u"vexlo: nothing kept about CVE-2027-0001 in the last %1"_s;
    QTest::newRow("en 0") << u"en"_s << 0 << u"0 signals"_s << en.arg(u"0 days"_s);
    QTest::newRow("en 1") << u"en"_s << 1 << u"1 signal"_s << en.arg(u"1 day"_s);
    QTest::newRow("en 21") << u"en"_s << 21 << u"21 signals"_s << en.arg(u"21 days"_s);
    // Both the number and the CVE sit elsewhere than in the English sentence; de.arg(2) gives "In
    // den letzten 2 Tagen".
    const QString de = u"vexlo: In den letzten %1 Tagen ist nichts über CVE-2027-0001 gespeichert"_s;
    QTest::newRow("de 0") << u"de"_s << 0 << u"0 Signale"_s << de.arg(0);
    // The German singular is a sentence of its own without the number, so it cannot be built from
    // the template above.
    QTest::newRow("de 1") << u"de"_s << 1 << u"1 Signal"_s
                          << u"vexlo: Am letzten Tag ist nichts über CVE-2027-0001 gespeichert"_s;
    QTest::newRow("de 2") << u"de"_s << 2 << u"2 Signale"_s << de.arg(2);
    QTest::newRow("de 5") << u"de"_s << 5 << u"5 Signale"_s << de.arg(5);
    QTest::newRow("de 21") << u"de"_s << 21 << u"21 Signale"_s << de.arg(21);
    // French takes the singular for 0 as for 1.
    const QString fr = u"vexlo: rien de gardé sur CVE-2027-0001 dans les %1 derniers jours"_s;
    const QString frOne = u"vexlo: rien de gardé sur CVE-2027-0001 le dernier jour"_s;
    QTest::newRow("fr 0") << u"fr"_s << 0 << u"0 signal"_s << frOne;
    QTest::newRow("fr 1") << u"fr"_s << 1 << u"1 signal"_s << frOne;
    QTest::newRow("fr 2") << u"fr"_s << 2 << u"2 signaux"_s << fr.arg(2);
    QTest::newRow("fr 5") << u"fr"_s << 5 << u"5 signaux"_s << fr.arg(5);
    QTest::newRow("fr 21") << u"fr"_s << 21 << u"21 signaux"_s << fr.arg(21);
}

void TestLanguage::pluralsAndArgumentOrder()
{
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, signalText);
    QFETCH(QString, nothingKept);
    // Destroying the translator also uninstalls it and detaches it from the application, so each
    // row starts without the previous row's language, even after a failed check.
    std::unique_ptr<QTranslator> translator;
    if (language != u"en"_s) {
        translator = std::make_unique<QTranslator>(QCoreApplication::instance());
        QVERIFY(translator->load(u":/i18n/vexlo_"_s + language + u".qm"_s));
        QVERIFY(QCoreApplication::installTranslator(translator.get()));
    }
    QCOMPARE(Language::count("CountText", "%n signals", count, QLocale::c()), signalText);
    // translate() picks the plural form and fills in %n from the count; only then does arg() put
    // the CVE at %1, wherever the translation has placed it.
    QCOMPARE(QCoreApplication::translate("CommandLine", "vexlo: nothing kept about %1 in the last %n days",
                                         nullptr, count)
                 .arg(u"CVE-2027-0001"_s),
             nothingKept);
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
