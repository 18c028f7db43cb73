// An exercise written out as JSON or as text for a teacher.
#include "aspect/DrillReport.h"

#include <QStringList>
#include <cmath>

#include "aspect/AspectWords.h"
#include "aspect/ViewReport.h"
#include "base/Utf8.h"

namespace lumora {

namespace {

// The words of the text edition, UTF-8; %1... as QString::arg fills them.
struct DrillTexts {
    // Each pattern is UTF-8 that Arg turns into a QString before QString::arg fills it, and arg
    // fills the lowest-numbered marker still left, so every pattern must keep exactly the markers
    // its caller fills. key_what is filled in one call with five values, the fifth being the
    // length, so "%5 m" follows the kind's name even though %3 and %4 come later in the text.
    const char* title;  // %1 seed, %2 questions
    const char* own_ship;
    const char* question;  // %1 number
    const char* where;     // %1 bearing in words, %2 range, %3 own speed
    const char* lights;    // the heading of the lamps' table
    const char* lamp;      // %1 colour, %2 across, %3 height
    const char* flashing;  // after a colour
    const char* none_seen;
    const char* key;
    const char* key_what;       // %1 letter, %2 kind, %3 rules, %4 lights seen
    const char* key_aspect;     // %1 letter, %2 option, %3 true aspect, %4 her heading
    const char* key_no_aspect;  // %1 why
    const char* all_round_only;
    const char* key_action;  // %1 letter, %2 action, %3 rule
    const char* key_speeds;  // %1 own speed, %2 her speed
    const char* score;       // the heading of the score table
    const char* score_line;  // %1 question kind, %2 asked
    const char* score_of;    // %1 question kind, %2 right, %3 asked
    const char* what_question;
    const char* aspect_question;
    const char* action_question;
    // Number swaps JsonNumber's '.' for this character, so a range of 2.5 prints as 2.5 in English
    // and as 2,5 in Russian.
    char decimal;
};

// Fields are set by position, in the order they are declared, so a new field must go into both
// language tables at the same place. Any language value not matched falls through to
// kDefaultLanguage, which must be one of the cases above for the recursion to end.
DrillTexts TextsFor(Language language) {
    switch (language) {
        case Language::kEnglish:
            return {
                "Lumora: lights from any bearing. Exercise %1, %2 questions",
                "Own ship is a power-driven vessel underway. Each target keeps a steady bearing while the "
                "range closes: she is on a collision course.",
                "Question %1",
                "Her bearing from your bow: %1; range %2 nautical miles; your speed %3 knots.",
                "Her lights, top to bottom (metres across your line of sight, to your right; height above "
                "the water):",
                "%1, %2 across, %3 high",
                " flashing",
                "No lights are seen.",
                "Key",
                "What is she? %1: %2, %5 m (%3). Seen: %4.",
                "Her aspect: %1: %2 (she sees you at %3; her heading is %4 degrees from your own).",
                "Her aspect: not asked (%1).",
                "her lights do not tell four aspects apart",
                "What do you do? %1: %2. %3.",
                "Your speed %1 knots, hers %2 knots.",
                "Score by question kind (right answers, out of):",
                "%1 ____ of %2",
                "%1 %2 of %3",
                "What is she?",
                "Her aspect?",
                "What do you do?",
                '.',
            };
        case Language::kRussian:
            return {
                "Lumora: огни с любого направления. Упражнение %1, вопросов: %2",
                "Ваше судно — судно с механическим двигателем на ходу. Пеленг каждой цели не меняется, а "
                "дистанция сокращается: цель идёт курсом столкновения.",
                "Вопрос %1",
                "Курсовой угол цели: %1; дистанция %2 мили; ваша скорость %3 узла.",
                "Огни цели сверху вниз (метры поперёк линии взгляда, вправо; высота над водой):",
                "%1, %2 поперёк, %3 высота",
                " проблесковый",
                "Огней не видно.",
                "Ответы",
                "Что это за судно? %1: %2, %5 м (%3). Видны: %4.",
                "Курсовой угол, на котором оно видит вас: %1: %2 (точно: %3; его курс %4° от вашего).",
                "Курсовой угол, на котором оно видит вас: не спрашивается (%1).",
                "по его огням не различить четыре курсовых угла",
                "Ваши действия? %1: %2. %3.",
                "Ваша скорость %1 узла, её %2 узла.",
                "Оценка по видам вопросов (верных ответов из):",
                "%1 ____ из %2",
                "%1 %2 из %3",
                "Что это за судно?",
                "На каком курсовом угле оно видит вас?",
                "Ваши действия?",
                ',',
            };
    }
    return TextsFor(kDefaultLanguage);
}

// The colour of a lamp in words.
QString ColourWords(LampColour colour, Language language) {
    // English takes the name from ColourName. Russian uses its own word for each colour. A colour
    // or language matched by no case gives an empty QString.
    switch (language) {
        case Language::kEnglish:
            return Utf8(ColourName(colour));
        case Language::kRussian:
            switch (colour) {
                case LampColour::kWhite:
                    return QStringLiteral("белый");
                case LampColour::kRed:
                    return QStringLiteral("красный");
                case LampColour::kGreen:
                    return QStringLiteral("зелёный");
                case LampColour::kYellow:
                    return QStringLiteral("жёлтый");
            }
            break;
    }
    return {};
}

// Rounds to a tenth before formatting, then applies the language's decimal sign: 2.46 becomes
// 24.6, rounds to 25, gives 2.5 and prints as "2,5" in Russian.
QString Number(double value, const DrillTexts& texts) {
    QString text = JsonNumber(std::round(value * 10.0) / 10.0);
    text.replace(QLatin1Char('.'), QLatin1Char(texts.decimal));
    return text;
}

// 0 gives A, 1 gives B and 4 gives E; the index is not range-checked, so callers pass only option
// or answer indices.
QChar Letter(int index) {
    return QChar(u'A' + index);
}

// The start of every .arg chain on a DrillTexts pattern.
QString Arg(const char* pattern) {
    return QString::fromUtf8(pattern);
}

// The options of one question: "   A. ..." lines.
QStringList OptionLines(const QStringList& options) {
    // The five-space indent lines the letters up under the question text that follows "  1. ",
    // which is also five characters wide. Option i gets Letter(i), so the letters match the answer
    // indices.
    QStringList lines;
    for (qsizetype i = 0; i < options.size(); ++i) {
        lines << QStringLiteral("     %1. %2").arg(Letter(static_cast<int>(i)), options[i]);
    }
    return lines;
}

// Keys come out in the order DrillReport.h promises. The multi-argument arg fills %1 to %9 with
// nine strings in one pass, then .arg(q.what.answer) fills %10, the lowest marker left. The tail
// is a separate literal, so its markers start again at %1 and are filled before it is appended.
QString QuestionJson(const DrillQuestion& q) {
    const Encounter& e = q.encounter;
    QStringList lights;
    for (const SeenLamp& lamp : q.seen) {
        lights << SeenLampJson(lamp);
    }
    QStringList kinds;
    for (VesselKind kind : q.what.options) {
        kinds << JsonString(Utf8(KindInfo(kind).id));
    }
    // An aspect question that is not asked is written as JSON null, not as an empty object.
    QString aspect = QStringLiteral("null");
    if (q.aspect) {
        QStringList aspects;
        for (double option : q.aspect->options) {
            aspects << JsonNumber(option);
        }
        // The answer is the 0-based index into options, in the same order the options were
        // written.
        aspect = QStringLiteral(R"({"options": [%1], "answer": %2})")
                     .arg(aspects.join(QStringLiteral(", ")))
                     .arg(q.aspect->answer);
    }
    QStringList actions;
    for (DrillAction action : q.action.options) {
        actions << JsonString(Utf8(ActionId(action)));
    }
    return QStringLiteral(
               R"({"kind": %1, "length": %2, "bearing": %3, "aspect": %4, "range": %5, "own_speed": %6, )"
               R"("speed": %7, "lights": [%8], "what": {"options": [%9], "answer": %10}, )")
               .arg(JsonString(Utf8(KindInfo(e.kind).id)), JsonNumber(e.length), JsonNumber(e.bearing),
                    JsonNumber(e.aspect), JsonNumber(e.range), JsonNumber(e.own_speed), JsonNumber(e.speed),
                    lights.join(QStringLiteral(", ")), kinds.join(QStringLiteral(", ")))
               .arg(q.what.answer) +
           QStringLiteral(R"("aspect_question": %1, "action": {"options": [%2], "answer": %3}})")
               .arg(aspect, actions.join(QStringLiteral(", ")))
               .arg(q.action.answer);
}

}  // namespace

// The seed fills %1 before the questions are put in, so the text of the questions is inserted
// last. The result is one line ending in a single line feed.
QString DrillJson(const Drill& drill) {
    QStringList questions;
    for (const DrillQuestion& question : drill.questions) {
        questions << QuestionJson(question);
    }
    return QStringLiteral(R"({"seed": %1, "questions": [%2]})")
               .arg(drill.seed)
               .arg(questions.join(QStringLiteral(", "))) +
           QLatin1Char('\n');
}

// Builds the whole text table in order to return one string. A kind matched by no case gives an
// empty string.
QString QuestionKindWords(QuestionKind kind, Language language) {
    const DrillTexts texts = TextsFor(language);
    switch (kind) {
        case QuestionKind::kWhat:
            return Arg(texts.what_question);
        case QuestionKind::kAspect:
            return Arg(texts.aspect_question);
        case QuestionKind::kAction:
            return Arg(texts.action_question);
    }
    return {};
}

// The bearing is put into words with AspectWords, as aspects are. Range and own speed are rounded
// to a tenth with the language's decimal sign.
QString EncounterWords(const Encounter& encounter, Language language) {
    const DrillTexts texts = TextsFor(language);
    return Arg(texts.where)
        .arg(AspectWords(encounter.bearing, language), Number(encounter.range, texts),
             Number(encounter.own_speed, texts));
}

// Keeps the order of the options, so entry i goes with Letter(i) and with each answer index. When
// the aspect question is not asked, the list stays empty and OptionLines prints no lines for it.
QStringList OptionWords(const DrillQuestion& question, QuestionKind kind, Language language) {
    QStringList words;
    switch (kind) {
        case QuestionKind::kWhat:
            for (VesselKind option : question.what.options) {
                words << KindName(KindInfo(option), language);
            }
            break;
        case QuestionKind::kAspect:
            if (question.aspect) {
                for (double option : question.aspect->options) {
                    words << AspectWords(option, language);
                }
            }
            break;
        case QuestionKind::kAction:
            for (DrillAction option : question.action.options) {
                words << Utf8(ActionWords(option, language));
            }
            break;
    }
    return words;
}

// English returns the kind's rules unchanged. Russian replaces each "Rule" with the Russian word,
// so "Rule 23(a)" becomes «Правило 23(a)».
QString KindRulesWords(const VesselKindInfo& kind, Language language) {
    QString rules = Utf8(kind.rules);
    switch (language) {
        case Language::kEnglish:
            break;
        case Language::kRussian:
            rules.replace(QStringLiteral("Rule"), QStringLiteral("Правило"));
            break;
    }
    return rules;
}

// Gives one part per question kind, in enum order, so index i matches the asked and right arrays,
// and joins them with "; ", for example "What is she? 7 of 10; Her aspect? 3 of 4; ...".
QString ScoreText(const DrillScore& score, Language language) {
    const DrillTexts texts = TextsFor(language);
    QStringList parts;
    for (QuestionKind kind : {QuestionKind::kWhat, QuestionKind::kAspect, QuestionKind::kAction}) {
        const auto i = static_cast<std::size_t>(kind);
        parts << Arg(texts.score_of)
                     .arg(QuestionKindWords(kind, language))
                     .arg(score.right[i])
                     .arg(score.asked[i]);
    }
    return parts.join(QStringLiteral("; "));
}

// Makes two passes over the questions: the first prints the questions for the class, the second
// the key. asked_aspect, counted in the first pass, feeds the score table at the end.
QString DrillText(const Drill& drill, Language language) {
    const DrillTexts texts = TextsFor(language);
    QStringList lines;
    lines << Arg(texts.title).arg(drill.seed).arg(drill.questions.size()) << Arg(texts.own_ship);

    int asked_aspect = 0;
    for (std::size_t n = 0; n < drill.questions.size(); ++n) {
        const DrillQuestion& q = drill.questions[n];
        const Encounter& e = q.encounter;
        // A blank line comes before each question, and questions are numbered from 1.
        lines << QString() << Arg(texts.question).arg(n + 1);
        lines << QStringLiteral("  ") + EncounterWords(e, language);
        // The heading of the lamps' table appears only when there are lamps to list.
        if (q.seen.empty()) {
            lines << QStringLiteral("  ") + Arg(texts.none_seen);
        } else {
            lines << QStringLiteral("  ") + Arg(texts.lights);
        }
        for (const SeenLamp& lamp : q.seen) {
            const QString colour =
                ColourWords(lamp.colour, language) + (lamp.flashing ? Arg(texts.flashing) : QString());
            lines << QStringLiteral("    ") +
                         Arg(texts.lamp).arg(colour, Number(lamp.x, texts), Number(lamp.y, texts));
        }
        lines << QStringLiteral("  1. ") + Arg(texts.what_question)
              << OptionLines(OptionWords(q, QuestionKind::kWhat, language));
        // The numbering shifts with the aspect question: when it is asked, it is 2 and the action
        // question is 3; otherwise the action question is 2.
        int number = 2;
        if (q.aspect) {
            ++asked_aspect;
            lines << QStringLiteral("  %1. ").arg(number++) + Arg(texts.aspect_question)
                  << OptionLines(OptionWords(q, QuestionKind::kAspect, language));
        }
        lines << QStringLiteral("  %1. ").arg(number) + Arg(texts.action_question)
              << OptionLines(OptionWords(q, QuestionKind::kAction, language));
    }

    lines << QString() << Arg(texts.key);
    for (std::size_t n = 0; n < drill.questions.size(); ++n) {
        const DrillQuestion& q = drill.questions[n];
        const Encounter& e = q.encounter;
        const VesselKindInfo& kind = KindInfo(e.kind);
        // The key's action words and rule come from Decide on the encounter, while the letter
        // comes from q.action.answer. The two agree only while the drill puts the answer at
        // Decide's action.
        const Ruling ruling = Decide(e, language);
        const QString rules = KindRulesWords(kind, language);
        lines << QStringLiteral("%1.").arg(n + 1);
        lines << QStringLiteral("  ") + Arg(texts.key_what)
                                            .arg(Letter(q.what.answer), KindName(kind, language), rules,
                                                 SeenWords(q.seen, language), Number(e.length, texts));
        if (q.aspect) {
            lines << QStringLiteral("  ") +
                         Arg(texts.key_aspect)
                             .arg(Letter(q.aspect->answer),
                                  AspectWords(q.aspect->options[static_cast<std::size_t>(q.aspect->answer)],
                                              language),
                                  AspectWords(e.aspect, language),
                                  Number(HerHeading(e.bearing, e.aspect), texts));
        } else {
            // Every question with no aspect question gets the same reason, whatever made four
            // aspects untellable.
            lines << QStringLiteral("  ") + Arg(texts.key_no_aspect).arg(Arg(texts.all_round_only));
        }
        lines << QStringLiteral("  ") + Arg(texts.key_action)
                                            .arg(Letter(q.action.answer),
                                                 Utf8(ActionWords(ruling.action, language)),
                                                 Utf8(ruling.rule));
        // The next step is always printed; the warning line appears only when Decide set one.
        lines << QStringLiteral("     ") + Utf8(ruling.next);
        if (!ruling.warning.empty()) {
            lines << QStringLiteral("     ") + Utf8(ruling.warning);
        }
        lines << QStringLiteral("     ") +
                     Arg(texts.key_speeds).arg(Number(e.own_speed, texts), Number(e.speed, texts));
    }

    // The what and action questions are asked once per question and the aspect question
    // asked_aspect times. score_line leaves a blank for the teacher to write the right answers in.
    const int count = static_cast<int>(drill.questions.size());
    lines << QString() << Arg(texts.score);
    lines << QStringLiteral("  ") + Arg(texts.score_line).arg(Arg(texts.what_question)).arg(count);
    lines << QStringLiteral("  ") + Arg(texts.score_line).arg(Arg(texts.aspect_question)).arg(asked_aspect);
    lines << QStringLiteral("  ") + Arg(texts.score_line).arg(Arg(texts.action_question)).arg(count);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace lumora
