// Tests of the night-light table: the totals, the shape of every figure, the
// port twins and copies against rules computed here, and the drawing walk.
#include <QtTest>
#include <climits>
#include <map>
#include <set>
#include <utility>
#include <vector>
#include "TestMain.h"

#include "RecordingSurface.h"
#include "content/NightLights.h"
#include "scene/FigureDrawing.h"

namespace lumora::test_night_figures {
namespace {

// Checks the night-light table returned by NightFigures for figures kFirst to kLast, and checks
// that DrawNightLights draws it. Letter and Text turn lights into short strings such as "W(0,18)",
// so each check compares whole rows and a failure shows the full row. Expected port figures are
// built here with PortTwin from their starboard figures in kTwins, instead of being read back from
// the table. The drawing checks record surface calls on a RecordingSurface and compare them with a
// fill and a disc per light, in table order.
constexpr int kFirst = 1;
constexpr int kLast = 154;

// Any colour other than the four known ones is spelled out with its components. Totals would then
// count it under a fifth key, and its size check of 4 would fail.
QString Letter(Rgb c) {
    if (c == colour::kWhite) {
        return "W";
    }
    if (c == colour::kRed) {
        return "R";
    }
    if (c == colour::kGreen) {
        return "G";
    }
    if (c == colour::kYellow) {
        return "Y";
    }
    return QStringLiteral("?(%1,%2,%3)").arg(c.r).arg(c.g).arg(c.b);
}

// A light as the table writes it: "W(0,18)", "G(12,29)/0.5".
QString Text(const NightLight& light) {
    QString text = QStringLiteral("%1(%2,%3)").arg(Letter(light.colour)).arg(light.x).arg(light.y);
    // 0.58 is the usual radius and is left out of the text, so only the smaller lights carry a
    // suffix, such as "/0.5" or "/0.38".
    if (light.radius != 0.58) {
        text += "/" + QString::number(light.radius);
    }
    return text;
}

// Lights are joined by single spaces in table order, so a row with the right lights in a different
// order still fails to match.
QString Text(std::span<const NightLight> lights) {
    QStringList parts;
    for (const NightLight& light : lights) {
        parts << Text(light);
    }
    return parts.join(' ');
}

// The port twin of a starboard light, worked out here from the rule: x
// negated, a green sidelight (y up to 21) turns red.
NightLight PortTwin(NightLight light) {
    // Only green at y 21 or lower turns red, and only x changes otherwise. For example, G(12,19)
    // becomes R(-12,19), while G(3,30) becomes G(-3,30) because 30 is above 21.
    light.x = -light.x;
    if (light.colour == colour::kGreen && light.y <= 21) {
        light.colour = colour::kRed;
    }
    return light;
}

// Starboard figure, port figure.
const std::vector<std::pair<int, int>> kTwins = {
    {2, 3},     {5, 6},     {8, 9},     {11, 12},   {13, 14},   {15, 16},   {18, 19},   {20, 21},
    {22, 23},   {24, 25},   {26, 27},   {28, 29},   {34, 35},   {36, 37},   {38, 39},   {40, 41},
    {44, 46},   {45, 47},   {48, 49},   {50, 51},   {52, 53},   {58, 59},   {62, 63},   {70, 71},
    {73, 74},   {76, 77},   {85, 86},   {87, 88},   {94, 95},   {98, 99},   {100, 101}, {108, 109},
    {110, 111}, {114, 115}, {125, 126}, {127, 128}, {132, 133}, {134, 135}, {139, 140}, {144, 145},
    {146, 147}, {151, 152}, {153, 154},
};

}  // namespace

class TestNightFigures : public QObject {
    Q_OBJECT

private slots:
    // The four colour counts add up to the total (354 + 226 + 162 + 2 = 744), and the map must
    // hold exactly four keys. So a light of any other colour fails here.
    void Totals() {
        int total = 0;
        std::map<QString, int> by_colour;
        for (int figure = kFirst; figure <= kLast; ++figure) {
            for (const NightLight& light : NightFigures(figure)) {
                ++total;
                ++by_colour[Letter(light.colour)];
            }
        }
        QCOMPARE(total, 744);
        QCOMPARE(by_colour.size(), std::size_t{4});
        QCOMPARE(by_colour["W"], 354);
        QCOMPARE(by_colour["R"], 226);
        QCOMPARE(by_colour["G"], 162);
        QCOMPARE(by_colour["Y"], 2);
    }

    // Exactly one figure, 129, reaches the upper bound of eleven lights. Exactly 143 and 150 have
    // a single light, and the test also checks what that light is.
    void EveryFigureHasOneToElevenLights() {
        std::set<int> eleven;
        std::set<int> one;
        for (int figure = kFirst; figure <= kLast; ++figure) {
            const auto n = NightFigures(figure).size();
            QVERIFY2(n >= 1 && n <= 11, qPrintable(QString::number(figure)));
            if (n == 11) {
                eleven.insert(figure);
            }
            if (n == 1) {
                one.insert(figure);
            }
        }
        QCOMPARE(eleven, (std::set<int>{129}));
        QCOMPARE(one, (std::set<int>{143, 150}));
        QCOMPARE(Text(NightFigures(143)), QString("W(0,18)"));
        QCOMPARE(Text(NightFigures(150)), QString("W(0,18)"));
    }

    // Only the far lights of the mine-clearance and dredger side views are smaller.
    void Radii() {
        // Each radius must equal exactly 0.5, 0.38 or 0.58. Figures 106 to 111 must each have
        // exactly one 0.5 light, figures 132 to 135 exactly two 0.38 lights, and every other
        // figure none of either.
        for (int figure = kFirst; figure <= kLast; ++figure) {
            int half = 0;
            int small = 0;
            for (const NightLight& light : NightFigures(figure)) {
                if (light.radius == 0.5) {
                    ++half;
                } else if (light.radius == 0.38) {
                    ++small;
                } else {
                    QVERIFY2(light.radius == 0.58, qPrintable(QString::number(figure) + " " + Text(light)));
                }
            }
            const QByteArray where = QByteArray::number(figure);
            QVERIFY2(half == (figure >= 106 && figure <= 111 ? 1 : 0), where.constData());
            QVERIFY2(small == (figure >= 132 && figure <= 135 ? 2 : 0), where.constData());
        }
    }

    void EveryCentreLiesInTheLightsArea() {
        for (int figure = kFirst; figure <= kLast; ++figure) {
            for (const NightLight& light : NightFigures(figure)) {
                // Row 28 reaches both edges at once: x 43 and -43, and y 16.
                QVERIFY2(light.x >= -43 && light.x <= 43 && light.y >= 16 && light.y <= 40,
                         qPrintable(QString::number(figure) + " " + Text(light)));
            }
        }
    }

    // Two lights on one spot would be a slip in the table: one would hide the other.
    void NoTwoLightsOfAFigureShareACentre() {
        for (int figure = kFirst; figure <= kLast; ++figure) {
            std::set<std::pair<int, int>> centres;
            for (const NightLight& light : NightFigures(figure)) {
                // set::insert returns false in .second for a centre already seen, whatever the
                // colours of the two lights.
                QVERIFY2(centres.insert({light.x, light.y}).second,
                         qPrintable(QString::number(figure) + " " + Text(light)));
            }
        }
    }

    void YellowOnlyInTheTowingLightsFromAstern() {
        for (int figure = kFirst; figure <= kLast; ++figure) {
            int yellow = 0;
            for (const NightLight& light : NightFigures(figure)) {
                yellow += light.colour == colour::kYellow ? 1 : 0;
            }
            // Only figures 17 and 102 have a yellow light, and each has exactly one.
            QCOMPARE(yellow, figure == 17 || figure == 102 ? 1 : 0);
        }
    }

    // In figures 136 to 154, no light may sit at x 0 with y 29, 26 or 24.
    void NoSteadyLightOnAFlashingLampsSpot() {
        for (int figure = 136; figure <= 154; ++figure) {
            for (const NightLight& light : NightFigures(figure)) {
                const bool on_lamp = light.x == 0 && (light.y == 29 || light.y == 26 || light.y == 24);
                QVERIFY2(!on_lamp, qPrintable(QString::number(figure) + " " + Text(light)));
            }
        }
    }

    void PortTwinsMirrorTheirStarboardFigures_data() {
        QTest::addColumn<int>("starboard");
        QTest::addColumn<int>("port");
        for (const auto& [starboard, port] : kTwins) {
            // Each row is named "starboard/port", for example "44/46".
            QTest::addRow("%d/%d", starboard, port) << starboard << port;
        }
    }

    void PortTwinsMirrorTheirStarboardFigures() {
        QFETCH(int, starboard);
        QFETCH(int, port);
        std::vector<NightLight> expected;
        for (const NightLight& light : NightFigures(starboard)) {
            expected.push_back(PortTwin(light));
        }
        // Text includes the radius, so a twin must match in order and size as well as in position
        // and colour.
        QCOMPARE(Text(NightFigures(port)), Text(expected));
    }

    void WingInGroundCraftCopyTheAirCushionVessel_data() {
        QTest::addColumn<int>("figure");
        // Each figure from 148 to 154 is paired with the one seven below it, so 148 is checked
        // against 141 and 154 against 147.
        for (int figure = 148; figure <= 154; ++figure) {
            QTest::addRow("%d", figure) << figure;
        }
    }

    void WingInGroundCraftCopyTheAirCushionVessel() {
        QFETCH(int, figure);
        // Without this check, two empty figures would pass the copy comparison.
        QVERIFY(!NightFigures(figure).empty());
        QCOMPARE(Text(NightFigures(figure)), Text(NightFigures(figure - 7)));
    }

    // Whole rows written out, including port twins worked out by hand.
    void Rows_data() {
        // Several rows are port twins (3, 9, 35, 135, 140), so they pin the table values as well
        // as the PortTwin rule. Row 135 shows the 0.38 suffix in place.
        QTest::addColumn<int>("figure");
        QTest::addColumn<QString>("lights");
        QTest::newRow("1") << 1 << "W(0,38) W(0,32) R(5,19) G(-5,19)";
        QTest::newRow("3") << 3 << "W(17,35) W(-17,28) R(9,20)";
        QTest::newRow("9") << 9 << "W(-34,27) W(-34,29) W(-8,35) R(-18,19) R(30,19)";
        QTest::newRow("17") << 17 << "W(0,18) Y(0,21)";
        QTest::newRow("28") << 28
                            << "W(43,23) W(43,25) W(43,27) W(16,33) G(25,19) W(-43,16) W(-27,16) W(-10,16)";
        QTest::newRow("35") << 35 << "W(17,35) W(-17,28) W(-17,30) R(9,21) R(-10,19)";
        QTest::newRow("42") << 42 << "W(0,40) W(0,36) W(0,34) W(-2,31) R(6,19) R(-2,33) R(-2,29) G(-6,19)";
        QTest::newRow("50")
            << 50 << "W(8,37) W(35,32) W(35,30) W(35,28) W(10,30) R(10,32) R(10,28) G(15,20) G(-30,19)";
        QTest::newRow("67") << 67 << "R(-8,20) R(-12,25) G(-14,30) W(-14,28) W(14,36) W(-12,27)";
        QTest::newRow("79") << 79 << "G(6,29) W(6,27) W(-6,34) R(4,26) R(4,24)";
        QTest::newRow("102") << 102 << "R(0,34) R(0,30) W(0,32) W(0,16) Y(0,18)";
        QTest::newRow("107") << 107 << "G(0,36) G(-2,31) G(2,32)/0.5 W(8,22) W(-8,28)";
        QTest::newRow("111") << 111 << "G(-10,32) G(-8,27) G(-12,29)/0.5 R(-2,18) W(-10,28) W(12,34)";
        QTest::newRow("118") << 118 << "W(0,35) W(10,26) W(-10,21) R(0,32)";
        QTest::newRow("120") << 120 << "W(10,26) W(-10,21) R(0,32) R(0,35)";
        QTest::newRow("129") << 129
                             << "W(0,37) W(0,35) W(0,31) R(5,19) R(0,33) R(0,29) G(-5,19) G(-3,30) G(-3,28) "
                                "R(3,30) R(3,28)";
        QTest::newRow("135") << 135
                             << "W(14,36) W(-14,30) W(13,30) R(13,32) R(13,28) R(-15,28)/0.38 R(-15,26)/0.38 "
                                "G(-14,27) G(-14,25) R(6,19)";
        QTest::newRow("137") << 137 << "R(2,34) R(7,19) W(2,31) G(-3,19)";
        QTest::newRow("140") << 140 << "R(-2,34) W(-2,31) R(1,19)";
        QTest::newRow("143") << 143 << "W(0,18)";
        QTest::newRow("154") << 154 << "W(0,27) W(20,31) R(10,19)";
    }

    void Rows() {
        QFETCH(int, figure);
        QFETCH(QString, lights);
        QCOMPARE(Text(NightFigures(figure)), lights);
    }

    void NoLightsOutsideTheNightFigures_data() {
        QTest::addColumn<int>("figure");
        // The cases cover the int extremes, zero, negatives and 155 to 166. So figures past 154 up
        // to 166 have no night lights at all.
        for (int figure : {INT_MIN, -154, -1, 0, 155, 166, 1000, INT_MAX}) {
            QTest::addRow("%d", figure) << figure;
        }
    }

    void NoLightsOutsideTheNightFigures() {
        QFETCH(int, figure);
        QVERIFY(NightFigures(figure).empty());
        test::RecordingSurface surface;
        DrawNightLights(figure, surface);
        // An empty figure must draw nothing, not even a fill.
        QCOMPARE(surface.ops, QStringList());
    }

    // Figure 111 gives six lights, so twelve operations: each colour as r,g,b, then its disc with
    // x, y and radius. The third light shows the 0.5 radius.
    void DrawsAFillAndADiscPerLightInOrder() {
        test::RecordingSurface surface;
        DrawNightLights(111, surface);
        const QStringList expected = {
            "fill 0,255,0",     "disc -10,32 r0.58", "fill 0,255,0",     "disc -8,27 r0.58",
            "fill 0,255,0",     "disc -12,29 r0.5",  "fill 255,0,0",     "disc -2,18 r0.58",
            "fill 255,255,255", "disc -10,28 r0.58", "fill 255,255,255", "disc 12,34 r0.58",
        };
        QCOMPARE(surface.ops, expected);
    }

    void EveryFigureDrawsExactlyItsTable() {
        for (int figure = kFirst; figure <= kLast; ++figure) {
            test::RecordingSurface surface;
            DrawNightLights(figure, surface);
            QStringList expected;
            for (const NightLight& light : NightFigures(figure)) {
                // The expected text is built with the recording surface's own Col and Num
                // formatters. So this compares what is drawn, not how numbers are printed.
                expected << "fill " + test::RecordingSurface::Col(light.colour)
                         << QStringLiteral("disc %1,%2 r%3")
                                .arg(light.x)
                                .arg(light.y)
                                .arg(test::RecordingSurface::Num(light.radius));
            }
            QCOMPARE(surface.ops, expected);
        }
    }
};

}  // namespace lumora::test_night_figures

using lumora::test_night_figures::TestNightFigures;
LUMORA_TEST(TestNightFigures)
#include "test_night_figures.moc"
