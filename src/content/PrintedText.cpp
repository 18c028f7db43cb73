// The printed descriptions: the window's texts through the table of spelling
// corrections, and the notes under the pictures.
#include "content/PrintedText.h"

#include "content/Descriptions.h"

namespace lumora {
namespace {

// The figure of a pilot vessel making no way (112) shows her pilot lights
// alone: from any side one of her sidelights or her sternlight would show as
// well, and that picture is already figure 113, 114, 115 or 116.
constexpr int kPilotMakingNoWay = 112;

}  // namespace

QString PrintedFigureText(int figure, Language language) {
    return FigureText(figure, language);
}

QString PrintedFigureNote(int figure, Language language) {
    if (figure != kPilotMakingNoWay) {
        return {};
    }
    // Rule 29(a)(ii): underway, sidelights and a sternlight as well.
    return language == Language::kRussian
               ? QStringLiteral(
                     "На ходу, имея ход относительно воды или нет, лоцманское судно несёт также "
                     "бортовые огни и кормовой огонь (Правило 29(a)(ii)); на рисунке показаны только "
                     "его лоцманские огни.")
               : QStringLiteral(
                     "Underway, making way or not, a pilot vessel also shows sidelights and a "
                     "sternlight (Rule 29(a)(ii)); the figure shows her pilot lights alone.");
}

}  // namespace lumora
