// The examination clock: four timer ticks to the second, shown in panel 1.
#pragma once

#include <QString>

namespace lumora {

// The time an examination has taken, counted in ticks of the window's timer.
struct ExamTime {
    int minutes = 0;  // 0..240, then 0 again
    int seconds = 0;  // 0..59
    int ticks = 0;    // 0..3: four ticks to the second

    bool operator==(const ExamTime&) const = default;
};

// The time one tick later.
ExamTime NextTick(ExamTime time);

// "M : SS", as panel 1 shows the time.
QString ClockText(int minutes, int seconds);

}  // namespace lumora
