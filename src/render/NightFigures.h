// The lights of the night figures 1 to 154.
#pragma once

#include <span>

#include "render/Colour.h"
#include "render/DrawingSurface.h"

namespace lumora {

struct NightLight {
    Rgb colour;
    int x = 0;
    int y = 0;
    double radius = 0.58;
};

// The lights of figure `figure` in drawing order; empty for a number that is
// not a night figure.
std::span<const NightLight> NightFigures(int figure);

// For each light in order: SetFillColour(colour), DrawDisc(x, y, radius).
// Any number outside 1..154 draws nothing.
void DrawNightLights(int figure, DrawingSurface& surface);

}  // namespace lumora
