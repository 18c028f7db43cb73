// The day shapes of the day figures.
#pragma once

#include <span>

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

}  // namespace lumora
