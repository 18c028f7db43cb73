// An exercise written out: as the JSON of `lumora-aspect --quiz --format json`
// (stable: its keys in this order, numbers as JSON numbers, `answer` a 0-based
// index, `aspect_question` null where it is not asked)
//   {"seed": N, "questions": [{"kind": ID, "length": M, "bearing": DEG,
//    "aspect": DEG, "range": NM, "own_speed": KN, "speed": KN,
//    "lights": [as in ViewReport.h], "what": {"options": [ID, ...],
//    "answer": I}, "aspect_question": {"options": [DEG, ...], "answer": I},
//    "action": {"options": [ACTION, ...], "answer": I}}, ...]}
// or as text for a teacher to print: the questions, then the key with the
// rule of each answer and what it asks next, and a table to score by question
// kind.
#pragma once

#include <QString>
#include <QStringList>

#include "aspect/Drill.h"
#include "content/Language.h"

namespace lumora {

// The JSON document of a drill, one line, with a line feed.
QString DrillJson(const Drill& drill);
// The drill as text in `language`.
QString DrillText(const Drill& drill, Language language);

// The name of a question kind ("What is she?", "Her aspect", "What do you
// do?") and a score line by question kind ("What is she? 7 of 10 ...").
QString QuestionKindWords(QuestionKind kind, Language language);
// Where the target is and how fast own ship goes: "Her bearing from your
// bow: Green 30; range 2 nautical miles; your speed 12 knots."
QString EncounterWords(const Encounter& encounter, Language language);
// The options of one part of a question in words (kinds' names, aspects in
// the navigator's words, actions); none for an aspect part not asked.
QStringList OptionWords(const DrillQuestion& question, QuestionKind kind, Language language);
// The rules that define a kind's lights: "Rule 23(a)", «Правило 23(a)».
QString KindRulesWords(const VesselKindInfo& kind, Language language);
QString ScoreText(const DrillScore& score, Language language);

}  // namespace lumora
