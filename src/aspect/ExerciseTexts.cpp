// The exercise's texts.
#include "aspect/ExerciseTexts.h"

#include "aspect/AspectTexts.h"
#include "aspect/AspectWords.h"
#include "aspect/DrillReport.h"
#include "aspect/Encounter.h"
#include "base/Utf8.h"

namespace lumora {

namespace {

// The words of the lines, UTF-8; %1... as QString::arg fills them.
struct Words {
    // The whole line shown while a part is asked; %1 is the 1-based question number and %2 the
    // question count.
    const char* question;  // %1 number, %2 count, %3 where, %4 the part's question
    const char* done;
    const char* right;
    const char* wrong;       // %1 the right option's number, %2 its words
    const char* kind_why;    // %1 the rules of her lights, %2 the lamps seen
    const char* aspect_why;  // %1 aspect, %2 lamps seen, %3 the rules that require them
    const char* score;       // %1 the score by question kind
};

// Each language supplies all seven patterns in the field order of Words, since the aggregate
// initialisation fills them by position.
Words WordsFor(Language language) {
    switch (language) {
        case Language::kEnglish:
            return {
                "Question %1 of %2. %3\n%4",
                "The exercise is done.",
                "Right.",
                "Wrong: the answer is %1, %2.",
                "%1: %2.",
                "She sees you at %1 and shows %2 (%3).",
                "Score: %1.",
            };
        case Language::kRussian:
            return {
                "Вопрос %1 из %2. %3\n%4",
                "Упражнение закончено.",
                "Верно.",
                "Неверно: правильный ответ — %1, %2.",
                "%1: %2.",
                "Оно видит вас на курсовом угле %1 и показывает: %2 (%3).",
                "Оценка: %1.",
            };
    }
    // Reached only for a Language value not listed above; it answers with the default language's
    // words.
    return WordsFor(kDefaultLanguage);
}

QString Arg(const char* pattern) {
    // Patterns are UTF-8 byte strings, so fromUtf8 is needed to keep the Russian text intact.
    return QString::fromUtf8(pattern);
}

// Why the answer to `part` of `question` is what it is.
QString Why(const DrillQuestion& question, QuestionKind part, Language language) {
    const Words words = WordsFor(language);
    const VesselKindInfo& kind = KindInfo(question.encounter.kind);
    // The kind and aspect explanations name the lamps recorded in question.seen, so they match
    // what the question showed.
    switch (part) {
        case QuestionKind::kWhat:
            return Arg(words.kind_why)
                .arg(KindName(kind, language), KindRulesWords(kind, language),
                     SeenWords(question.seen, language));
        case QuestionKind::kAspect:
            return Arg(words.aspect_why)
                .arg(AspectWords(question.encounter.aspect, language), SeenWords(question.seen, language),
                     SeenRulesWords(kind, question.seen, language));
        case QuestionKind::kAction: {
            // Decide is run again on the stored encounter, giving the rule and what it asks next
            // in the requested language.
            const Ruling ruling = Decide(question.encounter, language);
            QString text = Utf8(ruling.rule) + QStringLiteral(": ") + Utf8(ruling.next);
            // The warning is appended, with its separating space, only when the ruling carries
            // one.
            if (!ruling.warning.empty()) {
                text += QLatin1Char(' ') + Utf8(ruling.warning);
            }
            return text;
        }
    }
    return {};
}

}  // namespace

QString ExerciseCaptionText(ExerciseCaption caption, Language language) {
    switch (language) {
        case Language::kEnglish:
            switch (caption) {
                case ExerciseCaption::kExercise:
                    return QStringLiteral("Exercise");
                case ExerciseCaption::kStart:
                    return QStringLiteral("Start the exercise");
                case ExerciseCaption::kStartAgain:
                    return QStringLiteral("Start again");
                case ExerciseCaption::kNext:
                    return QStringLiteral("Next");
                case ExerciseCaption::kOptions:
                    return QStringLiteral("Answers");
                case ExerciseCaption::kQuestion:
                    return QStringLiteral("Question");
                case ExerciseCaption::kFeedback:
                    return QStringLiteral("Answer");
                case ExerciseCaption::kHidden:
                    return QStringLiteral("kept back until you answer");
            }
            // An unlisted caption breaks out to the empty string rather than falling into the next
            // language.
            break;
        case Language::kRussian:
            switch (caption) {
                case ExerciseCaption::kExercise:
                    return QStringLiteral("Упражнение");
                case ExerciseCaption::kStart:
                    return QStringLiteral("Начать упражнение");
                case ExerciseCaption::kStartAgain:
                    return QStringLiteral("Начать заново");
                case ExerciseCaption::kNext:
                    return QStringLiteral("Далее");
                case ExerciseCaption::kOptions:
                    return QStringLiteral("Ответы");
                case ExerciseCaption::kQuestion:
                    return QStringLiteral("Вопрос");
                case ExerciseCaption::kFeedback:
                    return QStringLiteral("Ответ");
                case ExerciseCaption::kHidden:
                    return QStringLiteral("скрыто до ответа");
            }
            break;
    }
    return {};
}

QString ExerciseQuestionText(const ExerciseSession& session, Language language) {
    const Words words = WordsFor(language);
    // Idle shows nothing and finished shows the closing line; both asking and answered show the
    // question, so it stays up beside the feedback.
    switch (session.Phase()) {
        case ExercisePhase::kIdle:
            return {};
        case ExercisePhase::kFinished:
            return Arg(words.done);
        case ExercisePhase::kAsking:
        case ExercisePhase::kAnswered:
            break;
    }
    return Arg(words.question)
        .arg(session.Index() + 1)
        .arg(session.Count())
        .arg(EncounterWords(session.Question().encounter, language),
             QuestionKindWords(session.Part(), language));
}

QStringList ExerciseOptions(const ExerciseSession& session, Language language) {
    // Outside kAsking and kAnswered there is no question to draw options from.
    if (!session.Open()) {
        return {};
    }
    return OptionWords(session.Question(), session.Part(), language);
}

QString ExerciseFeedback(const ExerciseSession& session, Language language) {
    const Words words = WordsFor(language);
    switch (session.Phase()) {
        case ExercisePhase::kIdle:
        case ExercisePhase::kAsking:
            return {};
        case ExercisePhase::kFinished:
            return Arg(words.score).arg(ScoreText(session.Score(), language));
        case ExercisePhase::kAnswered:
            break;
    }
    // In kAnswered, Answer has already set last_, so the optional holds a value here.
    const ExerciseAnswer& answer = *session.LastAnswer();
    // Options are rebuilt for the answered part, so the right option's words match the list the
    // choice was made from.
    const QStringList options = OptionWords(session.Question(), answer.part, language);
    const QString verdict = answer.correct
                                ? Arg(words.right)
                                : Arg(words.wrong).arg(answer.right + 1).arg(options.value(answer.right));
    // The verdict comes first and the rule or lamp explanation follows after one space.
    return verdict + QLatin1Char(' ') + Why(session.Question(), answer.part, language);
}

}  // namespace lumora
