// The examination clock: counts the timer's ticks, four to the second, into
// seconds and minutes.
#include "trainer/ExamClock.h"

namespace lumora {

namespace {
constexpr int kTicksPerSecond = 4;  // the timer ticks every 250 ms
constexpr int kSecondsPerMinute = 60;
constexpr int kLastMinute = 240;  // after it the minutes start again at 0
}  // namespace

ExamTime NextTick(ExamTime time) {
    time.ticks += 1;
    if (time.ticks == kTicksPerSecond) {
        time.seconds += 1;
        time.ticks = 0;
    }
    if (time.seconds >= kSecondsPerMinute) {
        time.seconds = 0;
        time.minutes += 1;
        if (time.minutes > kLastMinute) {
            time.minutes = 0;
        }
    }
    return time;
}

QString ClockText(int minutes, int seconds) {
    return QString::number(minutes) + QStringLiteral(" : ") +
           (seconds <= 9 ? QStringLiteral("0") : QString()) + QString::number(seconds);
}

}  // namespace lumora
