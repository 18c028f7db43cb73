// The walks over the night-light and day-shape tables.
#include "scene/FigureDrawing.h"

#include "content/DayShapes.h"
#include "content/NightLights.h"

namespace lumora {
namespace {

using Kind = DayPrimitive::Kind;

// Both cones are slices of one flat ellipse: radius 50, height a fifth of the
// width, so that each is about 10 horizontal units across and as high.
constexpr double kConeRadius = 50;
constexpr double kConeAspect = 0.2;
constexpr double kConeDownStart = 1.47;
constexpr double kConeDownEnd = 1.67;
constexpr double kConeUpStart = 4.615;
constexpr double kConeUpEnd = 4.81;

}  // namespace

void DrawNightLights(int figure, DrawingSurface& surface) {
    for (const NightLight& light : NightFigures(figure)) {
        surface.SetFillColour(light.colour);
        surface.DrawDisc(light.x, light.y, light.radius);
    }
}

void DrawDayShapes(int figure, DrawingSurface& surface) {
    for (const DayPrimitive& p : DayFigures(figure)) {
        switch (p.kind) {
            case Kind::kPen1:
                surface.SetPenWidth(1);
                break;
            case Kind::kLine:
                surface.DrawLine(p.a, p.b, p.c, p.d, colour::kLightGrey);
                break;
            case Kind::kGreyBox:
                surface.DrawBox(p.a, p.b, p.c, p.d, colour::kLightGrey);
                break;
            case Kind::kCylinder:
                surface.DrawBox(p.a, p.b, p.c, p.d, std::nullopt);
                break;
            case Kind::kBall:
                surface.DrawDisc(p.a, p.b, p.c);
                break;
            case Kind::kConeDown:
                surface.DrawWedge(p.a, p.b, kConeRadius, kConeDownStart, kConeDownEnd, kConeAspect);
                break;
            case Kind::kConeUp:
                surface.DrawWedge(p.a, p.b, kConeRadius, kConeUpStart, kConeUpEnd, kConeAspect);
                break;
            case Kind::kDiamond:
                surface.DrawPicture(Picture::kDiamond, p.a, p.b, p.c, p.d);
                break;
        }
    }
}

}  // namespace lumora
