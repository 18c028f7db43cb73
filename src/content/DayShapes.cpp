// The day shapes: the table of every figure's lines, boxes, balls, cones and
// diamonds in drawing order.
#include "content/DayShapes.h"

#include <array>
#include <cstddef>

#include "content/Figures.h"

namespace lumora {
namespace {

constexpr std::size_t kMostPrimitives = 13;

using Kind = DayPrimitive::Kind;

constexpr DayPrimitive Pen1() {
    return {Kind::kPen1};
}
constexpr DayPrimitive Line(double x1, double y1, double x2, double y2) {
    return {Kind::kLine, x1, y1, x2, y2};
}
constexpr DayPrimitive GreyBox(double x1, double y1, double x2, double y2) {
    return {Kind::kGreyBox, x1, y1, x2, y2};
}
constexpr DayPrimitive Cylinder(double x1, double y1, double x2, double y2) {
    return {Kind::kCylinder, x1, y1, x2, y2};
}
constexpr DayPrimitive Ball(double x, double y, double r) {
    return {Kind::kBall, x, y, r};
}
constexpr DayPrimitive ConeDown(double x, double y) {
    return {Kind::kConeDown, x, y};
}
constexpr DayPrimitive ConeUp(double x, double y) {
    return {Kind::kConeUp, x, y};
}
constexpr DayPrimitive Diamond(double x, double y, double w, double h) {
    return {Kind::kDiamond, x, y, w, h};
}

struct Row {
    template <std::size_t N>
    constexpr Row(int figure_number, const DayPrimitive (&own)[N]) : figure(figure_number), count(N) {
        static_assert(N >= 1 && N <= kMostPrimitives);
        for (std::size_t i = 0; i < N; ++i) {
            primitives[i] = own[i];
        }
    }

    int figure;
    std::size_t count;
    std::array<DayPrimitive, kMostPrimitives> primitives{};
};

// Lines run from y 49 down to y 1 unless they hang from a yard; every line
// or box comes before the shapes that hang on it, so the shapes cover it.
// clang-format off
constexpr Row kRows[] = {
    // At anchor: one ball.
    {155, {Line(0, 49, 0, 1), Ball(0, 39, 5)}},
    // Under sail and also under machinery: one cone, apex down.
    {156, {Line(0, 49, 0, 1), ConeDown(0, 27)}},
    // Fishing: two cones, apexes together.
    {157, {Line(0, 49, 0, 1), ConeDown(0, 29), ConeUp(0, 29)}},
    // Fishing, outlying gear over 150 m: the pair of 157, and a cone apex up on a second line.
    {158, {Line(10, 49, 10, 1), ConeDown(10, 29), ConeUp(10, 29),
           Line(-10, 49, -10, 1), ConeUp(-10, 24)}},
    // Towing or towed, tow over 200 m: one diamond.
    {159, {Line(0, 49, 0, 1), Diamond(-5, 10, 10, 30)}},
    // Not under command: two balls.
    {160, {Line(0, 49, 0, 1), Ball(0, 41, 3.5), Ball(0, 9, 3.5)}},
    // Constrained by her draught: one cylinder.
    {161, {Line(0, 49, 0, 1), Cylinder(-3, 45, 3, 27)}},
    // Aground: three balls.
    {162, {Pen1(), Line(0, 49, 0, 1), Ball(0, 43, 2), Ball(0, 26, 2), Ball(0, 9, 2)}},
    // Mine clearance: a ball at the masthead and one at each end of the yard.
    {163, {GreyBox(-0.4, 45, 0.4, 1), GreyBox(-11.5, 28, 11.5, 28.4), Pen1(),
           Line(-11, 28, -11, 1), Line(11, 28, 11, 1),
           Ball(-11, 23.5, 2.4), Ball(0, 40, 2.4), Ball(11, 23.5, 2.4)}},
    // Restricted in her ability to manoeuvre: ball, diamond, ball.
    {164, {Pen1(), Line(0, 49, 0, 1), Diamond(-1.7, 20, 3.6, 11), Ball(0, 8, 1.8), Ball(0, 42, 1.8)}},
    // Towing and severely restricted in deviating from her course, tow over 200 m:
    // ball, diamond, ball on the line at x 10; a diamond hanging from a yard.
    {165, {Pen1(), Line(10, 49, 10, 1), Line(-6, 28, -6, 1),
           GreyBox(3, 49, 3.8, 1), GreyBox(-10, 33, -10.5, 1), GreyBox(-15, 28, -5, 28.4),
           Ball(10, 45, 1.6), Ball(10, 16, 1.6), Diamond(8.3, 25, 3.4, 11), Diamond(-7.5, 17, 3, 10)}},
    // Dredging or underwater operations: ball, diamond, ball in the middle;
    // two balls on the left line; two diamonds on the right line.
    {166, {Pen1(), GreyBox(-2, 49, -1, 1), GreyBox(-14.5, 36, 12.5, 35.4),
           Line(0, 49, 0, 1), Line(-14, 35.6, -14, 1), Line(12, 35.6, 12, 1),
           Ball(0, 46, 1.6), Ball(0, 12, 1.6), Diamond(-1.7, 25, 3.4, 11),
           Ball(-14, 31, 1.6), Ball(-14, 8, 1.6),
           Diamond(10.3, 25, 3.4, 10), Diamond(10.3, 5, 3.4, 10)}},
};
// clang-format on

constexpr bool RowsInFigureOrder() {
    if (std::size(kRows) != static_cast<std::size_t>(kLastFigure - kFirstDayFigure + 1)) {
        return false;
    }
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        if (kRows[i].figure != kFirstDayFigure + static_cast<int>(i)) {
            return false;
        }
    }
    return true;
}
static_assert(RowsInFigureOrder());

}  // namespace

std::span<const DayPrimitive> DayFigures(int figure) {
    if (figure < kFirstDayFigure || figure > kLastFigure) {
        return {};
    }
    const Row& row = kRows[figure - kFirstDayFigure];
    return std::span<const DayPrimitive>(row.primitives.data(), row.count);
}

}  // namespace lumora
