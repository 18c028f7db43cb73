// The lights of the night figures.
#pragma once

#include <span>

#include "content/Colour.h"

namespace lumora {

// The radius of a lamp, in horizontal units of the user scale.
inline constexpr double kLampRadius = 0.58;

struct NightLight {
    Rgb colour;
    int x = 0;
    int y = 0;
    double radius = kLampRadius;
};

// The lights of figure `figure` in drawing order; empty for a number that is
// not a night figure.
std::span<const NightLight> NightFigures(int figure);

}  // namespace lumora
