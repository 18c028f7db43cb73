// The status bar texts, the labels, the mode marks and the tone, shared by
// every mode.
#pragma once

#include <QString>

#include "scene/Scene.h"
#include "trainer/Interaction.h"
#include "trainer/Screen.h"
#include "trainer/TrainerState.h"

namespace lumora {

// Panel 1 outside an examination: "Fig. N " and the figure number.
QString FigurePanelText(int figure, Language language);
// Panel 2 in `mode`; in an examination with the question and the count.
QString ModePanelText(Mode mode, Language language, int question, int right_answers);

// Rewrites the two status panels from the mode, the language and the current
// figure; in an examination panel 2 also shows the question number and the
// right answers so far, and panel 1 belongs to the clock.
void ShowStatus(const TrainerState& state, int question_no, int right_answers, Screen& screen);

// The current figure drawn from scratch: its background, whose wait handles
// window events, then the pen and the shapes of the figure that is current
// once the wait is over.
void DrawCurrentFigure(const TrainerState& state, Scene& scene);

// One tone when sound is on; nothing otherwise.
void Signal(const TrainerState& state, Interaction& interaction);

// Sets the mode and shows the check marks.
void SetMode(TrainerState& state, Screen& screen, Mode mode);

// Every check mark of the menus as the state has it (MenuChecked).
void ShowMenuChecks(const TrainerState& state, Screen& screen);

// Every menu's and item's caption in `language` (MenuCaption).
void ShowMenuCaptions(Language language, Screen& screen);

// Label T(index) shows `text`, or is drawn in `colour`; the state keeps both.
void SetLabelText(TrainerState& state, Screen& screen, int index, const QString& text);
void SetLabelColour(TrainerState& state, Screen& screen, int index, LabelColour colour);

// All five labels black; with `clear_all` every caption emptied, otherwise
// T(1)..T(4) only.
void ResetLabels(TrainerState& state, Screen& screen, bool clear_all);

}  // namespace lumora
