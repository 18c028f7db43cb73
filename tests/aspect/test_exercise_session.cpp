// The exercise taken a part at a time, as the window runs it: a whole
// exercise answered right and answered wrong, the score by question kind,
// the aspect part skipped where the drill does not ask it, the same seed
// giving the same exercise, answers refused out of turn, and what is said
// after each answer in both languages.
#include <QtTest>
#include <set>
#include "TestMain.h"

#include "aspect/DrillReport.h"
#include "aspect/Encounter.h"
#include "aspect/ExerciseSession.h"
#include "aspect/ExerciseTexts.h"

namespace test_exercise_session {

using namespace lumora;

namespace {

constexpr std::uint64_t kSeed = 7;

std::size_t At(QuestionKind kind) {
    return static_cast<std::size_t>(kind);
}

// How to answer each part: the right option, or one of the others.
enum class Answering { kRight, kWrong };

// Answers every part of a started session as `answering` says and returns
// the parts asked, in order, as (question index, part).
std::vector<std::pair<int, QuestionKind>> AnswerAll(ExerciseSession& session, Answering answering) {
    std::vector<std::pair<int, QuestionKind>> parts;
    while (session.Phase() == ExercisePhase::kAsking) {
        parts.emplace_back(session.Index(), session.Part());
        const int right = session.RightOption();
        const int chosen = answering == Answering::kRight ? right : (right + 1) % session.OptionCount();
        if (!session.Answer(chosen)) {
            break;
        }
        if (!session.Next()) {
            break;
        }
    }
    return parts;
}

}  // namespace

class TestExerciseSession : public QObject {
    Q_OBJECT

private slots:
    void wholeExerciseRightAndWrong() {
        for (const Answering answering : {Answering::kRight, Answering::kWrong}) {
            ExerciseSession session;
            QCOMPARE(session.Phase(), ExercisePhase::kIdle);
            session.Start(kSeed);
            QCOMPARE(session.Count(), kUsualQuestions);
            const auto parts = AnswerAll(session, answering);
            QCOMPARE(session.Phase(), ExercisePhase::kFinished);

            // Each question in turn: what she is, her aspect where asked,
            // what own ship does.
            std::vector<std::pair<int, QuestionKind>> expected;
            int aspects = 0;
            for (int i = 0; i < session.Count(); ++i) {
                expected.emplace_back(i, QuestionKind::kWhat);
                if (session.Questions().questions[static_cast<std::size_t>(i)].aspect) {
                    expected.emplace_back(i, QuestionKind::kAspect);
                    ++aspects;
                }
                expected.emplace_back(i, QuestionKind::kAction);
            }
            QVERIFY(parts == expected);

            const DrillScore& score = session.Score();
            const int right = answering == Answering::kRight ? 1 : 0;
            QCOMPARE(score.asked[At(QuestionKind::kWhat)], kUsualQuestions);
            QCOMPARE(score.asked[At(QuestionKind::kAspect)], aspects);
            QCOMPARE(score.asked[At(QuestionKind::kAction)], kUsualQuestions);
            QCOMPARE(score.right[At(QuestionKind::kWhat)], right * kUsualQuestions);
            QCOMPARE(score.right[At(QuestionKind::kAspect)], right * aspects);
            QCOMPARE(score.right[At(QuestionKind::kAction)], right * kUsualQuestions);
            for (const Language language : {Language::kEnglish, Language::kRussian}) {
                QVERIFY(ExerciseFeedback(session, language).contains(ScoreText(score, language)));
                QVERIFY(ExerciseOptions(session, language).isEmpty());
            }
        }
    }

    void scoreByQuestionKind() {
        // Right about what she is, wrong about her aspect, right about the
        // action, question after question: the score keeps the kinds apart.
        ExerciseSession session;
        session.Start(kSeed, 20);
        int aspects = 0;
        while (session.Phase() == ExercisePhase::kAsking) {
            const bool wrong = session.Part() == QuestionKind::kAspect;
            aspects += wrong ? 1 : 0;
            const int right = session.RightOption();
            QVERIFY(session.Answer(wrong ? (right + 1) % session.OptionCount() : right));
            QCOMPARE(session.LastAnswer()->correct, !wrong);
            QCOMPARE(session.LastAnswer()->right, right);
            QVERIFY(session.Next());
        }
        QVERIFY(aspects > 0);
        const DrillScore& score = session.Score();
        QCOMPARE(score.right[At(QuestionKind::kWhat)], 20);
        QCOMPARE(score.right[At(QuestionKind::kAspect)], 0);
        QCOMPARE(score.asked[At(QuestionKind::kAspect)], aspects);
        QCOMPARE(score.right[At(QuestionKind::kAction)], 20);
    }

    void questionsWithoutAnAspectSkipIt() {
        // Over a few seeds, a question with all-round lights only goes from
        // what she is straight to what own ship does, and her aspect may be
        // shown as soon as what she is has been answered.
        int skipped = 0;
        for (std::uint64_t seed = 1; seed <= 20 && skipped < 3; ++seed) {
            ExerciseSession session;
            session.Start(seed, 5);
            while (session.Phase() == ExercisePhase::kAsking) {
                const bool has_aspect = session.Question().aspect.has_value();
                QCOMPARE(session.Part(), QuestionKind::kWhat);
                QVERIFY(!session.KindRevealed());
                QVERIFY(!session.AspectRevealed());
                QVERIFY(session.Answer(session.RightOption()));
                QVERIFY(session.KindRevealed());
                QCOMPARE(session.AspectRevealed(), !has_aspect);
                QVERIFY(session.Next());
                if (has_aspect) {
                    QCOMPARE(session.Part(), QuestionKind::kAspect);
                    QVERIFY(session.Answer(session.RightOption()));
                    QVERIFY(session.Next());
                } else {
                    ++skipped;
                }
                QCOMPARE(session.Part(), QuestionKind::kAction);
                QVERIFY(session.AspectRevealed());
                QVERIFY(session.Answer(session.RightOption()));
                QVERIFY(session.Next());
            }
        }
        QVERIFY(skipped > 0);
    }

    void sameSeedSameExercise() {
        ExerciseSession a;
        ExerciseSession b;
        a.Start(kSeed);
        b.Start(kSeed);
        QCOMPARE(DrillJson(a.Questions()), DrillJson(b.Questions()));
        QCOMPARE(DrillJson(a.Questions()), DrillJson(MakeDrill(kSeed)));
        // Starting again takes a new seed, the same one after the same seed,
        // and keeps the number of questions.
        a.Start(kSeed, 4);
        b.Start(kSeed, 4);
        QVERIFY(a.Answer(0));
        a.StartAgain();
        b.StartAgain();
        QVERIFY(a.Seed() != kSeed);
        QCOMPARE(a.Seed(), b.Seed());
        QCOMPARE(a.Count(), 4);
        QCOMPARE(a.Phase(), ExercisePhase::kAsking);
        QCOMPARE(a.Index(), 0);
        QCOMPARE(a.Part(), QuestionKind::kWhat);
        QVERIFY(!a.LastAnswer());
        QCOMPARE(a.Score().asked, DrillScore{}.asked);
        QVERIFY(DrillJson(a.Questions()) != DrillJson(MakeDrill(kSeed, 4)));
        // Every seed a new one: a few restarts never come back.
        std::set<std::uint64_t> seeds{kSeed};
        std::uint64_t seed = kSeed;
        for (int i = 0; i < 100; ++i) {
            seed = NextExerciseSeed(seed);
            QVERIFY(seeds.insert(seed).second);
        }
    }

    void answersOutOfTurnAreRefused() {
        ExerciseSession session;
        QVERIFY(!session.Answer(0));
        QVERIFY(!session.Next());
        QCOMPARE(session.OptionCount(), 0);
        QVERIFY(ExerciseQuestionText(session, Language::kEnglish).isEmpty());
        session.Start(kSeed, 1);
        QCOMPARE(session.OptionCount(), kWhatOptions);
        QVERIFY(!session.Next());  // nothing answered yet
        for (const int bad : {-1, kWhatOptions, 1000}) {
            QVERIFY(!session.Answer(bad));
        }
        QCOMPARE(session.Phase(), ExercisePhase::kAsking);
        QCOMPARE(session.Score().asked[At(QuestionKind::kWhat)], 0);
        QVERIFY(session.Answer(session.RightOption()));
        QVERIFY(!session.Answer(session.RightOption()));  // taken once
        QCOMPARE(session.Score().asked[At(QuestionKind::kWhat)], 1);
        // Clamped as the drill clamps it.
        session.Start(kSeed, 0);
        QCOMPARE(session.Count(), kFewestQuestions);
        session.Start(kSeed, 1000);
        QCOMPARE(session.Count(), kMostQuestions);
    }

    void feedbackNamesTheRightAnswerAndItsRule() {
        for (const Language language : {Language::kEnglish, Language::kRussian}) {
            ExerciseSession session;
            session.Start(kSeed);
            while (session.Phase() == ExercisePhase::kAsking) {
                const DrillQuestion& q = session.Question();
                const QStringList options = ExerciseOptions(session, language);
                QCOMPARE(options.size(), session.OptionCount());
                QVERIFY(ExerciseFeedback(session, language).isEmpty());
                const QString question = ExerciseQuestionText(session, language);
                QVERIFY(question.contains(EncounterWords(q.encounter, language)));
                QVERIFY(question.contains(QuestionKindWords(session.Part(), language)));

                // Wrong on every part: the right option is named.
                const int right = session.RightOption();
                QVERIFY(session.Answer((right + 1) % session.OptionCount()));
                const QString said = ExerciseFeedback(session, language);
                QVERIFY2(said.contains(options[right]), qPrintable(said));
                QVERIFY2(said.contains(QString::number(right + 1)), qPrintable(said));
                if (session.Part() == QuestionKind::kAction) {
                    const Ruling ruling = Decide(q.encounter, language);
                    QVERIFY(said.contains(QString::fromUtf8(ruling.rule.data(), ruling.rule.size())));
                    QVERIFY(said.contains(QString::fromUtf8(ruling.next.data(), ruling.next.size())));
                    QVERIFY(said.contains(QString::fromUtf8(ruling.warning.data(), ruling.warning.size())));
                }
                QVERIFY(session.Next());
            }
        }
        // A right answer says so.
        ExerciseSession session;
        session.Start(kSeed);
        QVERIFY(session.Answer(session.RightOption()));
        QVERIFY(ExerciseFeedback(session, Language::kEnglish).startsWith(QStringLiteral("Right.")));
        QVERIFY(ExerciseFeedback(session, Language::kRussian).startsWith(QStringLiteral("Верно.")));
    }
};

LUMORA_TEST(TestExerciseSession)

}  // namespace test_exercise_session

#include "test_exercise_session.moc"
