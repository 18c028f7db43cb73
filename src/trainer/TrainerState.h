// The run-time state of the main window, owned for the life of the program.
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

struct TrainerState {
    QString sINIFile;                                      // full path of the settings file
    int CurFigure = 0;                                     // 0 = title screen, 1..166 a figure
    QString sFigureText;                                   // description of CurFigure, or empty
    std::array<int, kQuestionCount + 1> QuestionFigure{};  // positions 1..25
    std::array<int, kQuestionCount + 1> AnswerSlot{};      // positions 1..25, values 0..4
    int QuestionNo = 0;
    int RightAnswers = 0;
    int ExamMin = 0;
    int ExamSec = 0;
    int ExamTick = 0;
    int SavedFigure = 0;
    std::array<LabelState, kLabelCount> labels;  // what T(0)..T(4) show

    // The three settings that the menu check marks show: the mode (mnuView,
    // mnuTest), the language (mnuEngl, mnuRus) and the sound (mnuOn, mnuOff).
    Mode mode = Mode::kIdle;
    Language language = Language::kEnglish;
    bool sound_on = true;
};

}  // namespace lumora
