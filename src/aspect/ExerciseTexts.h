// The exercise's texts in the aspect window, in English and Russian: the
// captions of its controls (read by screen readers as their names), the
// question on with where the target is, its options, and what is said after
// each answer: right or wrong, the right option, the rule that decides it and
// what that rule asks next; at the end the score by question kind.
#pragma once

#include <QString>
#include <QStringList>

#include "aspect/ExerciseSession.h"
#include "content/Language.h"

namespace lumora {

enum class ExerciseCaption {
    kExercise,    // the exercise's box in the side panel
    kStart,       // its button while no exercise is on
    kStartAgain,  // its button while one is on or done
    kNext,        // the button that goes on after an answer
    kOptions,     // the list of options
    kQuestion,    // the line of the question
    kFeedback,    // the line said after an answer
    kHidden,      // a line or picture kept back while a question would give it away
};

QString ExerciseCaptionText(ExerciseCaption caption, Language language);

// "Question 3 of 10. Her bearing from your bow: ...\nWhat is she?"; at the end
// "The exercise is done."; nothing before the first start.
QString ExerciseQuestionText(const ExerciseSession& session, Language language);

// The options of the part asked or just answered; none when no question is on.
QStringList ExerciseOptions(const ExerciseSession& session, Language language);

// After an answer: "Right." or "Wrong: the answer is 2, Green 45.", then why:
// the kind with the rules of her lights and the lamps seen; the aspect with
// the arcs that decide it; for the action Decide's rule, what it asks next
// and its warning. At the end the score by question kind. Nothing while a
// part is being asked.
QString ExerciseFeedback(const ExerciseSession& session, Language language);

}  // namespace lumora
