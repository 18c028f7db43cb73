// Tests of the day-shape table: every figure's drawing calls against the
// rows written out in full, and where the thin pen and the cylinder come.
#include <QtTest>
#include <climits>

#include "RecordingSurface.h"
#include "content/DayShapes.h"
#include "scene/FigureDrawing.h"

namespace lumora {
namespace {

QStringList Draw(int figure) {
    test::RecordingSurface surface;
    DrawDayShapes(figure, surface);
    return surface.ops;
}

const QString kLine = QStringLiteral("line %1 192,192,192");
const QString kGreyBox = QStringLiteral("box %1 192,192,192");
const QString kConeDown = QStringLiteral("wedge %1 r50 1.47..1.67 a0.2");
const QString kConeUp = QStringLiteral("wedge %1 r50 4.615..4.81 a0.2");
const QString kDiamond = QStringLiteral("picture 2 %1");

}  // namespace

class TestDayFigures : public QObject {
    Q_OBJECT

private slots:
    void Rows_data() {
        QTest::addColumn<int>("figure");
        QTest::addColumn<QStringList>("ops");
        QTest::newRow("155 at anchor") << 155 << QStringList{kLine.arg("0,49 0,1"), "disc 0,39 r5"};
        QTest::newRow("156 sail and machinery")
            << 156 << QStringList{kLine.arg("0,49 0,1"), kConeDown.arg("0,27")};
        QTest::newRow("157 fishing") << 157
                                     << QStringList{kLine.arg("0,49 0,1"), kConeDown.arg("0,29"),
                                                    kConeUp.arg("0,29")};
        QTest::newRow("158 outlying gear")
            << 158
            << QStringList{kLine.arg("10,49 10,1"), kConeDown.arg("10,29"), kConeUp.arg("10,29"),
                           kLine.arg("-10,49 -10,1"), kConeUp.arg("-10,24")};
        QTest::newRow("159 long tow")
            << 159 << QStringList{kLine.arg("0,49 0,1"), kDiamond.arg("-5,10 10x30")};
        QTest::newRow("160 not under command")
            << 160 << QStringList{kLine.arg("0,49 0,1"), "disc 0,41 r3.5", "disc 0,9 r3.5"};
        QTest::newRow("161 constrained by draught")
            << 161 << QStringList{kLine.arg("0,49 0,1"), "box -3,45 3,27 fore"};
        QTest::newRow("162 aground") << 162
                                     << QStringList{"pen 1", kLine.arg("0,49 0,1"), "disc 0,43 r2",
                                                    "disc 0,26 r2", "disc 0,9 r2"};
        QTest::newRow("163 mine clearance") << 163
                                            << QStringList{kGreyBox.arg("-0.4,45 0.4,1"),
                                                           kGreyBox.arg("-11.5,28 11.5,28.4"),
                                                           "pen 1",
                                                           kLine.arg("-11,28 -11,1"),
                                                           kLine.arg("11,28 11,1"),
                                                           "disc -11,23.5 r2.4",
                                                           "disc 0,40 r2.4",
                                                           "disc 11,23.5 r2.4"};
        QTest::newRow("164 restricted")
            << 164
            << QStringList{"pen 1", kLine.arg("0,49 0,1"), kDiamond.arg("-1.7,20 3.6x11"), "disc 0,8 r1.8",
                           "disc 0,42 r1.8"};
        QTest::newRow("165 towing and restricted") << 165
                                                   << QStringList{"pen 1",
                                                                  kLine.arg("10,49 10,1"),
                                                                  kLine.arg("-6,28 -6,1"),
                                                                  kGreyBox.arg("3,49 3.8,1"),
                                                                  kGreyBox.arg("-10,33 -10.5,1"),
                                                                  kGreyBox.arg("-15,28 -5,28.4"),
                                                                  "disc 10,45 r1.6",
                                                                  "disc 10,16 r1.6",
                                                                  kDiamond.arg("8.3,25 3.4x11"),
                                                                  kDiamond.arg("-7.5,17 3x10")};
        QTest::newRow("166 dredging") << 166
                                      << QStringList{"pen 1",
                                                     kGreyBox.arg("-2,49 -1,1"),
                                                     kGreyBox.arg("-14.5,36 12.5,35.4"),
                                                     kLine.arg("0,49 0,1"),
                                                     kLine.arg("-14,35.6 -14,1"),
                                                     kLine.arg("12,35.6 12,1"),
                                                     "disc 0,46 r1.6",
                                                     "disc 0,12 r1.6",
                                                     kDiamond.arg("-1.7,25 3.4x11"),
                                                     "disc -14,31 r1.6",
                                                     "disc -14,8 r1.6",
                                                     kDiamond.arg("10.3,25 3.4x10"),
                                                     kDiamond.arg("10.3,5 3.4x10")};
    }

    void Rows() {
        QFETCH(int, figure);
        QFETCH(QStringList, ops);
        QCOMPARE(Draw(figure), ops);
        QCOMPARE(DayFigures(figure).size(), static_cast<std::size_t>(ops.size()));
    }

    void NothingOutsideTheDayFigures_data() {
        QTest::addColumn<int>("figure");
        for (int figure : {INT_MIN, -1, 0, 1, 154, 167, INT_MAX}) {
            QTest::addRow("%d", figure) << figure;
        }
    }

    void NothingOutsideTheDayFigures() {
        QFETCH(int, figure);
        QVERIFY(DayFigures(figure).empty());
        QCOMPARE(Draw(figure), QStringList());
    }

    // The caller sets the day pen; the shapes change nothing but the pen width,
    // and only figure 161's cylinder takes the fore colour.
    void SetsNoColourAndOnlyTheCylinderTakesTheForeColour() {
        for (int figure = 155; figure <= 166; ++figure) {
            for (const QString& op : Draw(figure)) {
                QVERIFY2(!op.startsWith("fill") && !op.startsWith("fore"), qPrintable(op));
                if (op.startsWith("box")) {
                    QCOMPARE(op.endsWith(" fore"), figure == 161);
                }
            }
        }
    }

    void ThinPenComesWhereTheFigureNeedsIt_data() {
        QTest::addColumn<int>("figure");
        QTest::addColumn<int>("position");  // of "pen 1" among the calls; -1 for none
        for (int figure = 155; figure <= 161; ++figure) {
            QTest::addRow("%d", figure) << figure << -1;
        }
        QTest::newRow("162") << 162 << 0;
        QTest::newRow("163 after the mast and yard") << 163 << 2;
        QTest::newRow("164") << 164 << 0;
        QTest::newRow("165") << 165 << 0;
        QTest::newRow("166") << 166 << 0;
    }

    void ThinPenComesWhereTheFigureNeedsIt() {
        QFETCH(int, figure);
        QFETCH(int, position);
        const QStringList ops = Draw(figure);
        QCOMPARE(ops.indexOf("pen 1"), position);
        QCOMPARE(ops.count("pen 1"), position < 0 ? 0 : 1);
        for (const QString& op : ops) {
            QVERIFY2(!op.startsWith("pen") || op == "pen 1", qPrintable(op));
        }
    }
};

}  // namespace lumora

QTEST_GUILESS_MAIN(lumora::TestDayFigures)
#include "test_day_figures.moc"
