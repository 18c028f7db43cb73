// The window's sizes in twips (1/1440 inch), the unit its layout is given in,
// and the conversion to pixels and back. The trainer's window opens at the
// opening client size; the printed pictures take their proportions from it.
#pragma once

namespace lumora {

inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kOpeningClientWidthTwips = 11265;
inline constexpr int kOpeningClientHeightTwips = 7410;

// Pixels to twips and back at a logical resolution in dots per inch. A
// resolution that is not positive, or pixels that are not finite, give 0.
int PixelsToTwips(double pixels, double dpi);
double TwipsToPixels(int twips, double dpi);

}  // namespace lumora
