// The printed texts of the atlas and the examination papers.
#include "atlas/AtlasTexts.h"

#include <QStringList>

#include "atlas/PaperExamination.h"
#include "content/PrintedText.h"

namespace lumora {

// Walks kLanguages in its order and keeps each language whose single choice (OnlyIn) is the one
// asked, or every language for kBoth; so a single choice yields one language and kBoth all of
// them.
std::vector<Language> Languages(AtlasLanguages languages) {
    std::vector<Language> in;
    for (Language language : kLanguages) {
        if (languages == AtlasLanguages::kBoth || OnlyIn(language) == languages) {
            in.push_back(language);
        }
    }
    return in;
}

// Calls `text` once for each language of Languages and joins the results; with a single language
// there is nothing to join and the text comes back exactly as `text` gives it, so callers need not
// tell the cases apart.
QString InLanguages(AtlasLanguages languages, const std::function<QString(Language)>& text) {
    QStringList parts;
    for (Language language : Languages(languages)) {
        parts << text(language);
    }
    return parts.join(QStringLiteral(" / "));
}

QString AtlasTitle(Language language) {
    return ByLanguage(language, QStringLiteral("Lumora \u2014 study atlas"),
                      QStringLiteral("Lumora \u2014 учебный атлас"));
}

QString ExamTitle(Language language) {
    return ByLanguage(language, QStringLiteral("Lumora \u2014 examination"),
                      QStringLiteral("Lumora \u2014 экзамен"));
}

// The language picks the template first and .arg fills in the number afterwards, so both languages
// number figures alike.
QString FigureHeading(int figure, Language language) {
    return ByLanguage(language, QStringLiteral("Figure %1"), QStringLiteral("Рисунок %1")).arg(figure);
}

QString ShortFigureHeading(int figure, Language language) {
    return ByLanguage(language, QStringLiteral("Fig. %1"), QStringLiteral("Рис. %1")).arg(figure);
}

// trimmed drops the blanks at the end of the printed text as well as those at its start.
QString Description(int figure, Language language) {
    return PrintedFigureText(figure, language).trimmed();
}

QString QuestionHeading(int question, Language language) {
    return ByLanguage(language, QStringLiteral("Question %1"), QStringLiteral("Вопрос %1")).arg(question);
}

// `index` counts the answers from 0, as AnswerText passes them; AnswerLetter turns it into the
// letter.
QString AnswerLine(int index, const QString& text) {
    return QStringLiteral("%1) %2").arg(AnswerLetter(index), text);
}

QString KeyHeading(Language language) {
    return ByLanguage(language, QStringLiteral("Key"), QStringLiteral("Ключ"));
}

// .arg(question) fills %1, then the two-string .arg fills %2 and %3 in one pass, so a % inside the
// figure heading is not taken for a placeholder.
QString KeyLine(int question, int right, int figure, Language language) {
    return QStringLiteral("%1. %2 \u2014 %3")
        .arg(question)
        .arg(AnswerLetter(right), FigureHeading(figure, language));
}

// Each .arg fills the lowest placeholder left: the seed goes into %1, the variant into %2 and the
// number of variants into %3; the seed prints in full as a decimal number.
QString PaperIdentity(std::uint64_t seed, int variant, int variants, Language language) {
    return ByLanguage(language, QStringLiteral("Seed %1, variant %2 of %3"),
                      QStringLiteral("Набор %1, вариант %2 из %3"))
        .arg(seed)
        .arg(variant)
        .arg(variants);
}

QString StudentLines(Language language) {
    return ByLanguage(
        language, QStringLiteral("Name: ____________________  Class: __________  Date: __________"),
        QStringLiteral("Фамилия, имя: ____________________  Класс: __________  Дата: __________"));
}

QString Instruction(Language language) {
    return ByLanguage(
        language,
        QStringLiteral("Circle the letter of the description that names the vessel in the picture."),
        QStringLiteral("Обведите букву описания судна, изображённого на рисунке."));
}

QString AtlasSubtitle(Language language) {
    return ByLanguage(language, QStringLiteral("A study atlas of navigation lights and day shapes"),
                      QStringLiteral("Учебный атлас навигационных огней и дневных знаков"));
}

QString RegulationsName(Language language) {
    return ByLanguage(
        language, QStringLiteral("International Regulations for Preventing Collisions at Sea (COLREG)"),
        QStringLiteral("Международные правила предупреждения столкновений судов в море (МППСС)"));
}

// `figures` and `count` come already formatted, and one .arg fills %1 and %2 together, e.g. "1-12"
// and "12" give "Figures: 1-12 (12 in all)".
QString FigureCountLine(const QString& figures, const QString& count, Language language) {
    return ByLanguage(language, QStringLiteral("Figures: %1 (%2 in all)"),
                      QStringLiteral("Рисунки: %1 (всего %2)"))
        .arg(figures, count);
}

QString RingedLampsNote(Language language) {
    return ByLanguage(language, QStringLiteral("Flashing lamps are shown lit, each in a ring."),
                      QStringLiteral("Проблесковые огни показаны горящими и обведены кольцом."));
}

QString FiguresHeading(const QString& figures, Language language) {
    return ByLanguage(language, QStringLiteral("Figures %1"), QStringLiteral("Рисунки %1")).arg(figures);
}

QString ContentsHeading(Language language) {
    return ByLanguage(language, QStringLiteral("Contents"), QStringLiteral("Содержание"));
}

QString FlashingWord(Language language) {
    return ByLanguage(language, QStringLiteral("flashing"), QStringLiteral("проблесковый"));
}

}  // namespace lumora
