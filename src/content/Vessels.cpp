// The vessels of the aspect program: the arcs of Rule 21, the ranges of
// Rule 22, the places of Annex I sections 2 and 3, and one builder per kind
// after Rules 23 to 30. Where the Regulations give a least or a greatest
// figure the lamp is put at that figure or inside it; where they say "where it
// can best be seen" the place is a convention of this file, said beside it.
#include "content/Vessels.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

namespace lumora {

namespace {

// Rule 21(a): a masthead light shows from right ahead to 22.5 degrees abaft
// the beam on either side (225 degrees); 21(b): a sidelight from right ahead
// to 22.5 degrees abaft the beam on its side (112.5 degrees); 21(c): a
// sternlight over 67.5 degrees from right aft on each side (135 degrees).
constexpr double kAbaftBeamLimit = 90.0 + 22.5;               // 21(a), 21(b), 21(c)
constexpr double kOtherAbaftBeamLimit = 360.0 - 22.5 - 90.0;  // the same on her port side

// Annex I section 2(i): lights in a vertical line are at least 2 m apart on a
// vessel of 20 m or more, 1 m on a smaller one.
constexpr double kLargeVessel = 20.0;  // 2(a), 2(i)(i), 3(b)
double LineSpacing(double length) {
    return length >= kLargeVessel ? 2.0 : 1.0;
}

// The forward masthead light's height above the hull.
double MastheadAboveHull(double length, double breadth) {
    if (length >= kLargeVessel) {
        // 2(a)(i): not less than 6 m, and not less than her breadth where that
        // is more than 6 m, but need not be more than 12 m.
        return std::min(std::max(6.0, breadth), 12.0);
    }
    // 2(c): from 12 m to 20 m not less than 2.5 m above the gunwale; 2(d):
    // under 12 m it may be lower, and is kept at the same 2.5 m here.
    return 2.5;
}

// The sidelights' height above the hull: from 20 m half the forward masthead
// light's (2(g): not more than three quarters of it); under 20 m 1.2 m, which
// keeps them 1.3 m below the masthead light (2(d), 2(h): at least 1 m).
double SidelightAboveHull(double length, double breadth) {
    return length >= kLargeVessel ? 0.5 * MastheadAboveHull(length, breadth) : 1.2;
}

// A sternlight 1 m above her hull, at the stern (Rule 21(c): "as nearly as
// practicable at the stern"; its height is a convention).
constexpr double kSternlightAboveHull = 1.0;

// Places along her length, as fractions of it from the stem.
constexpr double kForwardMast = 0.2;     // 3(a): not more than a quarter of the length from the stem;
                                         // 3(d): a single masthead light forward of amidships
constexpr double kAfterMast = 0.75;      // 3(a): at least half the length abaft the forward one
                                         // (or 100 m, which 0.55 of any length over 200 m passes)
constexpr double kSidelights = 0.4;      // 3(b): not in front of the forward masthead light
constexpr double kSignalMast = 0.3;      // the all-round lights of Rules 26 to 30 "where they can best
                                         // be seen" (a convention), on her centreline
constexpr double kForwardAnchor = 0.05;  // Rule 30(a)(i): "in the fore part"

// Annex I section 2(a)(ii): the after masthead light at least 4.5 m higher
// than the forward one; 2(k): the forward anchor light at least 4.5 m above
// the after one.
constexpr double kMastheadRise = 4.5;
constexpr double kAnchorDrop = 4.5;
// 2(k): from 50 m the forward anchor light at least 6 m above the hull; the
// forward masthead height of 2(a)(i) is never less.
constexpr double kMediumVessel = 50.0;  // Rules 22(a), 23(a)(ii), 26(b)(ii), 30(b)
// Rule 30(c): a vessel at anchor of 100 m or more lights her decks.
constexpr double kDeckLightLength = 100.0;
constexpr double kDeckLightsAboveHull = 3.0;                      // a convention
constexpr std::array<double, 3> kDeckLightPlaces{0.3, 0.5, 0.7};  // a convention

// Builds one vessel's lamps.
class Builder {
public:
    Builder(VesselKind kind, double length, double breadth)
        : length_(length),
          breadth_(breadth),
          deck_(HullHeight(length)),
          spacing_(LineSpacing(length)),
          masthead_(deck_ + MastheadAboveHull(length, breadth)),
          sidelights_(deck_ + SidelightAboveHull(length, breadth)),
          // The lowest all-round light of a vertical line 2.5 spacings above
          // the sidelights: Annex I section 2(j) asks twice the spacing for a
          // vessel engaged in fishing; 2(i)(i) and (ii) ask 4 m above the hull
          // from 20 m and 2 m under it, which this passes.
          signal_base_(sidelights_ + 2.5 * spacing_) {
        vessel_.kind = kind;
        vessel_.length = length;
        vessel_.breadth = breadth;
    }

    Vessel Take() { return std::move(vessel_); }
    double Spacing() const { return spacing_; }

    void Add(LampRole role, LampColour colour, double aft, double out, double height, LampArc arc,
             bool flashing = false) {
        vessel_.lamps.push_back({role, colour, flashing, aft, out, height, arc});
    }

    // All-round lights in a vertical line on the signal mast, lowest first,
    // from `lowest` (the signal base unless given); returns the top's height.
    double VerticalLine(std::initializer_list<LampColour> lowest_first, double lowest = -1) {
        double height = lowest < 0 ? signal_base_ : lowest;
        double top = height;
        for (LampColour colour : lowest_first) {
            Add(LampRole::kAllRound, colour, kSignalMast * length_, 0, height, LampArc::kAllRound);
            top = height;
            height += spacing_;
        }
        return top;
    }

    // Rule 23(a)(i) or the vertical line of 24(a)(i)/24(c)(i): `forward`
    // masthead lights in a vertical line forward, the lowest at the height of
    // Annex I 2(a)(i), or above every other light of hers up to
    // `clear_above` (2(f)(i)); and from 50 m the after masthead light of
    // 23(a)(ii) and 24(d), 4.5 m above the forward ones (2(a)(ii), 2(e)).
    void MastheadLights(int forward, double clear_above = 0) {
        double height = std::max(masthead_, clear_above + spacing_);
        double top = height;
        for (int i = 0; i < forward; ++i) {
            Add(LampRole::kMasthead, LampColour::kWhite, kForwardMast * length_, 0, height,
                LampArc::kMasthead);
            top = height;
            height += spacing_;  // 2(i)
        }
        if (length_ >= kMediumVessel) {
            Add(LampRole::kMasthead, LampColour::kWhite, kAfterMast * length_, 0, top + kMastheadRise,
                LampArc::kMasthead);
        }
    }

    // Rule 21(b), at or near her sides (3(b)).
    void Sidelights() {
        const double aft = kSidelights * length_;
        Add(LampRole::kSidelight, LampColour::kGreen, aft, breadth_ / 2, sidelights_,
            LampArc::kStarboardSide);
        Add(LampRole::kSidelight, LampColour::kRed, aft, -breadth_ / 2, sidelights_, LampArc::kPortSide);
    }

    // Rule 21(c); with `towing`, the towing light of 24(a)(iv) in a vertical
    // line above it (2(i)).
    void Sternlight(bool towing = false) {
        const double height = deck_ + kSternlightAboveHull;
        Add(LampRole::kSternlight, LampColour::kWhite, length_, 0, height, LampArc::kStern);
        if (towing) {
            Add(LampRole::kTowing, LampColour::kYellow, length_, 0, height + spacing_, LampArc::kStern);
        }
    }

    // Rule 30(a) from 50 m: an all-round white light in the fore part and a
    // lower one at or near the stern; under 50 m the one all-round white light
    // of 30(b) where it can best be seen (at the forward masthead light's
    // place). With `deck_lights`, from 100 m the deck lights of 30(c).
    // Returns the height of the highest anchor light.
    double AnchorLights(bool deck_lights) {
        if (length_ < kMediumVessel) {
            Add(LampRole::kAllRound, LampColour::kWhite, kForwardMast * length_, 0, masthead_,
                LampArc::kAllRound);
            return masthead_;
        }
        Add(LampRole::kAllRound, LampColour::kWhite, kForwardAnchor * length_, 0, masthead_,
            LampArc::kAllRound);
        Add(LampRole::kAllRound, LampColour::kWhite, length_, 0, masthead_ - kAnchorDrop, LampArc::kAllRound);
        if (deck_lights && length_ >= kDeckLightLength) {
            for (double place : kDeckLightPlaces) {
                Add(LampRole::kDeck, LampColour::kWhite, place * length_, 0, deck_ + kDeckLightsAboveHull,
                    LampArc::kAllRound);
            }
        }
        return masthead_;
    }

    // The yellow all-round flashing light of Rule 23(b), amidships, half a
    // metre below the forward masthead light (2(f)(i): masthead lights above
    // all others).
    void AirCushionLight() {
        Add(LampRole::kAllRound, LampColour::kYellow, 0.5 * length_, 0, masthead_ - 0.5, LampArc::kAllRound,
            true);
    }

private:
    double length_;
    double breadth_;
    double deck_;
    double spacing_;
    double masthead_;
    double sidelights_;
    double signal_base_;
    Vessel vessel_;
};

constexpr LampColour kW = LampColour::kWhite;
constexpr LampColour kR = LampColour::kRed;
constexpr LampColour kG = LampColour::kGreen;

// Sidelights and a sternlight alone: a sailing vessel's (Rule 25(a)) and a
// vessel towed's (Rule 24(e)).
Vessel SidelightsAndSternlight(VesselKind kind, double length, double breadth) {
    Builder b(kind, length, breadth);
    b.Sidelights();
    b.Sternlight();
    return b.Take();
}

// Rule 23(a): masthead light (two from 50 m), sidelights, sternlight.
Vessel PowerDriven(VesselKind kind, double length, double breadth, bool air_cushion) {
    Builder b(kind, length, breadth);
    b.MastheadLights(1);
    b.Sidelights();
    b.Sternlight();
    if (air_cushion) {
        b.AirCushionLight();  // 23(b)
    }
    return b.Take();
}

// Rule 24(a) and (d): `forward` masthead lights in a vertical line, the after
// one from 50 m, sidelights, sternlight and towing light; 27(c) adds the red,
// white, red of 27(b)(i), below the masthead lights (Annex I 2(f)(i)).
Vessel TowingAstern(VesselKind kind, double length, double breadth, int forward, bool restricted) {
    Builder b(kind, length, breadth);
    const double top = restricted ? b.VerticalLine({kR, kW, kR}) : 0;
    b.MastheadLights(forward, top);
    b.Sidelights();
    b.Sternlight(true);
    return b.Take();
}

// Sidelights and sternlight after all-round lights of Rules 26 to 29.
Vessel Signals(VesselKind kind, double length, double breadth, std::initializer_list<LampColour> lowest_first,
               bool making_way) {
    Builder b(kind, length, breadth);
    b.VerticalLine(lowest_first);
    if (making_way) {
        b.Sidelights();
        b.Sternlight();
    }
    return b.Take();
}

// Rule 27(b)(iii) and Rule 28: the lights of Rule 23(a) with all-round lights
// in a vertical line below the masthead lights (Annex I 2(f)(i)).
Vessel PowerDrivenWithSignals(VesselKind kind, double length, double breadth,
                              std::initializer_list<LampColour> lowest_first) {
    Builder b(kind, length, breadth);
    const double top = b.VerticalLine(lowest_first);
    b.MastheadLights(1, top);
    b.Sidelights();
    b.Sternlight();
    return b.Take();
}

// Rule 26(b): green over white; from 50 m a masthead light abaft of and higher
// than the green (26(b)(ii); two spacings higher, a convention); making way,
// sidelights and sternlight (26(b)(iii)).
Vessel Trawler(VesselKind kind, double length, double breadth, bool making_way) {
    Builder b(kind, length, breadth);
    const double green = b.VerticalLine({kW, kG});
    if (length >= kMediumVessel) {
        b.Add(LampRole::kMasthead, kW, kAfterMast * length, 0, green + 2 * b.Spacing(), LampArc::kMasthead);
    }
    if (making_way) {
        b.Sidelights();
        b.Sternlight();
    }
    return b.Take();
}

// Rule 30(a)/(b)/(c); aground, the anchor lights of 30(a)/(b) (30(d) does not
// ask for the deck lights of 30(c)) and the two all-round red lights of
// 30(d)(i) in a vertical line above them.
Vessel AtAnchor(VesselKind kind, double length, double breadth, bool aground) {
    Builder b(kind, length, breadth);
    const double top = b.AnchorLights(!aground);
    if (aground) {
        b.VerticalLine({kR, kR}, top + b.Spacing());
    }
    return b.Take();
}

// The kinds, in the order of VesselKind. Lengths: a vessel under 7 m may show
// less (Rules 23(d), 25(d), 30(e)), and Rules 27(g) and 30(f) free a vessel
// under 12 m from the lights of Rule 27 and of a vessel aground; the longest
// are conventions of the program.
// clang-format off
constexpr VesselKindInfo kKinds[] = {
    {VesselKind::kPower, "power", "Power-driven vessel underway",
     "Судно с механическим двигателем на ходу", 7, 400, 60, "Rule 23(a)", &BuildPower},
    {VesselKind::kAirCushion, "air-cushion", "Air-cushion vessel in the non-displacement mode",
     "Судно на воздушной подушке в неводоизмещающем режиме", 7, 100, 30, "Rule 23(b)", &BuildAirCushion},
    {VesselKind::kSailing, "sailing", "Sailing vessel underway",
     "Парусное судно на ходу", 7, 150, 15, "Rule 25(a)", &BuildSailing},
    {VesselKind::kTowing, "towing", "Power-driven vessel towing astern, tow 200 m or less",
     "Судно, буксирующее за кормой, длина буксира 200 м или менее", 7, 200, 30, "Rule 24(a), (d)",
     &BuildTowing},
    {VesselKind::kTowingLong, "towing-long", "Power-driven vessel towing astern, tow over 200 m",
     "Судно, буксирующее за кормой, длина буксира более 200 м", 7, 200, 30, "Rule 24(a), (d)",
     &BuildTowingLong},
    {VesselKind::kPushing, "pushing", "Power-driven vessel pushing ahead or towing alongside",
     "Судно, толкающее вперёд или буксирующее лагом", 7, 200, 30, "Rule 24(c), (d)", &BuildPushing},
    {VesselKind::kTowed, "towed", "Vessel being towed",
     "Буксируемое судно", 7, 400, 60, "Rule 24(e)", &BuildTowed},
    {VesselKind::kTowingRestricted, "towing-restricted",
     "Vessel towing and severely restricted in her ability to deviate from her course",
     "Судно, занятое буксировкой, которая сильно ограничивает его возможность отклониться от курса",
     12, 200, 30, "Rule 27(c), Rule 24(a)", &BuildTowingRestricted},
    {VesselKind::kNotUnderCommand, "nuc", "Vessel not under command, making no way",
     "Судно, лишённое возможности управляться, не имеющее хода", 12, 400, 60, "Rule 27(a)(i)",
     &BuildNotUnderCommand},
    {VesselKind::kNotUnderCommandMakingWay, "nuc-making-way", "Vessel not under command, making way",
     "Судно, лишённое возможности управляться, имеющее ход", 12, 400, 60, "Rule 27(a)(i), (iii)",
     &BuildNotUnderCommandMakingWay},
    {VesselKind::kRestricted, "ram", "Vessel restricted in her ability to manoeuvre, making no way",
     "Судно, ограниченное в возможности маневрировать, не имеющее хода", 12, 400, 60, "Rule 27(b)(i)",
     &BuildRestricted},
    {VesselKind::kRestrictedMakingWay, "ram-making-way",
     "Vessel restricted in her ability to manoeuvre, making way",
     "Судно, ограниченное в возможности маневрировать, имеющее ход", 12, 400, 60, "Rule 27(b)(i), (iii)",
     &BuildRestrictedMakingWay},
    {VesselKind::kConstrained, "constrained", "Vessel constrained by her draught",
     "Судно, стеснённое своей осадкой", 12, 400, 200, "Rule 28, Rule 23(a)", &BuildConstrained},
    {VesselKind::kTrawling, "trawling", "Vessel engaged in trawling, making no way",
     "Судно, занятое тралением, не имеющее хода", 7, 150, 40, "Rule 26(b)(i), (ii)", &BuildTrawling},
    {VesselKind::kTrawlingMakingWay, "trawling-making-way", "Vessel engaged in trawling, making way",
     "Судно, занятое тралением, имеющее ход", 7, 150, 40, "Rule 26(b)", &BuildTrawlingMakingWay},
    {VesselKind::kFishing, "fishing", "Vessel engaged in fishing other than trawling, making no way",
     "Судно, занятое ловом рыбы, но не тралением, не имеющее хода", 7, 150, 25, "Rule 26(c)(i)",
     &BuildFishing},
    {VesselKind::kFishingMakingWay, "fishing-making-way",
     "Vessel engaged in fishing other than trawling, making way",
     "Судно, занятое ловом рыбы, но не тралением, имеющее ход", 7, 150, 25, "Rule 26(c)(i), (iii)",
     &BuildFishingMakingWay},
    {VesselKind::kPilot, "pilot", "Vessel engaged on pilotage duty, underway",
     "Лоцманское судно при исполнении обязанностей, на ходу", 7, 100, 20, "Rule 29(a)(i), (ii)",
     &BuildPilot},
    {VesselKind::kAnchored, "anchored", "Vessel at anchor",
     "Судно на якоре", 7, 400, 60, "Rule 30(a), (b), (c)", &BuildAnchored},
    {VesselKind::kAground, "aground", "Vessel aground",
     "Судно на мели", 12, 400, 60, "Rule 30(d)", &BuildAground},
};
// clang-format on

constexpr bool KindsInOrder() {
    for (std::size_t i = 0; i < std::size(kKinds); ++i) {
        if (static_cast<std::size_t>(kKinds[i].kind) != i) {
            return false;
        }
    }
    return std::size(kKinds) == static_cast<std::size_t>(VesselKind::kAground) + 1;
}
static_assert(KindsInOrder(), "one row per VesselKind, in its order");
static_assert(EveryRowInEveryLanguage(kKinds,
                                      [](const VesselKindInfo& kind, Language language) {
                                          return !NameIn(kind, language).empty();
                                      }),
              "every kind has a name in every language");

}  // namespace

Sector SectorOf(LampArc arc) {
    switch (arc) {
        case LampArc::kMasthead:
            return {kOtherAbaftBeamLimit, kAbaftBeamLimit, EdgeKind::kAfter, EdgeKind::kAfter, false};
        case LampArc::kStarboardSide:
            return {0.0, kAbaftBeamLimit, EdgeKind::kSidelightForward, EdgeKind::kAfter, false};
        case LampArc::kPortSide:
            return {kOtherAbaftBeamLimit, 360.0, EdgeKind::kAfter, EdgeKind::kSidelightForward, false};
        case LampArc::kStern:
            return {kAbaftBeamLimit, kOtherAbaftBeamLimit, EdgeKind::kAfter, EdgeKind::kAfter, false};
        case LampArc::kAllRound:
            break;
    }
    return {0.0, 360.0, EdgeKind::kAfter, EdgeKind::kAfter, true};  // 21(e)
}

std::span<const VesselKindInfo> VesselKinds() {
    return kKinds;
}

const VesselKindInfo& KindInfo(VesselKind kind) {
    return kKinds[static_cast<std::size_t>(kind)];
}

const VesselKindInfo* FindVesselKind(std::string_view id) {
    for (const VesselKindInfo& kind : kKinds) {
        if (kind.id == id) {
            return &kind;
        }
    }
    return nullptr;
}

// A convention: the Regulations measure the heights of Annex I section 2 from
// the hull, not from the water.
double HullHeight(double length) {
    return 0.5 + 0.05 * length;
}

double BreadthForLength(double length) {
    return 1.0 + 0.15 * length;
}

bool BreadthFits(double length, double breadth) {
    return breadth > 0 && breadth <= length / 2;
}

Vessel BuildVessel(VesselKind kind, double length, double breadth) {
    return KindInfo(kind).build(length, breadth);
}

Vessel BuildPower(double length, double breadth) {
    return PowerDriven(VesselKind::kPower, length, breadth, false);
}
Vessel BuildAirCushion(double length, double breadth) {
    return PowerDriven(VesselKind::kAirCushion, length, breadth, true);
}
// Rule 25(a): sidelights and sternlight (the optional lights of 25(b) and
// (c) not shown).
Vessel BuildSailing(double length, double breadth) {
    return SidelightsAndSternlight(VesselKind::kSailing, length, breadth);
}
// Rule 24(a)(i): two masthead lights in a vertical line; three when the tow is
// over 200 m.
Vessel BuildTowing(double length, double breadth) {
    return TowingAstern(VesselKind::kTowing, length, breadth, 2, false);
}
Vessel BuildTowingLong(double length, double breadth) {
    return TowingAstern(VesselKind::kTowingLong, length, breadth, 3, false);
}
// Rule 24(c): two masthead lights in a vertical line (and the after one of
// 24(d) from 50 m), sidelights, sternlight; no towing light.
Vessel BuildPushing(double length, double breadth) {
    Builder b(VesselKind::kPushing, length, breadth);
    b.MastheadLights(2);
    b.Sidelights();
    b.Sternlight();
    return b.Take();
}
// Rule 24(e): sidelights and sternlight.
Vessel BuildTowed(double length, double breadth) {
    return SidelightsAndSternlight(VesselKind::kTowed, length, breadth);
}
Vessel BuildTowingRestricted(double length, double breadth) {
    return TowingAstern(VesselKind::kTowingRestricted, length, breadth, 2, true);
}
// Rule 27(a)(i): two all-round red lights in a vertical line; (iii) making
// way, sidelights and sternlight.
Vessel BuildNotUnderCommand(double length, double breadth) {
    return Signals(VesselKind::kNotUnderCommand, length, breadth, {kR, kR}, false);
}
Vessel BuildNotUnderCommandMakingWay(double length, double breadth) {
    return Signals(VesselKind::kNotUnderCommandMakingWay, length, breadth, {kR, kR}, true);
}
// Rule 27(b)(i): red, white, red all round in a vertical line; (iii) making
// way, the lights of Rule 23(a) as well.
Vessel BuildRestricted(double length, double breadth) {
    return Signals(VesselKind::kRestricted, length, breadth, {kR, kW, kR}, false);
}
Vessel BuildRestrictedMakingWay(double length, double breadth) {
    return PowerDrivenWithSignals(VesselKind::kRestrictedMakingWay, length, breadth, {kR, kW, kR});
}
// Rule 28: three all-round red lights in a vertical line with the lights of
// Rule 23.
Vessel BuildConstrained(double length, double breadth) {
    return PowerDrivenWithSignals(VesselKind::kConstrained, length, breadth, {kR, kR, kR});
}
Vessel BuildTrawling(double length, double breadth) {
    return Trawler(VesselKind::kTrawling, length, breadth, false);
}
Vessel BuildTrawlingMakingWay(double length, double breadth) {
    return Trawler(VesselKind::kTrawlingMakingWay, length, breadth, true);
}
// Rule 26(c): red over white all round; (iii) making way, sidelights and
// sternlight.
Vessel BuildFishing(double length, double breadth) {
    return Signals(VesselKind::kFishing, length, breadth, {kW, kR}, false);
}
Vessel BuildFishingMakingWay(double length, double breadth) {
    return Signals(VesselKind::kFishingMakingWay, length, breadth, {kW, kR}, true);
}
// Rule 29(a): white over red all round, at or near the masthead; underway,
// sidelights and sternlight.
Vessel BuildPilot(double length, double breadth) {
    return Signals(VesselKind::kPilot, length, breadth, {kR, kW}, true);
}
Vessel BuildAnchored(double length, double breadth) {
    return AtAnchor(VesselKind::kAnchored, length, breadth, false);
}
Vessel BuildAground(double length, double breadth) {
    return AtAnchor(VesselKind::kAground, length, breadth, true);
}

double Rule22Range(LampRole role, double length) {
    const bool sidelight = role == LampRole::kSidelight;
    if (length >= kMediumVessel) {
        // 22(a): masthead light 6 miles; sidelight, sternlight, towing light,
        // all-round light 3 miles.
        return role == LampRole::kMasthead ? 6.0 : 3.0;
    }
    if (length >= 12.0) {
        // 22(b): masthead light 5 miles (3 under 20 m); the others 2 miles.
        if (role == LampRole::kMasthead) {
            return length >= kLargeVessel ? 5.0 : 3.0;
        }
        return 2.0;
    }
    // 22(c): masthead light 2 miles, sidelight 1 mile, the others 2 miles.
    return sidelight ? 1.0 : 2.0;
}

std::string_view RoleName(LampRole role) {
    switch (role) {
        case LampRole::kMasthead:
            return "masthead";
        case LampRole::kSidelight:
            return "sidelight";
        case LampRole::kSternlight:
            return "sternlight";
        case LampRole::kTowing:
            return "towing";
        case LampRole::kAllRound:
            return "all-round";
        case LampRole::kDeck:
            return "deck";
    }
    return "all-round";
}

std::string_view ColourName(LampColour colour) {
    switch (colour) {
        case LampColour::kWhite:
            return "white";
        case LampColour::kRed:
            return "red";
        case LampColour::kGreen:
            return "green";
        case LampColour::kYellow:
            return "yellow";
    }
    return "white";
}

}  // namespace lumora
