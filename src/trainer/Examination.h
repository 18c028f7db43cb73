// The examination: 25 questions, five candidate answers each, and the result.
#pragma once

#include <QString>
#include <array>

#include "base/Random.h"
#include "content/Language.h"
#include "scene/Scene.h"
#include "trainer/ExamClock.h"
#include "trainer/ExamRules.h"
#include "trainer/Interaction.h"
#include "trainer/Screen.h"
#include "trainer/TrainerState.h"

namespace lumora {

// Where an examination stands. Its steps wait (the tones, the pauses, the
// result box) while window events go on, so after every wait a step looks at
// the phase again: if it is no longer the one the step set, another step has
// taken the window over meanwhile and the screen is no longer this step's.
//
//   kIdle --Start--> kAsking --wrong click--> kAnsweredWrong --wrong click--> kAnsweredWrong
//   kAsking or kAnsweredWrong --right click--> kAsking (next question)
//                                          or kFinishing (after the last) --box closed--> kIdle
//   any phase --Start--> kAsking;  any phase --Preview takes the window--> kIdle
enum class ExamPhase {
    kIdle,           // none on screen: none begun, one ended, or one left for Preview
    kAsking,         // a question on screen, waiting for a click on a label
    kAnsweredWrong,  // a wrong label clicked: its tones, then its marks; the question still waits
    kFinishing,      // the last question answered: the pause, the result box, the title screen
};

// What an examination has asked and counted. It stays when the examination is
// left or ended: the next one draws its questions around these.
struct ExamRecord {
    std::array<int, kQuestionCount + 1> question_figures{};  // positions 1..25: the figure asked
    std::array<int, kQuestionCount + 1> answer_slots{};      // positions 1..25: the right label, 0..4
    int question_no = 0;    // 1..25 during an examination, 0 before the first and after the end
    int right_answers = 0;  // questions answered right at the first click
    ExamTime time;          // the clock
};

class Examination {
public:
    Examination(TrainerState& state, Screen& screen, Interaction& interaction, Scene& scene, Random& random)
        : state_(state), screen_(screen), interaction_(interaction), scene_(scene), random_(random) {}

    void Start();            // the Examination menu item
    void Answer(int label);  // a click on label T(label)
    void Tick();             // the clock step of a timer tick

    // The phase, or kIdle whenever the window is not in the examination mode:
    // Preview takes the window over by setting the mode.
    ExamPhase Phase() const { return state_.mode == Mode::kExamination ? phase_ : ExamPhase::kIdle; }
    const ExamRecord& Record() const { return record_; }
    // Puts a record in place as if an examination had got so far: for tests
    // that begin part-way.
    void Restore(const ExamRecord& record) { record_ = record; }

    // The parts of Start and Answer, public for their tests.
    void MakeQuestions();  // fills the record's question figures and answer slots
    void AskQuestion();    // shows question `question_no`
    void FillAnswers();    // four wrong answers into the empty labels
    void FinishExam();     // the result box, then the title screen

private:
    void ShowStatus();

    TrainerState& state_;
    Screen& screen_;
    Interaction& interaction_;
    Scene& scene_;
    Random& random_;
    ExamRecord record_;
    ExamPhase phase_ = ExamPhase::kIdle;
};

// The three lines of the result box, joined by CR LF.
QString ResultText(int right_answers, int minutes, int seconds, Language language);

}  // namespace lumora
