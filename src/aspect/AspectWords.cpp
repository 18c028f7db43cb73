// The aspect and the lamps seen, in English and Russian.
#include "aspect/AspectWords.h"

#include <QStringList>
#include <cmath>

#include "base/Utf8.h"

namespace lumora {

namespace {

// Degrees to a tenth, without a fraction when whole, with the decimal mark of
// `language`.
QString DegreesText(double degrees, Language language) {
    // Rounding to tenths comes before the whole-degree test, so 44.96 becomes 450 tenths and
    // prints "45", while 44.94 becomes 449 tenths and prints "44.9"; testing the unrounded value
    // would print "45.0" for the first.
    const double tenths = std::round(degrees * 10.0);
    QString text = std::fmod(tenths, 10.0) == 0 ? QString::number(tenths / 10.0, 'f', 0)
                                                : QString::number(tenths / 10.0, 'f', 1);
    // QString::number always writes a point, so the point is swapped for the language's mark
    // afterwards, giving "44,9" in Russian.
    return text.replace(QLatin1Char('.'), DecimalMark(language));
}

// Russian names are split into an adjective before «огонь» and words after it, because the deck
// light has no adjective and is named by a phrase after the noun instead.
struct LampNames {
    const char* english;         // singular noun phrase after the colour
    const char* english_plural;  // its plural
    const char* russian;         // adjective, nominative singular ("" for none)
    const char* russian_plural;  // adjective, genitive plural
    const char* russian_after;   // words after the noun
};

LampNames NamesOf(LampRole role) {
    switch (role) {
        case LampRole::kMasthead:
            return {"masthead light", "masthead lights", "топовый", "топовых", ""};
        case LampRole::kSidelight:
            return {"sidelight", "sidelights", "бортовой", "бортовых", ""};
        case LampRole::kSternlight:
            return {"sternlight", "sternlights", "кормовой", "кормовых", ""};
        case LampRole::kTowing:
            return {"towing light", "towing lights", "буксировочный", "буксировочных", ""};
        case LampRole::kAllRound:
            return {"all-round light", "all-round lights", "круговой", "круговых", ""};
        case LampRole::kDeck:
            return {"deck light", "deck lights", "", "", " освещения палубы"};
    }
    // Reached only for a role value outside those listed; it falls back to the all-round light's
    // names.
    return NamesOf(LampRole::kAllRound);
}

struct ColourNames {
    const char* english;
    const char* russian;         // nominative singular, masculine
    const char* russian_plural;  // genitive plural
};

ColourNames NamesOf(LampColour colour) {
    switch (colour) {
        case LampColour::kWhite:
            return {"white", "белый", "белых"};
        case LampColour::kRed:
            return {"red", "красный", "красных"};
        case LampColour::kGreen:
            return {"green", "зелёный", "зелёных"};
        case LampColour::kYellow:
            return {"yellow", "жёлтый", "жёлтых"};
    }
    return NamesOf(LampColour::kWhite);
}

// One lamp's name, and `count` (2 or more) lamps of one role and colour, in
// each language's grammar.
QString EnglishLampWords(const LampNames& lamp, const ColourNames& hue, bool flashing) {
    // Puts the optional "flashing " prefix before the colour, so a flashing yellow all-round lamp
    // reads "flashing yellow all-round light".
    return QStringLiteral("%1%2 %3").arg(flashing ? QStringLiteral("flashing ") : QString(),
                                         QString::fromLatin1(hue.english), QString::fromLatin1(lamp.english));
}

// The Russian order is colour, then «проблесковый», then the role's adjective, then «огонь», then
// the after-words.
QString RussianLampWords(const LampNames& lamp, const ColourNames& hue, bool flashing) {
    QStringList words{QString::fromUtf8(hue.russian)};
    if (flashing) {
        words << QStringLiteral("проблесковый");
    }
    // An empty adjective is skipped, so the deck light reads «белый огонь освещения палубы» with
    // no doubled space.
    if (*lamp.russian != '\0') {
        words << QString::fromUtf8(lamp.russian);
    }
    words << QStringLiteral("огонь");
    // The after-words are appended with no separator because they carry their own leading space.
    return words.join(QLatin1Char(' ')) + QString::fromUtf8(lamp.russian_after);
}

// "two white masthead lights"
QString EnglishCountedLamps(int count, const LampNames& lamp, const ColourNames& hue, bool flashing) {
    // Indexed by count; entries 0 and 1 stay empty because a count of 1 never reaches here, and
    // counts above four are written in digits, as in "5 white masthead lights".
    static const char* const kNumbers[] = {"", "", "two", "three", "four"};
    const QString number = count <= 4 ? QString::fromLatin1(kNumbers[count]) : QString::number(count);
    return QStringLiteral("%1 %2%3 %4")
        .arg(number, flashing ? QStringLiteral("flashing ") : QString(), QString::fromLatin1(hue.english),
             QString::fromLatin1(lamp.english_plural));
}

// «два белых топовых огня»
QString RussianCountedLamps(int count, const LampNames& lamp, const ColourNames& hue, bool flashing) {
    static const char* const kNumbers[] = {"", "", "два", "три", "четыре"};
    const QString number = count <= 4 ? QString::fromUtf8(kNumbers[count]) : QString::number(count);
    QStringList words{number, QString::fromUtf8(hue.russian_plural)};
    if (flashing) {
        words << QStringLiteral("проблесковых");
    }
    if (*lamp.russian_plural != '\0') {
        words << QString::fromUtf8(lamp.russian_plural);
    }
    // Two to four take «огня» and five or more take «огней», while the adjectives stay in the
    // genitive plural either way: three red sidelights read «три красных бортовых огня».
    words << (count <= 4 ? QStringLiteral("огня") : QStringLiteral("огней"));
    return words.join(QLatin1Char(' ')) + QString::fromUtf8(lamp.russian_after);
}

// `count` lamps of one role and colour: "two white masthead lights",
// «два белых топовых огня».
QString CountedLamps(int count, LampRole role, LampColour colour, bool flashing, Language language) {
    // A single lamp takes the singular wording, with no number word.
    if (count == 1) {
        return LampWords(role, colour, flashing, language);
    }
    const LampNames lamp = NamesOf(role);
    const ColourNames hue = NamesOf(colour);
    switch (language) {
        case Language::kEnglish:
            return EnglishCountedLamps(count, lamp, hue, flashing);
        case Language::kRussian:
            return RussianCountedLamps(count, lamp, hue, flashing);
    }
    return {};
}

}  // namespace

QChar DecimalMark(Language language) {
    return ByLanguage(language, QChar(u'.'), QChar(u','));
}

QString AspectWords(double aspect, Language language) {
    // Rounding comes before the wrap, so 359.96 gives 3600 tenths, wraps to 0 and reads "right
    // ahead"; -0.3 gives -3 tenths, wraps to 3597 and reads "Red 0.3".
    double tenths = std::round(std::fmod(aspect, 360.0) * 10.0);
    if (tenths < 0) {
        tenths += 3600.0;
    }
    if (tenths >= 3600.0) {
        tenths -= 3600.0;
    }
    const double degrees = tenths / 10.0;
    // The tests are on whole tenths, so nearby bearings that round to exactly 0 or 180 still take
    // the spoken forms.
    if (tenths == 0) {
        return ByLanguage(language, QStringLiteral("right ahead"), QStringLiteral("прямо по носу"));
    }
    if (tenths == 1800) {
        return ByLanguage(language, QStringLiteral("right astern"), QStringLiteral("прямо по корме"));
    }
    // Bearings under 180 are to starboard; port ones are measured back from the bow, so 240
    // becomes "Red 120".
    const bool starboard = degrees < 180.0;
    const QString number = DegreesText(starboard ? degrees : 360.0 - degrees, language);
    return ByLanguage(
        language, (starboard ? QStringLiteral("Green ") : QStringLiteral("Red ")) + number,
        number + (starboard ? QStringLiteral("° правого борта") : QStringLiteral("° левого борта")));
}

QString LampWords(LampRole role, LampColour colour, bool flashing, Language language) {
    const LampNames lamp = NamesOf(role);
    const ColourNames hue = NamesOf(colour);
    switch (language) {
        case Language::kEnglish:
            return EnglishLampWords(lamp, hue, flashing);
        case Language::kRussian:
            return RussianLampWords(lamp, hue, flashing);
    }
    return {};
}

// Only neighbouring lamps that share role, colour and flashing are counted together. In
// top-to-bottom order, two white masthead lights split by another lamp are therefore named
// separately.
QString SeenWords(std::span<const SeenLamp> seen, Language language) {
    if (seen.empty()) {
        return ByLanguage(language, QStringLiteral("no lights"), QStringLiteral("огней не видно"));
    }
    QStringList parts;
    std::size_t i = 0;
    while (i < seen.size()) {
        const SeenLamp& first = seen[i];
        std::size_t next = i + 1;
        // For example, masthead, masthead, sidelight gives the runs 2 and 1, read as "two white
        // masthead lights, green sidelight".
        while (next < seen.size() && seen[next].role == first.role && seen[next].colour == first.colour &&
               seen[next].flashing == first.flashing) {
            ++next;
        }
        parts << CountedLamps(static_cast<int>(next - i), first.role, first.colour, first.flashing, language);
        i = next;
    }
    return parts.join(QStringLiteral(", "));
}

// With nothing seen, this reuses SeenWords so that both functions give one "no lights" wording.
QString ColoursWords(std::span<const SeenLamp> seen, Language language) {
    if (seen.empty()) {
        return SeenWords(seen, language);
    }
    QStringList colours;
    for (const SeenLamp& lamp : seen) {
        const ColourNames hue = NamesOf(lamp.colour);
        switch (language) {
            case Language::kEnglish:
                colours << (lamp.flashing ? QStringLiteral("flashing ") : QString()) +
                               QString::fromLatin1(hue.english);
                break;
            case Language::kRussian:
                // Russian puts «проблесковый» after the colour, as in «жёлтый проблесковый», while
                // English puts "flashing" before it.
                colours << QString::fromUtf8(hue.russian) +
                               (lamp.flashing ? QStringLiteral(" проблесковый") : QString());
                break;
        }
    }
    return colours.join(QStringLiteral(", "));
}

QString KindName(const VesselKindInfo& kind, Language language) {
    return Utf8(NameIn(kind, language));
}

}  // namespace lumora
