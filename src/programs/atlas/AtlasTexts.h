// The texts that the atlas and the examination papers print, in the PDF and
// in the text edition alike, each in every language.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "atlas/AtlasOptions.h"
#include "content/Language.h"

namespace lumora {

// The languages of `languages` in print order, the order of kLanguages.
std::vector<Language> Languages(AtlasLanguages languages);
// One text in the atlas's languages, `text` of each, joined by " / " when
// more than one is printed.
QString InLanguages(AtlasLanguages languages, const std::function<QString(Language)>& text);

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
QString Instruction(Language language);   // what to do with the answers

// The title page and the pages of figures.
QString AtlasSubtitle(Language language);    // "A study atlas of navigation lights and day shapes"
QString RegulationsName(Language language);  // "International Regulations for ... (COLREG)"
QString FigureCountLine(const QString& figures, const QString& count, Language language);
QString RingedLampsNote(Language language);  // how the night style marks a flashing lamp
QString FiguresHeading(const QString& figures, Language language);  // "Figures 1-12", "Рисунки 1-12"
QString ContentsHeading(Language language);                         // "Contents", "Содержание"
QString FlashingWord(Language language);                            // "flashing", "проблесковый"

}  // namespace lumora
