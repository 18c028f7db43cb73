// The wait gate on its own: what becomes of input, menu picks, ticks, resizes
// and Exit that arrive while a handler waits, the order of deferred work, and
// the nesting bound.
#include <QtTest>
#include "TestMain.h"

#include "RecordingInteraction.h"
#include "trainer/WaitGate.h"

namespace test_wait_gate {

using namespace lumora;
using lumora::test::RecordingInteraction;

namespace {

// A gate over a recording window. Handlers note what ran in `log`; a step
// waits once, and whatever the test put in `during_wait` arrives meanwhile.
struct Rig {
    RecordingInteraction window;
    WaitGate gate{window};
    QStringList log;
    std::function<void()> during_wait;

    Rig() {
        window.on_delay = [this](double) {
            if (auto events = std::exchange(during_wait, nullptr)) {
                events();
            }
        };
    }
    // A handler that notes `name`, waits once, and notes its end.
    WaitGate::Handler Waiting(const QString& name) {
        return [this, name] {
            log << name;
            gate.Delay(0.1);
            log << name + QStringLiteral(" end");
        };
    }
    // A handler that only notes `name`.
    WaitGate::Handler Note(const QString& name) {
        return [this, name] { log << name; };
    }
};

}  // namespace

class TestWaitGate : public QObject {
    Q_OBJECT

private slots:
    // Rule 1 and the nesting bound: input during a step's wait is dropped,
    // a tick runs inside it, one level down.
    void InputDuringAStepIsDroppedTicksRun() {
        Rig rig;
        int depth_in_tick = 0;
        rig.during_wait = [&] {
            rig.gate.Input(rig.Note("key"));
            rig.gate.Tick([&] {
                depth_in_tick = rig.gate.Depth();
                rig.gate.Input(rig.Note("click in tick"));
            });
        };
        rig.gate.Input(rig.Waiting("step"));
        QCOMPARE(rig.log, (QStringList{"step", "step end"}));
        QCOMPARE(depth_in_tick, WaitGate::kMaxNesting);
        QCOMPARE(rig.gate.MaxDepth(), WaitGate::kMaxNesting);
        QCOMPARE(rig.gate.Depth(), 0);
        QVERIFY(!rig.gate.Waiting());
    }

    // Rules 2 and 3: while only a tick waits, input and menu picks wait in
    // one queue in the order they came; a later one of the same kind takes
    // the place of the earlier.
    void DeferredWorkKeepsItsOrder_data() {
        QTest::addColumn<QStringList>("arriving");
        QTest::addColumn<QStringList>("run");
        QTest::newRow("input, pick") << QStringList{"key A", "pick P"} << QStringList{"key A", "pick P"};
        QTest::newRow("pick, input") << QStringList{"pick P", "key A"} << QStringList{"pick P", "key A"};
        QTest::newRow("later input replaces in place")
            << QStringList{"key A", "pick P", "key B"} << QStringList{"key B", "pick P"};
        QTest::newRow("later pick replaces in place")
            << QStringList{"pick P", "key A", "pick Q"} << QStringList{"pick Q", "key A"};
    }
    void DeferredWorkKeepsItsOrder() {
        QFETCH(QStringList, arriving);
        QFETCH(QStringList, run);
        Rig rig;
        rig.during_wait = [&] {
            for (const QString& event : arriving) {
                if (event.startsWith(QStringLiteral("key"))) {
                    rig.gate.Input(rig.Note(event));
                } else {
                    rig.gate.MenuPick(rig.Note(event));
                }
            }
            QCOMPARE(rig.log, QStringList{"tick"});  // nothing ran inside the tick
        };
        rig.gate.Tick(rig.Waiting("tick"));
        QCOMPARE(rig.log, (QStringList{"tick", "tick end"} + run));
        QCOMPARE(rig.gate.MaxDepth(), 1);
    }

    // Rule 3 at the outer step: a pick during a tick inside a step's wait
    // runs once the step has ended; input there is dropped.
    void PickDuringANestedTickRunsAfterTheStep() {
        Rig rig;
        rig.during_wait = [&] {
            rig.gate.Tick([&] {
                rig.gate.MenuPick(rig.Note("pick"));
                rig.gate.Input(rig.Note("key"));
            });
        };
        rig.gate.Input(rig.Waiting("step"));
        QCOMPARE(rig.log, (QStringList{"step", "step end", "pick"}));
    }

    // Deferred work that waits and defers more runs after it, never inside.
    void DeferredWorkDoesNotNest() {
        Rig rig;
        rig.during_wait = [&] {
            rig.gate.MenuPick([&] {
                rig.log << "first pick";
                rig.during_wait = [&] { rig.gate.MenuPick(rig.Note("second pick")); };
                rig.gate.Delay(0.1);
            });
        };
        rig.gate.Input(rig.Waiting("step"));
        QCOMPARE(rig.log, (QStringList{"step", "step end", "first pick", "second pick"}));
        QCOMPARE(rig.gate.MaxDepth(), 1);
    }

    // Rule 4: a tick that falls due while a tick runs is dropped.
    void NestedTicksAreDropped() {
        Rig rig;
        rig.during_wait = [&] {
            for (int i = 0; i < 5; ++i) {
                rig.gate.Tick(rig.Note("nested tick"));
            }
        };
        rig.gate.Tick(rig.Waiting("tick"));
        rig.gate.Tick(rig.Note("next tick"));
        QCOMPARE(rig.log, (QStringList{"tick", "tick end", "next tick"}));
    }

    // Rule 5: the controls are placed at once; the redraw waits for the step,
    // once for any number of resizes.
    void ResizeDuringAWaitRedrawsOnceAfterTheStep() {
        Rig rig;
        rig.during_wait = [&] {
            rig.gate.Resize(rig.Note("place 1"), rig.Note("redraw"));
            rig.gate.Resize(rig.Note("place 2"), rig.Note("redraw"));
        };
        rig.gate.Input(rig.Waiting("step"));
        QCOMPARE(rig.log, (QStringList{"step", "place 1", "place 2", "step end", "redraw"}));
        rig.log.clear();
        rig.gate.Resize(rig.Note("place"), rig.Note("redraw"));
        QCOMPARE(rig.log, (QStringList{"place", "redraw"}));
    }

    // Rule 6: Exit ends at once; what waited is dropped, every later wait
    // returns at once and every later event is ignored.
    void ExitEndsEverything() {
        Rig rig;
        rig.during_wait = [&] {
            rig.gate.MenuPick(rig.Note("pick"));
            rig.gate.Resize(rig.Note("place"), rig.Note("redraw"));
            rig.gate.Exit();
        };
        rig.gate.Input([&] {
            rig.gate.Delay(0.1);
            rig.gate.Beep();
            rig.gate.MessageBox(QStringLiteral("text"), QStringLiteral("title"), BoxIcon::kNone);
            QCOMPARE(rig.gate.InputBox(QStringLiteral("prompt"), QStringLiteral("title")), QString());
            rig.log << "step end";
        });
        QVERIFY(rig.window.quit);
        QVERIFY(rig.gate.Ending());
        QCOMPARE(rig.log, (QStringList{"place", "step end"}));
        QCOMPARE(rig.window.delays.size(), size_t{1});
        QCOMPARE(rig.window.beeps, 0);
        QVERIFY(rig.window.boxes.empty() && rig.window.inputs_asked.empty());
        rig.gate.Input(rig.Note("key"));
        rig.gate.MenuPick(rig.Note("pick"));
        rig.gate.Tick(rig.Note("tick"));
        rig.gate.Step(rig.Note("step"));
        rig.gate.Resize(rig.Note("place"), rig.Note("redraw"));
        rig.gate.Hover(rig.Note("pointer"));
        QCOMPARE(rig.log, (QStringList{"place", "step end"}));
    }

    // Rule 7: the pointer follows the mouse at once, also during a wait, and
    // counts as no handler.
    void PointerChangesAtOnce() {
        Rig rig;
        rig.during_wait = [&] { rig.gate.Hover(rig.Note("pointer")); };
        rig.gate.Input(rig.Waiting("step"));
        QCOMPARE(rig.log, (QStringList{"step", "pointer", "step end"}));
        QCOMPARE(rig.gate.MaxDepth(), 1);
    }

    // Tones and dialogs are waits like Delay.
    void TonesAndDialogsAreWaits() {
        Rig rig;
        bool waiting_in_box = false;
        rig.window.on_message_box = [&] {
            waiting_in_box = rig.gate.Waiting();
            rig.gate.Input(rig.Note("click"));
        };
        rig.gate.MenuPick([&] { rig.gate.MessageBox(QString(), QString(), BoxIcon::kNone); });
        QVERIFY(waiting_in_box);
        QVERIFY(rig.log.isEmpty());
    }

    // The program has settled only when the outermost handler and all it
    // deferred have run: the listener hears of it once for each, with the
    // steps that ran counted (dropped input and ticks are no steps), and
    // never once the program is ending.
    void SettlesOnceEverythingHasRun() {
        Rig rig;
        QStringList settled;  // what had run when the listener was called
        QList<int> steps;
        rig.gate.OnSettled([&] {
            settled << rig.log.join(QLatin1Char(','));
            steps << rig.gate.Steps();
            QCOMPARE(rig.gate.Depth(), 0);
        });
        rig.during_wait = [&] {
            rig.gate.Tick([&] {
                rig.gate.MenuPick([&] {
                    rig.log << "pick";
                    rig.during_wait = [&] { rig.gate.MenuPick(rig.Note("second pick")); };
                    rig.gate.Delay(0.1);
                });
            });
            rig.gate.Input(rig.Note("dropped key"));
        };
        rig.gate.Input(rig.Waiting("step"));
        QCOMPARE(settled, (QStringList{"step,step end,pick,second pick"}));
        QCOMPARE(steps, (QList<int>{3}));

        rig.gate.Tick(rig.Note("tick"));
        rig.gate.Input(rig.Note("key"));
        QCOMPARE(steps, (QList<int>{3, 3, 4}));

        rig.gate.Input([&] { rig.gate.Exit(); });
        rig.gate.Input(rig.Note("after exit"));
        QCOMPARE(steps, (QList<int>{3, 3, 4}));
    }
};

LUMORA_TEST(TestWaitGate)

}  // namespace test_wait_gate

#include "test_wait_gate.moc"
