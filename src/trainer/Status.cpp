// The status bar texts, the mode marks and the tone.
#include "trainer/Status.h"

namespace lumora {

// The figure number is appended as it is, so figure 37 in English gives "Fig. N 37", and the title
// screen gives "Fig. N 0".
QString FigurePanelText(int figure, Language language) {
    const QString prefix = ByLanguage(language, QStringLiteral("Fig. N "), QStringLiteral("Рис. № "));
    return prefix + QString::number(figure);
}

// Only the examination text uses the question and the count. For example, question 5 with 3 right
// gives " Mode of examination.  Question number- 5. Quantity of right answers- 3." in English.
QString ModePanelText(Mode mode, Language language, int question, int right_answers) {
    switch (mode) {
        case Mode::kIdle:
            return ByLanguage(language,
                              QStringLiteral(" PageDown, PageUp or click image for preview.  "
                                             "Ctrl+T for start examination."),
                              QStringLiteral(" PageDown, PageUp или шелчок по рисунку для просмотра.  "
                                             "Ctrl+T для начала экзменации."));
        case Mode::kPreview:
            return ByLanguage(language, QStringLiteral(" Mode of preview."),
                              QStringLiteral(" Режим просмотра."));
        case Mode::kExamination: {
            const QString q = QString::number(question);
            const QString r = QString::number(right_answers);
            return ByLanguage(language,
                              QStringLiteral(" Mode of examination.  Question number- ") + q +
                                  QStringLiteral(".") + QStringLiteral(" Quantity of right answers- ") + r +
                                  QStringLiteral("."),
                              QStringLiteral(" Режим экзамена.  Номер вопроса- ") + q + QStringLiteral(".") +
                                  QStringLiteral("  Правильных ответов- ") + r + QStringLiteral("."));
        }
    }
    // Reached only for a mode outside the three enumerators; the panel then gets an empty text.
    return {};
}

void ShowStatus(const TrainerState& state, int question_no, int right_answers, Screen& screen) {
    const QString mode_text = ModePanelText(state.mode, state.language, question_no, right_answers);
    // In an examination panel 1 is never written here. Panel 2 is rewritten only while a figure is
    // shown (current_figure above 0), so at figure 0 both panels keep their earlier texts.
    if (state.mode == Mode::kExamination) {
        // Panel 1 belongs to the examination clock.
        if (state.current_figure > 0) {
            screen.SetPanelText(2, mode_text);
        }
        return;
    }
    // Outside an examination both panels are rewritten, panel 1 even for the title screen's figure
    // 0.
    screen.SetPanelText(1, FigurePanelText(state.current_figure, state.language));
    screen.SetPanelText(2, mode_text);
}

// The state is read twice, not copied. If the background's wait lets another step change
// current_figure, the shapes drawn are those of the new figure.
void DrawCurrentFigure(const TrainerState& state, Scene& scene) {
    scene.ShowBackgroundOf(state.current_figure);
    // The shapes come after the background, so they are drawn over it rather than wiped by it.
    scene.DrawShapesOf(state.current_figure);
}

// Called at the start of a step, so a slow beep runs before any redrawing.
void Signal(const TrainerState& state, Interaction& interaction) {
    if (state.sound_on) {
        interaction.Beep();
    }
}

// The state is set before the check marks are shown, because MenuChecked reads the mode from the
// state.
void SetMode(TrainerState& state, Screen& screen, Mode mode) {
    state.mode = mode;
    ShowMenuChecks(state, screen);
}

// Rows that cannot carry a check mark are skipped.
void ShowMenuChecks(const TrainerState& state, Screen& screen) {
    for (const MenuRow& row : kMenuTable) {
        if (row.checkable) {
            screen.SetMenuChecked(row.item, MenuChecked(row.item, state));
        }
    }
}

void ShowMenuCaptions(Language language, Screen& screen) {
    for (const MenuRow& row : kMenuTable) {
        screen.SetMenuCaption(row.item, MenuCaption(row.item, language));
    }
}

// at() throws std::out_of_range for an index outside 0..4 before the screen is touched, so the
// state and the screen never disagree.
void SetLabelText(TrainerState& state, Screen& screen, int index, const QString& text) {
    state.labels.at(index).text = text;
    screen.SetLabelText(index, text);
}

void SetLabelColour(TrainerState& state, Screen& screen, int index, LabelColour colour) {
    state.labels.at(index).colour = colour;
    screen.SetLabelColour(index, colour);
}

// Every colour is reset on every call. T(0) keeps its text unless clear_all is set, because in
// preview it holds the figure's description.
void ResetLabels(TrainerState& state, Screen& screen, bool clear_all) {
    for (int i = 0; i < kLabelCount; ++i) {
        SetLabelColour(state, screen, i, LabelColour::kBlack);
        if (clear_all || i > 0) {
            SetLabelText(state, screen, i, QString());
        }
    }
}

}  // namespace lumora
