// Twips to pixels and back.
#include "scene/Twips.h"

#include <cmath>

namespace lumora {

int PixelsToTwips(double pixels, double dpi) {
    // Written as !(dpi > 0) so that a NaN resolution also gives 0.
    if (!(dpi > 0) || !std::isfinite(pixels)) {
        return 0;
    }
    // For example, 96 pixels at 96 dpi give 96 × 1440 / 96 = 1440 twips.
    return static_cast<int>(std::lround(pixels * kTwipsPerInch / dpi));
}

double TwipsToPixels(int twips, double dpi) {
    if (!(dpi > 0)) {
        return 0;
    }
    return twips * dpi / kTwipsPerInch;
}

}  // namespace lumora
