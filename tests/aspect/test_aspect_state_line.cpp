// lumora-aspect's state line keeps back what the window keeps back during an
// exercise question (her kind until "What is she?" is answered, her aspect
// until her aspect is), so that the line never answers a question; outside
// an exercise it says the whole view.
#include <QtTest>
#include "TestMain.h"

#include "StateField.h"
#include "aspect/AspectState.h"
#include "aspect/AspectStateLine.h"
#include "aspect/ExerciseSession.h"

namespace test_aspect_state_line {

using namespace lumora;
using test::StateField;

class TestAspectStateLine : public QObject {
    Q_OBJECT
private slots:
    void OutsideAnExerciseEverythingIsSaid() {
        AspectState state;
        state.SetKind(VesselKind::kSailing);
        state.SetAspect(270);
        const QString line = AspectStateLine(state, ExerciseSession(), Language::kRussian, 4);
        QCOMPARE(StateField(line, "steps"), QStringLiteral("4"));
        QCOMPARE(StateField(line, "kind"), QStringLiteral("sailing"));
        QCOMPARE(StateField(line, "aspect"), QStringLiteral("270"));
        QCOMPARE(StateField(line, "language"), QStringLiteral("ru"));
        QCOMPARE(StateField(line, "exercise"), QStringLiteral("idle"));
        QVERIFY(StateField(line, "question").isNull());
    }

    // Through the first question part by part: what is said follows what the
    // window reveals, never ahead of it.
    void AQuestionIsNeverAnsweredByTheLine() {
        ExerciseSession exercise;
        exercise.Start(11);
        AspectState state;
        state.SetKind(exercise.Question().encounter.kind);
        state.SetAspect(exercise.Question().encounter.aspect);
        for (int part = 0; part < 3 && exercise.Open(); ++part) {
            const QString asking = AspectStateLine(state, exercise, Language::kEnglish, 1);
            QCOMPARE(StateField(asking, "exercise"), QStringLiteral("asking"));
            QCOMPARE(StateField(asking, "question"), QStringLiteral("1/%1").arg(exercise.Count()));
            QCOMPARE(StateField(asking, "kind") == QStringLiteral("hidden"), !exercise.KindRevealed());
            QCOMPARE(StateField(asking, "length") == QStringLiteral("hidden"), !exercise.KindRevealed());
            QCOMPARE(StateField(asking, "aspect") == QStringLiteral("hidden"), !exercise.AspectRevealed());
            if (part == 0) {
                QCOMPARE(StateField(asking, "kind"), QStringLiteral("hidden"));
                QCOMPARE(StateField(asking, "part"), QStringLiteral("what"));
            }
            QVERIFY(exercise.Answer(exercise.RightOption()));
            const QString answered = AspectStateLine(state, exercise, Language::kEnglish, 2);
            QCOMPARE(StateField(answered, "exercise"), QStringLiteral("answered"));
            QCOMPARE(StateField(answered, "answered"), QStringLiteral("%1/%1").arg(part + 1));
            QCOMPARE(StateField(answered, "kind") == QStringLiteral("hidden"), !exercise.KindRevealed());
            QVERIFY(exercise.Next());
            if (exercise.Index() != 0) {
                break;
            }
        }
    }
};

LUMORA_TEST(TestAspectStateLine)

}  // namespace test_aspect_state_line

#include "test_aspect_state_line.moc"
