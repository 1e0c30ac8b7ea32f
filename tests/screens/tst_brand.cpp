/*
 * Pins colours, score text, severity and momentum labels, mark geometry and the mono font to exact
 * values. Where a slot has a partner ending in _data, Qt Test calls the partner first and then
 * runs the slot once per row, with QFETCH reading the cells by column name. A row must therefore
 * stream its cells in the order and types of the added columns. The slots share no state, so one
 * can run without the others.
 */
#include "screens/brand.h"
#include "screens/labels.h"
#include "visuals/pulsemap.h"

#include <cmath>
#include <optional>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Score = std::optional<double>;

class BrandTest : public QObject
{
    Q_OBJECT

private slots:
    void palette()
    {
        const auto colours = Brand::palette();
        QCOMPARE(colours.size(), 13);
        // resolved(true) gives the dark variant: the paper is white for false and near black for
        // true.
        QCOMPARE(Brand::paper.resolved(false), QColor(0xFF, 0xFF, 0xFF));
        QCOMPARE(Brand::paper.resolved(true), QColor(0x0B, 0x0D, 0x11));
        QCOMPARE(Brand::alert.resolved(true), QColor(0xEF, 0x86, 0x70));
        QCOMPARE(Brand::cyan.resolved(false).alpha(), 255);
        QCOMPARE(Brand::trend(Momentum::surging).resolved(false), Brand::link.resolved(false));
        QCOMPARE(Brand::trend(Momentum::coolingFast), Brand::dynamic(0xEEF4F6, 0x1C2630));
    }

    // In the dark, every tile's fill stands at least 3:1 against its label and the known-exploited
    // border, and neighbouring steps of the scale differ in lightness or in hue.
    void darkTilesReadable()
    {
        // Relative luminance: each sRGB channel is made linear first, then weighted, green most
        // and blue least. Black gives 0 and white gives 1.
        const auto luminance = [](const QColor& c) {
            const auto channel = [](double v) {
                return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        // Dividing the lighter by the darker makes the argument order irrelevant. The 0.05 keeps
        // the divisor above zero: white on black gives 1.05 / 0.05 = 21.
        const auto contrast = [&](const QColor& a, const QColor& b) {
            const double la = luminance(a);
            const double lb = luminance(b);
            return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
        };
        // Empty for the first step, which has no neighbour to be compared with.
        std::optional<QColor> previous;
        for (Momentum m : allMomenta) {
            const QColor fill = Brand::trend(m).resolved(true);
            // The surging tile has its own text colour; the other steps carry their label in ink,
            // so the check must pick the same pair.
            const QColor label =
                (m == Momentum::surging ? PulseMap::onSurgingText : Brand::ink).resolved(true);
            QVERIFY2(contrast(fill, label) >= 3, qPrintable(fill.name()));
            QVERIFY2(contrast(fill, Brand::alert.resolved(true)) >= 3, qPrintable(fill.name()));
            if (previous) {
                // Hue is an angle, so the shorter way round counts: hues 350 and 10 are 340 apart
                // by subtraction, but min(340, 20) gives 20.
                const int hueApart = std::abs(fill.hslHue() - previous->hslHue());
                // Either test is enough: 12 degrees of hue, or a contrast of 1.2 between two fills
                // of similar hue.
                QVERIFY2(std::min(hueApart, 360 - hueApart) >= 12 || contrast(fill, *previous) >= 1.2,
                         qPrintable(fill.name() + u" after "_s + previous->name()));
            }
            previous = fill;
        }
    }

    void score_data()
    {
        QTest::addColumn<double>("score");
        QTest::addColumn<QString>("text");
        // 7.25 and -0.25 are exact in binary, so they are true halves. Rounding half to even would
        // give 7.2 and -0.2 and fail these rows.
        QTest::newRow("7.25 rounds up") << 7.25 << u"7.3"_s;
        // Rounding must happen in one step: going through 9.85 first would end at 9.9.
        QTest::newRow("9.849 rounds down") << 9.849 << u"9.8"_s;
        QTest::newRow("whole") << 5.0 << u"5.0"_s;
        QTest::newRow("half away from zero below zero") << -0.25 << u"-0.3"_s;
    }

    void score()
    {
        QFETCH(double, score);
        QFETCH(QString, text);
        QCOMPARE(ScoreText::oneDecimal(score), text);
    }

    void severityLabel_data()
    {
        QTest::addColumn<Severity>("severity");
        QTest::addColumn<Score>("cvss");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<AdaptiveColor>("colour");

        QTest::newRow("critical 9.8") << Severity::critical << Score(9.8) << u"critical 9.8"_s
                                      << u"Severity critical, CVSS 9.8"_s << Brand::alert;
        QTest::newRow("high unscored")
            << Severity::high << Score() << u"high"_s << u"Severity high"_s << Brand::amber;
        QTest::newRow("medium") << Severity::medium << Score(7.25) << u"medium 7.3"_s
                                << u"Severity medium, CVSS 7.3"_s << Brand::soft;
        // Without a known severity the score stands alone behind "cvss"; without a score as well,
        // the text says so in words.
        QTest::newRow("unknown scored")
            << Severity::unknown << Score(5) << u"cvss 5.0"_s << u"CVSS 5.0"_s << Brand::quiet;
        QTest::newRow("unknown unscored")
            << Severity::unknown << Score() << u"unscored"_s << u"Not scored yet"_s << Brand::quiet;
    }

    void severityLabel()
    {
        QFETCH(Severity, severity);
        QFETCH(Score, cvss);
        QFETCH(QString, text);
        QFETCH(QString, spoken);
        QFETCH(AdaptiveColor, colour);
        QCOMPARE(SeverityLabel::text(severity, cvss), text);
        QCOMPARE(SeverityLabel::accessibilityLabel(severity, cvss), spoken);
        // The colour is looked up from the severity alone, so both unknown rows expect the same
        // one, scored or not.
        QCOMPARE(SeverityLabel::colour(severity), colour);
    }

    void momentumLabel_data()
    {
        QTest::addColumn<Momentum>("momentum");
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<MomentumLabel::Look>("look");

        // The new flag is tested with coolingFast because that momentum alone gives another text,
        // colour and last number (0.8), so a wrong precedence shows in every field.
        QTest::newRow("new whatever the momentum")
            << Momentum::coolingFast << true
            << MomentumLabel::Look{u"● new"_s, u"New today"_s, Brand::cyan, 1};
        QTest::newRow("cooling fast")
            << Momentum::coolingFast << false
            << MomentumLabel::Look{u"▼▼ cooling fast"_s, u"Momentum: cooling fast"_s, Brand::quiet, 0.8};
        QTest::newRow("cooling") << Momentum::cooling << false
                                 << MomentumLabel::Look{u"▼ cooling"_s, u"Momentum: cooling"_s, Brand::quiet,
                                                        0.8};
        QTest::newRow("steady") << Momentum::steady << false
                                << MomentumLabel::Look{u"■ steady"_s, u"Momentum: steady"_s, Brand::quiet, 1};
        QTest::newRow("rising") << Momentum::rising << false
                                << MomentumLabel::Look{u"▲ rising"_s, u"Momentum: rising"_s, Brand::cyan, 1};
        QTest::newRow("surging") << Momentum::surging << false
                                 << MomentumLabel::Look{u"▲▲ surging"_s, u"Momentum: surging"_s, Brand::cyan,
                                                        1};
    }

    void momentumLabel()
    {
        QFETCH(Momentum, momentum);
        QFETCH(bool, isNew);
        QFETCH(MomentumLabel::Look, look);
        QCOMPARE(MomentumLabel::look(momentum, isNew), look);
    }

    // In a 64 × 32 rectangle the grid unit is 1 and the mark covers only the left square.
    void logoGeometry()
    {
        const QRectF wide(0, 0, 64, 32);
        // The outline is closed: its seventh point repeats the first.
        QCOMPARE(MarkBlock::polygon(wide),
                 (QPolygonF{{2, 10}, {16, 10}, {16, 16}, {22, 16}, {22, 30}, {2, 30}, {2, 10}}));
        QCOMPARE(MarkSquare::square(wide), QRectF(24, 2, 6, 6));
        QVERIFY(MarkBlock::polygon(wide).boundingRect().united(MarkSquare::square(wide)).right() <= 32);

        // A 64 × 64 rectangle doubles the unit, and the origin is added after scaling: 10 + 24 × 2
        // = 58, 20 + 2 × 2 = 24, and a side of 6 × 2 = 12.
        QCOMPARE(MarkSquare::square(QRectF(10, 20, 64, 64)), QRectF(58, 24, 12, 12));
    }

    void monoFont()
    {
        int argc = 0;
        QGuiApplication app(argc, nullptr);
        QCOMPARE(Font::faceName(Font::MonoWeight::semibold), u"JetBrainsMono-SemiBold"_s);
        const QFont font = Font::mono(13, Font::MonoWeight::medium);
        QCOMPARE(font.pointSizeF(), 13.0);
        QCOMPARE(font.weight(), QFont::Medium);
        // QFontInfo describes the font that was matched, not the one requested, so this checks the
        // face really in use.
        QVERIFY(QFontInfo(font).fixedPitch());
    }
};

QTEST_GUILESS_MAIN(BrandTest)
#include "tst_brand.moc"
