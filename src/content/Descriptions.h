// The one-sentence description of every figure, in English and in Russian.
#pragma once

#include <QString>

#include "content/Language.h"

namespace lumora {

// The text of figure `figure` (1..166) in `language`, leading blank included;
// an empty text for any other number (0 is the title screen).
QString FigureText(int figure, Language language);

// The description that a label shows for `figure`, the figure on screen or a
// candidate answer: empty for the title screen.
inline QString DescribeFigure(int figure, Language language) {
    return FigureText(figure, language);
}

}  // namespace lumora
