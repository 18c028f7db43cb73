// The sea view and the plan of the aspect window.
#include "aspect/AspectPicture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace lumora {

namespace {

constexpr double kPi = std::numbers::pi;

double Radians(double degrees) {
    return degrees * kPi / 180.0;
}

// Mixes `colour` into `ground`: share 1 is the colour itself.
Rgb Mix(Rgb colour, Rgb ground, double share) {
    auto channel = [share](std::uint8_t c, std::uint8_t g) {
        return static_cast<std::uint8_t>(std::lround(g + (c - g) * std::clamp(share, 0.0, 1.0)));
    };
    return {channel(colour.r, ground.r), channel(colour.g, ground.g), channel(colour.b, ground.b)};
}

// The observer's bearing on the plan and its eye.
constexpr Rgb kBearingLine{90, 200, 255};
constexpr Rgb kHullLine{210, 210, 210};

// The plan: the circle of the arcs as a share of the picture's smaller side,
// and the radii of the arcs as shares of that circle, outermost first, so
// that every arc shows beside the others (the towing light's inside the
// sternlight's, the all-round lights innermost).
constexpr double kPlanCircle = 0.46;
double ArcRadius(LampArc arc) {
    switch (arc) {
        case LampArc::kMasthead:
            return 1.0;
        case LampArc::kStarboardSide:
        case LampArc::kPortSide:
        case LampArc::kStern:
            return 0.82;
        case LampArc::kAllRound:
            return 0.44;
    }
    return 1.0;
}
constexpr double kTowingArcRadius = 0.64;
constexpr double kAllRoundRadiusStep = 0.07;
constexpr double kHullLength = 0.9;         // her length on the plan, as a share of the circle's radius
constexpr double kLeastHullBreadth = 0.12;  // of her drawn length, so a narrow hull still shows

// A lamp's core: a point of light of a few pixels whatever the picture's size,
// a little larger on a large picture; its halo this many times as wide.
double CorePixels(const PictureFrame& frame) {
    return std::max(2.5, frame.width / 480.0);
}
constexpr double kHaloScale = 2.6;

}  // namespace

Rgb LampRgb(LampColour colour) {
    switch (colour) {
        case LampColour::kWhite:
            return colour::kWhite;
        case LampColour::kRed:
            return colour::kRed;
        case LampColour::kGreen:
            return colour::kGreen;
        case LampColour::kYellow:
            return colour::kYellow;
    }
    return colour::kWhite;
}

double HorizonDip(double eye) {
    // 1.76 minutes of arc times the square root of the height in metres.
    return Radians(1.76 / 60.0 * std::sqrt(std::max(eye, 0.0)));
}

UserPoint LampPlace(const SeenLamp& lamp, const AspectState& state, const PictureFrame& frame) {
    const double range = state.Range() * kMetresPerMile;
    const double across = std::atan2(lamp.x, range);
    const double up = std::atan2(lamp.y - state.Eye(), range) + HorizonDip(state.Eye());
    const double per_radian = state.Magnification() / Radians(kNakedEyeField);  // view widths
    const double horizon_y = 50.0 - 100.0 * frame.horizon_share;
    const double aspect_ratio = frame.height > 0 ? frame.width / frame.height : 1.0;
    return {100.0 * across * per_radian, horizon_y + 100.0 * up * per_radian * aspect_ratio};
}

double LampMarkPixels(const PictureFrame& frame) {
    return CorePixels(frame) * kHaloScale;
}

void DrawSeaView(DrawingSurface& surface, const AspectState& state, const PictureFrame& frame,
                 bool flash_lit) {
    if (!(frame.width > 0) || !(frame.height > 0)) {
        return;
    }
    const double core_pixels = CorePixels(frame);
    const double to_units = 100.0 / frame.width;
    struct Spot {
        UserPoint at;
        double radius;
        Rgb colour;
    };
    std::vector<Spot> spots;
    spots.reserve(state.Seen().size());
    for (const SeenLamp& lamp : state.Seen()) {
        if (lamp.flashing && !flash_lit) {
            continue;
        }
        const double share = std::sqrt(std::clamp(lamp.intensity, 0.0, 1.0));
        spots.push_back({LampPlace(lamp, state, frame), core_pixels * (0.6 + 0.4 * share) * to_units,
                         Mix(LampRgb(lamp.colour), kNightGround, 0.35 + 0.65 * share)});
    }
    surface.SetPenWidth(1);
    for (const Spot& spot : spots) {  // the halos first, under every core
        const Rgb halo = Mix(spot.colour, kNightGround, 0.25);
        surface.SetFillColour(halo);
        surface.SetForeColour(halo);
        surface.DrawDisc(spot.at.x, spot.at.y, spot.radius * kHaloScale);
    }
    for (const Spot& spot : spots) {
        surface.SetFillColour(spot.colour);
        surface.SetForeColour(spot.colour);
        surface.DrawDisc(spot.at.x, spot.at.y, spot.radius);
    }
}

void DrawPlan(DrawingSurface& surface, const AspectState& state, const PictureFrame& frame) {
    if (!(frame.width > 0) || !(frame.height > 0)) {
        return;
    }
    // Pixels from the plan's centre (y upwards) to the user scale.
    const double circle = kPlanCircle * std::min(frame.width, frame.height);
    auto ux = [&](double px) { return 100.0 * px / frame.width; };
    auto uy = [&](double py) { return 100.0 * py / frame.height; };
    auto ur = [&](double pr) { return 100.0 * pr / frame.width; };  // radii in horizontal units
    // A bearing from her bow (clockwise, degrees) as the surface's angle
    // (counter-clockwise from the right, radians).
    auto screen_angle = [](double bearing) { return kPi / 2 - Radians(bearing); };

    // The arcs, each (arc, colour) once, outermost first.
    const Vessel& vessel = state.Built();
    struct Arc {
        LampArc arc;
        LampColour colour;
        bool towing;
    };
    std::vector<Arc> arcs;
    for (const Lamp& lamp : vessel.lamps) {
        const Arc arc{lamp.arc, lamp.colour, lamp.role == LampRole::kTowing};
        if (std::none_of(arcs.begin(), arcs.end(), [&](const Arc& a) {
                return a.arc == arc.arc && a.colour == arc.colour && a.towing == arc.towing;
            })) {
            arcs.push_back(arc);
        }
    }
    auto radius_of = [](const Arc& arc) { return arc.towing ? kTowingArcRadius : ArcRadius(arc.arc); };
    std::stable_sort(arcs.begin(), arcs.end(),
                     [&](const Arc& a, const Arc& b) { return radius_of(a) > radius_of(b); });
    surface.SetPenWidth(1);
    double all_round = ArcRadius(LampArc::kAllRound);
    for (const Arc& arc : arcs) {
        const Rgb colour = Mix(LampRgb(arc.colour), kNightGround, 0.55);
        surface.SetFillColour(colour);
        surface.SetForeColour(colour);
        if (arc.arc == LampArc::kAllRound) {
            surface.DrawDisc(0, 0, ur(circle * all_round));
            all_round -= kAllRoundRadiusStep;
            continue;
        }
        const Sector sector = SectorOf(arc.arc);
        surface.DrawWedge(0, 0, ur(circle * radius_of(arc)), screen_angle(sector.to),
                          screen_angle(sector.from), 1.0);
    }

    // Her hull, bow up: a pointed bow, parallel sides, a square stern.
    const double length = circle * kHullLength;
    const double half_length = length / 2;
    const double half_breadth = length * std::max(vessel.breadth / vessel.length, kLeastHullBreadth) / 2;
    const double shoulder = half_length - length * 0.3;
    const UserPoint hull[] = {{0, half_length},
                              {half_breadth, shoulder},
                              {half_breadth, -half_length},
                              {-half_breadth, -half_length},
                              {-half_breadth, shoulder}};
    constexpr int kCorners = sizeof(hull) / sizeof(hull[0]);
    surface.SetPenWidth(2);
    for (int i = 0; i < kCorners; ++i) {
        const UserPoint& a = hull[i];
        const UserPoint& b = hull[(i + 1) % kCorners];
        surface.DrawLine(ux(a.x), uy(a.y), ux(b.x), uy(b.y), kHullLine);
    }
    // Her lamps where they stand (metres abaft the stem, out to starboard).
    const double per_metre = length / vessel.length;
    surface.SetPenWidth(1);
    for (const Lamp& lamp : vessel.lamps) {
        const Rgb colour = LampRgb(lamp.colour);
        surface.SetFillColour(colour);
        surface.SetForeColour(colour::kDarkGrey);
        surface.DrawDisc(ux(lamp.out * per_metre), uy((vessel.length / 2 - lamp.aft) * per_metre),
                         ur(std::max(3.0, circle * 0.025)));
    }

    // The observer's bearing: a line from her midship to the circle, his eye
    // at its end.
    const double angle = screen_angle(state.Aspect());
    const double reach = circle * 1.02;
    surface.SetPenWidth(2);
    surface.DrawLine(0, 0, ux(reach * std::cos(angle)), uy(reach * std::sin(angle)), kBearingLine);
    surface.SetFillColour(kBearingLine);
    surface.SetForeColour(kBearingLine);
    surface.DrawDisc(ux(reach * std::cos(angle)), uy(reach * std::sin(angle)),
                     ur(std::max(4.0, circle * 0.035)));
}

double AspectAtPlanPoint(UserPoint point, const PictureFrame& frame) {
    const double right = point.x * frame.width / 100.0;
    const double up = point.y * frame.height / 100.0;
    double bearing = std::atan2(right, up) * 180.0 / kPi;
    if (bearing < 0) {
        bearing += 360.0;
    }
    return bearing;
}

}  // namespace lumora
