// The window's layout arithmetic: where the resize step puts every control,
// and the label font size chosen from the window's outer size.
#pragma once

#include <optional>

#include "scene/Twips.h"
#include "trainer/Screen.h"

namespace lumora {

// The status panels' widths, in twips (scene/Twips.h has the opening size).
inline constexpr int kStatusPanel1Twips = 1300;
inline constexpr int kStatusPanel2Twips = 10005;
inline constexpr double kInitialLabelFontPoints = 15.75;

// The label font size for an outer window size in twips: 12 when the window is
// wider than 13000 or taller than 9000, otherwise 10 when it is narrower than
// 13000 or lower than 9000; at exactly 13000 x 9000 it stays as it was.
std::optional<int> LabelFontPoints(int outer_width_twips, int outer_height_twips);

// Pictures in the upper half, five labels below them, status bar 4 units high.
ControlLayout ComputeLayout(int outer_width_twips, int outer_height_twips);

}  // namespace lumora
