// The day shapes of figures 155 to 166.
#pragma once

#include <span>

#include "render/DrawingSurface.h"

namespace lumora {

struct DayPrimitive {
    enum class Kind {
        kPen1,      // SetPenWidth(1)
        kLine,      // (a, b)-(c, d) in light grey
        kGreyBox,   // (a, b)-(c, d) in light grey
        kCylinder,  // (a, b)-(c, d) in the fore colour
        kBall,      // centre (a, b), radius c
        kConeDown,  // apex (a, b), base above
        kConeUp,    // apex (a, b), base below
        kDiamond,   // rectangle from (a, b), width c, height d
    };
    Kind kind;
    double a = 0;
    double b = 0;
    double c = 0;
    double d = 0;
};

// The primitives of figure `figure` in drawing order; empty for a number that
// is not a day figure.
std::span<const DayPrimitive> DayFigures(int figure);

// Draws the primitives of `figure` in order; any other number draws nothing.
void DrawDayShapes(int figure, DrawingSurface& surface);

}  // namespace lumora
