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

// The outer window size at which the labels change their font: a larger
// window gets the larger font, a smaller one the smaller; at exactly this
// size the font stays as it was. In twips, a little above the opening size.
inline constexpr int kLabelFontWidthTwips = 13000;
inline constexpr int kLabelFontHeightTwips = 9000;
inline constexpr int kSmallLabelFontPoints = 10;
inline constexpr int kLargeLabelFontPoints = 12;

// The label font size for an outer window size in twips: the large font when
// the window is wider or taller than kLabelFontWidthTwips x
// kLabelFontHeightTwips, otherwise the small one when it is narrower or lower;
// none (unchanged) at exactly that size.
std::optional<int> LabelFontPoints(int outer_width_twips, int outer_height_twips);

// Pictures in the upper half, five labels below them, status bar 4 units high.
ControlLayout ComputeLayout(int outer_width_twips, int outer_height_twips);

}  // namespace lumora
