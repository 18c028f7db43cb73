// The text edition: the atlas and the examination papers as UTF-8 plain text,
// for screen readers, notes and diffs. The layout is part of the program's
// interface and stays as it is:
//   - a figure: a line "Figure N" ("Рисунок N"), its description, its rules,
//     and what is seen ("Lights: ..." or "Shapes: ..."), then a blank line;
//   - the index: a line "Index" ("Указатель"), then for the lights and for the
//     shapes a heading and one line per entry, "signals — aspect: 1, 4, 60"
//     for the lights, "shapes: 155" for the shapes;
//   - a question: a line "Question N" ("Вопрос N"), what is seen, then five
//     lines "A) text" to "E) text";
//   - a key: a line "Key" ("Ключ"), then "N. L — Figure F" for each question.
// With both languages every block comes in English and then in Russian.
#pragma once

#include <QString>
#include <vector>

#include "atlas/AtlasOptions.h"
#include "atlas/PaperExamination.h"
#include "atlas/WhatIsSeen.h"

namespace lumora {

// The atlas of options.figures in options.languages.
QString AtlasText(const AtlasOptions& options, const FigureTables& tables);

// The papers, each followed by its key.
QString ExamText(const std::vector<ExamPaper>& papers, AtlasLanguages languages, const FigureTables& tables);

}  // namespace lumora
