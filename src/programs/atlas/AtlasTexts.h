// The texts that the atlas and the examination papers print, in the PDF and
// in the text edition alike, each in English and Russian.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "atlas/AtlasOptions.h"
#include "content/Language.h"

namespace lumora {

// The languages of `languages` in print order, English first.
std::vector<Language> Languages(AtlasLanguages languages);
// One text in the atlas's languages, joined by " / " when both are printed.
QString InLanguages(AtlasLanguages languages, const QString& english, const QString& russian);

QString AtlasTitle(Language language);                                    // "Lumora — study atlas"
QString ExamTitle(Language language);                                     // "Lumora — examination"
QString FigureHeading(int figure, Language language);                     // "Figure 12", "Рисунок 12"
QString ShortFigureHeading(int figure, Language language);                // "Fig. 12", "Рис. 12"
QString Description(int figure, Language language);                       // as printed, no leading blank
QString QuestionHeading(int question, Language language);                 // "Question 3", "Вопрос 3"
QString AnswerLine(int index, const QString& text);                       // "A) text"
QString KeyHeading(Language language);                                    // "Key", "Ключ"
QString KeyLine(int question, int right, int figure, Language language);  // "3. B — Figure 17"
QString PaperIdentity(std::uint64_t seed, int variant, int variants, Language language);
QString StudentLines(Language language);  // name, class and date to fill in

}  // namespace lumora
