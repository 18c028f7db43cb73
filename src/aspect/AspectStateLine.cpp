// lumora-aspect's state line (AspectStateLine.h).
#include "aspect/AspectStateLine.h"

#include "base/Utf8.h"

namespace lumora {

namespace {

// Up to ten significant digits with no trailing zeros, so 60 prints as 60 and 0.3 as 0.3.
QString Number(double value) {
    return QString::number(value, 'g', 10);
}

QLatin1String PhaseWord(ExercisePhase phase) {
    switch (phase) {
        case ExercisePhase::kIdle:
            return QLatin1String("idle");
        case ExercisePhase::kAsking:
            return QLatin1String("asking");
        case ExercisePhase::kAnswered:
            return QLatin1String("answered");
        case ExercisePhase::kFinished:
            return QLatin1String("finished");
    }
    // Reached only for a phase outside the switch's cases.
    return QLatin1String("?");
}

QLatin1String PartWord(QuestionKind part) {
    switch (part) {
        case QuestionKind::kWhat:
            return QLatin1String("what");
        case QuestionKind::kAspect:
            return QLatin1String("aspect");
        case QuestionKind::kAction:
            return QLatin1String("action");
    }
    // Reached only for a part outside the switch's cases.
    return QLatin1String("?");
}

}  // namespace

QString AspectStateLine(const AspectState& state, const ExerciseSession& exercise, Language language,
                        int steps) {
    // One word for every kept-back field, so a script can tell a hidden value from a number.
    const QString hidden = QStringLiteral("hidden");
    const bool show_kind = exercise.KindRevealed();
    const bool show_aspect = exercise.AspectRevealed();
    const ExercisePhase phase = exercise.Phase();
    const DrillScore& score = exercise.Score();
    // The score keeps its counts per entry; the answered field shows their totals.
    int asked = 0;
    int right = 0;
    for (std::size_t i = 0; i < score.asked.size(); ++i) {
        asked += score.asked[i];
        right += score.right[i];
    }
    // Kind and length show only once KindRevealed, aspect only once AspectRevealed; steps, range,
    // eye, binoculars and language always show.
    QString line =
        QStringLiteral("steps=%1 kind=%2 length=%3 aspect=%4 range=%5 eye=%6 binoculars=%7 language=%8")
            .arg(QString::number(steps), show_kind ? Utf8(state.Kind().id) : hidden,
                 show_kind ? Number(state.Length()) : hidden, show_aspect ? Number(state.Aspect()) : hidden,
                 Number(state.Range()), Number(state.Eye()),
                 state.Binoculars() ? QLatin1String("on") : QLatin1String("off"),
                 Utf8(LanguageCode(language)));
    line += QStringLiteral(" exercise=%1").arg(PhaseWord(phase));
    // An idle session has no question, so the question fields are left out; Index counts from
    // zero, hence the +1.
    if (phase != ExercisePhase::kIdle) {
        line += QStringLiteral(" question=%1/%2 part=%3 answered=%4/%5")
                    .arg(QString::number(exercise.Index() + 1), QString::number(exercise.Count()),
                         PartWord(exercise.Part()), QString::number(right), QString::number(asked));
    }
    return line;
}

}  // namespace lumora
