// The printed descriptions: the window's texts through the table of spelling
// corrections, and the notes under the pictures.
#include "content/PrintedText.h"

#include <span>
#include <string_view>

#include "content/Descriptions.h"

namespace lumora {
namespace {

struct Correction {
    std::u16string_view wrong;
    std::u16string_view right;
};

// The spelling of the descriptions mended for print, applied in this order to
// every text of its language. A correction never makes two descriptions alike
// that the window tells apart in both languages.
constexpr Correction kEnglishCorrections[] = {
    {u"less then", u"less than"},
    {u"more then", u"more than"},
    {u"in lengt ", u"in length "},
    {u"viev", u"view"},
    {u"  ", u" "},
    {u"mineclearance", u"mine clearance"},
    {u"constrained her draught", u"constrained by her draught"},
    {u" other vessel", u" another vessel"},
    {u"tows inconspicuous", u"tows an inconspicuous"},
    {u"length of a tow", u"length of the tow"},
    // The words of Rule 3(g)(vi).
    {u"such as severely restricts in their ability",
     u"such as severely restricts the towing vessel and her tow in their ability"},
    {u"their nets", u"her nets"},
    {u"their net", u"her nets"},
    {u"at aground", u"aground"},
    {u"An air-cushion when", u"An air-cushion vessel when"},
    {u" Wing-In-Ground craft", u" A wing-in-ground craft"},
    // The words of Rule 23(c).
    {u"when fly up, landing or flies near to the surfase",
     u"when taking off, landing or in flight near the surface"},
    {u" Sailing vessel underway or vessel under oars", u" A sailing vessel underway or a vessel under oars"},
};

constexpr Correction kRussianCorrections[] = {
    {u"обязяанностей", u"обязанностей"},
    {u"левого бота", u"левого борта"},
    {u"двигателем, буксирует", u"двигателем буксирует"},
    {u"двигателем, толкает", u"двигателем толкает"},
    {u"подушке находящееся", u"подушке, находящееся"},
    {u"лишенное", u"лишённое"},
    // A unit of measure takes no full stop.
    {u" м.,", u" м,"},
    {u" м. от", u" м от"},
};

// The corrections of `language`'s texts; a language whose texts need none
// has an empty table.
constexpr std::span<const Correction> CorrectionsOf(Language language) {
    return ByLanguage<std::span<const Correction>>(language, kEnglishCorrections, kRussianCorrections);
}

QString Text(std::u16string_view text) {
    return QString::fromRawData(reinterpret_cast<const QChar*>(text.data()),
                                static_cast<qsizetype>(text.size()));
}

// The figure of a pilot vessel making no way (112) shows her pilot lights
// alone: from any side one of her sidelights or her sternlight would show as
// well, and that picture is already figure 113, 114, 115 or 116.
constexpr int kPilotMakingNoWay = 112;

}  // namespace

QString PrintedFigureText(int figure, Language language) {
    QString text = FigureText(figure, language);
    for (const Correction& correction : CorrectionsOf(language)) {
        text.replace(Text(correction.wrong), Text(correction.right));
    }
    return text;
}

QString PrintedFigureNote(int figure, Language language) {
    if (figure != kPilotMakingNoWay) {
        return {};
    }
    // Rule 29(a)(ii): underway, sidelights and a sternlight as well.
    return ByLanguage(
        language,
        QStringLiteral("Underway, making way or not, a pilot vessel also shows sidelights and a "
                       "sternlight (Rule 29(a)(ii)); the figure shows her pilot lights alone."),
        QStringLiteral("На ходу, имея ход относительно воды или нет, лоцманское судно несёт также "
                       "бортовые огни и кормовой огонь (Правило 29(a)(ii)); на рисунке показаны только "
                       "его лоцманские огни."));
}

}  // namespace lumora
