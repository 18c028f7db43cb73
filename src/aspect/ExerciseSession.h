// The exercise as the window runs it, without the window: a drill (Drill.h)
// taken one question at a time, and in each question its parts in turn: what
// she is, her aspect where the drill asks it, and what own ship does. An
// answer is taken once; the session then says whether it was right and which
// option was, and waits for Next. After the last part of the last question it
// holds the score by question kind.
//
//   kIdle --Start--> kAsking --Answer--> kAnswered --Next--> kAsking (the next part)
//                                                        or kFinished (after the last)
//   Start or StartAgain from any phase --> kAsking (the first part of a new drill)
#pragma once

#include <cstdint>
#include <optional>

#include "aspect/Drill.h"

namespace lumora {

enum class ExercisePhase { kIdle, kAsking, kAnswered, kFinished };

// The answer taken to the part just asked.
struct ExerciseAnswer {
    QuestionKind part = QuestionKind::kWhat;
    int chosen = 0;  // 0-based index into the part's options
    int right = 0;   // the right option's index
    bool correct = false;
};

// The seed after `seed`: a new drill for "start again" that is still the
// same from the same first seed (the step of SplitMix64).
std::uint64_t NextExerciseSeed(std::uint64_t seed);

class ExerciseSession {
public:
    ExercisePhase Phase() const { return phase_; }
    // Whether a question is on: asking or showing an answer.
    bool Open() const { return phase_ == ExercisePhase::kAsking || phase_ == ExercisePhase::kAnswered; }

    // A new drill of `count` questions (clamped as MakeDrill clamps it) from
    // `seed`, its first question's first part asked.
    void Start(std::uint64_t seed, int count = kUsualQuestions);
    // Start again with the same number of questions and the next seed.
    void StartAgain();

    const Drill& Questions() const { return drill_; }
    std::uint64_t Seed() const { return drill_.seed; }
    int Count() const { return static_cast<int>(drill_.questions.size()); }
    // The 0-based number of the question on (the last one when finished).
    int Index() const { return index_; }
    // The question on; valid unless the phase is kIdle.
    const DrillQuestion& Question() const { return drill_.questions[static_cast<std::size_t>(index_)]; }
    // The part asked or just answered.
    QuestionKind Part() const { return part_; }
    // The number of options of the part asked, and the right one's index.
    int OptionCount() const;
    int RightOption() const;
    // Whether the part's answer may already be seen in the window: the kind
    // after "What is she?" is answered, the aspect after her aspect is (or
    // when it is not asked). A finished or idle session hides nothing.
    bool KindRevealed() const;
    bool AspectRevealed() const;

    // Takes `option` as the answer to the part asked: true when it is taken,
    // false (nothing changes) when no part is being asked or the option is
    // not one of its options.
    bool Answer(int option);
    // The last answer taken; empty before the first of a drill.
    const std::optional<ExerciseAnswer>& LastAnswer() const { return last_; }
    // From an answer to the next part, skipping the aspect where it is not
    // asked, or to the next question, or after the last to kFinished; false
    // (nothing changes) in any other phase.
    bool Next();

    const DrillScore& Score() const { return score_; }

private:
    Drill drill_;
    int index_ = 0;
    QuestionKind part_ = QuestionKind::kWhat;
    ExercisePhase phase_ = ExercisePhase::kIdle;
    std::optional<ExerciseAnswer> last_;
    DrillScore score_;
};

}  // namespace lumora
