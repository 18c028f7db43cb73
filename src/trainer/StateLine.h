// The trainer's state line (base/StateLog.h): where the trainer stands, in
// words a bug report or a script can read back.
//
//   steps=12 mode=examination figure=37 question=5 phase=asking right=3 marks=..... language=en sound=on
//
// steps: the steps run so far (every key, click and menu pick that ran);
// mode: idle (the title screen), preview or examination; figure: the figure
// on screen, 0 for the title screen; question: 1..25 during an examination,
// 0 otherwise; phase: the examination's (idle, asking, wrong, finishing);
// right: the questions answered right at the first click; marks: the five
// labels from the top, "." black, "R" red (a wrong click), "B" blue (the
// right answer shown after one). The right answer of a question is never
// said before a wrong click has shown it on the screen.
#pragma once

#include <QString>

#include "trainer/Examination.h"
#include "trainer/TrainerState.h"

namespace lumora {

QString StateLine(const TrainerState& state, const Examination& examination, int steps);

}  // namespace lumora
