#include "language/language.h"

#include <QHash>
#include <QTest>

using namespace Qt::StringLiterals;

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void wantedFollowsTheEnvironment_data();
    void wantedFollowsTheEnvironment();
    void chooseFallsBackToEnglish_data();
    void chooseFallsBackToEnglish();
    void theBuildEmbedsGermanAndFrench();
};

void TestLanguage::wantedFollowsTheEnvironment_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("wanted");

    QTest::newRow("nothing set") << u""_s << u""_s << u""_s << u""_s << QStringList{};
    QTest::newRow("LANG alone") << u""_s << u""_s << u""_s << u"de_DE.UTF-8"_s << QStringList{u"de_DE"_s};
    QTest::newRow("LC_MESSAGES over LANG")
        << u""_s << u""_s << u"fr_FR.UTF-8"_s << u"de_DE.UTF-8"_s << QStringList{u"fr_FR"_s};
    QTest::newRow("LC_ALL over LC_MESSAGES")
        << u""_s << u"de_AT.UTF-8@euro"_s << u"fr_FR.UTF-8"_s << u""_s << QStringList{u"de_AT"_s};
    QTest::newRow("LANGUAGE over the locale, in order")
        << u"xx:fr:de"_s << u""_s << u""_s << u"en_GB.UTF-8"_s << QStringList{u"xx"_s, u"fr"_s, u"de"_s};
    // gettext's rule: the C locale shows untranslated texts whatever LANGUAGE says.
    QTest::newRow("LANGUAGE under C") << u"de"_s << u""_s << u""_s << u"C"_s << QStringList{u"C"_s};
    QTest::newRow("LANGUAGE under POSIX") << u"de"_s << u"POSIX"_s << u""_s << u""_s << QStringList{u"C"_s};
    QTest::newRow("LANGUAGE with no locale") << u"de"_s << u""_s << u""_s << u""_s << QStringList{};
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
    QTest::newRow("a missing language is skipped") << QStringList{u"xx"_s, u"fr_CA"_s} << u"fr"_s;
    QTest::newRow("only missing ones: English") << QStringList{u"xx"_s, u"pt_BR"_s} << u""_s;
    QTest::newRow("English first wins") << QStringList{u"en_GB"_s, u"de"_s} << u""_s;
    QTest::newRow("C") << QStringList{u"C"_s} << u""_s;
}

void TestLanguage::chooseFallsBackToEnglish()
{
    QFETCH(QStringList, wanted);
    QFETCH(QString, chosen);
    QCOMPARE(Language::choose(wanted, {u"de"_s, u"fr"_s}), chosen);
}

void TestLanguage::theBuildEmbedsGermanAndFrench()
{
    QCOMPARE(Language::available(), (QStringList{u"de"_s, u"fr"_s}));
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
