// The aspect window's texts.
#include "aspect/AspectTexts.h"

#include <QStringList>
#include <cmath>

#include "aspect/AspectState.h"
#include "aspect/ViewReport.h"

namespace lumora {

namespace {

// A caption outside the switch's cases falls through to an empty string.
QString EnglishCaption(AspectCaption caption) {
    switch (caption) {
        case AspectCaption::kWindowTitle:
            return QStringLiteral("Lumora Aspect: lights from any bearing");
        case AspectCaption::kKind:
            return QStringLiteral("Vessel");
        case AspectCaption::kLength:
            return QStringLiteral("Length, m");
        case AspectCaption::kBreadth:
            return QStringLiteral("Breadth, m");
        case AspectCaption::kBreadthByLength:
            return QStringLiteral("by length");
        case AspectCaption::kAspect:
            return QStringLiteral("Aspect, degrees");
        case AspectCaption::kRange:
            return QStringLiteral("Range, NM");
        case AspectCaption::kEye:
            return QStringLiteral("Eye height, m");
        case AspectCaption::kBinoculars:
            return QStringLiteral("Binoculars ×7");
        case AspectCaption::kLanguage:
            return QStringLiteral("Language");
        case AspectCaption::kSeaView:
            return QStringLiteral("Her lights as you see them");
        case AspectCaption::kPlanView:
            return QStringLiteral("Her plan from above");
        case AspectCaption::kAspectLine:
            return QStringLiteral("Aspect");
        case AspectCaption::kSeenLine:
            return QStringLiteral("Lights seen");
        case AspectCaption::kHeadingLine:
            return QStringLiteral("She heads");
        case AspectCaption::kRulesLine:
            return QStringLiteral("Rules");
        case AspectCaption::kKeysHint:
            return QStringLiteral(
                "Left/Right turn her 1° (with Shift 10°), Up/Down change the range, "
                "B the binoculars; drag the picture to turn her; Ctrl+E starts the exercise");
    }
    return {};
}

// The same captions as EnglishCaption, case for case, with the same empty fallback.
QString RussianCaption(AspectCaption caption) {
    switch (caption) {
        case AspectCaption::kWindowTitle:
            return QStringLiteral("Lumora Aspect: огни с любого ракурса");
        case AspectCaption::kKind:
            return QStringLiteral("Судно");
        case AspectCaption::kLength:
            return QStringLiteral("Длина, м");
        case AspectCaption::kBreadth:
            return QStringLiteral("Ширина, м");
        case AspectCaption::kBreadthByLength:
            return QStringLiteral("по длине");
        case AspectCaption::kAspect:
            return QStringLiteral("Ракурс, градусы");
        case AspectCaption::kRange:
            return QStringLiteral("Дистанция, мили");
        case AspectCaption::kEye:
            return QStringLiteral("Высота глаза, м");
        case AspectCaption::kBinoculars:
            return QStringLiteral("Бинокль ×7");
        case AspectCaption::kLanguage:
            return QStringLiteral("Язык");
        case AspectCaption::kSeaView:
            return QStringLiteral("Её огни, как вы их видите");
        case AspectCaption::kPlanView:
            return QStringLiteral("Её план сверху");
        case AspectCaption::kAspectLine:
            return QStringLiteral("Ракурс");
        case AspectCaption::kSeenLine:
            return QStringLiteral("Видны огни");
        case AspectCaption::kHeadingLine:
            return QStringLiteral("Курс");
        case AspectCaption::kRulesLine:
            return QStringLiteral("Правила");
        case AspectCaption::kKeysHint:
            return QStringLiteral(
                "Влево/вправо поворачивают её на 1° (с Shift на 10°), вверх/вниз меняют "
                "дистанцию, B — бинокль; перетаскивание картинки поворачивает её; Ctrl+E — "
                "упражнение");
    }
    return {};
}

// The paragraphs of Rule 21 that define the arc of a lamp of `role`.
char Rule21Paragraph(LampRole role) {
    // Deck lamps share paragraph (e) with all-round lamps, and any role outside the cases also
    // falls to (e), so every lamp maps to one of the letters a to e.
    switch (role) {
        case LampRole::kMasthead:
            return 'a';
        case LampRole::kSidelight:
            return 'b';
        case LampRole::kSternlight:
            return 'c';
        case LampRole::kTowing:
            return 'd';
        case LampRole::kAllRound:
        case LampRole::kDeck:  // Rule 30(c) names them; they light all round her deck
            return 'e';
    }
    return 'e';
}

}  // namespace

// A language outside the cases gets the English text.
QString CaptionText(AspectCaption caption, Language language) {
    switch (language) {
        case Language::kEnglish:
            return EnglishCaption(caption);
        case Language::kRussian:
            return RussianCaption(caption);
    }
    return EnglishCaption(caption);
}

// A language outside the cases yields an empty name.
QString LanguageName(Language language) {
    switch (language) {
        case Language::kEnglish:
            return QStringLiteral("English");
        case Language::kRussian:
            return QStringLiteral("Русский");
    }
    return {};
}

QString HeadingWords(double aspect, Language language) {
    // The observer at `aspect` on her starboard side (0 to 180) sees her bow
    // to his right: she heads from his left to his right; on her port side
    // from his right to his left. Within 90 degrees of her bow she closes him.
    const double tenths = std::round(AspectToTenth(aspect) * 10.0);
    const bool ahead = tenths == 0;
    const bool astern = tenths == 1800;
    // Once ahead is excluded, rightwards covers 1 to 1799 tenths; from 1801 up she crosses right
    // to left.
    const bool rightwards = tenths < 1800;
    const bool abeam = tenths == 900 || tenths == 2700;
    const bool closing = tenths < 900 || tenths > 2700;
    // The cases are tried in order: dead ahead and dead astern need no direction; otherwise the
    // crossing direction comes first, then abeam, closing or opening. At 45 she goes from left to
    // right, towards you; at 200, 2000 tenths, from right to left, away from you.
    switch (language) {
        case Language::kEnglish: {
            if (ahead) {
                return QStringLiteral("straight towards you");
            }
            if (astern) {
                return QStringLiteral("straight away from you");
            }
            const QString across =
                rightwards ? QStringLiteral("from left to right") : QStringLiteral("from right to left");
            if (abeam) {
                return across + QStringLiteral(", square across your line of sight");
            }
            // Neither ahead, astern nor abeam: from 2700 through 0 to 900 tenths, both ends
            // excluded, she closes the observer; otherwise she draws away.
            return across + (closing ? QStringLiteral(", towards you") : QStringLiteral(", away from you"));
        }
        case Language::kRussian: {
            if (ahead) {
                return QStringLiteral("прямо на вас");
            }
            if (astern) {
                return QStringLiteral("прямо от вас");
            }
            const QString across =
                rightwards ? QStringLiteral("слева направо") : QStringLiteral("справа налево");
            if (abeam) {
                return across + QStringLiteral(", поперёк линии взгляда");
            }
            return across + (closing ? QStringLiteral(", приближаясь") : QStringLiteral(", удаляясь"));
        }
    }
    return {};
}

QString SeenRulesWords(const VesselKindInfo& kind, std::span<const SeenLamp> seen, Language language) {
    // The list starts empty and tells the two wordings apart below: empty means no lamp was seen.
    QString paragraphs;
    bool flashing = false;
    // The outer loop runs by paragraph and the inner by lamp, so each letter appears once and in
    // Rule 21's order whatever the lamps' order; break stops at the first lamp of that paragraph.
    for (const char paragraph : {'a', 'b', 'c', 'd', 'e'}) {
        for (const SeenLamp& lamp : seen) {
            flashing = flashing || lamp.flashing;
            if (Rule21Paragraph(lamp.role) == paragraph) {
                // With a masthead light and a green sidelight seen, the list reads (a), (b); a
                // deck lamp adds (e).
                paragraphs += (paragraphs.isEmpty() ? QStringLiteral("(%1)") : QStringLiteral(", (%1)"))
                                  .arg(QLatin1Char(paragraph));
                break;
            }
        }
    }
    // The flag is set only when some lamp is seen, and every lamp adds a letter, so the leading
    // comma always follows one, as in (a), (f).
    if (flashing) {
        paragraphs += QStringLiteral(", (f)");  // Rule 21(f): 120 flashes or more a minute
    }
    // The kind's own rules lead both wordings, whatever was seen.
    const QString rules = RulesText(kind, language);
    switch (language) {
        case Language::kEnglish:
            // An empty list means nothing was seen within arc and range, so that statement takes
            // the place of the arcs and ranges clauses.
            return paragraphs.isEmpty()
                       ? rules + QStringLiteral("; nothing within its arc and range (Rules 21, 22)")
                       : rules + QStringLiteral("; arcs: Rule 21") + paragraphs +
                             QStringLiteral("; ranges: Rule 22");
        case Language::kRussian:
            return paragraphs.isEmpty()
                       ? rules + QStringLiteral(
                                     "; ни один огонь не виден в своём секторе и на своей дальности "
                                     "(Правила 21, 22)")
                       : rules + QStringLiteral("; секторы: Правило 21") + paragraphs +
                             QStringLiteral("; дальность видимости: Правило 22");
    }
    // Reached only for a language outside the cases: the kind's rules alone.
    return rules;
}

QString CaptionedLine(AspectCaption caption, const QString& text, Language language) {
    // The seen line in English reads "Lights seen: " followed by the text; the colon and space are
    // the same in both languages.
    return CaptionText(caption, language) + QStringLiteral(": ") + text;
}

}  // namespace lumora
