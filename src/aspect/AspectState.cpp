// The aspect window's state and its steps.
#include "aspect/AspectState.h"

#include <algorithm>
#include <cmath>

namespace lumora {

namespace {

// The aspect the window opens at: on her starboard bow, where a power-driven
// vessel shows both masthead lights and her green sidelight.
constexpr double kOpeningAspect = 45.0;

}  // namespace

double AspectToTenth(double degrees) {
    double tenths = std::round(std::fmod(degrees, 360.0) * 10.0);
    if (tenths < 0) {
        tenths += 3600.0;
    }
    return tenths >= 3600.0 ? 0.0 : tenths / 10.0;
}

// kind_ is declared before length_, so it is set first and length_ can read the kind's usual
// length from it; Rebuild then fills the vessel and the view before any getter is used.
AspectState::AspectState() : kind_(&KindInfo(VesselKind::kPower)), length_(kind_->usual) {
    observer_.aspect = kOpeningAspect;
    Rebuild();
}

double AspectState::Breadth() const {
    return breadth_.value_or(BreadthForLength(length_));
}

double AspectState::NearestRange() const {
    return std::max(kRangeSteps.front(), ShortestRange(length_));
}

void AspectState::SetKind(VesselKind kind) {
    kind_ = &KindInfo(kind);
    if (length_ < kind_->shortest || length_ > kind_->longest) {
        length_ = kind_->usual;
    }
    // Runs even when the length is kept, so the breadth check, the range clamp and Rebuild all
    // apply to the new kind.
    SetLength(length_);
}

void AspectState::SetLength(double metres) {
    if (!std::isfinite(metres)) {
        metres = kind_->usual;
    }
    length_ = std::clamp(metres, kind_->shortest, kind_->longest);
    if (breadth_ && !BreadthFits(length_, *breadth_)) {
        breadth_.reset();
    }
    // NearestRange depends on her length, so the range is clamped again whenever the length
    // changes.
    observer_.range = std::clamp(observer_.range, NearestRange(), kLongestRange);
    Rebuild();
}

bool AspectState::SetBreadth(std::optional<double> metres) {
    if (metres && !(std::isfinite(*metres) && BreadthFits(length_, *metres))) {
        return false;
    }
    breadth_ = metres;
    Rebuild();
    return true;
}

void AspectState::SetAspect(double degrees) {
    observer_.aspect = std::isfinite(degrees) ? AspectToTenth(degrees) : 0.0;
    Look();
}

void AspectState::SetRange(double miles) {
    observer_.range = std::isfinite(miles) ? std::clamp(miles, NearestRange(), kLongestRange) : kUsualRange;
    Look();
}

void AspectState::RangeUp() {
    // The 1e-9 moves a range that sits on a step, up to rounding, past it: 0.5 and 0.6 both give
    // 0.75.
    const auto next = std::upper_bound(kRangeSteps.begin(), kRangeSteps.end(), observer_.range + 1e-9);
    SetRange(next == kRangeSteps.end() ? kLongestRange : *next);
}

void AspectState::RangeDown() {
    // lower_bound finds the first step not below the range, and the one before it lies below: 0.5
    // gives 0.3, 0.6 gives 0.5.
    const auto below = std::lower_bound(kRangeSteps.begin(), kRangeSteps.end(), observer_.range - 1e-9);
    SetRange(below == kRangeSteps.begin() ? NearestRange() : *std::prev(below));
}

void AspectState::SetEye(double metres) {
    observer_.eye = std::isfinite(metres) ? std::clamp(metres, kLowestEye, kHighestEye) : kUsualEye;
    Look();
}

void AspectState::SetBinoculars(bool on) {
    // No Look here: ViewFrom takes only the vessel and the observer, so the binoculars change
    // Magnification() alone.
    binoculars_ = on;
}

void AspectState::Rebuild() {
    vessel_ = BuildVessel(kind_->kind, length_, Breadth());
    Look();
}

void AspectState::Look() {
    seen_ = ViewFrom(vessel_, observer_);
}

}  // namespace lumora
