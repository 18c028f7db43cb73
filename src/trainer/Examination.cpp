// The examination: drawing the 25 questions, filling the wrong answers,
// judging the clicks on the labels and the result box at the end.
#include "trainer/Examination.h"

#include "content/Descriptions.h"
#include "content/Figures.h"
#include "trainer/Status.h"

namespace lumora {

namespace {

constexpr double kWrongAnswerPause = 0.07;
constexpr double kResultPause = 0.3;

}  // namespace

void Examination::Start() {
    Signal(state_, interaction_);
    SetMode(state_, screen_, Mode::kExamination);
    record_.time = {};
    record_.right_answers = 0;
    ResetLabels(state_, screen_, /*clear_all=*/true);
    record_.question_no = 1;
    MakeQuestions();
    AskQuestion();
}

void Examination::AskQuestion() {
    phase_ = ExamPhase::kAsking;
    const int q = record_.question_no;
    state_.current_figure = record_.question_figures[q];
    DrawCurrentFigure(state_, scene_);
    SetLabelText(state_, screen_, record_.answer_slots[q],
                 DescribeFigure(state_.current_figure, state_.language));
    FillAnswers();
    ShowStatus();
}

void Examination::MakeQuestions() {
    for (int i = 1; i <= kQuestionCount; ++i) {
        // The candidate is compared with the whole array as it stands: below i
        // this examination's figures, from i on those of the previous one.
        for (;;) {
            const int candidate = DrawFigureOfClass(random_, i);
            bool taken = false;
            for (int j = 1; j <= kQuestionCount; ++j) {
                if (record_.question_figures[j] == candidate) {
                    taken = true;
                    break;
                }
            }
            if (!taken) {
                record_.question_figures[i] = candidate;
                break;
            }
        }
    }
    for (int i = 1; i <= kQuestionCount; ++i) {
        record_.answer_slots[i] = random_.Draw(kLabelCount, 0);
    }
}

void Examination::FillAnswers() {
    for (int k = 0; k < kLabelCount; ++k) {
        if (!state_.labels[k].text.isEmpty()) {
            continue;
        }
        for (;;) {
            const int candidate = DrawFigureOfClass(random_, record_.question_no);
            if (candidate == state_.current_figure) {
                continue;
            }
            const QString text = DescribeFigure(candidate, state_.language);
            // A text already on a label is drawn again. Every figure has a text
            // of its own, so only a missing description could be empty; it is
            // taken as it is rather than searched for without end.
            bool shown = false;
            if (!text.isEmpty()) {
                for (int j = 0; j < kLabelCount; ++j) {
                    if (state_.labels[j].text == text) {
                        shown = true;
                        break;
                    }
                }
            }
            if (!shown) {
                SetLabelText(state_, screen_, k, text);
                break;
            }
        }
    }
}

void Examination::Answer(int label) {
    if (Phase() == ExamPhase::kIdle) {
        return;  // outside an examination the labels answer nothing
    }
    const int right_label = record_.answer_slots[record_.question_no];
    if (label == right_label) {
        Signal(state_, interaction_);
        // A question counts when it is answered right at the first click:
        // after a wrong one its right answer is marked blue.
        if (state_.labels[label].colour != LabelColour::kBlue) {
            record_.right_answers += 1;
        }
        ResetLabels(state_, screen_, /*clear_all=*/true);
        record_.question_no += 1;
        if (record_.question_no <= kQuestionCount) {
            AskQuestion();
        } else {
            FinishExam();
        }
        return;
    }

    // The waits between the tones handle window events. If the examination
    // was left (the program quitting, or a deferred step that changed the
    // mode), restarted or moved on to another question meanwhile, the marks
    // would fall on a screen that no longer shows this question: the step stops.
    phase_ = ExamPhase::kAnsweredWrong;
    Signal(state_, interaction_);
    interaction_.Delay(kWrongAnswerPause);
    if (Phase() != ExamPhase::kAnsweredWrong) {
        return;
    }
    Signal(state_, interaction_);
    interaction_.Delay(kWrongAnswerPause);
    if (Phase() != ExamPhase::kAnsweredWrong) {
        return;
    }
    Signal(state_, interaction_);
    SetLabelColour(state_, screen_, label, LabelColour::kRed);
    SetLabelColour(state_, screen_, right_label, LabelColour::kBlue);
}

void Examination::FinishExam() {
    phase_ = ExamPhase::kFinishing;
    record_.question_no = kQuestionCount;
    ShowStatus();
    interaction_.Delay(kResultPause);
    // The time quoted is the time counted up to now, the wait included.
    const QString text =
        ResultText(record_.right_answers, record_.time.minutes, record_.time.seconds, state_.language);
    interaction_.MessageBox(text, QStringLiteral(" Lumora"), BoxIcon::kNone);

    // The examination has ended and its result is shown in any case. If the
    // wait or the box let another step take the window over (Preview, or a
    // new examination), the screen is that step's now and stays as it is.
    if (Phase() != ExamPhase::kFinishing) {
        return;
    }
    state_.current_figure = kNoFigure;
    record_.question_no = 0;
    scene_.ShowDay();
    record_.right_answers = 0;
    record_.time = {};
    phase_ = ExamPhase::kIdle;
    SetMode(state_, screen_, Mode::kIdle);
    ResetLabels(state_, screen_, /*clear_all=*/true);
    scene_.DrawTitle(state_.current_figure, state_.language);
    ShowStatus();
}

void Examination::Tick() {
    // The clock counts while the window is in the examination mode, when
    // panel 1 is the clock's.
    if (state_.mode != Mode::kExamination) {
        return;
    }
    record_.time = NextTick(record_.time);
    // Written on every tick, also when the text has not changed.
    screen_.SetPanelText(1, ClockText(record_.time.minutes, record_.time.seconds));
}

void Examination::ShowStatus() {
    lumora::ShowStatus(state_, record_.question_no, record_.right_answers, screen_);
}

QString ResultText(int right_answers, int minutes, int seconds, Language language) {
    const QString r = QString::number(right_answers);
    const QString p = QString::number(right_answers * kPercentPerRightAnswer);
    const QString m = QString::number(minutes);
    const QString s = QString::number(seconds);
    const QString line_break = QStringLiteral("\r\n");
    return ByLanguage(language,
                      QStringLiteral("Examination is completed.") + line_break +
                          QStringLiteral("Quantity of right answers- ") + r + QStringLiteral(" (") + p +
                          QStringLiteral(" %)") + line_break + QStringLiteral("It is used time- ") + m +
                          QStringLiteral(" min. ") + s + QStringLiteral(" sec."),
                      QStringLiteral("Экзамен закончен.") + line_break +
                          QStringLiteral("Количество правильных ответов- ") + r + QStringLiteral(" (") + p +
                          QStringLiteral(" %)") + line_break + QStringLiteral("Затрачено времени- ") + m +
                          QStringLiteral(" мин. ") + s + QStringLiteral(" сек."));
}

}  // namespace lumora
