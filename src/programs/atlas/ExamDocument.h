// Examination papers as a PDF: each paper opens with lines for the student's
// name, class and date, shows every question's picture with its five lettered
// descriptions, and ends with its key on a page of its own, so that the key
// can be kept back.
#pragma once

#include <QIODevice>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <array>
#include <vector>

#include "atlas/AtlasOptions.h"
#include "atlas/PaperExamination.h"

namespace lumora {

// Where a paper's questions stand, in millimetres on their pages. Every
// answer of a paper is set in one size (`answer_points`); a question takes
// the height its picture or its answers need, whichever is more, and goes
// to the next page when it does not fit.
struct QuestionPlace {
    int page = 0;  // from 0, the paper's first page
    double top = 0;
    QRectF picture;
    std::array<QRectF, kAnswerCount> answers;
};
struct PaperLayout {
    double answer_points = 0;
    std::vector<QuestionPlace> questions;
    int pages = 0;  // the key's page included
};

// Lays out `paper`, one of a set of `variants`, for `painter`'s device (its
// fonts measure the texts).
PaperLayout LayOutPaper(const QPainter& painter, const ExamPaper& paper, int variants,
                        AtlasLanguages languages, PrintStyle style);

// The text of answer `k` of `question`, in the paper's languages.
QString AnswerText(const PaperQuestion& question, int k, AtlasLanguages languages);

// Writes `papers` one after another into `device`, open for writing. Returns
// the number of pages, or 0 with `error` set when the PDF cannot be painted.
int WriteExam(const std::vector<ExamPaper>& papers, AtlasLanguages languages, PrintStyle style,
              QIODevice& device, QString& error);

}  // namespace lumora
