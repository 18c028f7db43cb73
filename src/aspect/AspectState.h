// What the aspect window shows, without the window: the vessel (kind, length,
// breadth), where the observer stands (aspect, range, eye height), whether he
// looks through binoculars, and the steps the window's keys and controls take.
// Every setter keeps the state valid: a length within the kind's limits, a
// breadth that fits her, an aspect in [0, 360), a range she can be seen from.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "aspect/AspectView.h"
#include "content/Vessels.h"

namespace lumora {

// The turns of the arrow keys: Left and Right turn her by kFineTurn degrees,
// with Shift by kCoarseTurn. An aspect is kept to a tenth of a degree.
inline constexpr double kFineTurn = 1.0;
inline constexpr double kCoarseTurn = 10.0;

// The ranges that Up and Down step through (nautical miles). A range between
// two of them steps to the next one; the nearest is also kept clear of her
// (ShortestRange).
inline constexpr std::array kRangeSteps{0.1, 0.2, 0.3, 0.5, 0.75, 1.0,  1.5,  2.0, 3.0,
                                        4.0, 5.0, 6.0, 8.0, 10.0, 12.0, 15.0, 20.0};
// The eye heights the window accepts (metres): a small boat's cockpit to the
// highest bridge the model takes (kHighestEye).
inline constexpr double kLowestEye = 1.0;

// The magnification of the binoculars: the 7x50 glass of a ship's bridge.
inline constexpr double kBinocularMagnification = 7.0;

// An aspect taken modulo 360 into [0, 360) and rounded to a tenth of a degree
// (359.96 becomes 0).
double AspectToTenth(double degrees);

class AspectState {
public:
    // A power-driven vessel of her usual length, the breadth by her length,
    // seen from 45 degrees on her starboard bow at the usual range and eye.
    AspectState();

    const VesselKindInfo& Kind() const { return *kind_; }
    double Length() const { return length_; }
    // Her breadth: the one set, or BreadthForLength when none is set.
    double Breadth() const;
    bool BreadthSet() const { return breadth_.has_value(); }
    double Aspect() const { return observer_.aspect; }
    double Range() const { return observer_.range; }
    double Eye() const { return observer_.eye; }
    bool Binoculars() const { return binoculars_; }
    double Magnification() const { return binoculars_ ? kBinocularMagnification : 1.0; }
    const Observer& Where() const { return observer_; }

    // The nearest range the observer may stand at for her length.
    double NearestRange() const;

    // Her lamps and what the observer sees of them, computed once per change.
    const Vessel& Built() const { return vessel_; }
    const std::vector<SeenLamp>& Seen() const { return seen_; }

    // A new kind keeps her length where the kind accepts it and takes its usual
    // length otherwise; a breadth that no longer fits is dropped.
    void SetKind(VesselKind kind);
    // Clamped to the kind's limits; a set breadth that no longer fits is dropped.
    void SetLength(double metres);
    // Nothing: the breadth by her length. A breadth that does not fit her is
    // refused (false) and the state stays as it was.
    bool SetBreadth(std::optional<double> metres);
    // Any angle, taken modulo 360 and kept to a tenth of a degree.
    void SetAspect(double degrees);
    // Turns her by `degrees` (positive: the observer's bearing from her bow
    // grows, clockwise).
    void Turn(double degrees) { SetAspect(observer_.aspect + degrees); }
    // Clamped to [NearestRange(), kLongestRange].
    void SetRange(double miles);
    // The next step of kRangeSteps above (RangeUp) or below (RangeDown) the
    // range, within the same limits.
    void RangeUp();
    void RangeDown();
    // Clamped to [kLowestEye, kHighestEye].
    void SetEye(double metres);
    void SetBinoculars(bool on);

private:
    void Rebuild();  // the vessel, then the view
    void Look();     // the view alone

    const VesselKindInfo* kind_;
    double length_;
    std::optional<double> breadth_;
    Observer observer_;
    bool binoculars_ = false;
    Vessel vessel_;
    std::vector<SeenLamp> seen_;
};

}  // namespace lumora
