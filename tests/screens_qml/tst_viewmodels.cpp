/*
 * Drives the QML screens' view models from an AppModel filled with fixture JSON and compares what
 * they expose with the rule functions that produce the texts. The content tests rebuild the
 * expected value from those functions and count changed signals, while the list and map tests log
 * the row signals in order and match the log. Apart from the icon test, the slots build their own
 * rig, theme and view model, so model state does not pass from one to the next. Signal counts
 * depend on when a spy or log is attached or emptied, so statement order matters throughout.
 */
#include "modelfixture.h"
#include "screens/cvedetail.h"
#include "screens/icons.h"
#include "screens/labels.h"
#include "screens/qml/cvelistmodel.h"
#include "screens/qml/detailmodel.h"
#include "screens/qml/iconprovider.h"
#include "screens/qml/pulsecardmodel.h"
#include "screens/qml/pulsemapmodel.h"
#include "screens/qml/qmlbrand.h"
#include "screens/qml/settingsmodel.h"
#include "screens/qml/todaymodel.h"
#include "screens/qml/urlopener.h"
#include "screens/qml/viewcontext.h"
#include "screens/qml/watchlistmodel.h"
#include "screens/settings.h"
#include "screens/todaylist.h"
#include "screens/watchlisttext.h"
#include "visuals/counttext.h"

#include <QAbstractItemModelTester>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {

// The items go through JSON and the decoder rather than straight into the model, so a load takes
// the decoding path as well. One time is used for both encoding and decoding.
void load(AppModel& model, const QList<Fixture::Item>& items, Time asOf)
{
    model.loadDemo(Pulse::decode(Fixture::pulseJSON(asOf, items), asOf), std::nullopt);
}

// Every change signal of a list model, in order, as one word each.
struct Changes
{
    // Grows until take() empties it, so one object can check several steps in turn.
    QStringList seen;
    // The lambdas hold this object's address and stay connected for as long as the model lives.
    // The object must therefore not be copied or moved, and the model must not signal after it is
    // gone. In the tests it is declared after its model and so destroyed before it.
    explicit Changes(QAbstractItemModel& model)
    {
        QObject::connect(&model, &QAbstractItemModel::modelReset, &model,
                         [this] { seen.append(u"reset"_s); });
        QObject::connect(&model, &QAbstractItemModel::layoutChanged, &model,
                         [this] { seen.append(u"layout"_s); });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model,
                         [this](const QModelIndex&, int first, int last) {
                             seen.append(u"insert %1-%2"_s.arg(first).arg(last));
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &model,
                         [this](const QModelIndex&, int first, int last) {
                             seen.append(u"remove %1-%2"_s.arg(first).arg(last));
                         });
        // Qt gives the destination as the row the block is placed in front of, counted before the
        // move. The last of three rows going to the top reads "move 2>0"; a move downwards would
        // show one more than the final row.
        QObject::connect(&model, &QAbstractItemModel::rowsMoved, &model,
                         [this](const QModelIndex&, int first, int, const QModelIndex&, int to) {
                             seen.append(u"move %1>%2"_s.arg(first).arg(to));
                         });
        // The roles are left out of the log, so a "data" word tells which rows changed but not
        // what changed in them.
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &model,
                         [this](const QModelIndex& from, const QModelIndex& to) {
                             seen.append(u"data %1-%2"_s.arg(from.row()).arg(to.row()));
                         });
    }
    // Hands over the log and leaves it empty in one step, so the next call reports just what came
    // after. A test that needs the same words twice has to keep the result.
    QStringList take() { return std::exchange(seen, {}); }
};

// Reports success without opening anything, so a view context can be built without the test
// starting a browser.
struct NoOpener : UrlOpener
{
    bool open(const QUrl&) override { return true; }
};

// Reads through index() and data() as a view would, so the result shows the row order the model
// presents, not the order of the input.
QStringList ids(const QAbstractItemModel& model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result.append(model.index(row, 0).data(CVEListModel::CveIDRole).toString());
    return result;
}

// The fixture's pulse with `tvi` records without a CVE, the first about `word`.
QByteArray withRecords(QByteArray pulse, int tvi, const QString& word)
{
    // The pulse is parsed, extended and written out again. With 2 records and the word "zlib" the
    // titles become "Flaw in zlib" and "Flaw 2", so a search for the word can match the first
    // title but not the second.
    QJsonObject root = QJsonDocument::fromJson(pulse).object();
    QJsonArray records;
    for (int i = 1; i <= tvi; ++i)
        records.append(QJsonObject{{u"tvi_id"_s, u"TVI-%1"_s.arg(i)},
                                   {u"tier"_s, u"high"_s},
                                   {u"title"_s, i == 1 ? u"Flaw in "_s + word : u"Flaw %1"_s.arg(i)}});
    // insert() replaces a value already stored under the key, so the result holds exactly these
    // records.
    root.insert(u"tvi"_s, records);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Counts fall by ten from one id to the next, the first getting 990 and the second 980. The
// strictly falling numbers make the order of the ids the expected list order, without ties. The
// hundredth id would reach 0.
QList<Fixture::Item> items(const QStringList& ids)
{
    QList<Fixture::Item> result;
    qint64 signals24h = 1000;
    for (const QString& id : ids)
        result.append(Fixture::Item{id, signals24h -= 10});
    return result;
}

} // namespace

// The list models signal only the rows a change touches, and stay consistent while they do.
class TestViewModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The detail page's one value is what the rules make of the fixture, and saving changes it
    // in one signal.
    void detailContentIsWhatTheRulesSay()
    {
        // Locals are destroyed in reverse order, so the view model goes first, before the context,
        // opener, theme and model it was built from. Keep that order when adding objects.
        ModelRig rig;
        AppModel& model = rig.make();
        QmlBrand theme(nullptr);
        NoOpener opener;
        load(model, Fixture::items(3), rig.clock.now());
        ViewContext context{model, theme, opener, rig.clock};
        CVEDetailModel view(context);
        const QString id = model.cves().at(1).cveID;
        view.setCveID(id);
        // Attached after setCveID(), so the signal count below starts with the save and leaves out
        // choosing the CVE.
        QSignalSpy changed(&view, &CVEDetailModel::changed);

        const DetailContent& c = view.content();
        const TrendingCVE& cve = model.cves().at(1);
        QVERIFY(c.exists);
        QCOMPARE(c.rankText, CVEDetail::rankText(cve.rank));
        QCOMPARE(c.title, cve.title());
        QCOMPARE(c.save,
                 (ActionContent{CVEDetail::actionSave(false).title, CVEDetail::actionSave(false).symbol,
                                CVEDetail::actionSaveAccessibilityLabel(false, id)}));
        QCOMPARE(c.toolbarSave.title, CVEDetail::toolbarSave(false).title);
        QCOMPARE(c.open.title, CVEDetail::openOnTarvik().title);
        // Both pulses are dereferenced without a check, which relies on the load above having
        // filled them. The figures are formatted with the default locale, so the view model has to
        // use the same one.
        const QList<CVEDetail::Figure> figures =
            CVEDetail::momentumFigures(*cve.pulse, *model.pulse(), QLocale());
        // A failed QCOMPARE leaves the test, so comparing the sizes first keeps at(i) in range in
        // the loop.
        QCOMPARE(c.figures.size(), figures.size());
        for (qsizetype i = 0; i < figures.size(); ++i)
            QCOMPARE(c.figures.at(i), (FigureItem{figures.at(i).value, figures.at(i).caption,
                                                  CVEDetail::figureAccessibilityLabel(figures.at(i))}));

        // The save action was compared with its unsaved form above, so this toggle turns saving
        // on.
        model.toggleSaved(id);
        QCOMPARE(changed.size(), 1);
        QVERIFY(view.content().saved);
        QCOMPARE(view.content().save.title, CVEDetail::actionSave(true).title);

        // An id outside the fixture must empty the content, not leave the figures of the CVE shown
        // before.
        view.setCveID(u"CVE-1999-0001"_s);
        QVERIFY(!view.content().exists);
        QVERIFY(view.content().figures.isEmpty());
    }

    // The today list's one value is what the rules make of the model's state, for each filter,
    // a search and saved CVEs off the list; a change that alters none of it signals nothing.
    void todayContentIsWhatTheRulesSay_data()
    {
        // QFETCH looks columns up by name and type, so these names must match the variables in the
        // test, and the values in a row must follow the order of the columns.
        QTest::addColumn<ListFilter>("filter");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("showsEmptyState");
        QTest::addColumn<int>("savedOffList");
        QTest::addColumn<int>("records");

        QTest::newRow("all") << ListFilter::All << QString() << false << 0 << 2;
        // The digits match a CVE id but neither record, so the list has a row, the empty state
        // stays away and the records drop from 2 to 0.
        QTest::newRow("all, searching") << ListFilter::All << u"1001"_s << false << 0 << 0;
        QTest::newRow("no results") << ListFilter::All << u"zzqx"_s << true << 0 << 0;
        // The test saves two CVEs. CVE-2025-1002 is in the fixture and stays on the list, which
        // leaves CVE-1999-0001 as the one off it.
        QTest::newRow("saved: one off the list") << ListFilter::Saved << QString() << false << 1 << 0;
        QTest::newRow("exploited: none") << ListFilter::Exploited << QString() << true << 0 << 0;
        // The watched word "zlib" appears in the title of TVI-1 alone. That one record is enough
        // to keep the empty state away although no CVE matches.
        QTest::newRow("watched: a record, no CVE") << ListFilter::Watched << QString() << false << 0 << 1;
    }

    void todayContentIsWhatTheRulesSay()
    {
        QFETCH(ListFilter, filter);
        QFETCH(QString, search);
        QFETCH(bool, showsEmptyState);
        QFETCH(int, savedOffList);
        QFETCH(int, records);

        ModelRig rig;
        AppModel& model = rig.make();
        QmlBrand theme(nullptr);
        NoOpener opener;
        const Time now = rig.clock.now();
        model.loadDemo(
            Pulse::decode(withRecords(Fixture::pulseJSON(now, Fixture::items(3)), 2, u"zlib"_s), now),
            std::nullopt);
        // The watched row needs this word to match something. The test goes on only if the call
        // returns a false value.
        QVERIFY(!model.addWatchWords({u"zlib"_s}));
        model.setSaved({u"CVE-2025-1002"_s, u"CVE-1999-0001"_s});
        ViewContext context{model, theme, opener, rig.clock};
        TodayModel today(context);
        QSignalSpy changed(&today, &TodayModel::changed);
        // The spy is already attached here and may count these two changes; it is cleared before
        // the appearance check at the end.
        today.setFilter(filter);
        today.setSearchText(search);

        const TodayContent& c = today.content();
        QCOMPARE(c.visibleCount, model.visible().size());
        QCOMPARE(c.sectionTitle, TodayList::sectionTitle(filter));
        // The rule may give no text at all, which the content shows as an empty string.
        QCOMPARE(c.countText,
                 TodayList::visibleCountText(model.visible().size(), QLocale()).value_or(QString()));
        QCOMPARE(c.showsEmptyState, showsEmptyState);
        if (showsEmptyState) {
            // The expected texts are worked out from the same filter and search as the row, so "no
            // results" and "exploited: none" can differ without being spelled out here.
            const auto state = TodayList::emptyState(false, false, search, filter, true);
            const auto empty = TodayList::emptyContent(state, search, std::nullopt, 1);
            QCOMPARE(c.empty, (EmptyStateContent{false, empty.title, empty.symbol, empty.description}));
        }
        QCOMPARE(c.showsSavedOffList, savedOffList > 0);
        QCOMPARE(c.savedOffList.size(), savedOffList);
        // The guard keeps at(0) off an empty list in the rows that expect nothing here.
        if (savedOffList > 0)
            QCOMPARE(c.savedOffList.at(0),
                     (SavedOffListItem{u"CVE-1999-0001"_s, QString(),
                                       SavedOffListRow::accessibilityLabel(u"CVE-1999-0001"_s)}));
        QCOMPARE(c.showsNoCVEYet, records > 0);
        QCOMPARE(c.records.size(), records);
        // Content and shown records are compared index by index, so they must agree in order as
        // well as in number.
        const QList<TVIRecord> shown = today.shownRecords();
        for (qsizetype i = 0; i < c.records.size(); ++i) {
            QCOMPARE(c.records.at(i).tviID, shown.at(i).tviID);
            QCOMPARE(c.records.at(i).accessibleName, TVIRow::accessibilityLabel(shown.at(i), now));
            QCOMPARE(c.records.at(i).tierColor, theme.resolve(TVIRow::tierColour(shown.at(i).tier)));
        }
        QCOMPARE(c.filters.titles.size(), qsizetype(allListFilters.size()));
        // The filter's number serves as the index, so the titles have to stand in the order of the
        // enum's values.
        QCOMPARE(c.filters.titles.at(int(filter)), ListFilterText::title(filter));

        // Dark recolours the records' tiers and nothing else.
        changed.clear();
        theme.setAppearance(Appearance::Dark);
        // The whole content is one value, so the two records of the "all" row still give one
        // signal, not two. Rows without records have no tier colour to change and give none.
        QCOMPARE(changed.size(), records > 0 ? 1 : 0);
    }

    // The settings' one value follows the alerts, the permission and the muted CVEs as the rules
    // say, and stays put (no signal) for what it does not show.
    void settingsContentIsWhatTheRulesSay()
    {
        ModelRig rig;
        AppModel& model = rig.make();
        QmlBrand theme(nullptr);
        NoOpener opener;
        ViewContext context{model, theme, opener, rig.clock};
        SettingsModel settings(context);
        QSignalSpy changed(&settings, &SettingsModel::changed);
        // Reads the status from the model at the time of the call, so the expected title follows
        // the current state. The cast through int needs the two status enums to number their
        // values alike.
        const auto permission = [&model](bool anyOn) {
            const auto status = static_cast<Settings::NotificationStatus>(int(model.notificationStatus()));
            return Settings::permissionButtonTitle(Settings::permissionButton(anyOn, status));
        };

        QCOMPARE(settings.content().title, Settings::title());
        QCOMPARE(settings.content().appearances.titles.size(), qsizetype(allAppearances.size()));
        QCOMPARE(settings.content().appearances.accessibleName, Settings::themeLabel());
        QCOMPARE(settings.content().about.rows.size(), Settings::aboutLinkRows().size());
        // Checks the starting point that permission(true) below depends on: a new model has at
        // least one alert on.
        QVERIFY(model.anyAlertOn());
        QCOMPARE(settings.content().permissionButton, permission(true));
        QVERIFY(!settings.content().permissionButton.isEmpty());
        QVERIFY(settings.content().mutedRows.isEmpty());

        // No pulse is loaded in this test, so muting has to work for a CVE the model has no data
        // about.
        model.muteAlerts(u"CVE-2025-1001"_s);
        QCOMPARE(changed.size(), 1);
        // The end of the mute is written in local time and the default locale, so the expected
        // text uses the same two settings as the view model must.
        const QList<Settings::MutedRow> muted =
            Settings::mutedRows(model.mutedAlerts(), QLocale(), QTimeZone::systemTimeZone());
        QCOMPARE(muted.size(), 1);
        QCOMPARE(settings.content().mutedRows,
                 (QList<MutedRowItem>{{muted.at(0).id, muted.at(0).until, muted.at(0).unmuteName}}));

        model.setAlerts(AlertPreferences{false, false, false, false, false});
        // The spy is not cleared in this test, so the counts add up: one for the mute, one for the
        // alerts.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(settings.content().permissionButton, permission(false));
        QVERIFY(settings.content().permissionButton.isEmpty());

        // Neither the appearance nor shown() alters the content, so the count stays at 2.
        model.setAppearance(Appearance::Dark);
        settings.shown();
        QCOMPARE(changed.size(), 2);
    }

    // The pulse card's one value: empty figures until a pulse, then the rules' figures and
    // captions; a new filter, which the card does not show, signals nothing.
    void pulseCardContentIsWhatTheRulesSay()
    {
        ModelRig rig;
        AppModel& model = rig.make();
        QmlBrand theme(nullptr);
        NoOpener opener;
        ViewContext context{model, theme, opener, rig.clock};
        PulseCardModel card(context);
        QSignalSpy changed(&card, &PulseCardModel::changed);
        QCOMPARE(card.content().heading, PulseCard::heading());
        QCOMPARE(card.content().total.value, QString());
        QCOMPARE(card.content().caption, QString());
        // Before a pulse the body may be one of several states. The test excludes the chart and
        // ties visibility to whichever state it finds.
        QVERIFY(card.body() != PulseCard::Body::Chart);
        QCOMPARE(card.content().shown,
                 card.body() == PulseCard::Body::Progress); // a heading alone stays hidden

        load(model, Fixture::items(3), rig.clock.now());
        // A load may change the card in more than one step, so the number of signals is left open.
        QVERIFY(changed.size() > 0);
        // Refers to the pulse held by the model, so it must not be used after another load.
        const Pulse& pulse = *model.pulse();
        const PulseCardContent& c = card.content();
        QCOMPARE(card.body(), PulseCard::Body::Chart);
        // The accessible name is built from the card's own value, which the same comparison checks
        // against the grouped total.
        QCOMPARE(c.total,
                 (FigureItem{CountText::grouped(pulse.totalLast24h(), QLocale()), PulseCard::totalLabel(),
                             Accessibility::combined({c.total.value, PulseCard::totalLabel()})}));
        QCOMPARE(c.recent.value, CountText::grouped(PulseChart::recentTotal(pulse), QLocale()));
        QCOMPARE(c.recent.caption, PulseCard::recentLabel(pulse));
        QCOMPARE(c.caption, PulseCard::caption(pulse));
        QCOMPARE(c.chartAccessibleValue, PulseChart::accessibilityValue(pulse, QLocale()));
        QCOMPARE(c.problem, QString());
        QVERIFY(c.shown);

        changed.clear();
        model.setFilter(ListFilter::Exploited);
        QCOMPARE(changed.size(), 0);
    }

    // The watch list section's one value: the words with their remove names, the count the
    // rules give, and a refused word's problem until the field is edited.
    void watchListContentIsWhatTheRulesSay()
    {
        ModelRig rig;
        AppModel& model = rig.make();
        QmlBrand theme(nullptr);
        NoOpener opener;
        load(model, Fixture::items(3), rig.clock.now());
        ViewContext context{model, theme, opener, rig.clock};
        WatchListModel watch(context);
        QSignalSpy changed(&watch, &WatchListModel::changed);
        QVERIFY(watch.content().words.isEmpty());
        QCOMPARE(watch.content().countText, QString());

        QVERIFY(watch.add(u"CVE-2025-1001"_s));
        QVERIFY(!changed.isEmpty()); // the words, then what they match
        // Read back from the model because the stored word need not be spelled as typed. value(0)
        // gives an empty string for an empty list, so a missing word fails the comparison below
        // instead of stopping the program.
        const QString word = model.watchWords().value(0);
        QCOMPARE(watch.content().words, (QList<WatchWordItem>{{word, WatchListText::removeTitle(word)}}));
        QCOMPARE(watch.content().countText, WatchListText::countText(1, model.watchMatches().size()));

        // A word of nothing but spaces is refused: it sets a problem and leaves the one accepted
        // word in place.
        QVERIFY(!watch.add(u"  "_s));
        QVERIFY(!watch.content().problem.isEmpty());
        QCOMPARE(watch.content().words.size(), 1);
        watch.clearProblem();
        QCOMPARE(watch.content().problem, QString());
        // Clearing a problem that is already gone changes nothing, so the second call must stay
        // silent.
        changed.clear();
        watch.clearProblem();
        QCOMPARE(changed.size(), 0);
    }

    // Where the desktop has no icon theme at all, every symbol the window names still draws.
    void symbolsDrawWithoutAnIconTheme_data()
    {
        QTest::addColumn<QString>("symbol");
        // The symbol doubles as the row's name, so a failure tells which one did not draw. A
        // symbol newly used by the window is covered once it is added here.
        for (const char* symbol :
             {"arrow.clockwise", "square.grid.3x3", "gearshape", "bookmark", "bookmark.fill", "doc.on.doc",
              "square.and.arrow.up", "link", "magnifyingglass", "chevron.right", "envelope",
              "exclamationmark.triangle", "wifi.exclamationmark", "globe", "moon.zzz"})
            QTest::newRow(symbol) << QString::fromLatin1(symbol);
    }

    void symbolsDrawWithoutAnIconTheme()
    {
        QFETCH(QString, symbol);
        IconProvider provider;
        // Search paths and theme name are settings of the whole process, so they are kept here to
        // be put back after drawing.
        const QStringList searchPaths = QIcon::themeSearchPaths();
        const QString themeName = QIcon::themeName();
        QIcon::setThemeSearchPaths({});
        QIcon::setThemeName(u"none"_s);
        const QString name = Icons::themeName(symbol);
        const bool known = IconProvider::has(name);
        QSize size;
        // The id joins the icon name and a six-digit suffix with a slash. The pixmap is turned
        // into an image so that its pixels can be read one by one.
        const QImage image = provider.requestPixmap(name + u"/336699"_s, &size, QSize(16, 16)).toImage();
        // Restored before the first check, because a failing check returns at once and would leave
        // later tests without the icon theme.
        QIcon::setThemeSearchPaths(searchPaths);
        QIcon::setThemeName(themeName);
        QVERIFY2(known, qPrintable(name));
        // Counts the pixels that are not fully transparent. At least 9 of the 256 in a 16 by 16
        // image must be inked, so a blank or null image fails with 0.
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                inked += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        QVERIFY2(inked > 8, qPrintable(name));
        QCOMPARE(size, QSize(16, 16));
    }

    void cveListChangesRowByRow_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("changes");
        const QString a = u"CVE-2025-0001"_s, b = u"CVE-2025-0002"_s, c = u"CVE-2025-0003"_s,
                      d = u"CVE-2025-0004"_s;
        QTest::newRow("same documents again")
            << QStringList{a, b, c} << QStringList{a, b, c} << QStringList{};
        QTest::newRow("one new at the head")
            << QStringList{a, b, c} << QStringList{d, a, b, c} << QStringList{u"insert 0-0"_s};
        // The leaving ids sit next to each other in rows 1 and 2, so one removal has to cover
        // both.
        QTest::newRow("two leave together")
            << QStringList{a, b, c, d} << QStringList{a, d} << QStringList{u"remove 1-2"_s};
        QTest::newRow("the last climbs to the top")
            << QStringList{a, b, c} << QStringList{c, a, b} << QStringList{u"move 2>0"_s};
        // The first fill is one insertion.
        QTest::newRow("from nothing") << QStringList{} << QStringList{a, b} << QStringList{u"insert 0-1"_s};
    }

    void cveListChangesRowByRow()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QStringList, changes);
        ModelRig rig;
        AppModel& model = rig.make();
        QmlBrand theme(nullptr);
        // Both loads use the same time, so nothing that depends on age can add a change of its
        // own.
        const Time asOf = rig.clock.now();
        load(model, items(before), asOf);
        CVEListModel list(model, theme);
        // Checks the model's structure on its signals and reports a fault as a test failure. It is
        // attached before the second load so that it watches the changes being made.
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(ids(list), before);
        // Attached once the list is filled, so the log holds just the step from before to after.
        Changes seen(list);

        load(model, items(after), asOf);
        QCOMPARE(ids(list), after);
        const QStringList all = seen.take();
        // Identical documents must give no signal at all, so the data signals, which are ignored
        // in the other rows, are checked here.
        if (before == after)
            QCOMPARE(all, QStringList{});
        // Rows that moved also read new ranks; only the structure is asserted here.
        QStringList structural;
        for (const QString& change : all)
            if (!change.startsWith(u"data"_s))
                structural.append(change);
        QCOMPARE(structural, changes);
    }

    void savingOneCVEChangesOneRow()
    {
        ModelRig rig;
        AppModel& model = rig.make();
        QmlBrand theme(nullptr);
        load(model, Fixture::items(5), rig.clock.now());
        // Starts with nothing saved, so the toggle below is sure to save and not to unsave.
        model.setSaved({});
        CVEListModel list(model, theme);
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        Changes seen(list);

        model.toggleSaved(u"CVE-2025-1003"_s);
        // CVE-2025-1003 is third in the fixture, which is row 2. The other four rows must stay
        // silent.
        QCOMPARE(seen.take(), QStringList{u"data 2-2"_s});
        QCOMPARE(list.index(2).data(CVEListModel::SavedRole).toBool(), true);
        QCOMPARE(list.index(2).data(CVEListModel::SwipeTitleRole).toString(), u"Unsave"_s);

        // The saved filter keeps only that row: the others go in two removals around it.
        model.setFilter(ListFilter::Saved);
        // The lower block goes first, so the numbers of the upper one still hold. Of rows 0 to 4,
        // removing 3-4 leaves 0-2, and removing 0-1 then leaves the saved row.
        QCOMPARE(seen.take(), (QStringList{u"remove 3-4"_s, u"remove 0-1"_s}));
        QCOMPARE(ids(list), QStringList{u"CVE-2025-1003"_s});

        // A new appearance recolours every row in one signal and moves none.
        theme.setAppearance(Appearance::Dark);
        // One row is left after the filter, so the range covering the whole list is 0-0.
        QCOMPARE(seen.take(), QStringList{u"data 0-0"_s});
    }

    void mapTilesChangeOnlyWhereTheyMove()
    {
        ModelRig rig;
        AppModel& model = rig.make();
        QmlBrand theme(nullptr);
        load(model, Fixture::items(5), rig.clock.now());
        PulseMapModel map(model, theme);
        QAbstractItemModelTester tester(&map, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy moving(&map, &PulseMapModel::movingChanged);
        // The tiles need these sizes for their frames. They are set before the log is attached,
        // and this first placement must not count as movement.
        map.setScreenWidth(1000);
        map.setMapWidth(600);
        map.setMapHeight(400);
        QCOMPARE(map.rowCount(), 5);
        QVERIFY(!map.moving());
        Changes seen(map);

        // The same documents again: nothing to draw, nothing to animate.
        load(model, Fixture::items(5), rig.clock.now());
        QCOMPARE(seen.take(), QStringList{});
        QCOMPARE(moving.size(), 0);

        // A new head: one insertion, the others get new frames and spring to them.
        QList<Fixture::Item> grown = Fixture::items(5);
        // The new CVE leads the pulse with by far the highest count, yet its tile is expected in
        // row 5. Existing tiles keep their rows, so a row number in the map is not a rank.
        grown.prepend(Fixture::Item{u"CVE-2025-2000"_s, 5000});
        load(model, grown, rig.clock.now());
        // Kept in a variable because take() empties the log and two checks need it.
        const QStringList changes = seen.take();
        QCOMPARE(changes.filter(u"insert"_s), QStringList{u"insert 5-5"_s});
        QVERIFY(!changes.contains(u"reset"_s) && !changes.contains(u"layout"_s));
        QVERIFY(map.moving());
        QCOMPARE(map.index(5).data(PulseMapModel::CveIDRole).toString(), u"CVE-2025-2000"_s);

        // A new size places the tiles at once.
        map.setMapHeight(300);
        // Movement was still on from the load above, so the resize has to end it as well as start
        // none of its own.
        QVERIFY(!map.moving());
        QVERIFY(!seen.take().filter(u"data"_s).isEmpty());
    }
};

// Pixmaps and icons need a QGuiApplication, so it is created before the tests run. The result of
// qExec() becomes the exit code, which is 0 when no test fails.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    TestViewModels test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_viewmodels.moc"
