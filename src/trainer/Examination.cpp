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
    state_.ExamMin = 0;
    state_.ExamSec = 0;
    state_.ExamTick = 0;
    state_.RightAnswers = 0;
    ResetLabels(state_, screen_, /*clear_all=*/true);
    state_.QuestionNo = 1;
    MakeQuestions();
    AskQuestion();
}

void Examination::AskQuestion() {
    const int q = state_.QuestionNo;
    state_.CurFigure = state_.QuestionFigure[q];
    DrawCurrentFigure(state_, scene_);
    state_.sFigureText = DescribeFigure(state_.CurFigure, state_.language);
    SetLabelText(state_, screen_, state_.AnswerSlot[q], state_.sFigureText);
    FillAnswers();
    ShowStatus(state_, screen_);
}

void Examination::MakeQuestions() {
    for (int i = 1; i <= kQuestionCount; ++i) {
        // The candidate is compared with the whole array as it stands: below i
        // this examination's figures, from i on those of the previous one.
        for (;;) {
            const int candidate = DrawFigureOfClass(random_, i);
            bool taken = false;
            for (int j = 1; j <= kQuestionCount; ++j) {
                if (state_.QuestionFigure[j] == candidate) {
                    taken = true;
                    break;
                }
            }
            if (!taken) {
                state_.QuestionFigure[i] = candidate;
                break;
            }
        }
    }
    for (int i = 1; i <= kQuestionCount; ++i) {
        state_.AnswerSlot[i] = random_.Draw(kLabelCount, 0);
    }
}

void Examination::FillAnswers() {
    state_.SavedFigure = state_.CurFigure;
    for (int k = 0; k < kLabelCount; ++k) {
        if (!state_.labels[k].text.isEmpty()) {
            continue;
        }
        for (;;) {
            const int candidate = DrawFigureOfClass(random_, state_.QuestionNo);
            if (candidate == state_.SavedFigure) {
                continue;
            }
            state_.CurFigure = candidate;
            state_.sFigureText = DescribeFigure(state_.CurFigure, state_.language);
            // A text already on a label is drawn again. Every figure has a text
            // of its own, so only a missing description could be empty; it is
            // taken as it is rather than searched for without end.
            bool shown = false;
            if (!state_.sFigureText.isEmpty()) {
                for (int j = 0; j < kLabelCount; ++j) {
                    if (state_.labels[j].text == state_.sFigureText) {
                        shown = true;
                        break;
                    }
                }
            }
            if (!shown) {
                SetLabelText(state_, screen_, k, state_.sFigureText);
                break;
            }
        }
    }
    state_.CurFigure = state_.SavedFigure;
}

void Examination::Answer(int label) {
    if (state_.mode != Mode::kExamination) {
        return;  // outside an examination the labels answer nothing
    }
    const int question_no = state_.QuestionNo;
    const int question_figure = state_.QuestionFigure[question_no];
    const int right_label = state_.AnswerSlot[question_no];
    if (label == right_label) {
        Signal(state_, interaction_);
        if (state_.labels[label].colour != LabelColour::kBlue) {
            state_.RightAnswers += 1;
        }
        ResetLabels(state_, screen_, /*clear_all=*/true);
        state_.QuestionNo += 1;
        if (state_.QuestionNo <= kQuestionCount) {
            AskQuestion();
        } else {
            FinishExam();
        }
        return;
    }

    // The waits between the tones handle window events. If the examination
    // was left (the program quitting, or a deferred step that changed the
    // mode) or moved on to another question meanwhile, the marks would fall
    // on a screen that no longer shows this question, so the step stops.
    // A restarted examination never asks its first question about the figure
    // the previous one asked first, so the figure tells the two apart.
    const auto same_question = [&] {
        return state_.mode == Mode::kExamination && state_.QuestionNo == question_no &&
               state_.QuestionFigure[question_no] == question_figure;
    };
    Signal(state_, interaction_);
    interaction_.Delay(kWrongAnswerPause);
    if (!same_question()) {
        return;
    }
    Signal(state_, interaction_);
    interaction_.Delay(kWrongAnswerPause);
    if (!same_question()) {
        return;
    }
    Signal(state_, interaction_);
    SetLabelColour(state_, screen_, label, LabelColour::kRed);
    SetLabelColour(state_, screen_, right_label, LabelColour::kBlue);
}

void Examination::FinishExam() {
    state_.QuestionNo = kQuestionCount;
    ShowStatus(state_, screen_);
    interaction_.Delay(kResultPause);
    // The time quoted is the time counted up to now, the wait included.
    const QString text = ResultText(state_.RightAnswers, state_.ExamMin, state_.ExamSec, state_.language);
    interaction_.MessageBox(text, QStringLiteral(" Lumora"), BoxIcon::kNone);

    // The examination has ended and its result is shown in any case. If the
    // wait or the box let another step take the window over (Preview, or a
    // new examination), the screen is that step's now and stays as it is.
    if (state_.mode != Mode::kExamination || state_.QuestionNo != kQuestionCount) {
        return;
    }
    state_.CurFigure = kNoFigure;
    state_.SavedFigure = 0;
    state_.QuestionNo = 0;
    state_.sFigureText.clear();
    scene_.ShowDay();
    state_.RightAnswers = 0;
    state_.ExamMin = 0;
    state_.ExamSec = 0;
    state_.ExamTick = 0;
    SetMode(state_, screen_, Mode::kIdle);
    ResetLabels(state_, screen_, /*clear_all=*/true);
    scene_.DrawTitle(state_.CurFigure, state_.language);
    ShowStatus(state_, screen_);
}

QString ResultText(int right_answers, int minutes, int seconds, Language language) {
    const QString r = QString::number(right_answers);
    const QString p = QString::number(right_answers * kPercentPerRightAnswer);
    const QString m = QString::number(minutes);
    const QString s = QString::number(seconds);
    const QString line_break = QStringLiteral("\r\n");
    if (language == Language::kRussian) {
        return QStringLiteral("Экзамен закончен.") + line_break +
               QStringLiteral("Количество правильных ответов- ") + r + QStringLiteral(" (") + p +
               QStringLiteral(" %)") + line_break + QStringLiteral("Затрачено времени- ") + m +
               QStringLiteral(" мин. ") + s + QStringLiteral(" сек.");
    }
    return QStringLiteral("Examination is completed.") + line_break +
           QStringLiteral("Quantity of right answers- ") + r + QStringLiteral(" (") + p +
           QStringLiteral(" %)") + line_break + QStringLiteral("It is used time- ") + m +
           QStringLiteral(" min. ") + s + QStringLiteral(" sec.");
}

}  // namespace lumora
