// The aspect window's two pictures drawn on the scene's drawing surface, in
// its user scale (x -50..50 left to right, y 50..-50 top to bottom over the
// picture's area): her lamps as the observer sees them over the night sea,
// and her plan from above as textbooks draw it.
//
// Conventions of the sea view (the Regulations say nothing of a picture):
// - Without binoculars the view spans kNakedEyeField degrees from its left
//   edge to its right, centred on her midship; binoculars magnify the angles
//   AspectState::Magnification() times.
// - The sea horizon lies at the picture's horizon line, the observer's eye
//   level above it by the dip of the horizon, 1.76' times the square root of
//   the eye's height in metres (the dip table of the nautical almanacs, with
//   the usual refraction). A lamp stands above or below eye level by the angle
//   its height makes at her range, in perspective (ViewFrom).
// - A lamp is a point of light in its colour with a faint halo, its core the
//   dimmer and smaller the less of its intensity shows (Annex I section 9).
//   A flashing lamp is dark in the dark half of each flash (Rule 21(f)).
#pragma once

#include "aspect/AspectState.h"
#include "scene/DrawingSurface.h"

namespace lumora {

inline constexpr double kNakedEyeField = 20.0;  // degrees across the view

// The dark blue of the night sea, behind the plan and the lamps' halos.
inline constexpr Rgb kNightGround{12, 20, 40};

// A picture's size in logical pixels and, for the sea view, where its horizon
// lies as a share of its height from the top.
struct PictureFrame {
    double width = 0;
    double height = 0;
    double horizon_share = 0.5;
};

// A point in the user scale.
struct UserPoint {
    double x = 0;
    double y = 0;
};

// The dip of the sea horizon below eye level for an eye `eye` metres above
// the water, in radians.
double HorizonDip(double eye);

// Where `lamp` (one of state.Seen()) stands in the sea view.
UserPoint LampPlace(const SeenLamp& lamp, const AspectState& state, const PictureFrame& frame);

// The radius in pixels of the largest mark a lamp makes in the sea view (its
// halo): a repaint of the squares of that half-side about the lamps' places
// covers everything DrawSeaView draws.
double LampMarkPixels(const PictureFrame& frame);

// The lamps seen, over a night sea the caller has painted; flashing lamps
// only when `flash_lit`.
void DrawSeaView(DrawingSurface& surface, const AspectState& state, const PictureFrame& frame,
                 bool flash_lit);

// Her plan from above, bow up, over a background the caller has painted: each
// arc of her lamps as a sector in its colour (Rule 21), her hull and her
// lamps' places, and the observer's bearing as a line from her midship.
void DrawPlan(DrawingSurface& surface, const AspectState& state, const PictureFrame& frame);

// The aspect of an observer at the user point `point` of the plan: his
// bearing from her bow, clockwise, in degrees.
double AspectAtPlanPoint(UserPoint point, const PictureFrame& frame);

// The colours the pictures use for a lamp's colour.
Rgb LampRgb(LampColour colour);

}  // namespace lumora
