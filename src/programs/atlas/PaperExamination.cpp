// Drawing examination papers.
#include "atlas/PaperExamination.h"

#include <algorithm>

#include "content/PrintedText.h"

namespace lumora {

namespace {

// As the paper prints them, in any language.
bool SameDescription(int a, int b) {
    // Two figures count as alike when their printed text matches in at least one language, so a
    // pair that reads the same in only one language is still kept apart.
    return std::any_of(kLanguages.begin(), kLanguages.end(), [a, b](Language language) {
        return PrintedFigureText(a, language) == PrintedFigureText(b, language);
    });
}

// Each variant draws from a generator of its own, seeded apart from the others.
std::uint64_t VariantSeed(std::uint64_t seed, int variant) {
    constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ULL;
    // Variant 1 uses the seed itself, and each later variant adds one more multiple of the
    // constant, wrapping in unsigned arithmetic. Variant 3, for example, gets seed + 2 ×
    // kGoldenGamma.
    return seed + static_cast<std::uint64_t>(variant - 1) * kGoldenGamma;
}

}  // namespace

std::vector<PaperQuestion> DrawQuestions(Random& random) {
    std::vector<PaperQuestion> questions(kQuestionCount);
    for (int q = 1; q <= kQuestionCount; ++q) {
        int figure = 0;
        // Question q draws from class q, and the draw is repeated while any question already holds
        // that figure.
        do {
            figure = DrawFigureOfClass(random, q);
        } while (std::any_of(questions.begin(), questions.end(),
                             [figure](const PaperQuestion& other) { return other.figure == figure; }));
        questions[q - 1].figure = figure;
    }
    // The positions are drawn in a pass of their own after all the figures, so a seed's sequence
    // is consumed in a fixed order: figures first, then right positions, then distractors.
    for (PaperQuestion& question : questions) {
        question.right = random.Draw(kAnswerCount, 0);
    }
    for (int q = 1; q <= kQuestionCount; ++q) {
        PaperQuestion& question = questions[q - 1];
        // Filled with kNoFigure so that the likeness test below skips slots not yet filled.
        question.candidates.fill(kNoFigure);
        question.candidates[question.right] = question.figure;
        for (int k = 0; k < kAnswerCount; ++k) {
            if (k == question.right) {
                continue;
            }
            int candidate = 0;
            // A distractor is drawn again if it is the question's own figure or reads like any
            // candidate already placed, including the right one.
            do {
                candidate = DrawFigureOfClass(random, q);
            } while (
                candidate == question.figure ||
                std::any_of(question.candidates.begin(), question.candidates.end(), [candidate](int placed) {
                    return placed != kNoFigure && SameDescription(candidate, placed);
                }));
            question.candidates[k] = candidate;
        }
    }
    return questions;
}

ExamPaper DrawExamPaper(std::uint64_t seed, int variant) {
    SeededRandom random(VariantSeed(seed, variant));
    return {seed, variant, DrawQuestions(random)};
}

QChar AnswerLetter(int index) {
    // Index 0 gives 'A', 1 gives 'B', and so on.
    return QChar(u'A' + index);
}

}  // namespace lumora
