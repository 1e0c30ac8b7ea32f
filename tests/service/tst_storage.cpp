/*
 * Tests the two stores that keep data in files between runs: SnapshotStore, which holds the last
 * pulse and board as the bytes they came in, and Preferences, which holds the settings in an INI
 * file. The tests mostly write through one object and read through another, or compare raw bytes,
 * so the disk is what gets checked. The snapshot store stays silent when it can't write, while
 * Preferences answers with the problem. The settings file has to stay readable for QSettings, and
 * a change to a list is applied to the stored list, since several holders may share the file.
 */
#include "service/preferences.h"
#include "service/snapshotstore.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Handed to the store wherever a pulse is restored, so the results do not depend on the day the
// test runs.
const Time fixedNow = Time(std::chrono::sys_days(std::chrono::year(2025) / 3 / 4)) + 10h;

const QByteArray pulseBytes =
    R"({"as_of":"2025-03-04T09:30:00.123456Z","items":[{"cve_id":"CVE-2025-1234","signals_24h":40}]})";
const QByteArray boardBytes =
    R"({"as_of":"2025-03-04T09:00:00Z","items":[{"cve_id":"CVE-2025-1234","heat":7}]})";

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // QVERIFY leaves the function with a bare return, so a helper using it must be void. It ends
    // only this helper: the test is marked as failed, but the caller goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is flushed and closed when it goes out of scope, which is before the caller looks
    // at it.
    file.write(bytes);
}

// The watch list is the one list of free texts: it carries the list encoding's cases.
Preferences::Outcome setWords(Preferences& preferences, const QStringList& words)
{
    // The function is handed the stored words and answers the new ones. The stored ones are
    // ignored here, so the given list replaces them whole.
    return preferences.updateWatchWords([&](const QStringList&) { return std::optional(words); });
}

} // namespace

class TestStorage : public QObject
{
    Q_OBJECT

private slots:
    // Data rows get a new environment as well, which the rows that store broken files or take away
    // the config home depend on.
    void init() { m_environment = std::make_unique<TestEnvironment>(); }
    void cleanup() { m_environment.reset(); }

    void snapshotFolderFollowsTheCacheHome();
    void snapshotRoundTrip();
    void noSnapshotRestoresNothing();
    void damagedFileLeavesTheOtherAlone_data();
    void damagedFileLeavesTheOtherAlone();
    void unwritableFolderIsSilent();
    void staleTemporaryFilesAreRemoved();

    void preferencesFileFollowsTheConfigHome();
    void absentPreferencesReadAsDefaults();
    void preferencesRoundTrip();
    void appearanceKeepsItsStoredWord_data();
    void appearanceKeepsItsStoredWord();
    void oddStoredValues_data();
    void oddStoredValues();
    void demoModeLeavesSavedListAlone();
    void storedLaunchSwitchesYieldToArguments();

    void fileWrittenByQSettingsKeepsItsOtherLines();
    void textsReadBackAsQSettingsReadsThem_data();
    void textsReadBackAsQSettingsReadsThem();
    void savedListChangesByOperations();
    void unwritableConfigSaysSoAndKeepsTheFile_data();
    void unwritableConfigSaysSoAndKeepsTheFile();
    void outsideChangesAreTakenIn();

private:
    std::unique_ptr<TestEnvironment> m_environment;
};

void TestStorage::snapshotFolderFollowsTheCacheHome()
{
    const SnapshotStore store = SnapshotStore::standard();
    QCOMPARE(store.folder, m_environment->cacheHome() + u"/vexlo/Snapshot"_s);
    QCOMPARE(store.pulseFile(), store.folder + u"/pulse.json"_s);
    QCOMPARE(store.boardFile(), store.folder + u"/board.json"_s);
}

void TestStorage::snapshotRoundTrip()
{
    const SnapshotStore store = SnapshotStore::standard();
    // Asking for the standard store only works out the paths; the folder comes with the first
    // write.
    QVERIFY(!QFileInfo::exists(store.folder));
    store.writePulse(pulseBytes);
    store.writeBoard(boardBytes);
    // Stored byte for byte, never re-encoded.
    QCOMPARE(contents(store.pulseFile()), pulseBytes);
    QCOMPARE(contents(store.boardFile()), boardBytes);
    QCOMPARE(store.restorePulse(fixedNow), Pulse::decode(pulseBytes, fixedNow));
    QCOMPARE(store.restoreBoard(), HotBoard::decode(boardBytes));
    QVERIFY(store.restorePulse(fixedNow)->items.size() == 1);

    // A newer document replaces the older one; the other file stays as it was.
    const QByteArray newer = R"({"as_of":"2025-03-04T09:31:00Z","items":[]})";
    store.writePulse(newer);
    QCOMPARE(contents(store.pulseFile()), newer);
    QCOMPARE(contents(store.boardFile()), boardBytes);
    // Two files and no more: the three writes left no temporary file beside them.
    QCOMPARE(QDir(store.folder).entryList(QDir::Files).size(), 2);
}

void TestStorage::noSnapshotRestoresNothing()
{
    const SnapshotStore store = SnapshotStore::standard();
    QCOMPARE(store.restorePulse(fixedNow), std::nullopt);
    QCOMPARE(store.restoreBoard(), std::nullopt);
    // A default-made store has no folder. A write to it passes without complaint, and nothing can
    // be restored afterwards.
    const SnapshotStore nowhere;
    nowhere.writePulse(pulseBytes);
    QCOMPARE(nowhere.restorePulse(fixedNow), std::nullopt);
}

void TestStorage::damagedFileLeavesTheOtherAlone_data()
{
    QTest::addColumn<bool>("damagePulse");
    QTest::addColumn<QByteArray>("damage");
    QTest::newRow("truncated pulse") << true << pulseBytes.left(pulseBytes.size() / 2);
    QTest::newRow("empty pulse") << true << QByteArray();
    // Twenty bytes reach just past the date inside as_of, {"as_of":"2025-03-04, so the text is
    // left open and the JSON can't be parsed.
    QTest::newRow("truncated board") << false << boardBytes.left(20);
    // An empty array is valid JSON, so this row fails on the shape of the document and not on
    // parsing.
    QTest::newRow("board not an object") << false << QByteArray("[]");
}

void TestStorage::damagedFileLeavesTheOtherAlone()
{
    QFETCH(bool, damagePulse);
    QFETCH(QByteArray, damage);
    const SnapshotStore store = SnapshotStore::standard();
    // The damage goes in through the store itself, which writes the bytes it is given without
    // judging them. Decoding happens when restoring.
    store.writePulse(damagePulse ? damage : pulseBytes);
    store.writeBoard(damagePulse ? boardBytes : damage);

    // Each check covers both directions: with damagePulse true the pulse must be missing and the
    // board present, with false the reverse.
    QCOMPARE(store.restorePulse(fixedNow).has_value(), !damagePulse);
    QCOMPARE(store.restoreBoard().has_value(), damagePulse);
    // Restoring never repairs or deletes what it could not read.
    QCOMPARE(contents(damagePulse ? store.pulseFile() : store.boardFile()), damage);
    // contents() answers empty for a missing file too, so in the row with the empty pulse the
    // comparison above would not notice a deletion. This check does.
    QVERIFY(QFileInfo::exists(damagePulse ? store.pulseFile() : store.boardFile()));
}

void TestStorage::unwritableFolderIsSilent()
{
    // A file stands where the folder should be.
    const QString blocker = m_environment->cacheHome() + u"/vexlo"_s;
    writeFile(blocker, "not a folder");
    const SnapshotStore store = SnapshotStore::standard();
    store.writePulse(pulseBytes);
    // The failed write passes without a word; that nothing was stored shows only when restoring.
    QCOMPARE(store.restorePulse(fixedNow), std::nullopt);
    QCOMPARE(contents(blocker), QByteArray("not a folder"));
}

void TestStorage::staleTemporaryFilesAreRemoved()
{
    const SnapshotStore store = SnapshotStore::standard();
    store.writePulse(pulseBytes);
    // This name and the next are the ones to go: a snapshot's file name, a dot and six letters or
    // digits. What they contain plays no part.
    writeFile(store.folder + u"/pulse.json.Ab12Cd"_s, "half a pul");
    writeFile(store.folder + u"/board.json.zZ9yY8"_s, "{\"items\"");
    writeFile(store.folder + u"/notes.txt"_s, "kept");
    // The ending bak has three characters where six are looked for, so a copy made by hand is
    // kept.
    writeFile(store.folder + u"/pulse.json.bak"_s, "kept too");
    // Only the snapshot's own names with exactly six letters or digits after them.
    writeFile(store.folder + u"/old-pulse.json.Ab12Cd"_s, "another's");
    writeFile(store.folder + u"/pulse.json.Ab12C-"_s, "not a temporary name");

    store.removeStaleTemporaryFiles();
    QStringList left = QDir(store.folder).entryList(QDir::Files);
    // Sorting by character code makes the expected order independent of how QDir sorts. A name
    // comes before the longer ones that continue it, so pulse.json stands ahead of
    // pulse.json.Ab12C-.
    left.sort();
    QCOMPARE(left, (QStringList{u"notes.txt"_s, u"old-pulse.json.Ab12Cd"_s, u"pulse.json"_s,
                                u"pulse.json.Ab12C-"_s, u"pulse.json.bak"_s}));
    QCOMPARE(contents(store.pulseFile()), pulseBytes);
    SnapshotStore().removeStaleTemporaryFiles(); // no folder: nothing to do
}

void TestStorage::preferencesFileFollowsTheConfigHome()
{
    QCOMPARE(Preferences::defaultFilePath(), m_environment->configHome() + u"/vexlo.conf"_s);
    {
        Preferences preferences;
        preferences.setAppearance(Appearance::Dark);
    }
    QVERIFY(contents(m_environment->configHome() + u"/vexlo.conf"_s).contains("appearance=dark"));
}

void TestStorage::absentPreferencesReadAsDefaults()
{
    const Preferences preferences;
    QCOMPARE(preferences.savedCVEs(), QStringList());
    QCOMPARE(preferences.appearance(), Appearance::System);
    // The first of the three switches is on by default, the others off. The rows of
    // oddStoredValues show the first one stored as alertSaved and the second as alertKEV.
    QCOMPARE(preferences.alerts(), (AlertPreferences{true, false, false}));
    QCOMPARE(preferences.watchWords(), QStringList());
    QCOMPARE(preferences.launchSwitches(), LaunchSwitches());
    // The screen is also spelled out, because the comparison above would silently follow a changed
    // default in the type.
    QCOMPARE(preferences.launchSwitches().screen, u"today"_s);
    QCOMPARE(preferences.macUpdateCheckedAt(), std::nullopt);
    QCOMPARE(preferences.macUpdateOffered(), std::nullopt);
}

void TestStorage::preferencesRoundTrip()
{
    // The order is deliberately not the sorted one, so a store that sorted the list would be
    // noticed.
    const QStringList saved{u"CVE-2025-0002"_s, u"CVE-2025-0001"_s};
    const QStringList words{u"openssh server"_s, u"node.js"_s};
    // 1234 milliseconds give the time a fraction of a second, so a file that kept whole seconds
    // would read back a different time.
    const Time checked = fixedNow + 1234ms;
    {
        Preferences preferences;
        preferences.setSavedCVEs(saved);
        preferences.setAppearance(Appearance::Light);
        preferences.setAlerts({false, true, true});
        setWords(preferences, words);
        preferences.setMacUpdateCheckedAt(checked);
        preferences.setMacUpdateOffered(u"42"_s);
    }
    // The writing object is gone by now, and this one has only the file to go by.
    Preferences reread;
    QCOMPARE(reread.savedCVEs(), saved);
    QCOMPARE(reread.appearance(), Appearance::Light);
    QCOMPARE(reread.alerts(), (AlertPreferences{false, true, true}));
    QCOMPARE(reread.watchWords(), words);
    QCOMPARE(reread.macUpdateCheckedAt(), std::optional(checked));
    QCOMPARE(reread.macUpdateOffered(), std::optional(u"42"_s));

    // Lists of one element and of none survive the untyped file.
    reread.setSavedCVEs({u"CVE-2025-0003"_s});
    setWords(reread, {});
    const Preferences again;
    QCOMPARE(again.savedCVEs(), QStringList{u"CVE-2025-0003"_s});
    QCOMPARE(again.watchWords(), QStringList());
}

// The enum's names are not the stored words: files written by earlier builds read the same, and
// a write puts back the word they hold.
void TestStorage::appearanceKeepsItsStoredWord_data()
{
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<Appearance>("appearance");
    QTest::newRow("system") << QByteArray("system") << Appearance::System;
    QTest::newRow("light") << QByteArray("light") << Appearance::Light;
    QTest::newRow("dark") << QByteArray("dark") << Appearance::Dark;
}

void TestStorage::appearanceKeepsItsStoredWord()
{
    QFETCH(QByteArray, word);
    QFETCH(Appearance, appearance);
    const QString path = Preferences::defaultFilePath();
    // The file says light in each row, so the light row sets the value that is already there and
    // must still end up with that line.
    writeFile(path, "[General]\nappearance=light\nsavedCVEs=CVE-2025-0001\n");
    {
        Preferences preferences;
        preferences.setAppearance(appearance);
    }
    // The newlines on both sides pin down the whole line: neither a longer word nor a key that
    // merely ends in appearance would match.
    QVERIFY(contents(path).contains("\nappearance=" + word + "\n"));
    // Now the other direction: the word is put into the file by hand, without the setter, and has
    // to be read as the same value.
    writeFile(path, "[General]\nappearance=" + word + "\nsavedCVEs=CVE-2025-0001\n");
    QCOMPARE(Preferences().appearance(), appearance);
    QCOMPARE(AppearanceText::rawValue(appearance), QString::fromLatin1(word));
}

void TestStorage::oddStoredValues_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Appearance>("appearance");
    QTest::addColumn<AlertPreferences>("alerts");
    QTest::addColumn<QStringList>("saved");

    // Rows that are not about alerts expect whatever the type itself has as defaults.
    const AlertPreferences defaults;
    // The stored words are matched with their case, so Dark is not dark and reads as System, just
    // as an unknown word does.
    QTest::newRow("appearance in capitals")
        << QByteArray("appearance=Dark\n") << Appearance::System << defaults << QStringList();
    QTest::newRow("appearance unknown")
        << QByteArray("appearance=sepia\n") << Appearance::System << defaults << QStringList();
    QTest::newRow("appearance dark") << QByteArray("appearance=dark\n") << Appearance::Dark << defaults
                                     << QStringList();
    // A text that is no boolean makes each switch fall back to its own default, which is on for
    // alertSaved and off for alertKEV. The 1 does not turn alertTop on either.
    QTest::newRow("alertSaved as text reads on")
        << QByteArray("alertSaved=sometimes\nalertKEV=sometimes\nalertTop=1\n") << Appearance::System
        << AlertPreferences{true, false, false} << QStringList();
    QTest::newRow("alertSaved off") << QByteArray("alertSaved=false\nalertKEV=true\n") << Appearance::System
                                    << AlertPreferences{false, true, false} << QStringList();
    QTest::newRow("saved list of one") << QByteArray("savedCVEs=CVE-2025-0001\n") << Appearance::System
                                       << defaults << QStringList{u"CVE-2025-0001"_s};
    // In the INI form a bare comma separates the elements of a list, and the space after it does
    // not belong to the next element.
    QTest::newRow("saved list of two")
        << QByteArray("savedCVEs=CVE-2025-0001, CVE-2025-0002\n") << Appearance::System << defaults
        << QStringList{u"CVE-2025-0001"_s, u"CVE-2025-0002"_s};
    // @Variant is how QSettings writes a value that has no plain text form. The stored value is no
    // list, so the saved list reads as empty.
    QTest::newRow("saved list is a number") << QByteArray("savedCVEs=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n")
                                            << Appearance::System << defaults << QStringList();
    // Lines that make no sense as key and value are passed over, and the settings read as their
    // defaults.
    QTest::newRow("garbage file") << QByteArray("\x01\x02[[[=\n===\n") << Appearance::System << defaults
                                  << QStringList();
}

void TestStorage::oddStoredValues()
{
    QFETCH(QByteArray, file);
    QFETCH(Appearance, appearance);
    QFETCH(AlertPreferences, alerts);
    QFETCH(QStringList, saved);
    // QSettings puts keys without a group under the section General, so the rows only give the
    // lines below it.
    writeFile(Preferences::defaultFilePath(), "[General]\n" + file);
    const Preferences preferences;
    QCOMPARE(preferences.appearance(), appearance);
    QCOMPARE(preferences.alerts(), alerts);
    QCOMPARE(preferences.savedCVEs(), saved);
}

void TestStorage::demoModeLeavesSavedListAlone()
{
    writeFile(Preferences::defaultFilePath(), "[General]\nsavedCVEs=CVE-2025-0001\n");
    {
        // Demo mode comes from the launch override and not from the file, which is why the object
        // made later from the same file is not in it.
        Preferences demo(Preferences::defaultFilePath(), LaunchOverrides{.demo = true});
        QVERIFY(demo.demoMode());
        QCOMPARE(demo.savedCVEs(), QStringList());
        // The list starts empty in demo mode, and this change must not reach the file: the check
        // below finds CVE-2025-0001 there and not CVE-2025-9999.
        demo.setSavedCVEs({u"CVE-2025-9999"_s});
        // Appearance and alert switches are still kept in demo mode.
        demo.setAppearance(Appearance::Dark);
        demo.setAlerts({false, true, false});
    }
    const Preferences normal;
    QVERIFY(!normal.demoMode());
    QCOMPARE(normal.savedCVEs(), QStringList{u"CVE-2025-0001"_s});
    QCOMPARE(normal.appearance(), Appearance::Dark);
    QCOMPARE(normal.alerts(), (AlertPreferences{false, true, false}));
}

void TestStorage::storedLaunchSwitchesYieldToArguments()
{
    writeFile(Preferences::defaultFilePath(), "[General]\nVexloDemo=true\nVexloScreen=settings\n");
    const QByteArray before = contents(Preferences::defaultFilePath());
    {
        const Preferences stored;
        QCOMPARE(stored.launchSwitches(), (LaunchSwitches{true, u"settings"_s}));
        // Each override wins over its stored switch: false over true, map over settings. An
        // explicit false therefore has to be told apart from an override that was not given.
        const Preferences overridden(Preferences::defaultFilePath(),
                                     LaunchOverrides{.demo = false, .screen = u"map"_s});
        QCOMPARE(overridden.launchSwitches(), (LaunchSwitches{false, u"map"_s}));
    }
    // Never written back.
    QCOMPARE(contents(Preferences::defaultFilePath()), before);
}

// A file as earlier versions wrote it, through QSettings, with keys and sections of others.
void TestStorage::fileWrittenByQSettingsKeepsItsOtherLines()
{
    const QString path = Preferences::defaultFilePath();
    {
        // QSettings writes its changes when it is destroyed at the latest, so the block has to end
        // before the file is read.
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(u"savedCVEs"_s, QStringList{u"CVE-2025-0002"_s, u"CVE-2025-0001"_s});
        settings.setValue(u"appearance"_s, u"light"_s);
        settings.setValue(u"alertKEV"_s, true);
        settings.setValue(u"alertsSent"_s, QStringList{u"2025-03-04|kev|CVE-2025-1234"_s});
        settings.setValue(u"notificationConsent"_s, u"allowed"_s);
        // Key and value hold characters that QSettings escapes or quotes. Code that took this line
        // apart and wrote it anew in another style would change its bytes.
        settings.setValue(u"someone else's, with a comma"_s, u"a, \"b\" @c"_s);
        // The part before the slash becomes a section of its own, so the file also has lines
        // outside General.
        settings.setValue(u"Window/geometry"_s, QByteArray("\x01\x02binary"));
    }
    const QByteArray before = contents(path);

    Preferences preferences;
    QCOMPARE(preferences.savedCVEs(), (QStringList{u"CVE-2025-0002"_s, u"CVE-2025-0001"_s}));
    QCOMPARE(preferences.appearance(), Appearance::Light);
    QCOMPARE(preferences.alerts(), (AlertPreferences{true, true, false}));

    QVERIFY(preferences.addSavedCVE(u"CVE-2025-0003"_s));
    QVERIFY(preferences.setAppearance(Appearance::Dark));
    QVERIFY(setWords(preferences, {}));

    // Only the lines of the keys written changed.
    const QByteArray after = contents(path);
    const QByteArrayList changed{"savedCVEs=", "appearance=", "watchWords="};
    // Drops the lines of the three keys written, so that the remaining ones can be compared byte
    // for byte and in order. watchWords has no line in the file before, and filtering both sides
    // alike covers a line that is new as well as one that changed.
    const auto untouched = [&](const QByteArray& file) {
        QByteArrayList lines = file.split('\n');
        lines.removeIf([&](const QByteArray& line) {
            return std::any_of(changed.begin(), changed.end(),
                               [&](const QByteArray& key) { return line.startsWith(key); });
        });
        return lines;
    };
    QCOMPARE(untouched(after), untouched(before));

    // The file has to stay good for QSettings too, so it is read with that and not with
    // Preferences. The CVE just added stands first in the list.
    const QSettings reader(path, QSettings::IniFormat);
    QCOMPARE(reader.value(u"savedCVEs"_s).toStringList(),
             (QStringList{u"CVE-2025-0003"_s, u"CVE-2025-0002"_s, u"CVE-2025-0001"_s}));
    QCOMPARE(reader.value(u"appearance"_s).toString(), u"dark"_s);
    QCOMPARE(reader.value(u"watchWords"_s).toStringList(), QStringList());
    // A key earlier versions kept here stays as it was.
    QCOMPARE(reader.value(u"alertsSent"_s).toStringList(), QStringList{u"2025-03-04|kev|CVE-2025-1234"_s});
    QCOMPARE(reader.value(u"someone else's, with a comma"_s).toString(), u"a, \"b\" @c"_s);
    QCOMPARE(reader.value(u"Window/geometry"_s).toByteArray(), QByteArray("\x01\x02binary"));
    QCOMPARE(reader.value(u"notificationConsent"_s).toString(), u"allowed"_s);
}

void TestStorage::textsReadBackAsQSettingsReadsThem_data()
{
    QTest::addColumn<QString>("text");
    // Each text but the plain one tests a case of the INI form, such as separators, quotes, a
    // leading @, outer spaces, backslashes, control characters, text outside ASCII or nothing at
    // all. The literal with \x01 is split because a hex escape takes in the hex digits that follow
    // it: written together with the 1 it would be a single character. The file has the same trap,
    // as QSettings also writes control characters as hex escapes.
    for (const QString& text :
         {u"plain"_s, u"a, b; c = d"_s, u"\"quoted\""_s, u"@leading at"_s, u" spaced "_s, u"back\\slash"_s,
          u"tab\there\nand a line"_s,
          u"\x01"
          "1 control then a digit"_s,
          u"\u00FCn\u00EFc\u00F6de \u20AC \U0001F512"_s, u"ends with a backslash\\"_s, QString()})
        QTest::newRow(qPrintable(text.isEmpty() ? u"empty"_s : text.toHtmlEscaped())) << text;
}

void TestStorage::textsReadBackAsQSettingsReadsThem()
{
    QFETCH(QString, text);
    const QString path = Preferences::defaultFilePath();
    // The keys about to be written are missing, and another section follows General. A line simply
    // added at the end of the file would belong to Other.
    writeFile(path, "[General]\nappearance=dark\n\n[Other]\nkey=value\n");
    Preferences preferences;
    QVERIFY(preferences.setMacUpdateOffered(text));
    // The text stands at both ends of the list, so it is tried before a separator and at the end
    // of the line. A text ending with a backslash, for one, must not swallow the comma after it.
    const QStringList list{text, u"second"_s, text};
    QVERIFY(setWords(preferences, list));

    QSettings reader(path, QSettings::IniFormat);
    QCOMPARE(reader.value(u"macUpdateOffered"_s).toString(), text);
    QCOMPARE(reader.value(u"watchWords"_s).toStringList(), list);
    QCOMPARE(reader.value(u"appearance"_s).toString(), u"dark"_s);
    QCOMPARE(reader.value(u"Other/key"_s).toString(), u"value"_s);
    // An empty text that was stored is still a stored value: in the empty row the answer must hold
    // a text and not be nullopt.
    QCOMPARE(Preferences().macUpdateOffered(), std::optional(text));
    QCOMPARE(Preferences().watchWords(), list);
}

// Two holders of the preferences, as two processes: neither writes back a list it remembers.
void TestStorage::savedListChangesByOperations()
{
    Preferences first;
    Preferences second;
    QVERIFY(first.addSavedCVE(u"CVE-2025-0001"_s));
    QVERIFY(second.addSavedCVE(u"CVE-2025-0002"_s));
    // The first object has only added CVE-2025-0001 itself. If it wrote back the list it
    // remembered plus this one, CVE-2025-0002 from the second object would be lost.
    QVERIFY(first.addSavedCVE(u"CVE-2025-0003"_s));
    // Each addition goes to the front, so three additions in the order 1, 2, 3 read back as 3, 2,
    // 1, whichever object made them.
    QCOMPARE(first.savedCVEs(), (QStringList{u"CVE-2025-0003"_s, u"CVE-2025-0002"_s, u"CVE-2025-0001"_s}));
    QVERIFY(second.removeSavedCVE(u"CVE-2025-0001"_s));
    QVERIFY(second.addSavedCVE(u"CVE-2025-0003"_s)); // already there: nothing moves
    QCOMPARE(Preferences().savedCVEs(), (QStringList{u"CVE-2025-0003"_s, u"CVE-2025-0002"_s}));
    QCOMPARE(second.savedCVEs(), Preferences().savedCVEs());
}

void TestStorage::unwritableConfigSaysSoAndKeepsTheFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder where the file should be") << u"folder"_s;
    QTest::newRow("a file where the folder should be") << u"file"_s;
    QTest::newRow("a read-only folder") << u"read-only"_s;
}

void TestStorage::unwritableConfigSaysSoAndKeepsTheFile()
{
    QFETCH(QString, kind);
    const QString path = Preferences::defaultFilePath();
    const QByteArray stored = "[General]\nsavedCVEs=CVE-2025-0001\nappearance=light\n";
    // Names the file whose bytes must survive. It is the settings file itself in the read-only
    // row, a file inside the folder that took its place in the first, and the config home's own
    // path in the second.
    QString kept = path;
    if (kind == u"folder"_s) {
        QVERIFY(QDir().mkpath(path + u"/inside"_s));
        kept = path + u"/inside/file"_s;
        writeFile(kept, stored);
    } else if (kind == u"file"_s) {
        // The config home has to go before a file can take its name.
        QDir(m_environment->configHome()).removeRecursively();
        kept = m_environment->configHome();
        writeFile(kept, stored);
    } else {
        writeFile(path, stored);
        // Creating or replacing a file needs write permission on its folder, so the settings file
        // can't be replaced although its own permissions are unchanged. The execute permission
        // stays, as without it the file could not even be opened for reading.
        QFile::setPermissions(m_environment->configHome(), QFile::ReadOwner | QFile::ExeOwner);
        // Permission bits do not stop root, so the row would prove nothing. QSKIP leaves the
        // function at once, which is why the permissions are put back before it.
        if (geteuid() == 0) {
            QFile::setPermissions(m_environment->configHome(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("root writes into a read-only folder");
        }
    }

    Preferences preferences;
    const Preferences::Outcome saved = preferences.addSavedCVE(u"CVE-2025-0002"_s);
    QCOMPARE(saved.problem, AtomicFile::Problem::notWritable);
    QCOMPARE(preferences.setAppearance(Appearance::Dark).problem, AtomicFile::Problem::notWritable);
    // What could not be stored must not show as saved in the object either.
    QVERIFY(!preferences.savedCVEs().contains(u"CVE-2025-0002"_s));
    QCOMPARE(contents(kept), stored);
    QCOMPARE(AtomicFile::reason(saved.problem, u"vexlo.conf"_s), u"vexlo.conf can't be written"_s);
    // Gives back the write permission that the read-only row took away; without it the folder's
    // files could not be deleted.
    QFile::setPermissions(m_environment->configHome(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestStorage::outsideChangesAreTakenIn()
{
    Preferences running;
    // From here on the object follows changes others make to the file, which the waits below rely
    // on.
    running.watch();
    QSignalSpy changed(&running, &Preferences::changed);

    // Another process saves, then a hand edit changes the appearance.
    QVERIFY(Preferences().addSavedCVE(u"CVE-2025-0001"_s));
    // The macro keeps the event loop running while it tries again for up to a second, so notices
    // of file changes can be delivered.
    QTRY_COMPARE_WITH_TIMEOUT(running.savedCVEs(), QStringList{u"CVE-2025-0001"_s}, 1000);
    // At least one signal is asked for, not exactly one, so a save that is noticed more than once
    // still passes.
    QVERIFY(changed.count() >= 1);
    QByteArray file = contents(Preferences::defaultFilePath());
    // The line is added at the very end, so it counts as a General key only while that is the last
    // section in the file.
    writeFile(Preferences::defaultFilePath(), file + "appearance=dark\n");
    QTRY_COMPARE_WITH_TIMEOUT(running.appearance(), Appearance::Dark, 1000);

    // Its own writes are operations too: the other process's save stays. They are no news to it.
    QTest::qWait(100);
    // The count is taken after the pause, so late notices of the hand edit fall before it and are
    // not mistaken for the object's own writes.
    const qsizetype announced = changed.count();
    QVERIFY(running.addSavedCVE(u"CVE-2025-0002"_s));
    QVERIFY(running.setAlerts({false, true, false}));
    QCOMPARE(Preferences().savedCVEs(), (QStringList{u"CVE-2025-0002"_s, u"CVE-2025-0001"_s}));
    // The event loop has to run before the count is compared. Without this wait a signal still on
    // its way would be missed, and the check would pass for the wrong reason.
    QTest::qWait(200);
    QCOMPARE(changed.count(), announced);
}

// File notices and timed waits need an application object, but no display.
QTEST_GUILESS_MAIN(TestStorage)
#include "tst_storage.moc"
