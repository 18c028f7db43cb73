// Preview: stepping through the figures with wrap-around, the jump to a typed
// figure number, and the pointer over the answer labels.
#include "trainer/Preview.h"

#include "content/Descriptions.h"
#include "content/FigureNumber.h"
#include "content/Figures.h"
#include "trainer/Status.h"

namespace lumora {

namespace {

const QString kJumpTitle = QStringLiteral("Lumora");

QString JumpPrompt(Language language) {
    return language == Language::kRussian ? QStringLiteral("Введите номер рисунка для быстрого перехода.")
                                          : QStringLiteral("Enter number of a figure for fast transition.");
}

QString RangeMessage(Language language) {
    return language == Language::kRussian
               ? QStringLiteral("Можно вводить номера рисунков только от 1 до 166!")
               : QStringLiteral("It is possible to enter numbers of figures only from 1 up to 166!");
}

}  // namespace

void Preview::Start() {
    SetMode(state_, screen_, Mode::kPreview);
    state_.CurFigure = kNoFigure;
    state_.sFigureText.clear();
    ResetLabels(state_, screen_, /*clear_all=*/true);
    NextFigure();
}

void Preview::NextFigure() {
    Signal(state_, interaction_);
    if (state_.mode == Mode::kExamination) {
        state_.CurFigure = kNoFigure;  // leaving an examination always shows figure 1
    }
    ResetLabels(state_, screen_, /*clear_all=*/false);
    SetMode(state_, screen_, Mode::kPreview);
    state_.CurFigure += 1;
    if (state_.CurFigure > kLastFigure) {
        state_.CurFigure = kFirstFigure;
    }
    ShowCurrentFigure();
}

void Preview::PreviousFigure() {
    state_.CurFigure -= 2;
    if (state_.CurFigure < 0) {
        state_.CurFigure = kLastFigure - 1;  // the next-figure step adds one back
    }
    NextFigure();
}

void Preview::Jump() {
    state_.SavedFigure = state_.CurFigure;
    const QString text = interaction_.InputBox(JumpPrompt(state_.language), kJumpTitle);
    if (text.isEmpty()) {
        state_.CurFigure = state_.SavedFigure;
        return;
    }
    const std::optional<int> figure = ParseFigureNumber(text);
    if (!figure) {
        interaction_.MessageBox(RangeMessage(state_.language), kJumpTitle, BoxIcon::kNone);
        state_.CurFigure = state_.SavedFigure;
        return;
    }
    // The jump sounds no signal.
    state_.CurFigure = *figure;
    SetMode(state_, screen_, Mode::kPreview);
    ResetLabels(state_, screen_, /*clear_all=*/false);
    ShowCurrentFigure();
}

void Preview::PointerOverLabels() {
    // Outside an examination the labels answer no click, and the pointer says so.
    screen_.SetLabelPointer(state_.mode == Mode::kExamination ? LabelPointer::kDefault
                                                              : LabelPointer::kNoDrop);
}

void Preview::ShowCurrentFigure() {
    DrawCurrentFigure(state_, scene_);
    state_.sFigureText = DescribeFigure(state_.CurFigure, state_.language);
    SetLabelText(state_, screen_, 0, state_.sFigureText);
    ShowStatus(state_, screen_);
}

}  // namespace lumora
