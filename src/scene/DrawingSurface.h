// The drawing operations that the scene, the figure tables and the flashing
// lamps use. Coordinates are in the window's user scale: x from -50 at the
// left edge of the client area to 50 at the right, y from 50 at the top to -50
// at the bottom. Radii are in horizontal units, so discs stay round.
#pragma once

#include <QString>
#include <optional>

#include "content/Colour.h"

namespace lumora {

// The three pictures the program carries.
enum class Picture { kNight, kDay, kDiamond };

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    virtual void SetFillColour(Rgb colour) = 0;
    virtual void SetForeColour(Rgb colour) = 0;
    virtual void SetPenWidth(int pixels) = 0;

    // Filled circle of radius r horizontal units: outline in the fore colour at
    // the pen width, inside in the fill colour.
    virtual void DrawDisc(double x, double y, double r) = 0;
    // Filled slice of the ellipse with horizontal radius r and vertical radius
    // aspect * r (both in horizontal units), counter-clockwise from `start` to
    // `end` radians (0 points right, pi/2 up), closed by both radii.
    virtual void DrawWedge(double x, double y, double r, double start, double end, double aspect) = 0;
    virtual void DrawLine(double x1, double y1, double x2, double y2, Rgb colour) = 0;
    // Rectangle edges in `colour`, or in the fore colour when none is given.
    virtual void DrawBox(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) = 0;
    // The picture stretched over the rectangle from (x, y) to (x + w, y + h).
    virtual void DrawPicture(Picture picture, double x, double y, double w, double h) = 0;

    virtual void SetTextPosition(double x, double y) = 0;
    virtual void SetFont(const QString& name, double points, bool bold) = 0;
    // Prints from the text position in the fore colour; only the letters paint.
    virtual void PrintText(const QString& text) = 0;
};

}  // namespace lumora
