// The status bar texts, the mode marks and the tone, shared by every mode.
#pragma once

#include <QString>

#include "trainer/TrainerState.h"
#include "trainer/View.h"

namespace lumora {

// Rewrites the two status panels from the mode, the language, CurFigure,
// QuestionNo and RightAnswers. In an examination panel 1 belongs to the clock.
void ShowStatus(const TrainerState& state, View& view);

// One tone when sound is on; nothing otherwise.
void Signal(const TrainerState& state, View& view);

// Sets the mode and shows the check marks.
void SetMode(TrainerState& state, View& view, Mode mode);

// Every check mark of the menus as the state has it (MenuChecked).
void ShowMenuChecks(const TrainerState& state, View& view);

// All five labels black; with `clear_all` every caption emptied, otherwise
// T(1)..T(4) only.
void ResetLabels(View& view, bool clear_all);

}  // namespace lumora
