// The walks over the figure tables that draw a figure's lights or shapes.
#pragma once

#include "scene/DrawingSurface.h"

namespace lumora {

// For each light in order: SetFillColour(colour), DrawDisc(x, y, radius).
// Any number that is not a night figure draws nothing.
void DrawNightLights(int figure, DrawingSurface& surface);

// Draws the primitives of `figure` in order; any number that is not a day
// figure draws nothing.
void DrawDayShapes(int figure, DrawingSurface& surface);

}  // namespace lumora
