// The beep's player on a stand-in output and a manual clock: one tone queued
// behind the one that plays, the tail the sound server is given, and every way
// the output can fail leaving the beeps silent but the player ready.
#include <QtTest>
#include <memory>
#include "TestMain.h"

#include "ManualClock.h"
#include "window/TonePlayer.h"

namespace test_tone_player {

using namespace lumora;

namespace {

// What the output was asked, and what it answers.
struct OutputScript {
    bool opens = true;     // a default output exists
    bool starts = true;    // the stream starts
    bool finishes = true;  // it counts the tone played 40 ms after its start
    bool stops_clean = true;
    int opened = 0;
    int started = 0;
    int stopped = 0;
    qint64 started_at = -1;
};

class ScriptedOutput final : public ToneOutput {
public:
    ScriptedOutput(OutputScript& script, test::ManualClock& clock) : script_(script), clock_(clock) {}
    bool Open() override {
        ++script_.opened;
        return script_.opens;
    }
    bool Start() override {
        ++script_.started;
        script_.started_at = clock_.NowMs();
        return script_.starts;
    }
    bool Done() const override { return script_.finishes && clock_.NowMs() - script_.started_at >= 40; }
    bool Stop() override {
        ++script_.stopped;
        return script_.stops_clean;
    }

private:
    OutputScript& script_;
    test::ManualClock& clock_;
};

struct Rig {
    OutputScript script;
    test::ManualClock clock;
    ToneOutput* output = nullptr;
    std::unique_ptr<TonePlayer> player;

    Rig() {
        auto scripted = std::make_unique<ScriptedOutput>(script, clock);
        output = scripted.get();
        player = std::make_unique<TonePlayer>(clock, std::move(scripted));
    }
};

}  // namespace

class TestTonePlayer : public QObject {
    Q_OBJECT
private slots:
    // A tone lasts until the output has played it and the server's tail has
    // passed: 40 ms and a little more, never the safety limit.
    void ToneEndsAfterItsTail() {
        Rig rig;
        rig.player->Play();
        QVERIFY(rig.player->Playing());
        rig.clock.Advance(40);
        QVERIFY(rig.player->Playing());  // the server may still hold the tone
        rig.clock.Advance(30);
        QVERIFY(!rig.player->Playing());
        QCOMPARE(rig.script.stopped, 1);
    }

    // Tones asked for while one plays follow it: one kept, however many asked.
    void OneToneQueuedBehindThePlayingOne() {
        Rig rig;
        for (int i = 0; i < 5; ++i) {
            rig.player->Play();
        }
        rig.clock.Advance(80);
        QCOMPARE(rig.script.started, 2);
        QVERIFY(rig.player->Playing());
        rig.clock.Advance(80);
        QVERIFY(!rig.player->Playing());
        QCOMPARE(rig.script.started, 2);
        QCOMPARE(rig.script.stopped, 2);
    }

    // No output, an output that fails at once, an output that stalls or is
    // stopped by the server: silence, and the next beep tries again.
    void FailuresLeaveThePlayerReady_data() {
        QTest::addColumn<QString>("failure");
        QTest::newRow("no output") << "no output";
        QTest::newRow("start fails") << "start fails";
        QTest::newRow("never finishes") << "never finishes";
        QTest::newRow("stopped by the server") << "stopped by the server";
    }
    void FailuresLeaveThePlayerReady() {
        QFETCH(QString, failure);
        Rig rig;
        rig.script.opens = failure != "no output";
        rig.script.starts = failure != "start fails";
        rig.script.finishes = failure != "never finishes";
        rig.script.stops_clean = failure == "never finishes";
        rig.player->Play();
        if (failure == "stopped by the server") {
            rig.output->on_stopped();
        }
        // Never longer than the safety limit (40 ms and 300 ms more).
        rig.clock.Advance(340);
        QVERIFY(!rig.player->Playing());
        QCOMPARE(rig.script.stopped, rig.script.opens ? 1 : 0);

        // Sound is back: the next beep plays whole.
        rig.script = OutputScript{.opened = rig.script.opened, .started = rig.script.started};
        rig.player->Play();
        QVERIFY(rig.player->Playing());
        rig.clock.Advance(70);
        QVERIFY(!rig.player->Playing());
        QCOMPARE(rig.script.stopped, 1);
    }

    // The output stopping when no tone plays ends nothing and stops nothing.
    void StopWithoutAToneIsHarmless() {
        Rig rig;
        rig.player->Play();
        rig.clock.Advance(70);
        rig.output->on_stopped();
        QCOMPARE(rig.script.stopped, 1);
        rig.player->Play();
        QVERIFY(rig.player->Playing());
        QCOMPARE(rig.script.started, 2);
    }
};

LUMORA_TEST(TestTonePlayer)

}  // namespace test_tone_player

#include "test_tone_player.moc"
