/*
 * Checks the rules behind the settings page and the menus: which permission button and note
 * appear, the version text, link rows, shortcuts, the search for a local help page, stepping
 * through a list and the state of the menu items. The functions are called with plain values and
 * their results compared, so no window is built. Tables come from the _data slots, one run per
 * row. Several tests address rows and menu items by index, so adding or moving an item means
 * changing the indices here too.
 */
#include "screens/icons.h"
#include "screens/links.h"
#include "screens/menucommands.h"
#include "screens/settings.h"

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Settings::NotificationStatus;
using Settings::PermissionButton;

class CommandsTest : public QObject
{
    Q_OBJECT

private slots:
    // The rows fix an order of precedence. With all alerts off there is neither button nor note,
    // whatever the other inputs. Next comes the service: absent or refused gives a note and no
    // button. Only with an available service does the status choose the button.
    void permissionButton_data()
    {
        using Service = Settings::NotificationService;
        QTest::addColumn<bool>("anyOn");
        QTest::addColumn<NotificationStatus>("status");
        QTest::addColumn<Service>("service");
        QTest::addColumn<PermissionButton>("button");
        QTest::addColumn<QString>("note");
        const QString absent = u"No notification server answers on this desktop, so alerts cannot appear."_s;
        const QString refused = u"The desktop's notification server turned vexlo's alerts away."_s;
        QTest::newRow("all off, denied") << false << NotificationStatus::denied << Service::available
                                         << PermissionButton::none << QString();
        QTest::newRow("all off, undecided") << false << NotificationStatus::notDetermined
                                            << Service::available << PermissionButton::none << QString();
        // Undecided can still be answered by asking, while denied can only be changed in the
        // system settings, hence two different buttons.
        QTest::newRow("on, undecided") << true << NotificationStatus::notDetermined << Service::available
                                       << PermissionButton::allow << QString();
        QTest::newRow("on, denied") << true << NotificationStatus::denied << Service::available
                                    << PermissionButton::openSystemSettings << QString();
        QTest::newRow("on, authorized") << true << NotificationStatus::authorized << Service::available
                                        << PermissionButton::none << QString();
        QTest::newRow("on, provisional") << true << NotificationStatus::provisional << Service::available
                                         << PermissionButton::none << QString();
        // No server: a button would do nothing, so one line says why instead.
        QTest::newRow("on, no server")
            << true << NotificationStatus::denied << Service::absent << PermissionButton::none << absent;
        QTest::newRow("on, undecided, no server") << true << NotificationStatus::notDetermined
                                                  << Service::absent << PermissionButton::none << absent;
        // The status is authorized here, yet the note still appears: a refusal by the server
        // outweighs the stored permission.
        QTest::newRow("on, server refused") << true << NotificationStatus::authorized << Service::refused
                                            << PermissionButton::none << refused;
        QTest::newRow("all off, no server")
            << false << NotificationStatus::denied << Service::absent << PermissionButton::none << QString();
    }

    void permissionButton()
    {
        QFETCH(bool, anyOn);
        QFETCH(NotificationStatus, status);
        QFETCH(Settings::NotificationService, service);
        QFETCH(PermissionButton, button);
        QFETCH(QString, note);
        QCOMPARE(Settings::permissionButton(anyOn, status, service), button);
        // The note takes no status, so it must follow from the switches and the service alone.
        // That is why undecided and denied expect the same note when the server is absent.
        QCOMPARE(Settings::permissionNote(anyOn, service), note);
    }

    void version_data()
    {
        QTest::addColumn<QVariant>("shortVersion");
        QTest::addColumn<QVariant>("build");
        QTest::addColumn<QString>("text");
        QTest::newRow("both") << QVariant(u"1.4"_s) << QVariant(u"27"_s) << u"1.4 (27)"_s;
        QTest::newRow("missing") << QVariant() << QVariant() << u"1.0 (1)"_s;
        // A number in the variant could be converted to text, but it must count as missing: 1.4
        // and 27 give the fallback "1.0 (1)", not "1.4 (27)". The type has to be checked before
        // the value is read.
        QTest::newRow("not text") << QVariant(1.4) << QVariant(27) << u"1.0 (1)"_s;
    }

    void version()
    {
        QFETCH(QVariant, shortVersion);
        QFETCH(QVariant, build);
        QFETCH(QString, text);
        QCOMPARE(Settings::versionText(shortVersion, build), text);
    }

    void rows()
    {
        QCOMPARE(Settings::trailingSymbol(true), u"arrow.up.forward.app"_s);
        QCOMPARE(Settings::trailingSymbol(false), u"chevron.right"_s);
        QStringList themes;
        for (const QString& raw : {u"system"_s, u"light"_s, u"dark"_s})
            themes.append(Settings::appearanceTitle(raw));
        QCOMPARE(themes, (QStringList{u"System"_s, u"Light"_s, u"Dark"_s}));

        // The order of the rows is part of what is tested. Row 2 is the one checked as not
        // external; rows 3 and 5 are external.
        const QList<Settings::LinkRow> follow = Settings::followRows();
        QCOMPARE(follow.size(), 6);
        QCOMPARE(follow[0].url, Links::subscribe());
        QVERIFY(!follow[2].external);
        QCOMPARE(follow[2].url, Links::tviIndex());
        QVERIFY(follow[3].external);
        QCOMPARE(follow[5],
                 (Settings::LinkRow{u"Telegram channel"_s, u"paperplane"_s, Links::telegram(), true}));
        QCOMPARE(Settings::aboutLinkRows().last().url, Links::impressum());
    }

    // Every menu shortcut is listed once, and no two commands share keys.
    void shortcutList()
    {
        const QList<MenuCommands::Item> list = MenuCommands::shortcutList();
        // Looked up by command rather than by position, so the list may be reordered. The end
        // check below must come before the iterator is dereferenced.
        const auto refresh = std::find_if(list.begin(), list.end(), [](const MenuCommands::Item& i) {
            return i.command == MenuCommands::Command::refresh;
        });
        QVERIFY(refresh != list.end());
        QCOMPARE(MenuCommands::shortcutAccessibleName(*refresh), u"Refresh, Ctrl+R"_s);
        // Collects the listed keys while looking for duplicates; the loop over the menus then uses
        // the full set to find a shortcut the list lacks.
        QSet<QKeySequence> keys;
        for (const MenuCommands::Item& i : list) {
            QVERIFY2(!keys.contains(i.shortcut), qPrintable(i.shortcut.toString()));
            keys.insert(i.shortcut);
        }
        // quit() returns a single item, so it is wrapped in a list to fit the loop. The CVE menu
        // is given an identifier so that it is built as for a selected entry.
        for (const QList<MenuCommands::Item>& menu :
             {MenuCommands::applicationMenu(), MenuCommands::pulseMenu(),
              MenuCommands::cveMenu(u"CVE-2025-0001"_s, true),
              QList<MenuCommands::Item>{MenuCommands::quit()}}) {
            // Items without keys, such as separators, have nothing to list and pass.
            for (const MenuCommands::Item& i : menu)
                QVERIFY2(i.shortcut.isEmpty() || keys.contains(i.shortcut), qPrintable(i.title));
        }
        QVERIFY(keys.contains(QKeySequence(u"Ctrl+?"_s)));
    }

    // The first data directory that holds the page wins; one that only looks like it does not.
    void localHelpPage()
    {
        QTemporaryDir root;
        const auto directory = [&root](const QString& name) { return root.path() + u'/' + name; };
        // Makes an empty page below the named directory. Opening for writing creates the file, and
        // the folder has to exist before that.
        const auto place = [&](const QString& name) {
            QVERIFY(QDir().mkpath(directory(name) + u"/vexlo/help"_s));
            QFile page(directory(name) + u'/' + MenuCommands::helpPagePath());
            QVERIFY(page.open(QIODevice::WriteOnly));
        };
        place(u"second"_s);
        place(u"third"_s);
        // Creates a folder with the page's own name, so a test for mere existence would accept it
        // and stop before "second".
        QVERIFY(QDir().mkpath(directory(u"folder"_s) + u'/' + MenuCommands::helpPagePath()));
        // The order matters: an empty name, a missing directory and the folder look-alike come
        // before the two real ones, and "second" must win over "third".
        const QStringList dirs{QString(), directory(u"none"_s), directory(u"folder"_s),
                               directory(u"second"_s), directory(u"third"_s)};
        QCOMPARE(MenuCommands::localHelpPage(dirs),
                 QUrl::fromLocalFile(directory(u"second"_s) + u"/vexlo/help/index.html"_s));
        // mid(0, 3) keeps only the three entries without a page, and the answer is an empty URL.
        QCOMPARE(MenuCommands::localHelpPage(dirs.mid(0, 3)), QUrl());
        // A language's page where the directory has it, else that directory's English one.
        QVERIFY(QDir().mkpath(directory(u"second"_s) + u"/vexlo/help/de"_s));
        // Opening the file creates it at once, so the lookup finds it although it is still open
        // and empty. Its "de" folder was made just before, as opening a file does not create
        // folders.
        QFile german(directory(u"second"_s) + u'/' + MenuCommands::helpPagePath(u"de"_s));
        QVERIFY(german.open(QIODevice::WriteOnly));
        QCOMPARE(MenuCommands::localHelpPage(dirs, u"de"_s),
                 QUrl::fromLocalFile(directory(u"second"_s) + u"/vexlo/help/de/index.html"_s));
        // There is no French page, so the search falls back to the English one in "second" and
        // does not end without a result.
        QCOMPARE(MenuCommands::localHelpPage(dirs, u"fr"_s),
                 QUrl::fromLocalFile(directory(u"second"_s) + u"/vexlo/help/index.html"_s));
        QCOMPARE(MenuCommands::help().shortcut, QKeySequence(Qt::Key_F1));
    }

    void shownTitle_data()
    {
        QTest::addColumn<QString>("barTitle");
        QTest::addColumn<QString>("shown");
        QTest::newRow("marked letter") << u"&Pulse"_s << u"Pulse"_s;
        QTest::newRow("mark inside") << u"Pu&lse"_s << u"Pulse"_s;
        // A doubled ampersand stands for a literal one, and a single one marks the next letter.
        // Both occur here, so removing every ampersand would wrongly give "Fish  Chips".
        QTest::newRow("own ampersand") << u"Fish && &Chips"_s << u"Fish & Chips"_s;
        QTest::newRow("no mark") << u"CVE"_s << u"CVE"_s;
        // A last ampersand has no letter to mark, so it stays as text.
        QTest::newRow("trailing ampersand") << u"R&"_s << u"R&"_s;
    }

    void shownTitle()
    {
        QFETCH(QString, barTitle);
        QFETCH(QString, shown);
        QCOMPARE(MenuCommands::shownTitle(barTitle), shown);
    }

    // Each menu of the bar opens with its own Alt letter.
    void barLetters()
    {
        QSet<QKeySequence> letters;
        for (const QString& title : {MenuCommands::applicationMenuTitle(), MenuCommands::pulseMenuTitle(),
                                     MenuCommands::cveMenuTitle(), MenuCommands::helpMenuTitle()}) {
            // mnemonic() gives Alt plus the marked letter, Alt+P for "&Pulse", and an empty
            // sequence when no letter is marked. The empty case is therefore rejected together
            // with a repeated letter.
            const QKeySequence letter = QKeySequence::mnemonic(title);
            QVERIFY2(!letter.isEmpty() && !letters.contains(letter), qPrintable(title));
            letters.insert(letter);
        }
        QCOMPARE(MenuCommands::shownTitle(MenuCommands::pulseMenuTitle()), u"Pulse"_s);
    }

    void mutedRows()
    {
        using namespace std::chrono_literals;
        // 2025-03-04 23:30 UTC is already 5 March an hour east.
        const Time late = Time(std::chrono::sys_days(std::chrono::year(2025) / 3 / 4)) + 23h + 30min;
        // A QHash has no fixed order, so the sorting must come from mutedRows. The second time is
        // 6 March 23:30 UTC, which is 00:30 on 7 March in the zone of +3600 seconds.
        const QHash<QString, Time> muted{{u"CVE-2025-0002"_s, late + 48h}, {u"CVE-2025-0001"_s, late}};
        const QList<Settings::MutedRow> rows =
            Settings::mutedRows(muted, QLocale(QLocale::English), QTimeZone(3600));
        // Soonest back first, on the day of the zone.
        QCOMPARE(rows, (QList<Settings::MutedRow>{
                           {u"CVE-2025-0001"_s, u"until 5 Mar"_s, u"Unmute CVE-2025-0001"_s},
                           {u"CVE-2025-0002"_s, u"until 7 Mar"_s, u"Unmute CVE-2025-0002"_s}}));
        QVERIFY(Settings::mutedRows({}, QLocale(QLocale::English), QTimeZone::utc()).isEmpty());
    }

    // A result without a value means that there is nothing to select, which happens only for the
    // empty list. A step of 1 goes down the list and -1 goes up.
    void move_data()
    {
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("step");
        QTest::addColumn<std::optional<QString>>("result");

        const QStringList abc{u"A"_s, u"B"_s, u"C"_s};
        QTest::newRow("empty list, next") << QStringList{} << u"A"_s << 1 << std::optional<QString>();
        QTest::newRow("empty list, previous") << QStringList{} << QString() << -1 << std::optional<QString>();
        // With no selection the step enters the list from its near end: next takes "A", previous
        // takes "C".
        QTest::newRow("nothing selected, next") << abc << QString() << 1 << std::optional<QString>(u"A"_s);
        QTest::newRow("nothing selected, previous")
            << abc << QString() << -1 << std::optional<QString>(u"C"_s);
        // A selected entry that a filter has hidden is treated like no selection, so the next step
        // starts at the top.
        QTest::newRow("selection off the list, next") << abc << u"Z"_s << 1 << std::optional<QString>(u"A"_s);
        QTest::newRow("middle, next") << abc << u"B"_s << 1 << std::optional<QString>(u"C"_s);
        // The ends do not wrap: stepping past "C" gives "C" again rather than "A".
        QTest::newRow("last, next stays") << abc << u"C"_s << 1 << std::optional<QString>(u"C"_s);
        QTest::newRow("first, previous stays") << abc << u"A"_s << -1 << std::optional<QString>(u"A"_s);
    }

    void move()
    {
        QFETCH(QStringList, visible);
        QFETCH(QString, selected);
        QFETCH(int, step);
        QFETCH(std::optional<QString>, result);
        QCOMPARE(MenuCommands::move(visible, selected, step), result);
    }

    void menus()
    {
        using MenuCommands::Command;
        // The layout is pinned by index: separators at 2 and 8, the filters from 3 to 7, and
        // export and copy at 9 and 10. Ctrl+1 to Ctrl+5 follow the filters, so "Saved" at 6 has
        // Ctrl+4.
        const QList<MenuCommands::Item> pulse = MenuCommands::pulseMenu();
        QCOMPARE(pulse.size(), 11);
        QCOMPARE(pulse[8].command, Command::separator);
        QCOMPARE(pulse[9].title, u"Export List…"_s);
        QCOMPARE(pulse[9].shortcut, QKeySequence(u"Ctrl+E"_s));
        QCOMPARE(pulse[10].title, u"Copy List as Markdown"_s);
        QCOMPARE(pulse[10].shortcut, QKeySequence(u"Ctrl+Alt+C"_s));
        // The locale is fixed, as the thousands separator in "1,234" depends on it.
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(MenuCommands::copiedListText(1, english), u"Copied 1 CVE as Markdown"_s);
        QCOMPARE(MenuCommands::copiedListText(24, english), u"Copied 24 CVEs as Markdown"_s);
        QCOMPARE(MenuCommands::copiedListText(1234, english), u"Copied 1,234 CVEs as Markdown"_s);
        QCOMPARE(MenuCommands::exportFileName(Time(std::chrono::sys_days{std::chrono::year{2026} / 12 / 21})),
                 u"vexlo-2026-12-21.csv"_s);
        QCOMPARE(pulse[2].command, Command::separator);
        QCOMPARE(pulse[3].title, u"All"_s);
        QCOMPARE(pulse[3].shortcut, QKeySequence(u"Ctrl+1"_s));
        QCOMPARE(pulse[6].title, u"Saved"_s);
        QCOMPARE(pulse[6].filter, std::optional<ListFilter>(ListFilter::Saved));
        QCOMPARE(pulse[6].shortcut, QKeySequence(u"Ctrl+4"_s));
        QCOMPARE(pulse[7].title, u"Watched"_s);
        QCOMPARE(pulse[7].filter, std::optional<ListFilter>(ListFilter::Watched));
        QCOMPARE(pulse[7].shortcut, QKeySequence(u"Ctrl+5"_s));

        // With no identifier the first two items stay usable, and those from index 3 on are
        // disabled. Index 2 is left out of both checks.
        const QList<MenuCommands::Item> idle = MenuCommands::cveMenu(QString(), false);
        QVERIFY(idle[0].enabled && idle[1].enabled);
        for (qsizetype i = 3; i < idle.size(); ++i)
            QVERIFY2(!idle[i].enabled, qPrintable(idle[i].title));

        const QList<MenuCommands::Item> saved = MenuCommands::cveMenu(u"CVE-2025-12345"_s, true);
        // The second argument says whether the entry is saved, and the title names what the item
        // will do: remove when saved, save when not.
        QCOMPARE(saved[3].title, u"Remove from Saved"_s);
        QVERIFY(saved[3].enabled && saved[4].enabled && saved[5].enabled);
        QCOMPARE(MenuCommands::cveMenu(u"CVE-2025-12345"_s, false)[3].title, u"Save"_s);
        // An identifier without a record page can be saved and copied, not opened.
        const QList<MenuCommands::Item> pageless = MenuCommands::cveMenu(u"CVE 1"_s, false);
        QVERIFY(pageless[3].enabled && !pageless[4].enabled && pageless[5].enabled);
        QCOMPARE(saved[5].shortcut, QKeySequence(u"Ctrl+Shift+C"_s));
        QCOMPARE(MenuCommands::applicationMenu().first().title, u"Settings…"_s);
        QCOMPARE(MenuCommands::applicationMenu().first().shortcut, QKeySequence(u"Ctrl+,"_s));
        QCOMPARE(Icons::themeName(u"arrow.clockwise"_s), u"view-refresh-symbolic"_s);
        QCOMPARE(Icons::themeName(u"bookmark.fill"_s), u"starred-symbolic"_s);
        QCOMPARE(Icons::themeName(u"at"_s), QString()); // no theme name: the glyph stays
        QCOMPARE(MenuCommands::about().title, u"About vexlo"_s);
        QCOMPARE(MenuCommands::aboutVersion(u"1.4"_s, u"27"_s), u"Version 1.4 (build 27)"_s);
        // Empty texts fall back to 1.0 and 1, the same defaults as in the settings, though the
        // wording around them differs.
        QCOMPARE(MenuCommands::aboutVersion(QString(), QString()), u"Version 1.0 (build 1)"_s);
        QCOMPARE(MenuCommands::quit().title, u"Quit"_s);
        QCOMPARE(MenuCommands::quit().shortcut, QKeySequence(u"Ctrl+Q"_s));
    }
};

QTEST_GUILESS_MAIN(CommandsTest)
#include "tst_commands.moc"
