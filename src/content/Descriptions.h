// The one-sentence description of every figure, in English and in Russian.
#pragma once

#include <QString>

#include "content/Language.h"

namespace lumora {

// The text of figure `figure` (1..166) in `language`, leading blank included;
// an empty text for any other number (0 is the title screen).
QString FigureText(int figure, Language language);

// DescribeFigure: what the window's sFigureText becomes for `cur_figure`.
inline QString DescribeFigure(int cur_figure, Language language) {
    return FigureText(cur_figure, language);
}

}  // namespace lumora
