// The status bar texts, the mode marks and the tone.
#include "trainer/Status.h"

namespace lumora {

namespace {

QString Panel1(const TrainerState& state) {
    const QString prefix =
        state.language == Language::kRussian ? QStringLiteral("Рис. № ") : QStringLiteral("Fig. N ");
    return prefix + QString::number(state.CurFigure);
}

QString Panel2(const TrainerState& state) {
    const bool russian = state.language == Language::kRussian;
    switch (state.mode) {
        case Mode::kIdle:
            return russian ? QStringLiteral(
                                 " PageDown, PageUp или шелчок по рисунку для просмотра.  "
                                 "Ctrl+T для начала экзменации.")
                           : QStringLiteral(
                                 " PageDown, PageUp or click image for preview.  "
                                 "Ctrl+T for start examination.");
        case Mode::kPreview:
            return russian ? QStringLiteral(" Режим просмотра.") : QStringLiteral(" Mode of preview.");
        case Mode::kExamination: {
            const QString q = QString::number(state.QuestionNo);
            const QString r = QString::number(state.RightAnswers);
            return russian ? QStringLiteral(" Режим экзамена.  Номер вопроса- ") + q + QStringLiteral(".") +
                                 QStringLiteral("  Правильных ответов- ") + r + QStringLiteral(".")
                           : QStringLiteral(" Mode of examination.  Question number- ") + q +
                                 QStringLiteral(".") + QStringLiteral(" Quantity of right answers- ") + r +
                                 QStringLiteral(".");
        }
    }
    return {};
}

}  // namespace

void ShowStatus(const TrainerState& state, View& view) {
    if (state.mode == Mode::kExamination) {
        // Panel 1 belongs to the examination clock.
        if (state.CurFigure > 0) {
            view.SetPanelText(2, Panel2(state));
        }
        return;
    }
    view.SetPanelText(1, Panel1(state));
    view.SetPanelText(2, Panel2(state));
}

void Signal(const TrainerState& state, View& view) {
    if (state.sound_on) {
        view.Beep();
    }
}

void SetMode(TrainerState& state, View& view, Mode mode) {
    state.mode = mode;
    ShowMenuChecks(state, view);
}

void ShowMenuChecks(const TrainerState& state, View& view) {
    for (const MenuRow& row : kMenuTable) {
        if (row.checkable) {
            view.SetMenuChecked(row.item, MenuChecked(row.item, state));
        }
    }
}

void ResetLabels(View& view, bool clear_all) {
    for (int i = 0; i < kLabelCount; ++i) {
        view.SetLabelColour(i, LabelColour::kBlack);
        if (clear_all || i > 0) {
            view.SetLabelText(i, QString());
        }
    }
}

}  // namespace lumora
