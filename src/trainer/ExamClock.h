// The examination clock: four timer ticks to the second, shown in panel 1.
#pragma once

#include <QString>

#include "trainer/Screen.h"
#include "trainer/TrainerState.h"

namespace lumora {

// The clock step of a tick: counts only during an examination.
void ExamClockTick(TrainerState& state, Screen& screen);

// "M : SS", as panel 1 shows the time.
QString ClockText(int minutes, int seconds);

}  // namespace lumora
