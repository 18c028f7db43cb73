// A figure number typed by a user: the jump box's entry, an item of the
// atlas's figure list.
#pragma once

#include <QString>
#include <optional>

namespace lumora {

// `text` as a figure number: only a whole number of a figure (kFirstFigure to
// kLastFigure), surrounding blanks and leading zeros allowed; nullopt for
// anything else.
std::optional<int> ParseFigureNumber(const QString& text);

}  // namespace lumora
