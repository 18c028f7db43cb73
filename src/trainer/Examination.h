// The examination: 25 questions, five candidate answers each, and the result.
#pragma once

#include <QString>

#include "content/Language.h"
#include "scene/Scene.h"
#include "trainer/Interaction.h"
#include "trainer/Random.h"
#include "trainer/Screen.h"
#include "trainer/TrainerState.h"

namespace lumora {

class Examination {
public:
    Examination(TrainerState& state, Screen& screen, Interaction& interaction, Scene& scene, Random& random)
        : state_(state), screen_(screen), interaction_(interaction), scene_(scene), random_(random) {}

    void Start();            // the Examination menu item
    void Answer(int label);  // a click on label T(label)
    void MakeQuestions();    // fills QuestionFigure and AnswerSlot
    void AskQuestion();      // shows question QuestionNo
    void FillAnswers();      // four wrong answers into the empty labels
    void FinishExam();       // the result box, then the title screen

private:
    TrainerState& state_;
    Screen& screen_;
    Interaction& interaction_;
    Scene& scene_;
    Random& random_;
};

// The three lines of the result box, joined by CR LF.
QString ResultText(int right_answers, int minutes, int seconds, Language language);

}  // namespace lumora
