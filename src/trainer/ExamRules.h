// The rules the examination draws its questions by, shared by the trainer's
// examination and the printed examination papers.
#pragma once

#include "base/Random.h"
#include "content/Figures.h"

namespace lumora {

inline constexpr int kQuestionCount = 25;
inline constexpr int kNightQuestionCount = 20;  // questions 1..20; 21..25 ask about day figures
inline constexpr int kAnswerCount = 5;          // candidate descriptions per question, one right

// The result's percentage: every question counts the same, 4 % of the whole.
inline constexpr int kPercentPerRightAnswer = 100 / kQuestionCount;
static_assert(kPercentPerRightAnswer * kQuestionCount == 100, "the percentages must add up to 100");

// A random figure of the class that question `question_no` (1-based) asks
// about: night figures for the first 20 questions, day figures for the rest.
inline int DrawFigureOfClass(Random& random, int question_no) {
    return question_no <= kNightQuestionCount ? random.Draw(kNightFigureCount, kFirstFigure)
                                              : random.Draw(kDayFigureCount, kFirstDayFigure);
}

}  // namespace lumora
