// The window's user scale: x from -50 at the left edge of the client area to
// 50 at the right, y from 50 at the top to -50 at the bottom. The one place
// where user units become pixels.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace lumora {

// A place in the user scale, given like a window control's: the top-left
// corner at (left, top), the width to the right, the height downwards.
struct UserRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// The picture area: the upper half of the client area, one unit in from each
// side. Every figure and the title lie inside it.
inline constexpr UserRect kPictureRect{-49, 50, 98, 50};

class UserScale {
public:
    // A scale over an empty client area: every point maps to (0, 0).
    UserScale() = default;
    // `width` and `height` are the client area's size in logical pixels.
    // Negative or not-a-number sizes count as 0.
    UserScale(double width, double height);
    explicit UserScale(QSizeF client_size) : UserScale(client_size.width(), client_size.height()) {}

    double Width() const { return width_; }
    double Height() const { return height_; }
    // Pixels per horizontal unit (W / 100) and per vertical unit (H / 100).
    double HorizontalUnit() const { return width_ / 100.0; }
    double VerticalUnit() const { return height_ / 100.0; }

    // The point (x, y) in pixels from the client area's top-left corner.
    QPointF ToPixels(double x, double y) const;
    double XToPixels(double x) const { return (x + 50.0) * HorizontalUnit(); }
    double YToPixels(double y) const { return (50.0 - y) * VerticalUnit(); }
    // A rectangle placed like a window control: its top-left corner at
    // (left, top), its width to the right and its height downwards.
    QRectF Rect(double left, double top, double width, double height) const;
    QRectF Rect(const UserRect& r) const { return Rect(r.left, r.top, r.width, r.height); }

private:
    double width_ = 0;
    double height_ = 0;
};

}  // namespace lumora
