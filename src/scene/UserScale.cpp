// Conversion from the user scale to pixels of the client area.
#include "scene/UserScale.h"

#include <cmath>

namespace lumora {

namespace {
double NonNegative(double v) {
    return std::isfinite(v) && v > 0 ? v : 0.0;
}
}  // namespace

UserScale::UserScale(double width, double height)
    : width_(NonNegative(width)), height_(NonNegative(height)) {}

QPointF UserScale::ToPixels(double x, double y) const {
    return {XToPixels(x), YToPixels(y)};
}

QRectF UserScale::Rect(double left, double top, double width, double height) const {
    return {XToPixels(left), YToPixels(top), width * HorizontalUnit(), height * VerticalUnit()};
}

}  // namespace lumora
