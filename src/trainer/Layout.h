// The window's layout arithmetic: where the resize step puts every control,
// and the label font size chosen from the window's outer size.
#pragma once

#include <optional>

#include "trainer/Screen.h"

namespace lumora {

// The opening size of the client area and the status panels, in twips (1/1440 inch).
inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kOpeningClientWidthTwips = 11265;
inline constexpr int kOpeningClientHeightTwips = 7410;
inline constexpr int kStatusPanel1Twips = 1300;
inline constexpr int kStatusPanel2Twips = 10005;
inline constexpr double kInitialLabelFontPoints = 15.75;

// The label font size for an outer window size in twips: 12 when the window is
// wider than 13000 or taller than 9000, otherwise 10 when it is narrower than
// 13000 or lower than 9000; at exactly 13000 x 9000 it stays as it was.
std::optional<int> LabelFontPoints(int outer_width_twips, int outer_height_twips);

// Pictures in the upper half, five labels below them, status bar 4 units high.
ControlLayout ComputeLayout(int outer_width_twips, int outer_height_twips);

// Pixels to twips and back at a logical resolution in dots per inch.
int PixelsToTwips(double pixels, double dpi);
double TwipsToPixels(int twips, double dpi);

}  // namespace lumora
