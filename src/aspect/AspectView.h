// What an observer sees of a vessel's lamps from a bearing and a range: which
// lamps show (their arcs, Rule 21, with the edges of Annex I section 9), how
// much of each one's intensity reaches him (Rule 22 ranges through the law of
// Annex I section 8), and where each one stands in his picture of her.
//
// The conventions of the model, each with its paragraph:
// - Edges (Annex I section 9(a)): at an after limit (masthead lights,
//   sternlight, towing light, a sidelight's after limit) a lamp shows its full
//   intensity up to kFullInsideAfterLimit inside the limit, falls straight to
//   kHalfAtAfterLimit at the limit (9(a)(ii): "may decrease by 50 per cent")
//   and on to nothing at kAfterCutOff outside it (9(a)(ii): cut-off not more
//   than 5 degrees outside). A sidelight shows full intensity right up to its
//   forward limit (9(a)(i)) and falls straight to nothing at
//   kSidelightForwardCutOff outside it (9(a)(i): between 1 and 3 degrees).
// - Ranges (Rule 22) and intensity (Annex I section 8): every lamp is built to
//   the least intensity its Rule 22 range asks, I = 3.43e6 T D^2 K^-D with
//   T = 2e-7 lux and K = 0.8; it is seen while the light it gives at the eye,
//   I K^d / (1852 d)^2 lux at d nautical miles, is at least T. A lamp at part
//   intensity in an edge band is therefore seen less far.
// - Each lamp is taken at its own place: its bearing and distance from the
//   observer are those of the lamp, not of her midship, so on a long vessel at
//   short range the fore and after lamps cross an arc's edge at slightly
//   different aspects, as at sea.
// - The sea horizon is not modelled: from the usual eye height it lies beyond
//   every Rule 22 range.
#pragma once

#include <vector>

#include "content/Vessels.h"

namespace lumora {

// Annex I section 9(a), the cut-offs chosen inside its bands (degrees).
inline constexpr double kFullInsideAfterLimit = 5.0;    // 9(a)(ii)
inline constexpr double kHalfAtAfterLimit = 0.5;        // 9(a)(ii)
inline constexpr double kAfterCutOff = 3.0;             // 9(a)(ii): not more than 5
inline constexpr double kSidelightForwardCutOff = 2.0;  // 9(a)(i): between 1 and 3

// Annex I section 8(a): the threshold illuminance (lux), the atmospheric
// transmissivity, and the metres of a nautical mile in its formula.
inline constexpr double kThresholdLux = 2e-7;
inline constexpr double kTransmissivity = 0.8;
inline constexpr double kMetresPerMile = 1852.0;

// The observer's eye above the water unless told (a bridge), the range unless
// told, and the limits of both (conventions of the program).
inline constexpr double kUsualEye = 15.0;       // metres
inline constexpr double kUsualRange = 0.5;      // nautical miles
inline constexpr double kHighestEye = 100.0;    // metres
inline constexpr double kLongestRange = 100.0;  // nautical miles

// Where the observer stands: his bearing from her bow (degrees, clockwise,
// any value: taken modulo 360), his distance from her midship on her
// centreline (nautical miles) and his eye's height above the water (metres).
struct Observer {
    double aspect = 0;
    double range = kUsualRange;
    double eye = kUsualEye;
};

// The nearest range at which the observer stands clear of a vessel of
// `length` metres: her length from her midship (nautical miles).
double ShortestRange(double length);

// A lamp as the observer sees it. `x` is metres across his line of sight at
// her midship's distance, positive to his right; `y` metres above the water on
// that plane, as his eye projects it (perspective: a lamp nearer to him than
// her midship stands wider and, above his eye, higher); `intensity` the
// fraction of the lamp's full intensity that shows towards him (Annex I
// section 9); `lamp` its index in the vessel's lamps.
struct SeenLamp {
    LampRole role = LampRole::kAllRound;
    LampColour colour = LampColour::kWhite;
    bool flashing = false;
    double x = 0;
    double y = 0;
    double intensity = 1;
    int lamp = 0;
};

// The lamps the observer sees, top to bottom (higher `y` first; at one height,
// left to right). A lamp outside its arc, cut off, or beyond the distance
// at which its intensity still reaches the threshold is not among them.
std::vector<SeenLamp> ViewFrom(const Vessel& vessel, const Observer& observer);

// The fraction of a lamp's full intensity shown at `bearing` degrees from her
// bow by a lamp whose sector is `sector` (Annex I section 9; 1 all round).
double EdgeIntensity(const Sector& sector, double bearing);

// Annex I section 8: the luminous intensity (candela) a lamp needs to be seen
// at `range` nautical miles, and whether a lamp of `candela` is seen at
// `distance` nautical miles.
double IntensityForRange(double range);
bool SeenAtDistance(double candela, double distance);

}  // namespace lumora
