// The printed texts of the atlas and the examination papers.
#include "atlas/AtlasTexts.h"

#include <QStringList>

#include "atlas/PaperExamination.h"
#include "content/PrintedText.h"

namespace lumora {

namespace {

bool Russian(Language language) {
    return language == Language::kRussian;
}

}  // namespace

std::vector<Language> Languages(AtlasLanguages languages) {
    switch (languages) {
        case AtlasLanguages::kEnglish:
            return {Language::kEnglish};
        case AtlasLanguages::kRussian:
            return {Language::kRussian};
        case AtlasLanguages::kBoth:
            break;
    }
    return {Language::kEnglish, Language::kRussian};
}

QString InLanguages(AtlasLanguages languages, const QString& english, const QString& russian) {
    QStringList parts;
    for (Language language : Languages(languages)) {
        parts << (Russian(language) ? russian : english);
    }
    return parts.join(QStringLiteral(" / "));
}

QString AtlasTitle(Language language) {
    return Russian(language) ? QStringLiteral("Lumora \u2014 учебный атлас")
                             : QStringLiteral("Lumora \u2014 study atlas");
}

QString ExamTitle(Language language) {
    return Russian(language) ? QStringLiteral("Lumora \u2014 экзамен")
                             : QStringLiteral("Lumora \u2014 examination");
}

QString FigureHeading(int figure, Language language) {
    return (Russian(language) ? QStringLiteral("Рисунок %1") : QStringLiteral("Figure %1")).arg(figure);
}

QString ShortFigureHeading(int figure, Language language) {
    return (Russian(language) ? QStringLiteral("Рис. %1") : QStringLiteral("Fig. %1")).arg(figure);
}

QString Description(int figure, Language language) {
    return PrintedFigureText(figure, language).trimmed();
}

QString QuestionHeading(int question, Language language) {
    return (Russian(language) ? QStringLiteral("Вопрос %1") : QStringLiteral("Question %1")).arg(question);
}

QString AnswerLine(int index, const QString& text) {
    return QStringLiteral("%1) %2").arg(AnswerLetter(index), text);
}

QString KeyHeading(Language language) {
    return Russian(language) ? QStringLiteral("Ключ") : QStringLiteral("Key");
}

QString KeyLine(int question, int right, int figure, Language language) {
    return QStringLiteral("%1. %2 \u2014 %3")
        .arg(question)
        .arg(AnswerLetter(right), FigureHeading(figure, language));
}

QString PaperIdentity(std::uint64_t seed, int variant, int variants, Language language) {
    return (Russian(language) ? QStringLiteral("Набор %1, вариант %2 из %3")
                              : QStringLiteral("Seed %1, variant %2 of %3"))
        .arg(seed)
        .arg(variant)
        .arg(variants);
}

QString StudentLines(Language language) {
    return Russian(language)
               ? QStringLiteral("Фамилия, имя: ____________________  Класс: __________  Дата: __________")
               : QStringLiteral("Name: ____________________  Class: __________  Date: __________");
}

}  // namespace lumora
