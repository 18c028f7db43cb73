// Examination papers as a PDF: each paper opens with lines for the student's
// name, class and date, shows every question's picture with its five lettered
// descriptions, and ends with its key on a page of its own, so that the key
// can be kept back.
#pragma once

#include <QIODevice>
#include <QString>
#include <vector>

#include "atlas/AtlasOptions.h"
#include "atlas/PaperExamination.h"

namespace lumora {

// How many questions a page holds: fewer when each answer is given in both
// languages.
struct QuestionsPerPage {
    int first_page;
    int other_pages;
};
QuestionsPerPage QuestionsOnPages(AtlasLanguages languages);

// The pages of one paper, its key included.
int ExamPaperPageCount(int question_count, AtlasLanguages languages);

// Writes `papers` one after another into `device`, open for writing. Returns
// the number of pages, or 0 with `error` set when the PDF cannot be painted.
int WriteExam(const std::vector<ExamPaper>& papers, AtlasLanguages languages, QIODevice& device,
              QString& error);

}  // namespace lumora
