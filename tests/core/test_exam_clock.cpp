// The examination clock: the panel text, the counting of ticks into seconds
// and minutes, the silence outside an examination, and the time the result
// box quotes.
#include <QtTest>
#include "TestMain.h"

#include "StepRig.h"
#include "trainer/ExamClock.h"
#include "trainer/Examination.h"

namespace test_exam_clock {

using namespace lumora;

namespace {

// The steps on a generator of their own seed.
struct Rig : test::StepRig<SeededRandom> {
    // Every Rig seeds its generator with the same number, so a test draws the same figures and
    // answer places on each run.
    Rig() : StepRig(17) {}
};

}  // namespace

// Each slot named x_data fills a table of rows, and QtTest then runs the slot x once per row,
// where QFETCH reads that row's columns by name and type.
class TestExamClock : public QObject {
    Q_OBJECT

private slots:
    // Minutes print without padding and seconds always with two digits, joined by " : ". For
    // example, 3 and 5 give "3 : 05". The counting test shows that 240:59 is the last value the
    // counter holds before it wraps.
    void clockText_data() {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << 0 << 0 << "0 : 00";
        QTest::newRow("9 s") << 0 << 9 << "0 : 09";
        QTest::newRow("10 s") << 0 << 10 << "0 : 10";
        QTest::newRow("3:05") << 3 << 5 << "3 : 05";
        QTest::newRow("12:34") << 12 << 34 << "12 : 34";
        QTest::newRow("last") << 240 << 59 << "240 : 59";
    }

    void clockText() {
        QFETCH(int, minutes);
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(ClockText(minutes, seconds), text);
    }

    // From the counters given, `ticks` ticks of an examination; the panel is
    // written on every one of them.
    void counting_data() {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("sec");
        QTest::addColumn<int>("tick");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("expected_min");
        QTest::addColumn<int>("expected_sec");
        QTest::addColumn<int>("expected_tick");
        // Four ticks make a second and sixty seconds a minute. So 240 ticks are one minute, and
        // 740 ticks are 185 s, that is 3 : 05. On the first three ticks only the tick counter
        // moves.
        QTest::newRow("first tick") << 0 << 0 << 0 << 1 << 0 << 0 << 1;
        QTest::newRow("three ticks") << 0 << 0 << 0 << 3 << 0 << 0 << 3;
        QTest::newRow("four ticks") << 0 << 0 << 0 << 4 << 0 << 1 << 0;
        QTest::newRow("40 ticks") << 0 << 0 << 0 << 40 << 0 << 10 << 0;
        QTest::newRow("240 ticks") << 0 << 0 << 0 << 240 << 1 << 0 << 0;
        QTest::newRow("3 min 5 s") << 0 << 0 << 0 << 740 << 3 << 5 << 0;
        // At 0:59 with three ticks counted, one more tick carries through the seconds into the
        // minute: 1:00 with no ticks.
        QTest::newRow("into the next minute") << 0 << 59 << 3 << 1 << 1 << 0 << 0;
        // 240:59 alone does not wrap; the wrap waits for the fourth tick of that second.
        QTest::newRow("240:59 waiting") << 240 << 59 << 0 << 1 << 240 << 59 << 1;
        // The carry out of 240:59 goes back to 0:00, not on to minute 241.
        QTest::newRow("after 240:59") << 240 << 59 << 3 << 1 << 0 << 0 << 0;
        // 241 minutes of 240 ticks each run the counter from 0:00 through 240:59 and once round,
        // so it ends exactly where it began.
        QTest::newRow("a whole wrap") << 0 << 0 << 0 << 241 * 240 << 0 << 0 << 0;
    }

    void counting() {
        QFETCH(int, min);
        QFETCH(int, sec);
        QFETCH(int, tick);
        QFETCH(int, ticks);
        QFETCH(int, expected_min);
        QFETCH(int, expected_sec);
        QFETCH(int, expected_tick);

        // The mode is set straight on the state rather than through Start, which sets the counters
        // to zero, so the row's starting counters survive.
        Rig rig;
        rig.state.mode = Mode::kExamination;
        ExamRecord record;
        record.time = {min, sec, tick};
        rig.exam.Restore(record);
        for (int i = 0; i < ticks; ++i) {
            // A marker written before each tick proves that this tick, not an earlier one, wrote
            // the panel.
            rig.view.panel[1] = QStringLiteral("stale");
            rig.Tick();
            QVERIFY(rig.view.panel[1] != QStringLiteral("stale"));
            const ExamTime& time = rig.Record().time;
            // The ranges are checked after every single tick, so a carry seen half done would fail
            // here.
            QVERIFY(time.ticks >= 0 && time.ticks <= 3);
            QVERIFY(time.seconds >= 0 && time.seconds <= 59);
            QVERIFY(time.minutes >= 0 && time.minutes <= 240);
        }
        QCOMPARE(rig.Record().time.minutes, expected_min);
        QCOMPARE(rig.Record().time.seconds, expected_sec);
        QCOMPARE(rig.Record().time.ticks, expected_tick);
        // The panel shows minutes and seconds only; the tick count never appears in it.
        QCOMPARE(rig.view.panel[1], ClockText(expected_min, expected_sec));
    }

    // The two modes in which the clock must stand still.
    void noCountingOutsideAnExamination_data() {
        QTest::addColumn<Mode>("mode");
        QTest::newRow("title screen") << Mode::kIdle;
        QTest::newRow("preview") << Mode::kPreview;
    }

    // Counters of 2:03 with one tick, and a figure caption on the panel, must both survive ten
    // ticks untouched.
    void noCountingOutsideAnExamination() {
        QFETCH(Mode, mode);
        Rig rig;
        rig.state.mode = mode;
        ExamRecord record;
        record.time = {2, 3, 1};
        rig.exam.Restore(record);
        // A figure caption, so any tick that wrote the clock text would visibly change it.
        rig.view.panel[1] = QStringLiteral("Fig. N 5");
        rig.Tick(10);
        QCOMPARE(rig.Record().time.minutes, 2);
        QCOMPARE(rig.Record().time.seconds, 3);
        QCOMPARE(rig.Record().time.ticks, 1);
        QCOMPARE(rig.view.panel[1], QStringLiteral("Fig. N 5"));
    }

    // Start sets the clock to zero, and ten ticks then count 2 s and 2 ticks. Once NextFigure
    // moves the window to preview, ten more ticks count nothing, and the panel keeps the caption
    // of figure 1.
    void leavingForPreviewStopsTheClock() {
        Rig rig;
        rig.exam.Start();
        rig.Tick(10);
        rig.preview.NextFigure();
        rig.Tick(10);
        QCOMPARE(rig.Record().time.seconds, 2);
        QCOMPARE(rig.Record().time.ticks, 2);
        QCOMPARE(rig.view.panel[1], QStringLiteral("Fig. N 1"));
    }

    // The box quotes the time counted when its text is made, the ticks of
    // the wait before it included; ticks while it is open move only the panel.
    void resultQuotesTheCountedTime_data() {
        QTest::addColumn<int>("ticks_per_question");
        QTest::addColumn<int>("ticks_in_wait");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("panel_in_box");
        QTest::newRow("no time") << 0 << 0 << "It is used time- 0 min. 0 sec."
                                 << "0 : 00"
                                 << "0 : 02";
        QTest::newRow("3 min 5 s") << 29 << 15 << "It is used time- 3 min. 5 sec."
                                   << "3 : 05"
                                   << "3 : 07";
        // Four more ticks in the wait than the row above make one more second: 744 ticks, 186 s, 3
        // : 06.
        QTest::newRow("the wait counts") << 29 << 19 << "It is used time- 3 min. 6 sec."
                                         << "3 : 06"
                                         << "3 : 08";
        // 600 ticks for each of 25 questions are 15000 ticks, that is 3750 s or 62 min 30 s; eight
        // ticks later the panel reads 62 : 32.
        QTest::newRow("over an hour") << 600 << 0 << "It is used time- 62 min. 30 sec."
                                      << "62 : 30"
                                      << "62 : 32";
    }

    void resultQuotesTheCountedTime() {
        QFETCH(int, ticks_per_question);
        QFETCH(int, ticks_in_wait);
        QFETCH(QString, line);
        QFETCH(QString, panel);
        QFETCH(QString, panel_in_box);

        Rig rig;
        rig.exam.Start();
        rig.Tick();  // the first tick shows 0 : 00
        QCOMPARE(rig.view.panel[1], QStringLiteral("0 : 00"));
        // The 0.3 s wait is the one made just before the result box. Ticks run inside it to show
        // that they are counted into the quoted time.
        rig.view.on_delay = [&](double seconds) {
            if (seconds == 0.3) {
                rig.Tick(ticks_in_wait);
            }
        };
        QString panel_at_box;
        QString panel_later;
        // Runs while the box is open: the panel is read once on opening and again after eight more
        // ticks.
        rig.view.on_message_box = [&] {
            panel_at_box = rig.view.panel[1];
            rig.Tick(8);  // two more seconds while the box is open
            panel_later = rig.view.panel[1];
        };
        // Question 1 gets one tick fewer because of the tick already made after Start, so every
        // question takes ticks_per_question in all. With 29 that is 725 ticks; 15 more in the wait
        // make 740, that is 3 min 5 s.
        for (int q = 1; q <= kQuestionCount; ++q) {
            rig.Tick(q == 1 ? ticks_per_question - 1 : ticks_per_question);
            rig.exam.Answer(rig.Slot());
        }

        QCOMPARE(rig.view.boxes.size(), size_t{1});
        QCOMPARE(rig.view.boxes[0].text.split("\r\n").value(2), line);
        QCOMPARE(panel_at_box, panel);
        QCOMPARE(panel_later, panel_in_box);
        // Once the box is closed, every counter of the record is back at zero.
        QCOMPARE(rig.Record().time.minutes, 0);
        QCOMPARE(rig.Record().time.seconds, 0);
        QCOMPARE(rig.Record().time.ticks, 0);

        // Back on the title screen the tick writes nothing.
        rig.Tick(4);
        // "Fig. N 0" is the title screen's caption, which the tick leaves alone.
        QCOMPARE(rig.view.panel[1], QStringLiteral("Fig. N 0"));
        QCOMPARE(rig.Record().time.seconds, 0);
    }
};

LUMORA_TEST(TestExamClock)

}  // namespace test_exam_clock

#include "test_exam_clock.moc"
