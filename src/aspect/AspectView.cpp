// What an observer sees of a vessel's lamps: arcs and edges, ranges, and the
// picture in perspective.
#include "aspect/AspectView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumora {

namespace {

// Degrees into [0, 360).
double Normalised(double degrees) {
    double angle = std::fmod(degrees, 360.0);
    if (angle < 0) {
        angle += 360.0;
    }
    return angle >= 360.0 ? angle - 360.0 : angle;
}

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}
double Degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

// The fraction of full intensity at `inside` degrees inside a sector's edge of
// `kind` (negative: outside it). Annex I section 9(a).
double EdgeFactor(EdgeKind kind, double inside) {
    if (kind == EdgeKind::kSidelightForward) {
        // 9(a)(i): full intensity forward, practical cut-off outside.
        if (inside >= 0) {
            return 1.0;
        }
        if (inside <= -kSidelightForwardCutOff) {
            return 0.0;
        }
        return 1.0 + inside / kSidelightForwardCutOff;
    }
    // 9(a)(ii).
    if (inside >= kFullInsideAfterLimit) {
        return 1.0;
    }
    if (inside >= 0) {
        return kHalfAtAfterLimit + (1.0 - kHalfAtAfterLimit) * inside / kFullInsideAfterLimit;
    }
    if (inside <= -kAfterCutOff) {
        return 0.0;
    }
    return kHalfAtAfterLimit * (1.0 + inside / kAfterCutOff);
}

}  // namespace

double EdgeIntensity(const Sector& sector, double bearing) {
    if (sector.all_round) {
        return 1.0;
    }
    const double width = Normalised(sector.to - sector.from);
    const double along = Normalised(bearing - sector.from);
    if (along <= width) {
        return std::min(EdgeFactor(sector.from_edge, along), EdgeFactor(sector.to_edge, width - along));
    }
    return std::max(EdgeFactor(sector.to_edge, width - along), EdgeFactor(sector.from_edge, along - 360.0));
}

double IntensityForRange(double range) {
    // Annex I section 8(a): I = 3.43 x 10^6 x T x D^2 x K^-D.
    return 3.43e6 * kThresholdLux * range * range * std::pow(kTransmissivity, -range);
}

bool SeenAtDistance(double candela, double distance) {
    if (!(candela > 0)) {
        return false;
    }
    if (distance <= 0) {
        return true;
    }
    const double metres = kMetresPerMile * distance;
    const double lux = candela * std::pow(kTransmissivity, distance) / (metres * metres);
    return lux >= kThresholdLux;
}

double ShortestRange(double length) {
    return length / kMetresPerMile;
}

std::vector<SeenLamp> ViewFrom(const Vessel& vessel, const Observer& observer) {
    // Her frame from her midship: `ahead` metres forward, `starboard` metres to
    // starboard. The observer stands at his bearing from her bow, clockwise.
    const double theta = Radians(Normalised(observer.aspect));
    const double sin_t = std::sin(theta);
    const double cos_t = std::cos(theta);
    const double range = observer.range * kMetresPerMile;
    const double eye_ahead = range * cos_t;
    const double eye_starboard = range * sin_t;

    std::vector<SeenLamp> seen;
    seen.reserve(vessel.lamps.size());
    for (std::size_t i = 0; i < vessel.lamps.size(); ++i) {
        const Lamp& lamp = vessel.lamps[i];
        const double ahead = vessel.length / 2 - lamp.aft;
        const double starboard = lamp.out;

        // The observer from this lamp: his bearing from her bow and distance.
        const double to_ahead = eye_ahead - ahead;
        const double to_starboard = eye_starboard - starboard;
        const double bearing = Normalised(Degrees(std::atan2(to_starboard, to_ahead)));
        const double fraction = EdgeIntensity(SectorOf(lamp.arc), bearing);
        if (fraction <= 0) {
            continue;
        }
        const double candela = fraction * IntensityForRange(Rule22Range(lamp.role, vessel.length));
        if (!SeenAtDistance(candela, std::hypot(to_ahead, to_starboard) / kMetresPerMile)) {
            continue;
        }

        // His picture: across his line of sight (to his right) and towards him.
        const double across = ahead * sin_t - starboard * cos_t;
        const double towards = ahead * cos_t + starboard * sin_t;
        const double depth = range - towards;
        if (depth <= 0) {
            continue;  // not in front of his eye
        }
        const double scale = range / depth;
        seen.push_back({lamp.role, lamp.colour, lamp.flashing, across * scale,
                        observer.eye + (lamp.height - observer.eye) * scale, fraction, static_cast<int>(i)});
    }
    std::sort(seen.begin(), seen.end(),
              [](const SeenLamp& a, const SeenLamp& b) { return a.y != b.y ? a.y > b.y : a.x < b.x; });
    return seen;
}

}  // namespace lumora
