// Examination papers: the questions drawn by the trainer's own examination
// rules, five lettered descriptions each, and the key.
#pragma once

#include <QChar>
#include <array>
#include <cstdint>
#include <vector>

#include "base/Random.h"
#include "trainer/ExamRules.h"

namespace lumora {

struct PaperQuestion {
    int figure = 0;                              // the figure pictured
    std::array<int, kAnswerCount> candidates{};  // the figures described under A..E
    int right = 0;                               // the index of the right letter, 0..4
};

struct ExamPaper {
    std::uint64_t seed = 0;
    int variant = 1;  // 1.., the paper's place in a set
    std::vector<PaperQuestion> questions;
};

inline constexpr int kMostVariants = 100;

// Draws one paper from `random` as the trainer draws an examination: the 25
// figures in order (night figures for questions 1 to 20, day figures for 21
// to 25, a figure already on the paper drawn again), then the 25 places of
// the right answers, then question by question the four wrong answers,
// figures of the question's class whose descriptions differ, in either
// language, from every description already offered.
std::vector<PaperQuestion> DrawQuestions(Random& random);

// Paper `variant` (1..) of the set made from `seed`: the same seed and
// variant always give the same paper.
ExamPaper DrawExamPaper(std::uint64_t seed, int variant);

// 'A' to 'E'.
QChar AnswerLetter(int index);

}  // namespace lumora
