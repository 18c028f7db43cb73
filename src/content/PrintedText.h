// The descriptions as the printed editions give them: the window's text with
// its spelling mended, and a note for a figure whose picture shows less than
// its rule asks. The window and the examination keep the descriptions exactly
// as content/Descriptions.h gives them.
#pragma once

#include <QString>

#include "content/Language.h"

namespace lumora {

// The text of `figure` (1..166) in `language` with its spelling mended,
// leading blank included; an empty text for any other number.
QString PrintedFigureText(int figure, Language language);

// What the printed editions say under the picture of `figure`; empty for
// every figure that needs no note.
QString PrintedFigureNote(int figure, Language language);

}  // namespace lumora
