// The examination: the draw of the questions and the wrong answers, the
// judging of clicks, the result box, the return to the title screen, and the
// invariants over many random examinations.
#include <QtTest>
#include "TestMain.h"

#include <deque>
#include <map>
#include <set>

#include "StepRig.h"
#include "base/Random.h"
#include "content/Descriptions.h"
#include "content/Figures.h"
#include "scene/Scene.h"
#include "trainer/ExamClock.h"
#include "trainer/Examination.h"
#include "trainer/Preview.h"
#include "trainer/Status.h"
#include "trainer/TrainerState.h"

namespace test_examination {

using namespace lumora;
using lumora::test::RecordingWindow;

namespace {

// Numbers from a seeded generator, counted.
class CountingRandom final : public Random {
public:
    explicit CountingRandom(std::uint64_t seed) : inner_(seed) {}
    double Next() override {
        // Counted before delegating, so draws tells how many numbers a step used. Tests use it to
        // bound the searches and to show that a step drew nothing.
        ++draws;
        return inner_.Next();
    }
    // Number of Next calls since construction; tests compare it before and after a step.
    long draws = 0;

private:
    SeededRandom inner_;
};

// Numbers a test lays down in advance; running out is a failure.
class ScriptedRandom final : public Random {
public:
    // Queues the r that makes Draw(count, base) give `value`.
    void Push(int value, int count, int base) { values.push_back((value - base + 0.5) / count); }
    // Night figures are spread over kNightFigureCount values from kFirstFigure, day figures over
    // kDayFigureCount from kFirstDayFigure, and label slots over kLabelCount from 0. The 0.5
    // places r halfway between the r of value and that of value + 1.
    void Night(int figure) { Push(figure, kNightFigureCount, kFirstFigure); }
    void Day(int figure) { Push(figure, kDayFigureCount, kFirstDayFigure); }
    void Slot(int slot) { Push(slot, kLabelCount, 0); }
    double Next() override {
        // An empty queue answers 0 and marks exhausted instead of failing here, so each test
        // checks exhausted after the step it scripted.
        if (values.empty()) {
            exhausted = true;
            return 0;
        }
        const double r = values.front();
        values.pop_front();
        return r;
    }
    // Consumed from the front in the order pushed. If a test ends with it non-empty, the step drew
    // fewer numbers than were scripted.
    std::deque<double> values;
    bool exhausted = false;
};

// A rig over any generator; SeededRig, over the counting generator, is the one most tests use.
template <typename R>
using Rig = test::StepRig<R>;
using SeededRig = Rig<CountingRandom>;

// The texts of the figures a test tells apart by their labels: none empty and
// no two alike, or a label could match the wrong figure, or an empty label
// match a figure without a text.
void ExpectDistinctTexts(std::initializer_list<int> figures, Language language) {
    // Duplicates collapse in the set, so its size equals the list's only when every text differs.
    std::set<QString> texts;
    for (int figure : figures) {
        const QString text = FigureText(figure, language);
        // A failed check returns from this helper only; the failure is still recorded for the
        // running test.
        QVERIFY2(!text.isEmpty(), qPrintable(QStringLiteral("figure %1 has no text").arg(figure)));
        texts.insert(text);
    }
    QCOMPARE(texts.size(), figures.size());
}

// The figure of the class of `question_figure` that owns `text` in
// `language`, or 0. Texts are unique within a class only: a night and a day
// figure may share one.
int FigureOfText(const QString& text, Language language, int question_figure) {
    // Built on the first call and kept for every later one. Row 0 holds the English texts and row
    // 1 the Russian, indexed by figure number.
    static const auto texts = [] {
        std::array<std::array<QString, kLastFigure + 1>, 2> all;
        for (int f = kFirstFigure; f <= kLastFigure; ++f) {
            all[0][f] = FigureText(f, Language::kEnglish);
            all[1][f] = FigureText(f, Language::kRussian);
        }
        return all;
    }();
    // Any language other than Russian reads the English row.
    const auto& table = texts[language == Language::kRussian ? 1 : 0];
    // A day question is matched only against kFirstDayFigure..kLastFigure, and a night question
    // against kFirstFigure..kLastNightFigure, because a text may repeat across the two classes.
    const int first = IsDayFigure(question_figure) ? kFirstDayFigure : kFirstFigure;
    const int last = IsDayFigure(question_figure) ? kLastFigure : kLastNightFigure;
    for (int f = first; f <= last; ++f) {
        if (table[f] == text) {
            return f;
        }
    }
    // 0 stands for no figure here, and callers treat it as a label whose text belongs to no figure
    // of the class.
    return 0;
}

// The labels of the question on screen: the right text in the AnswerSlot
// label, four distinct texts of other figures of the same class elsewhere;
// the state keeps what the screen shows.
void ExpectAnswerLabels(const RecordingWindow& view, const TrainerState& state, const ExamRecord& record,
                        Language language) {
    // Both arrays are indexed by the question number itself, which starts at 1.
    const int figure = record.question_figures[record.question_no];
    const int slot = record.answer_slots[record.question_no];
    for (int k = 0; k < kLabelCount; ++k) {
        // Each label's state must equal what the window shows, text and colour alike.
        QCOMPARE(state.labels[k], (LabelState{view.label_text[k], view.label_colour[k]}));
    }
    QVERIFY2(!view.label_text[slot].isEmpty(),
             qPrintable(QStringLiteral("figure %1: T%2 is empty").arg(figure).arg(slot)));
    QCOMPARE(view.label_text[slot], FigureText(figure, language));
    std::set<int> wrong;
    for (int k = 0; k < kLabelCount; ++k) {
        if (k == slot) {
            continue;
        }
        // Every other label must hold the text of some figure of the question's class.
        const int other = FigureOfText(view.label_text[k], language, figure);
        QVERIFY2(
            other != 0,
            qPrintable(
                QStringLiteral("not a text of the class of %1: %2").arg(figure).arg(view.label_text[k])));
        // A wrong label must not repeat the question's own figure.
        QVERIFY2(other != figure, qPrintable(QString::number(other)));
        wrong.insert(other);
    }
    // The wrong labels give four figures only if no two of them repeat.
    QCOMPARE(wrong.size(), size_t{4});
}

void ExpectAllBlack(const RecordingWindow& view) {
    for (int k = 0; k < kLabelCount; ++k) {
        QCOMPARE(view.label_colour[k], LabelColour::kBlack);
    }
}

// Answers every remaining question, the ones in `wrong_first` after a wrong
// click; returns the figures asked.
template <typename R>
std::vector<int> AnswerAll(Rig<R>& rig, const std::set<int>& wrong_first = {}) {
    // Loops while a question is open. Finishing the last question returns the mode to idle and the
    // question number to 0, which ends the loop.
    std::vector<int> asked;
    while (rig.state.mode == Mode::kExamination && rig.QuestionNo() >= 1 &&
           rig.QuestionNo() <= kQuestionCount) {
        // The figure is recorded before the click, because the right click moves to the next
        // question.
        asked.push_back(rig.state.current_figure);
        if (wrong_first.count(rig.QuestionNo())) {
            // A wrong click leaves the question open, so the right click after it still answers
            // this same question.
            rig.exam.Answer(rig.WrongLabel());
        }
        rig.exam.Answer(rig.Slot());
    }
    return asked;
}

QString ResultLine(const RecordingWindow& view, int line) {
    // value() gives an empty string for a line the text lacks, so a short text fails the
    // comparison rather than indexing out of range.
    return view.boxes.back().text.split("\r\n").value(line);
}

}  // namespace

// Most tests run a CountingRandom rig with a fixed seed. Those that must steer each draw use
// ScriptedRandom and queue the exact numbers in order.
class TestExamination : public QObject {
    Q_OBJECT

private slots:
    void startsAtQuestionOne() {
        SeededRig rig(CountingRandom(3));
        // A caption planted beforehand shows that Start itself does not write the clock panel.
        rig.view.panel[1] = QStringLiteral("Fig. N 12");
        rig.exam.Start();
        QCOMPARE(rig.view.beeps, 1);
        QCOMPARE(rig.state.mode, Mode::kExamination);
        QVERIFY(rig.view.Checked(MenuItem::kExamination));
        QVERIFY(!rig.view.Checked(MenuItem::kPreview));
        QCOMPARE(rig.QuestionNo(), 1);
        QCOMPARE(rig.exam.Phase(), ExamPhase::kAsking);
        QCOMPARE(rig.state.current_figure, rig.Record().question_figures[1]);
        QCOMPARE(rig.view.pictures_shown, std::vector<Picture>{Picture::kNight});
        ExpectAllBlack(rig.view);
        QCOMPARE(rig.view.panel[1], QStringLiteral("Fig. N 12"));  // the clock's until its first tick
        QCOMPARE(rig.view.panel[2],
                 QStringLiteral(" Mode of examination.  Question number- 1. Quantity of right answers- 0."));
    }

    // Questions 1-20 night, 21-25 day, no figure twice, all answered right.
    void fullExamination_data() {
        // One row per seed, named by the seed.
        QTest::addColumn<quint64>("seed");
        for (quint64 seed : {1u, 2u, 42u, 2024u, 86399u}) {
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
        }
    }

    void fullExamination() {
        QFETCH(quint64, seed);
        SeededRig rig{CountingRandom(seed)};
        rig.exam.Start();
        std::vector<int> asked;
        for (int q = 1; q <= kQuestionCount; ++q) {
            QCOMPARE(rig.QuestionNo(), q);
            const int figure = rig.state.current_figure;
            QCOMPARE(figure, rig.Record().question_figures[q]);
            // Questions up to kNightQuestionCount must be night figures and the rest day figures,
            // and the picture shown must switch to match.
            QVERIFY(q <= kNightQuestionCount ? IsNightFigure(figure) : IsDayFigure(figure));
            QCOMPARE(rig.view.pictures_shown.back(),
                     q <= kNightQuestionCount ? Picture::kNight : Picture::kDay);
            QCOMPARE(rig.view.label_text[rig.Slot()], FigureText(figure, Language::kEnglish));
            // Every earlier answer was right, so the count shown is always one less than the
            // question number.
            QCOMPARE(rig.view.panel[2], QStringLiteral(" Mode of examination.  Question number- %1. Quantity "
                                                       "of right answers- %2.")
                                            .arg(q)
                                            .arg(q - 1));
            asked.push_back(figure);
            rig.exam.Answer(rig.Slot());
        }
        // The set holding kQuestionCount figures means no figure was asked twice.
        QCOMPARE(std::set<int>(asked.begin(), asked.end()).size(), size_t{kQuestionCount});
        QCOMPARE(rig.view.boxes.size(), size_t{1});
        QCOMPARE(ResultLine(rig.view, 1), QStringLiteral("Quantity of right answers- 25 (100 %)"));
        // One beep from Start and one for each right answer.
        QCOMPARE(rig.view.beeps, 1 + kQuestionCount);
    }

    // Position i is compared with the whole array as it stands: this
    // examination's figures below i, the previous examination's from i on.
    void makeQuestionsExcludesThePreviousFromItsPositionOn() {
        Rig<ScriptedRandom> rig{ScriptedRandom()};
        ExamRecord previous;  // the previous examination
        // The previous examination held night figures 1..20 at positions 1..20.
        for (int i = 1; i <= kNightQuestionCount; ++i) {
            previous.question_figures[i] = i;
        }
        for (int i = 21; i <= kQuestionCount; ++i) {
            previous.question_figures[i] = 155 + i - 21;  // 155..159
        }
        rig.exam.Restore(previous);
        ScriptedRandom& r = rig.random;
        r.Night(1);   // position 1: held there before
        r.Night(20);  // held at position 20
        r.Night(21);  // free
        for (int figure = 22; figure <= 40; ++figure) {
            r.Night(figure);  // positions 2..20
        }
        r.Day(155);  // position 21: held there before
        r.Day(159);  // held at position 25
        r.Day(160);
        r.Day(155);  // position 22: position 21 no longer holds it
        r.Day(160);  // position 23: this examination's question 21
        r.Day(157);  // held there before
        r.Day(156);  // position 22 no longer holds it
        r.Day(158);  // position 24: held there before
        r.Day(161);
        r.Day(159);  // position 25: held there before
        r.Day(162);
        // The slots are queued after every figure, so the script only holds if all figures are
        // drawn before any answer slot.
        for (int i = 1; i <= kQuestionCount; ++i) {
            r.Slot(i % kLabelCount);
        }
        rig.exam.MakeQuestions();

        // Every queued number was used and none was missing, so the step drew exactly the numbers
        // scripted.
        QVERIFY(!r.exhausted);
        QVERIFY(r.values.empty());
        // Traced: 21 takes position 1 after 1 and 20 are refused. 160 takes 21 after 155 and 159
        // are refused. 155 is then free at 22, since 21 now holds 160. 156 takes 23 after 160 and
        // 157 are refused. 161 takes 24 and 162 takes 25.
        const std::vector<int> expected_tail{160, 155, 156, 161, 162};
        QCOMPARE(rig.Record().question_figures[1], 21);
        for (int i = 2; i <= kNightQuestionCount; ++i) {
            QCOMPARE(rig.Record().question_figures[i], 20 + i);
        }
        for (int i = 21; i <= kQuestionCount; ++i) {
            QCOMPARE(rig.Record().question_figures[i], expected_tail[i - 21]);
            QCOMPARE(rig.Record().answer_slots[i], i % kLabelCount);
        }
    }

    void secondExaminationAvoidsThePreviousDayFigures_data() {
        QTest::addColumn<quint64>("seed");
        for (quint64 seed : {5u, 6u, 7u}) {
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
        }
    }

    void secondExaminationAvoidsThePreviousDayFigures() {
        QFETCH(quint64, seed);
        SeededRig rig{CountingRandom(seed)};
        rig.exam.Start();
        AnswerAll(rig);
        const auto previous = rig.Record().question_figures;  // kept after the end
        rig.exam.Start();
        // The new examination's questions from 21 on are still day figures.
        for (int i = 21; i <= kQuestionCount; ++i) {
            QVERIFY(IsDayFigure(rig.Record().question_figures[i]));
        }
        // Position 21 is compared with every previous day position from 21 on, which is what the
        // rule requires of it.
        for (int j = 21; j <= kQuestionCount; ++j) {
            QVERIFY(rig.Record().question_figures[21] != previous[j]);
        }
    }

    void fillAnswersRedrawsTheQuestionAndShownTexts() {
        // The labels below are told apart by their texts, so the five figures' texts must differ.
        ExpectDistinctTexts({10, 11, 12, 13, 14}, Language::kEnglish);
        Rig<ScriptedRandom> rig{ScriptedRandom()};
        // The state is set up by hand at question 5 without Start, so every scripted number is
        // meant for FillAnswers.
        rig.state.mode = Mode::kExamination;
        ExamRecord record;
        record.question_no = 5;
        rig.exam.Restore(record);
        rig.state.current_figure = 10;
        // Label 2 is given the right text beforehand, and FillAnswers leaves it while filling the
        // other four.
        SetLabelText(rig.state, rig.view, 2, FigureText(10, Language::kEnglish));
        ScriptedRandom& r = rig.random;
        r.Night(10);  // label 0: the question's own figure
        r.Night(11);
        r.Night(11);  // label 1: already on label 0
        r.Night(12);
        r.Night(13);  // label 3 (label 2 holds the right answer)
        r.Night(12);  // label 4: already on label 1
        r.Night(10);  // the question's figure again
        r.Night(14);
        rig.exam.FillAnswers();

        QVERIFY(!r.exhausted);
        QVERIFY(r.values.empty());
        // Traced: label 0 refuses 10 and takes 11. Label 1 refuses 11 and takes 12. Label 3 takes
        // 13. Label 4 refuses 12 and 10 and takes 14.
        const std::array<int, kLabelCount> expected{11, 12, 10, 13, 14};
        for (int k = 0; k < kLabelCount; ++k) {
            QCOMPARE(rig.view.label_text[k], FigureText(expected[k], Language::kEnglish));
        }
        // The question's figure stays on screen, and the answers show nothing
        // but their texts: no picture is drawn and the status bar stays.
        QCOMPARE(rig.state.current_figure, 10);
        QVERIFY(rig.view.pictures_shown.empty());
        QVERIFY(rig.view.surface.ops.isEmpty());
        QVERIFY(rig.view.panel[1].isEmpty() && rig.view.panel[2].isEmpty());
    }

    void fillAnswersOfADayQuestionDrawsDayFigures() {
        // The Russian texts of these day figures must differ for the labels to tell them apart.
        ExpectDistinctTexts({155, 156, 157, 158, 166}, Language::kRussian);
        Rig<ScriptedRandom> rig{ScriptedRandom()};
        ExamRecord record;
        record.question_no = 21;
        rig.exam.Restore(record);
        // Label 0 holds the right answer, so the day draws fill labels 1 to 4.
        rig.state.current_figure = 166;
        SetLabelText(rig.state, rig.view, 0, FigureText(166, Language::kRussian));
        rig.state.language = Language::kRussian;
        // 166 is refused as the question's own figure and the second 155 as already shown, leaving
        // 155, 156, 157 and 158 on labels 1 to 4.
        for (int figure : {166, 155, 156, 155, 157, 158}) {
            rig.random.Day(figure);
        }
        rig.exam.FillAnswers();
        QVERIFY(!rig.random.exhausted);
        QVERIFY(rig.random.values.empty());
        const std::array<int, kLabelCount> expected{166, 155, 156, 157, 158};
        for (int k = 0; k < kLabelCount; ++k) {
            QCOMPARE(rig.view.label_text[k], FigureText(expected[k], Language::kRussian));
        }
    }

    void wrongAnswersAreDistinctFiguresOfTheQuestionsClass_data() {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<Language>("language");
        QTest::newRow("11 english") << quint64{11} << Language::kEnglish;
        QTest::newRow("12 russian") << quint64{12} << Language::kRussian;
        QTest::newRow("13 english") << quint64{13} << Language::kEnglish;
    }

    void wrongAnswersAreDistinctFiguresOfTheQuestionsClass() {
        QFETCH(quint64, seed);
        QFETCH(Language, language);
        SeededRig rig{CountingRandom(seed)};
        rig.state.language = language;
        rig.exam.Start();
        for (int q = 1; q <= kQuestionCount; ++q) {
            ExpectAnswerLabels(rig.view, rig.state, rig.Record(), language);
            // ExpectAnswerLabels reports a failure only by returning from itself, so the loop
            // stops here rather than run on past a broken question.
            if (QTest::currentTestFailed()) {
                return;
            }
            QCOMPARE(rig.state.current_figure, rig.Record().question_figures[q]);
            rig.exam.Answer(rig.Slot());
        }
    }

    // Wrong clicks: three tones each, the clicked labels red, the right one
    // blue; the right click then moves on without counting the question.
    void wrongClicks_data() {
        QTest::addColumn<QList<int>>("offsets");  // from the right label
        QTest::newRow("one wrong") << QList<int>{1};
        QTest::newRow("two different") << QList<int>{1, 3};
        // Clicking one wrong label twice marks only one label red, yet sounds the signal twice.
        QTest::newRow("the same twice") << QList<int>{2, 2};
        QTest::newRow("all four") << QList<int>{4, 3, 2, 1};
    }

    void wrongClicks() {
        QFETCH(QList<int>, offsets);
        SeededRig rig{CountingRandom(21)};
        rig.exam.Start();
        // Question 1 is answered right first, so a count that stays at 1 shows the later right
        // click adds nothing.
        rig.exam.Answer(rig.Slot());  // question 1 counted
        const int slot = rig.Slot();
        // The texts before the wrong clicks, compared afterwards.
        const auto texts = rig.view.label_text;
        // The counters from Start and question 1 are cleared, so only the wrong clicks are
        // counted.
        rig.view.beeps = 0;
        rig.view.delays.clear();

        std::set<int> red;
        for (int offset : offsets) {
            rig.exam.Answer(rig.WrongLabel(offset));
            red.insert(rig.WrongLabel(offset));
        }
        QCOMPARE(rig.view.beeps, 3 * int(offsets.size()));
        // Each wrong click waits 0.07 s twice; for two clicks the list is four waits of 0.07.
        QCOMPARE(rig.view.delays, std::vector<double>(2 * offsets.size(), 0.07));
        for (int k = 0; k < kLabelCount; ++k) {
            // The right label turns blue, each clicked wrong label red, and the rest stay black.
            const LabelColour expected = k == slot      ? LabelColour::kBlue
                                         : red.count(k) ? LabelColour::kRed
                                                        : LabelColour::kBlack;
            QCOMPARE(rig.view.label_colour[k], expected);
        }
        // Marking changes colours only; no label text is redrawn.
        QVERIFY(rig.view.label_text == texts);
        QCOMPARE(rig.QuestionNo(), 2);
        QCOMPARE(rig.Record().right_answers, 1);
        QCOMPARE(rig.exam.Phase(), ExamPhase::kAnsweredWrong);

        // The right click after wrong ones beeps once, moves on to question 3 and turns every
        // label black again.
        rig.exam.Answer(slot);
        QCOMPARE(rig.view.beeps, 3 * int(offsets.size()) + 1);
        QCOMPARE(rig.QuestionNo(), 3);
        QCOMPARE(rig.exam.Phase(), ExamPhase::kAsking);
        QCOMPARE(rig.Record().right_answers, 1);
        ExpectAllBlack(rig.view);
        QCOMPARE(rig.view.panel[2],
                 QStringLiteral(" Mode of examination.  Question number- 3. Quantity of right answers- 1."));
    }

    void resultCount_data() {
        // The questions whose first click is wrong; each costs one right answer.
        QTest::addColumn<QList<int>>("wrong_first");
        QTest::addColumn<QString>("line");
        QList<int> all;
        for (int q = 1; q <= kQuestionCount; ++q) {
            all << q;
        }
        QTest::newRow("all right") << QList<int>{} << "Quantity of right answers- 25 (100 %)";
        QTest::newRow("none right") << all << "Quantity of right answers- 0 (0 %)";
        // Each question is worth 4 %, so 20 of 25 is 80 % and 23 of 25 is 92 %.
        QTest::newRow("day questions wrong")
            << QList<int>{21, 22, 23, 24, 25} << "Quantity of right answers- 20 (80 %)";
        QTest::newRow("first and last wrong") << QList<int>{1, 25} << "Quantity of right answers- 23 (92 %)";
    }

    void resultCount() {
        QFETCH(QList<int>, wrong_first);
        QFETCH(QString, line);
        SeededRig rig{CountingRandom(31)};
        rig.exam.Start();
        QString panel_during_box;
        // Captures the status line while the box is open, before the return to the title screen
        // rewrites it.
        rig.view.on_message_box = [&] { panel_during_box = rig.view.panel[2]; };
        AnswerAll(rig, std::set<int>(wrong_first.begin(), wrong_first.end()));
        QCOMPARE(rig.view.boxes.size(), size_t{1});
        QCOMPARE(ResultLine(rig.view, 1), line);
        // Every question in wrong_first loses its right answer, whatever the later right click.
        const int right = kQuestionCount - int(wrong_first.size());
        // While the box is up, the status line still shows question 25 and the final count.
        QCOMPARE(panel_during_box,
                 QStringLiteral(" Mode of examination.  Question number- 25. Quantity of right "
                                "answers- %1.")
                     .arg(right));
    }

    void resultText_data() {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("english") << 20 << 3 << 5 << Language::kEnglish
                                 << "Examination is completed.\r\nQuantity of right answers- 20 (80 %)\r\nIt "
                                    "is used time- 3 min. 5 sec.";
        QTest::newRow("english, all and none") << 25 << 0 << 0 << Language::kEnglish
                                               << "Examination is completed.\r\nQuantity of right answers- "
                                                  "25 (100 %)\r\nIt is used time- 0 min. 0 sec.";
        // 240 min. 59 sec. is the largest time the clock holds.
        QTest::newRow("russian") << 0 << 240 << 59 << Language::kRussian
                                 << QStringLiteral(
                                        "Экзамен закончен.\r\nКоличество правильных ответов- 0 (0 %)"
                                        "\r\nЗатрачено времени- 240 мин. 59 сек.");
        // 13 right of 25 gives 52 %; the time is passed in directly, not counted.
        QTest::newRow("russian, two digits") << 13 << 12 << 30 << Language::kRussian
                                             << QStringLiteral(
                                                    "Экзамен закончен.\r\nКоличество правильных ответов- 13 "
                                                    "(52 %)\r\nЗатрачено времени- 12 мин. 30 "
                                                    "сек.");
    }

    void resultText() {
        QFETCH(int, right);
        QFETCH(int, minutes);
        QFETCH(int, seconds);
        QFETCH(Language, language);
        QFETCH(QString, text);
        // The three lines are joined with CRLF, with none after the last.
        QCOMPARE(ResultText(right, minutes, seconds, language), text);
    }

    // The box is shown after 0.3 s, titled " Lumora", while the examination
    // is still on; closing it returns the window to the title screen.
    void finishReturnsToTheTitleScreen_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("first_line");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("panel1");
        QTest::addColumn<QString>("panel2");
        // title is the caption printed on the surface after the box closes, found among its
        // "print" operations. The box's own title is " Lumora" in both rows.
        QTest::newRow("english")
            << Language::kEnglish << "Examination is completed."
            << "Lumora"
            << "Fig. N 0"
            << " PageDown, PageUp or click image for preview.  Ctrl+T for start examination.";
        QTest::newRow("russian") << Language::kRussian << QStringLiteral("Экзамен закончен.") << " Lumora"
                                 << QStringLiteral("Рис. № 0")
                                 << QStringLiteral(
                                        " PageDown, PageUp или шелчок по рисунку для просмотра.  "
                                        "Ctrl+T для начала экзменации.");
    }

    void finishReturnsToTheTitleScreen() {
        QFETCH(Language, language);
        QFETCH(QString, first_line);
        QFETCH(QString, title);
        QFETCH(QString, panel1);
        QFETCH(QString, panel2);

        SeededRig rig{CountingRandom(41)};
        rig.state.language = language;
        rig.exam.Start();
        // Sizes of the operation and picture logs when the box opens; whatever follows them was
        // drawn after the box returned.
        qsizetype ops_at_box = -1;
        size_t pictures_at_box = 0;
        bool exam_on_during_box = false;
        double wait_before_box = 0;
        rig.view.on_message_box = [&] {
            ops_at_box = rig.view.surface.ops.size();
            pictures_at_box = rig.view.pictures_shown.size();
            // The box must open while the mode, the menu check and the finishing phase all still
            // show the examination.
            exam_on_during_box = rig.state.mode == Mode::kExamination &&
                                 rig.view.Checked(MenuItem::kExamination) &&
                                 rig.exam.Phase() == ExamPhase::kFinishing;
            wait_before_box = rig.view.delays.back();
        };
        // One wrong click at question 3 keeps the result below full marks.
        AnswerAll(rig, {3});

        QCOMPARE(rig.view.boxes.size(), size_t{1});
        QCOMPARE(rig.view.boxes[0].title, QStringLiteral(" Lumora"));
        QCOMPARE(rig.view.boxes[0].icon, BoxIcon::kNone);
        QCOMPARE(ResultLine(rig.view, 0), first_line);
        // The text must not end in a line break.
        QVERIFY(!rig.view.boxes[0].text.endsWith(u'\n'));
        QVERIFY(exam_on_during_box);
        QCOMPARE(wait_before_box, 0.3);

        // After the box: idle mode, no menu item checked, figure 0, and every counter of the
        // record back at zero.
        QCOMPARE(rig.state.mode, Mode::kIdle);
        QVERIFY(!rig.view.Checked(MenuItem::kExamination));
        QVERIFY(!rig.view.Checked(MenuItem::kPreview));
        QCOMPARE(rig.state.current_figure, 0);
        QCOMPARE(rig.QuestionNo(), 0);
        QCOMPARE(rig.Record().right_answers, 0);
        QCOMPARE(rig.Record().time.minutes, 0);
        QCOMPARE(rig.Record().time.seconds, 0);
        QCOMPARE(rig.Record().time.ticks, 0);
        QCOMPARE(rig.exam.Phase(), ExamPhase::kIdle);
        for (int k = 0; k < kLabelCount; ++k) {
            QVERIFY(rig.view.label_text[k].isEmpty());
        }
        ExpectAllBlack(rig.view);
        QCOMPARE(rig.view.panel[1], panel1);
        QCOMPARE(rig.view.panel[2], panel2);

        // The day background, then the title drawn over it.
        const std::vector<Picture> after_box(rig.view.pictures_shown.begin() + pictures_at_box,
                                             rig.view.pictures_shown.end());
        QCOMPARE(after_box, (std::vector<Picture>{Picture::kDay, Picture::kDay}));
        const QStringList ops = rig.view.surface.ops.mid(ops_at_box);
        // The title is printed twice after the box, and the log must end with the foreground
        // operation.
        QCOMPARE(ops.count("print " + title), 2);
        QCOMPARE(ops.last(), QStringLiteral("fore 0,0,0"));

        // The questions of the finished examination stay for the next one.
        QVERIFY(IsDayFigure(rig.Record().question_figures[25]));

        // Nothing of the examination is left to step from: the next figure
        // from the title screen is the first one.
        rig.preview.NextFigure();
        // From figure 0, NextFigure goes to figure 1 and writes its caption to label 0.
        QCOMPARE(rig.state.current_figure, 1);
        QCOMPARE(rig.view.label_text[0], FigureText(1, language));
    }

    void restartAfterAWrongClick() {
        SeededRig rig{CountingRandom(51)};
        rig.exam.Start();
        rig.exam.Answer(rig.Slot());
        rig.exam.Answer(rig.WrongLabel());
        // Fifty ticks, 12 s and 2 ticks, leave a running clock for Start to reset.
        for (int i = 0; i < 50; ++i) {
            rig.Tick();
        }
        const int first_figure = rig.Record().question_figures[1];
        rig.view.beeps = 0;

        // A second Start in the middle of question 2, with a wrong click pending.
        rig.exam.Start();
        QCOMPARE(rig.view.beeps, 1);
        QCOMPARE(rig.state.mode, Mode::kExamination);
        QCOMPARE(rig.QuestionNo(), 1);
        QCOMPARE(rig.Record().right_answers, 0);
        QCOMPARE(rig.Record().time.minutes, 0);
        QCOMPARE(rig.Record().time.seconds, 0);
        QCOMPARE(rig.Record().time.ticks, 0);
        // Position 1 of the new examination may not hold any figure of the previous one, so its
        // first figure must differ.
        QVERIFY(rig.Record().question_figures[1] != first_figure);
        ExpectAllBlack(rig.view);
        QCOMPARE(rig.view.label_text[rig.Slot()], FigureText(rig.state.current_figure, Language::kEnglish));
        // Start does not write the clock text; the first tick after it shows 0 : 00.
        rig.Tick();
        QCOMPARE(rig.view.panel[1], QStringLiteral("0 : 00"));
        QCOMPARE(rig.view.panel[2],
                 QStringLiteral(" Mode of examination.  Question number- 1. Quantity of right answers- 0."));
    }

    void labelClickOutsideAnExaminationDoesNothing_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("title screen") << "title";
        QTest::newRow("preview") << "preview";
        QTest::newRow("preview after an abandoned examination") << "abandoned";
        QTest::newRow("title after a finished examination") << "finished";
    }

    void labelClickOutsideAnExaminationDoesNothing() {
        QFETCH(QString, where);
        SeededRig rig{CountingRandom(61)};
        if (where == "preview") {
            rig.preview.Start();
        } else if (where == "abandoned") {
            rig.exam.Start();
            rig.exam.Answer(rig.Slot());
            rig.preview.NextFigure();
        } else if (where == "finished") {
            rig.exam.Start();
            AnswerAll(rig);
        }
        // Snapshots of everything a click could change, the generator's draw count included.
        const TrainerState before = rig.state;
        const ExamRecord record_before = rig.Record();
        const auto texts = rig.view.label_text;
        const auto colours = rig.view.label_colour;
        const auto panels = rig.view.panel;
        const int beeps = rig.view.beeps;
        const size_t delays = rig.view.delays.size();
        const long draws = rig.random.draws;

        for (int k = 0; k < kLabelCount; ++k) {
            // Every label is clicked once in turn.
            rig.exam.Answer(k);
        }
        QCOMPARE(rig.view.beeps, beeps);
        QCOMPARE(rig.view.delays.size(), delays);
        // An unchanged draw count shows that no click drew new answers.
        QCOMPARE(rig.random.draws, draws);
        QVERIFY(rig.view.label_text == texts);
        QVERIFY(rig.view.label_colour == colours);
        QVERIFY(rig.view.panel == panels);
        QCOMPARE(rig.state.mode, before.mode);
        QCOMPARE(rig.state.current_figure, before.current_figure);
        QCOMPARE(rig.QuestionNo(), record_before.question_no);
        QCOMPARE(rig.Record().right_answers, record_before.right_answers);
    }

    // The captions on screen stay in the old language; the next question
    // comes in the new one.
    void languageSwitchDuringAQuestion() {
        SeededRig rig{CountingRandom(71)};
        rig.exam.Start();
        // The English captions on screen before the switch.
        const auto english = rig.view.label_text;
        rig.state.language = Language::kRussian;
        // A wrong click only recolours labels, so the English captions stay.
        rig.exam.Answer(rig.WrongLabel());
        QVERIFY(rig.view.label_text == english);
        rig.exam.Answer(rig.Slot());
        QCOMPARE(rig.QuestionNo(), 2);
        // The next question's labels and status line come out in the new language.
        ExpectAnswerLabels(rig.view, rig.state, rig.Record(), Language::kRussian);
        QCOMPARE(rig.view.panel[2],
                 QStringLiteral(" Режим экзамена.  Номер вопроса- 2.  Правильных ответов- 0."));
    }

    // Something that runs inside a wait of the wrong-answer signal and takes
    // the screen away from the question: the marks must not follow.
    void wrongAnswerInterruptedDuringItsWait_data() {
        // from is the question clicked wrong, and at_wait is the 0.07 s wait of that click in
        // which the interrupt runs. question and beeps are what remain afterwards.
        QTest::addColumn<int>("from");  // the question clicked wrong
        QTest::addColumn<QString>("interrupt");
        QTest::addColumn<int>("at_wait");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("beeps");
        // beeps counts every tone after the reset, those of the interrupting step included.
        QTest::newRow("preview in the first wait") << 2 << "preview" << 1 << Mode::kPreview << 2 << 2;
        QTest::newRow("preview in the second wait") << 2 << "preview" << 2 << Mode::kPreview << 2 << 3;
        QTest::newRow("right click in the first wait") << 2 << "right" << 1 << Mode::kExamination << 3 << 2;
        QTest::newRow("restart in the second wait") << 2 << "restart" << 2 << Mode::kExamination << 1 << 3;
        // The new examination is again at question 1, about another figure.
        QTest::newRow("restart at question 1") << 1 << "restart" << 1 << Mode::kExamination << 1 << 2;
        // at_wait 0 never matches, because waits is already 1 on the first wait, so the wrong
        // click runs through uninterrupted.
        QTest::newRow("nothing") << 2 << "" << 0 << Mode::kExamination << 2 << 3;
    }

    void wrongAnswerInterruptedDuringItsWait() {
        QFETCH(int, from);
        QFETCH(QString, interrupt);
        QFETCH(int, at_wait);
        QFETCH(Mode, mode);
        QFETCH(int, question);
        QFETCH(int, beeps);

        SeededRig rig{CountingRandom(81)};
        rig.exam.Start();
        // Answers right until the question to be clicked wrong is open.
        while (rig.QuestionNo() < from) {
            rig.exam.Answer(rig.Slot());
        }
        rig.view.beeps = 0;
        int waits = 0;
        rig.view.on_delay = [&](double seconds) {
            // Waits of other lengths are ignored, and the interrupt fires on one wait only.
            if (seconds != 0.07 || ++waits != at_wait) {
                return;
            }
            if (interrupt == "preview") {
                rig.preview.NextFigure();
            } else if (interrupt == "right") {
                rig.exam.Answer(rig.Slot());
            } else if (interrupt == "restart") {
                rig.exam.Start();
            }
        };
        rig.exam.Answer(rig.WrongLabel());
        // Cleared so that waits made after this click run no interrupt.
        rig.view.on_delay = nullptr;

        QCOMPARE(rig.state.mode, mode);
        QCOMPARE(rig.QuestionNo(), question);
        QCOMPARE(rig.view.beeps, beeps);
        // The step that took over holds the phase: Preview, or a question newly asked.
        const ExamPhase phase = interrupt.isEmpty()      ? ExamPhase::kAnsweredWrong
                                : mode == Mode::kPreview ? ExamPhase::kIdle
                                                         : ExamPhase::kAsking;
        QCOMPARE(rig.exam.Phase(), phase);
        if (interrupt.isEmpty()) {
            // Uninterrupted, the right label ends blue.
            QCOMPARE(rig.view.label_colour[rig.Slot()], LabelColour::kBlue);
            return;
        }
        // Interrupted, no mark of the wrong click is left on screen.
        ExpectAllBlack(rig.view);
        if (mode == Mode::kPreview) {
            // Preview entered from the examination goes to figure 1.
            QCOMPARE(rig.state.current_figure, 1);
        }
    }

    // The result is still reported when the wait before it let Preview take
    // the window; the Preview screen then stays.
    void finishInterruptedDuringItsWait() {
        SeededRig rig{CountingRandom(91)};
        rig.exam.Start();
        // Answers 24 questions right, leaving the last one open.
        for (int q = 1; q < kQuestionCount; ++q) {
            rig.exam.Answer(rig.Slot());
        }
        // Moves to preview inside the 0.3 s wait before the box.
        rig.view.on_delay = [&](double seconds) {
            if (seconds == 0.3) {
                rig.preview.NextFigure();
            }
        };
        // Cleared so the check below sees only what the last answer drew.
        rig.view.surface.ops.clear();
        rig.exam.Answer(rig.Slot());
        rig.view.on_delay = nullptr;

        QCOMPARE(rig.view.boxes.size(), size_t{1});
        QCOMPARE(ResultLine(rig.view, 1), QStringLiteral("Quantity of right answers- 25 (100 %)"));
        QCOMPARE(rig.state.mode, Mode::kPreview);
        QCOMPARE(rig.state.current_figure, 1);
        QCOMPARE(rig.view.panel[1], QStringLiteral("Fig. N 1"));
        QCOMPARE(rig.view.label_text[0], FigureText(1, Language::kEnglish));
        // Preview keeps the window, and the title is never printed.
        QVERIFY(!rig.view.surface.ops.contains(QStringLiteral("print Lumora")));
    }

    // Fresh generators: the questions, the answer places and the labels obey
    // the rules whatever the numbers, and every search ends.
    void manyExaminations() {
        constexpr long kDrawBound = 2000;  // about 200 are needed
        // A thousand seeds, each in a fresh rig, so each examination starts from a new record.
        for (quint64 seed = 1; seed <= 1000; ++seed) {
            SeededRig rig{CountingRandom(seed)};
            rig.exam.Start();
            std::set<int> asked;
            for (int q = 1; q <= kQuestionCount; ++q) {
                const int figure = rig.Record().question_figures[q];
                QVERIFY(q <= kNightQuestionCount ? IsNightFigure(figure) : IsDayFigure(figure));
                QVERIFY(rig.Slot() >= 0 && rig.Slot() < kLabelCount);
                QCOMPARE(rig.state.current_figure, figure);
                ExpectAnswerLabels(rig.view, rig.state, rig.Record(), Language::kEnglish);
                // Stops at the first broken seed and logs it with the question, because
                // ExpectAnswerLabels only returns from itself.
                if (QTest::currentTestFailed()) {
                    qWarning("seed %llu, question %d", seed, q);
                    return;
                }
                asked.insert(figure);
                rig.exam.Answer(rig.Slot());
            }
            QCOMPARE(asked.size(), size_t{kQuestionCount});
            // The draw count bounds every rejection loop; a search that ran long would push it
            // past the bound.
            QVERIFY2(rig.random.draws < kDrawBound, qPrintable(QString::number(rig.random.draws)));
        }
    }

    // One generator through many examinations in a row: each keeps clear of
    // the previous one's figures at its own position and after.
    void consecutiveExaminations() {
        SeededRig rig{CountingRandom(2718)};
        // The record before any start, which the first run is compared with as its previous
        // examination.
        auto previous = rig.Record().question_figures;
        constexpr long kDrawBound = 1000;  // per start, about 60 are needed
        for (int run = 0; run < 500; ++run) {
            const long draws = rig.random.draws;
            rig.exam.Start();
            // Draws are counted per Start, as the difference from the count before it.
            QVERIFY2(rig.random.draws - draws < kDrawBound,
                     qPrintable(QString::number(rig.random.draws - draws)));
            const auto& current = rig.Record().question_figures;
            std::set<int> seen;
            for (int i = 1; i <= kQuestionCount; ++i) {
                QVERIFY(i <= kNightQuestionCount ? IsNightFigure(current[i]) : IsDayFigure(current[i]));
                seen.insert(current[i]);
                // The previous examination's figures from position i on are forbidden at i.
                for (int j = i; j <= kQuestionCount; ++j) {
                    QVERIFY2(current[i] != previous[j],
                             qPrintable(QStringLiteral("run %1: %2 at %3 and before at %4")
                                            .arg(run)
                                            .arg(current[i])
                                            .arg(i)
                                            .arg(j)));
                }
            }
            QCOMPARE(seen.size(), size_t{kQuestionCount});
            // The next run is compared with this one.
            previous = current;
            if (run % 2) {
                // Odd runs are left with a wrong click pending, so the next Start must also begin
                // from that state.
                rig.exam.Answer(rig.WrongLabel());  // abandon mid-question now and then
            }
        }
    }
};

LUMORA_TEST(TestExamination)

}  // namespace test_examination

#include "test_examination.moc"
