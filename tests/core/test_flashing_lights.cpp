// Tests of the flashing lamps: the phase that every tick inverts, the lamps
// each group of figures shows in each phase, and the purse seiner's wait.
#include <QtTest>
#include <climits>
#include "TestMain.h"

#include "RecordingWindow.h"
#include "scene/FlashingLights.h"

namespace lumora::test_flashing_lights {
namespace {

const QString kYellow = QStringLiteral("fill 255,255,0");
const QString kRed = QStringLiteral("fill 255,0,0");
const QString kDarkGrey = QStringLiteral("fill 64,64,64");
const QString kUpper = QStringLiteral("disc 0,29 r0.58");
const QString kLower = QStringLiteral("disc 0,26 r0.58");
const QString kSingle = QStringLiteral("disc 0,24 r0.58");

}  // namespace

class TestFlashingLights : public QObject {
    Q_OBJECT

private slots:
    // The lit lamp moves between the two spots on every tick; each tick ends
    // with one 0.25 s wait, after both lamps are painted.
    void PurseSeinerLampsAlternate_data() {
        QTest::addColumn<int>("figure");
        for (int figure : {136, 137, 140}) {
            QTest::addRow("%d", figure) << figure;
        }
    }

    void PurseSeinerLampsAlternate() {
        QFETCH(int, figure);
        test::RecordingWindow view;
        int ops_at_wait = -1;
        view.on_delay = [&](double) { ops_at_wait = view.surface.ops.size(); };
        FlashingLamps lamps(view.scene_view, /*phase=*/false);
        const QStringList lower_lit = {kYellow, kLower, kDarkGrey, kUpper};
        const QStringList upper_lit = {kYellow, kUpper, kDarkGrey, kLower};
        for (int tick = 1; tick <= 4; ++tick) {
            view.surface.ops.clear();
            lamps.Tick(figure);
            const bool odd = tick % 2 == 1;
            QCOMPARE(lamps.Phase(), odd);
            QCOMPARE(view.surface.ops, odd ? lower_lit : upper_lit);
            QCOMPARE(view.delays.size(), static_cast<std::size_t>(tick));
            QCOMPARE(view.delays.back(), 0.25);
            QCOMPARE(ops_at_wait, 4);
        }
    }

    void SingleLampBlinks_data() {
        QTest::addColumn<int>("figure");
        QTest::addColumn<QString>("lit");
        for (int figure : {141, 145, 147}) {
            QTest::addRow("%d air-cushion", figure) << figure << kYellow;
        }
        for (int figure : {148, 150, 154}) {
            QTest::addRow("%d wing-in-ground", figure) << figure << kRed;
        }
    }

    void SingleLampBlinks() {
        QFETCH(int, figure);
        QFETCH(QString, lit);
        test::RecordingWindow view;
        FlashingLamps lamps(view.scene_view, /*phase=*/true);
        for (int tick = 1; tick <= 4; ++tick) {
            view.surface.ops.clear();
            lamps.Tick(figure);
            const bool lit_now = tick % 2 == 1;
            QCOMPARE(lamps.Phase(), !lit_now);
            QCOMPARE(view.surface.ops, (QStringList{lit_now ? lit : kDarkGrey, kSingle}));
        }
        QVERIFY(view.delays.empty());
    }

    void OtherFiguresOnlyInvertThePhase_data() {
        QTest::addColumn<int>("figure");
        for (int figure : {INT_MIN, -1, 0, 1, 24, 135, 155, 161, 166, 167, INT_MAX}) {
            QTest::addRow("%d", figure) << figure;
        }
    }

    void OtherFiguresOnlyInvertThePhase() {
        QFETCH(int, figure);
        test::RecordingWindow view;
        FlashingLamps lamps(view.scene_view, /*phase=*/false);
        lamps.Tick(figure);
        QCOMPARE(lamps.Phase(), true);
        lamps.Tick(figure);
        QCOMPARE(lamps.Phase(), false);
        QCOMPARE(view.surface.ops, QStringList());
        QVERIFY(view.delays.empty());
        QVERIFY(view.pictures_shown.empty());
    }

    // The phase runs on across figure changes: a new figure starts wherever
    // the count of ticks has got to.
    void PhaseRunsOnAcrossFigures() {
        test::RecordingWindow view;
        FlashingLamps lamps(view.scene_view, /*phase=*/false);
        lamps.Tick(145);  // lit phase is false: now true, dark
        lamps.Tick(10);   // back to false
        view.surface.ops.clear();
        lamps.Tick(150);
        QCOMPARE(view.surface.ops, (QStringList{kDarkGrey, kSingle}));
    }
};

}  // namespace lumora::test_flashing_lights

using lumora::test_flashing_lights::TestFlashingLights;
LUMORA_TEST(TestFlashingLights)
#include "test_flashing_lights.moc"
