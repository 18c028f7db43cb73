// The trainer's shared state: the figure and the labels on screen, and the settings.
#pragma once

#include <QString>
#include <array>

#include "content/Language.h"
#include "trainer/ExamRules.h"

namespace lumora {

enum class Mode { kIdle, kPreview, kExamination };

inline constexpr int kLabelCount = kAnswerCount;  // T(0) to T(4), one per candidate answer

// The fore colour of a label: black (not yet chosen), red (clicked and wrong)
// or blue (the right answer, shown after a wrong click).
enum class LabelColour { kBlack, kRed, kBlue };

// What a label shows.
struct LabelState {
    QString text;
    LabelColour colour = LabelColour::kBlack;

    bool operator==(const LabelState&) const = default;
};

// What the window shows and the three settings, shared by the trainer's steps.
// The examination keeps its own record and phase (Examination.h), the
// flashing lamps their phase (scene/FlashingLights.h).
struct TrainerState {
    int current_figure = kNoFigure;              // 0 = title screen, 1..166 a figure
    std::array<LabelState, kLabelCount> labels;  // what T(0)..T(4) show

    // The three settings that the menu check marks show: the mode (mnuView,
    // mnuTest), the language (mnuEngl, mnuRus) and the sound (mnuOn, mnuOff).
    Mode mode = Mode::kIdle;
    Language language = kDefaultLanguage;
    bool sound_on = true;
};

}  // namespace lumora
