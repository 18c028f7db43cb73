// The examination clock: counts the timer's ticks, four to the second, while
// an examination runs, and shows the elapsed time in the first status panel.
#include "trainer/ExamClock.h"

namespace lumora {

namespace {
constexpr int kTicksPerSecond = 4;  // the timer ticks every 250 ms
constexpr int kSecondsPerMinute = 60;
constexpr int kLastMinute = 240;  // after it the minutes start again at 0
}  // namespace

void ExamClockTick(TrainerState& state, Screen& screen) {
    if (state.mode != Mode::kExamination) {
        return;
    }
    state.ExamTick += 1;
    if (state.ExamTick == kTicksPerSecond) {
        state.ExamSec += 1;
        state.ExamTick = 0;
    }
    if (state.ExamSec >= kSecondsPerMinute) {
        state.ExamSec = 0;
        state.ExamMin += 1;
        if (state.ExamMin > kLastMinute) {
            state.ExamMin = 0;
        }
    }
    // Written on every tick, also when the text has not changed.
    screen.SetPanelText(1, ClockText(state.ExamMin, state.ExamSec));
}

QString ClockText(int minutes, int seconds) {
    return QString::number(minutes) + QStringLiteral(" : ") +
           (seconds <= 9 ? QStringLiteral("0") : QString()) + QString::number(seconds);
}

}  // namespace lumora
