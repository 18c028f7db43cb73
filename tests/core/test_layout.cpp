// The layout of the window's controls and the label font-size rule.
#include <QtTest>
#include "TestMain.h"

#include "trainer/Layout.h"

namespace test_layout {

using namespace lumora;

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    // The rows pin the boundary: exactly 13000 by 9000 expects no size (0), one more in either
    // dimension expects 12, and one less in height at that width expects 10.
    void FontSizeRule_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("points");  // 0: unchanged
        QTest::newRow("wide") << 14000 << 8000 << 12;
        QTest::newRow("tall") << 12000 << 9500 << 12;
        QTest::newRow("small") << 12000 << 8000 << 10;
        QTest::newRow("exactly the threshold") << 13000 << 9000 << 0;
        QTest::newRow("threshold width, lower") << 13000 << 8999 << 10;
        QTest::newRow("threshold width, taller") << 13000 << 9001 << 12;
        QTest::newRow("wider, threshold height") << 13001 << 9000 << 12;
        QTest::newRow("design size") << 11505 << 8000 << 10;
        QTest::newRow("tiny") << 15 << 15 << 10;
        QTest::newRow("huge") << 200000 << 150000 << 12;
    }
    void FontSizeRule() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, points);
        // The free rule and the full layout must agree, so the font size is checked through both.
        const std::optional<int> got = LabelFontPoints(width, height);
        QCOMPARE(got.value_or(0), points);
        QCOMPARE(ComputeLayout(width, height).label_font_points.value_or(0), points);
    }

    void ControlPlaces() {
        // At 12000 by 8000 the picture fills 98 wide from -49, and each 8-high label sits 8.8
        // below the one above, which leaves a gap of 0.8.
        const ControlLayout layout = ComputeLayout(12000, 8000);
        QCOMPARE(layout.picture.left, -49.0);
        QCOMPARE(layout.picture.top, 50.0);
        QCOMPARE(layout.picture.width, 98.0);
        QCOMPARE(layout.picture.height, 50.0);
        const double tops[kLabelCount] = {-1, -9.8, -18.6, -27.4, -36.2};
        for (int i = 0; i < kLabelCount; ++i) {
            QCOMPARE(layout.labels[i].left, -49.0);
            QCOMPARE(layout.labels[i].width, 98.0);
            QCOMPARE(layout.labels[i].height, 8.0);
            QVERIFY2(std::abs(layout.labels[i].top - tops[i]) < 1e-9, qPrintable(QString::number(i)));
        }
        // T(4) ends at -44.2, above the status bar, which is half a label high.
        QVERIFY(std::abs(layout.labels[4].top - layout.labels[4].height - -44.2) < 1e-9);
        // The status bar is half a label high, so it fits under the last label's bottom at -44.2.
        QCOMPARE(layout.status_bar_height, 4.0);
    }

    void Twips() {
        // Twips are pixels times 1440 over the dots per inch: at 96 that is 751 × 15 = 11265, and
        // at 192 each twip width is twice the pixels.
        QCOMPARE(PixelsToTwips(751, 96), 11265);
        QCOMPARE(qRound(TwipsToPixels(kOpeningClientWidthTwips, 96)), 751);
        QCOMPARE(qRound(TwipsToPixels(kOpeningClientHeightTwips, 96)), 494);
        QCOMPARE(qRound(TwipsToPixels(kOpeningClientWidthTwips, 192)), 1502);
        // A dots-per-inch of zero or below yields 0 in both directions.
        QCOMPARE(PixelsToTwips(100, 0), 0);  // no division by zero
        QCOMPARE(TwipsToPixels(100, -1), 0.0);
    }
};

LUMORA_TEST(TestLayout)

}  // namespace test_layout

#include "test_layout.moc"
