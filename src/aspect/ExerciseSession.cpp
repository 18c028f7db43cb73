// The exercise taken one part at a time.
#include "aspect/ExerciseSession.h"

namespace lumora {

namespace {

// The number of options of one part of a question and the right one's index.
struct PartChoice {
    int count = 0;
    int right = 0;
};

// Reads the option count and right index from the part's own options; an aspect part of a question
// that has no aspect question gives {0, 0}, so OptionCount is 0 and Answer rejects every option.
PartChoice ChoiceOf(const DrillQuestion& q, QuestionKind part) {
    switch (part) {
        case QuestionKind::kWhat:
            return {static_cast<int>(q.what.options.size()), q.what.answer};
        case QuestionKind::kAspect:
            return q.aspect ? PartChoice{static_cast<int>(q.aspect->options.size()), q.aspect->answer}
                            : PartChoice{};
        case QuestionKind::kAction:
            return {static_cast<int>(q.action.options.size()), q.action.answer};
    }
    // Reached only for a value outside QuestionKind.
    return {};
}

}  // namespace

// Adds a fixed increment, then runs two xor-shift-and-multiply rounds and a final xor-shift, so
// the same seed always yields the same next seed.
std::uint64_t NextExerciseSeed(std::uint64_t seed) {
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

void ExerciseSession::Start(std::uint64_t seed, int count) {
    drill_ = MakeDrill(seed, count);
    index_ = 0;
    part_ = QuestionKind::kWhat;
    // A drill with no questions skips asking and goes straight to kFinished.
    phase_ = drill_.questions.empty() ? ExercisePhase::kFinished : ExercisePhase::kAsking;
    // Clearing the last answer and the score keeps a new drill from showing or counting the
    // previous one's.
    last_.reset();
    score_ = {};
}

void ExerciseSession::StartAgain() {
    // An empty drill falls back to kUsualQuestions, so starting again asks MakeDrill for the usual
    // number rather than for none.
    const int count = Count() > 0 ? Count() : kUsualQuestions;
    Start(NextExerciseSeed(drill_.seed), count);
}

int ExerciseSession::OptionCount() const {
    // Idle is checked first because Question is valid only outside kIdle.
    return phase_ == ExercisePhase::kIdle ? 0 : ChoiceOf(Question(), part_).count;
}

int ExerciseSession::RightOption() const {
    return phase_ == ExercisePhase::kIdle ? 0 : ChoiceOf(Question(), part_).right;
}

bool ExerciseSession::KindRevealed() const {
    return !Open() || part_ != QuestionKind::kWhat || phase_ == ExercisePhase::kAnswered;
}

bool ExerciseSession::AspectRevealed() const {
    if (!Open() || part_ == QuestionKind::kAction) {
        return true;
    }
    if (part_ == QuestionKind::kAspect) {
        return phase_ == ExercisePhase::kAnswered;
    }
    // Answering what she is: her aspect is next unless it is not asked.
    return phase_ == ExercisePhase::kAnswered && !Question().aspect;
}

bool ExerciseSession::Answer(int option) {
    // Only kAsking takes an answer, so each part is scored once; a second Answer while kAnswered
    // returns false and changes nothing.
    if (phase_ != ExercisePhase::kAsking || option < 0 || option >= OptionCount()) {
        return false;
    }
    const int right = RightOption();
    // The right index is read before the phase changes, while part_ still names the part just
    // asked.
    last_ = ExerciseAnswer{part_, option, right, option == right};
    score_.Record(part_, option == right);
    phase_ = ExercisePhase::kAnswered;
    return true;
}

bool ExerciseSession::Next() {
    if (phase_ != ExercisePhase::kAnswered) {
        return false;
    }
    phase_ = ExercisePhase::kAsking;
    switch (part_) {
        case QuestionKind::kWhat:
            part_ = Question().aspect ? QuestionKind::kAspect : QuestionKind::kAction;
            return true;
        case QuestionKind::kAspect:
            part_ = QuestionKind::kAction;
            return true;
        case QuestionKind::kAction:
            break;
    }
    // After the action part the question is done: with Count 3 and index_ 2 the test 3 >= 3 ends
    // the drill, leaving index_ on the last question so Question stays valid.
    if (index_ + 1 >= Count()) {
        phase_ = ExercisePhase::kFinished;
        return true;
    }
    ++index_;
    part_ = QuestionKind::kWhat;
    return true;
}

}  // namespace lumora
