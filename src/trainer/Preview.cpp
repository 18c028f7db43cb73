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
    return ByLanguage(language, QStringLiteral("Enter number of a figure for fast transition."),
                      QStringLiteral("Введите номер рисунка для быстрого перехода."));
}

QString RangeMessage(Language language) {
    return ByLanguage(language,
                      QStringLiteral("It is possible to enter numbers of figures only from 1 up to 166!"),
                      QStringLiteral("Можно вводить номера рисунков только от 1 до 166!"));
}

}  // namespace

void Preview::Start() {
    SetMode(state_, screen_, Mode::kPreview);
    state_.current_figure = kNoFigure;
    ResetLabels(state_, screen_, /*clear_all=*/true);
    NextFigure();
}

void Preview::NextFigure() {
    Signal(state_, interaction_);
    if (state_.mode == Mode::kExamination) {
        state_.current_figure = kNoFigure;  // leaving an examination always shows figure 1
    }
    ResetLabels(state_, screen_, /*clear_all=*/false);
    SetMode(state_, screen_, Mode::kPreview);
    state_.current_figure += 1;
    if (state_.current_figure > kLastFigure) {
        state_.current_figure = kFirstFigure;
    }
    ShowCurrentFigure();
}

void Preview::PreviousFigure() {
    state_.current_figure -= 2;
    if (state_.current_figure < 0) {
        state_.current_figure = kLastFigure - 1;  // the next-figure step adds one back
    }
    NextFigure();
}

void Preview::Jump() {
    // Cancelled or refused, the jump leaves the figure as it is.
    const QString text = interaction_.InputBox(JumpPrompt(state_.language), kJumpTitle);
    if (text.isEmpty()) {
        return;
    }
    const std::optional<int> figure = ParseFigureNumber(text);
    if (!figure) {
        interaction_.MessageBox(RangeMessage(state_.language), kJumpTitle, BoxIcon::kNone);
        return;
    }
    // The jump sounds no signal.
    state_.current_figure = *figure;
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
    SetLabelText(state_, screen_, 0, DescribeFigure(state_.current_figure, state_.language));
    // Preview shows no examination counts.
    ShowStatus(state_, /*question_no=*/0, /*right_answers=*/0, screen_);
}

}  // namespace lumora
