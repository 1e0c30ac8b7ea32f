/*
 * Checks how PulseMap turns a list of CVEs into tiles: which entries get one, how large it is,
 * what fits inside it, and which colours and texts it carries. The helpers build entries with
 * either a pulse item or a board item, and the tests pass them straight to PulseMap's functions,
 * so nothing is drawn. A test with a _data function runs once for each row of that function, and
 * no state passes from one test to the next.
 */
#include "visuals/pulsemap.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Fills the pulse side and leaves board untouched. The ID goes into both the item and the CVE, and
// the title is built from it, which lets texts() predict the full label.
TrendingCVE pulseEntry(const QString& id, qint64 signalCount, Momentum momentum = Momentum::steady,
                       bool isNew = false, bool inKEV = false)
{
    PulseItem item;
    item.cveID = id;
    item.title = u"Title of "_s + id;
    item.signals24h = signalCount;
    item.momentum = momentum;
    item.isNew = isNew;
    item.inKEV = inKEV;
    TrendingCVE cve;
    cve.cveID = id;
    cve.rank = 1;
    cve.pulse = item;
    return cve;
}

// Leaves pulse untouched, so there is no signal count or momentum to read. The 50 references must
// not earn the entry a tile.
TrendingCVE boardEntry(const QString& id)
{
    HotItem item;
    item.cveID = id;
    item.referencesToday = 50;
    TrendingCVE cve;
    cve.cveID = id;
    cve.board = item;
    return cve;
}

// Signal counts fall by one from 100, so the list is already in descending order. A count above
// 100 would bring in entries with zero signals and then negative ones.
QList<TrendingCVE> pulseEntries(int count)
{
    QList<TrendingCVE> list;
    for (int i = 0; i < count; ++i)
        list.append(pulseEntry(u"CVE-2025-%1"_s.arg(1000 + i), 100 - i));
    return list;
}

} // namespace

class PulseMapTest : public QObject
{
    Q_OBJECT

private slots:
    void itemsByWidth_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("expected");
        // The pairs sit on either side of 560 and 900 to pin down that the larger limit applies at
        // the exact width: 559 still gives 14, 560 gives 22.
        QTest::newRow("559") << 559.0 << 14;
        QTest::newRow("560") << 560.0 << 22;
        QTest::newRow("899") << 899.0 << 22;
        QTest::newRow("900") << 900.0 << 30;
    }

    void itemsByWidth()
    {
        QFETCH(double, width);
        QFETCH(int, expected);
        QCOMPARE(PulseMap::tileLimit(width), expected);
        // Forty entries exceed the highest limit of 30, so the limit decides the size, not the end
        // of the list.
        QCOMPARE(PulseMap::items(pulseEntries(40), width).size(), expected);
    }

    // Board-only entries never make it onto the map, and they do not use up the limit.
    void boardOnlyEntriesAreLeftOut()
    {
        QList<TrendingCVE> list{boardEntry(u"CVE-2025-0001"_s)};
        list += pulseEntries(14);
        // One board entry now leads the list and another sits among the pulse entries. A width of
        // 300 allows 14 tiles, exactly the number of pulse entries; if the board entries were
        // counted, only 12 would remain and the last would be CVE-2025-1011.
        list.insert(5, boardEntry(u"CVE-2025-0002"_s));
        const QList<TrendingCVE> items = PulseMap::items(list, 300);
        QCOMPARE(items.size(), 14);
        QCOMPARE(items.first().cveID, u"CVE-2025-1000"_s);
        QCOMPARE(items.last().cveID, u"CVE-2025-1013"_s);

        QVERIFY(PulseMap::items({boardEntry(u"CVE-2025-0001"_s)}, 1000).isEmpty());
    }

    void weightsAndFrames()
    {
        const QList<TrendingCVE> items{pulseEntry(u"CVE-2025-0001"_s, 3), pulseEntry(u"CVE-2025-0002"_s, 0),
                                       pulseEntry(u"CVE-2025-0003"_s, 0)};
        // A count of zero must weigh 1, because a weight of zero would leave the CVE without any
        // area.
        QCOMPARE(PulseMap::weights(items), (QList<double>{3, 1, 1}));

        // Weights 3, 1, 1 in 50 × 30: a full-height column of 30 × 30, then two halves of 20 × 30,
        // each inset by a point so that neighbours sit 2 points apart.
        QCOMPARE(PulseMap::tileFrames(items, QSizeF(50, 30)),
                 (QList<QRectF>{QRectF(1, 1, 28, 28), QRectF(31, 1, 18, 13), QRectF(31, 16, 18, 13)}));
        // Slivers thinner than the margin shrink to nothing rather than turning negative.
        QCOMPARE(PulseMap::tileFrames(items, QSizeF(5, 3)),
                 (QList<QRectF>{QRectF(1, 1, 1, 1), QRectF(4, 1, 0, 0), QRectF(4, 2.5, 0, 0)}));
    }

    void tiers_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<bool>("inKEV");
        QTest::addColumn<PulseMap::TileContent>("expected");

        using C = PulseMap::TileContent;
        C bare;
        C bareKEV;
        bareKEV.showsKEVBorder = true;
        // These values are positional, so adding or moving a field in TileContent shifts their
        // meaning here.
        C small{true, false, false, false, false, 10, 0, 0, 6};
        C smallKEV = small;
        smallKEV.showsKEVBorder = true;
        C mediumKEV{true, true, false, true, true, 10, 11, 2, 6};
        C medium = mediumKEV;
        medium.showsKEVDot = false;
        C large{true, false, false, true, true, 13, 14, 3, 10};
        // A small tile with room for a line of title shows it; only the ID would be unreadable.
        C smallKEVTitled{true, false, true, true, false, 10, 11, 2, 6};
        C smallOneLine{true, false, false, true, false, 10, 11, 1, 6};

        // Several sizes stand just beside a threshold: 63.9 and 64 in width for the identifier,
        // 219 and 220 for the large tier, 47 and 48 in height for the title. The generous other
        // side, such as 200 or 500, shows that it cannot make up for the short one.
        QTest::newRow("63.9 x 200 is colour only") << QSizeF(63.9, 200) << false << bare;
        QTest::newRow("bare KEV shows the border") << QSizeF(10, 10) << true << bareKEV;
        QTest::newRow("64 x 30 shows the identifier") << QSizeF(64, 30) << false << small;
        QTest::newRow("83 x 70 KEV: border, no dot, no title") << QSizeF(83, 70) << true << smallKEV;
        QTest::newRow("129 x 70 KEV: border, no dot, title") << QSizeF(129, 70) << true << smallKEVTitled;
        QTest::newRow("84 x 48: one line of title") << QSizeF(84, 48) << false << smallOneLine;
        QTest::newRow("200 x 47: the identifier alone") << QSizeF(200, 47) << false << small;
        QTest::newRow("130 x 66 KEV: dot, no border") << QSizeF(130, 66) << true << mediumKEV;
        QTest::newRow("219 x 500 is medium") << QSizeF(219, 500) << false << medium;
        QTest::newRow("220 x 120 is large") << QSizeF(220, 120) << false << large;
    }

    void tiers()
    {
        QFETCH(QSizeF, size);
        QFETCH(bool, inKEV);
        QFETCH(PulseMap::TileContent, expected);
        QCOMPARE(PulseMap::content(size, inKEV), expected);
    }

    void colours_data()
    {
        QTest::addColumn<TrendingCVE>("cve");
        QTest::addColumn<Momentum>("fill");
        QTest::addColumn<PulseMap::TileInk>("ink");

        const QString id = u"CVE-2025-0001"_s;
        // Being new takes precedence over momentum. The light text goes with the surging fill, so
        // this tile keeps ordinary ink although its item is surging.
        QTest::newRow("new surging is rising, ink")
            << pulseEntry(id, 1, Momentum::surging, true) << Momentum::rising << PulseMap::TileInk::ink;
        QTest::newRow("surging gets light text")
            << pulseEntry(id, 1, Momentum::surging) << Momentum::surging << PulseMap::TileInk::onSurging;
        QTest::newRow("cooling") << pulseEntry(id, 1, Momentum::cooling) << Momentum::cooling
                                 << PulseMap::TileInk::ink;
        // Without a pulse item the colour falls back to steady.
        QTest::newRow("board only is steady") << boardEntry(id) << Momentum::steady << PulseMap::TileInk::ink;
    }

    void colours()
    {
        QFETCH(TrendingCVE, cve);
        QFETCH(Momentum, fill);
        QFETCH(PulseMap::TileInk, ink);
        QCOMPARE(PulseMap::colourMomentum(cve), fill);
        QCOMPARE(PulseMap::textInk(cve), ink);
    }

    void surgingTextColour()
    {
        QCOMPARE(PulseMap::onSurgingText.resolved(false), QColor(0xFF, 0xFF, 0xFF));
        QCOMPARE(PulseMap::onSurgingText.resolved(true), QColor(0xEF, 0xF3, 0xF8));
    }

    void texts_data()
    {
        QTest::addColumn<TrendingCVE>("cve");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("value");

        const QString id = u"CVE-2025-0001"_s;
        QTest::newRow("one signal") << pulseEntry(id, 1, Momentum::rising) << u"▲ rising · 1"_s
                                    << u"1 signal today, rising"_s;
        QTest::newRow("two signals") << pulseEntry(id, 2) << u"■ steady · 2"_s
                                     << u"2 signals today, steady"_s;
        // The item is cooling, yet "new" replaces the momentum word in both texts. "Known
        // exploited" appears only in the accessibility value.
        QTest::newRow("grouped, new, known exploited")
            << pulseEntry(id, 12345, Momentum::cooling, true, true) << u"● new · 12,345"_s
            << u"12,345 signals today, new, known exploited"_s;
    }

    void texts()
    {
        QFETCH(TrendingCVE, cve);
        QFETCH(QString, line);
        QFETCH(QString, value);
        // A fixed locale keeps the comma in 12,345 independent of the machine's settings.
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(PulseMap::momentumLine(cve, english), line);
        // A tile with room for the line shows it whole; a narrower one drops the word.
        const auto perCharacter = [](const QString& text) { return double(text.size()); };
        // Each character counts as one unit wide, so no font is needed and line.size() is an exact
        // fit, which must still show the whole line.
        QCOMPARE(PulseMap::momentumLine(cve, english, double(line.size()), perCharacter), line);
        // Builds the short form from the long one: "▲ rising · 1" gives ▲ before the first space
        // and 1 after the dot, so one unit less room must yield "▲ · 1".
        const QString glyphs = line.section(u' ', 0, 0);
        QCOMPARE(PulseMap::momentumLine(cve, english, double(line.size() - 1), perCharacter),
                 glyphs + u" · "_s + line.section(u" · "_s, 1));
        QCOMPARE(PulseMap::accessibilityValue(cve, english), value);
        QCOMPARE(PulseMap::accessibilityLabel(cve), u"CVE-2025-0001: Title of CVE-2025-0001"_s);
    }

    void legend()
    {
        QStringList words;
        // This pins the order of allMomenta as well as the words.
        for (Momentum m : allMomenta)
            words.append(PulseMap::legendWord(m));
        QCOMPARE(words,
                 (QStringList{u"cooling fast"_s, u"cooling"_s, u"steady"_s, u"rising"_s, u"surging"_s}));
    }
};

QTEST_GUILESS_MAIN(PulseMapTest)
#include "tst_pulsemap.moc"
