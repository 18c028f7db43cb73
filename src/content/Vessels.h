// The vessels of the aspect program as data: every kind with its id, names and
// lengths, and for a length and breadth her lamps, each with its role, colour,
// place in her frame and arc. The numbers come from Rules 21 and 22 and
// Annex I sections 2 and 3 of the Regulations (COLREG 1972, МППСС-72); each one
// is given with its paragraph where it is defined, in Vessels.cpp.
//
// Her frame: `aft` metres abaft the stem, `out` metres from the centreline
// (positive to starboard), `height` metres above the water. Bearings from her
// bow are measured clockwise in degrees, 0 right ahead, 90 on her starboard
// beam, 180 right astern, 270 on her port beam.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "content/Language.h"

namespace lumora {

// What a lamp is, as Rule 21 names it; kDeck is the working light that lights
// the deck of a vessel at anchor of 100 m or more (Rule 30(c)).
enum class LampRole { kMasthead, kSidelight, kSternlight, kTowing, kAllRound, kDeck };
enum class LampColour { kWhite, kRed, kGreen, kYellow };

// The horizontal sector a lamp shows over (Rule 21), named by the lamp that
// carries it. Sidelights carry kStarboardSide or kPortSide; a towing light
// carries kStern like the sternlight (Rule 21(d)).
enum class LampArc { kMasthead, kStarboardSide, kPortSide, kStern, kAllRound };

// The kind of limit a sector edge is: a sidelight's forward limit, or an after
// limit (masthead lights, sternlight, towing light, a sidelight's after limit),
// which Annex I section 9(a) treats differently.
enum class EdgeKind { kSidelightForward, kAfter };

// A sector from `from` clockwise to `to`, in degrees from the bow; all-round
// when `all_round`.
struct Sector {
    double from = 0;
    double to = 0;
    EdgeKind from_edge = EdgeKind::kAfter;
    EdgeKind to_edge = EdgeKind::kAfter;
    bool all_round = false;
};

// The sector of an arc, Rule 21(a)-(e).
Sector SectorOf(LampArc arc);

struct Lamp {
    LampRole role = LampRole::kAllRound;
    LampColour colour = LampColour::kWhite;
    bool flashing = false;
    double aft = 0;     // metres abaft the stem
    double out = 0;     // metres from the centreline, positive to starboard
    double height = 0;  // metres above the water
    LampArc arc = LampArc::kAllRound;
};

enum class VesselKind {
    kPower,
    kAirCushion,
    kSailing,
    kTowing,
    kTowingLong,
    kPushing,
    kTowed,
    kTowingRestricted,
    kNotUnderCommand,
    kNotUnderCommandMakingWay,
    kRestricted,
    kRestrictedMakingWay,
    kConstrained,
    kTrawling,
    kTrawlingMakingWay,
    kFishing,
    kFishingMakingWay,
    kPilot,
    kAnchored,
    kAground,
};

// A vessel built for one length and breadth: her lamps in no particular order.
struct Vessel {
    VesselKind kind = VesselKind::kPower;
    double length = 0;   // metres
    double breadth = 0;  // metres
    std::vector<Lamp> lamps;
};

// One kind of vessel: its command-line id, its names, the lengths it accepts
// (metres, both ends included), the length it is shown at unless told, the
// rules that give its lights, and the function that builds her lamps.
struct VesselKindInfo {
    VesselKind kind;
    std::string_view id;
    std::string_view english;  // UTF-8
    std::string_view russian;  // UTF-8
    double shortest;
    double longest;
    double usual;
    std::string_view rules;  // "Rule 23(a)", the same in both languages' form
    Vessel (*build)(double length, double breadth);
};

// The name of `kind` in `language`, UTF-8.
constexpr std::string_view NameIn(const VesselKindInfo& kind, Language language) {
    return ByLanguage(language, kind.english, kind.russian);
}

// Every kind, in the order of VesselKind.
std::span<const VesselKindInfo> VesselKinds();
const VesselKindInfo& KindInfo(VesselKind kind);
// The kind with id `id`, or nullptr.
const VesselKindInfo* FindVesselKind(std::string_view id);

// The breadth the vessels take unless told one: 1 m plus 15% of the length
// (a convention of the program, not of the Regulations).
double BreadthForLength(double length);
// Breadths a vessel accepts: more than 0, at most half her length.
bool BreadthFits(double length, double breadth);

// The height of her hull above the water where her lamps stand, from which
// Annex I section 2 measures their heights: half a metre and a twentieth of
// her length (a convention of the program).
double HullHeight(double length);

// Her lamps for `length` and `breadth` (within the kind's limits; the
// builders assume it).
Vessel BuildVessel(VesselKind kind, double length, double breadth);

// One builder per kind (the `build` of its VesselKindInfo).
Vessel BuildPower(double length, double breadth);
Vessel BuildAirCushion(double length, double breadth);
Vessel BuildSailing(double length, double breadth);
Vessel BuildTowing(double length, double breadth);
Vessel BuildTowingLong(double length, double breadth);
Vessel BuildPushing(double length, double breadth);
Vessel BuildTowed(double length, double breadth);
Vessel BuildTowingRestricted(double length, double breadth);
Vessel BuildNotUnderCommand(double length, double breadth);
Vessel BuildNotUnderCommandMakingWay(double length, double breadth);
Vessel BuildRestricted(double length, double breadth);
Vessel BuildRestrictedMakingWay(double length, double breadth);
Vessel BuildConstrained(double length, double breadth);
Vessel BuildTrawling(double length, double breadth);
Vessel BuildTrawlingMakingWay(double length, double breadth);
Vessel BuildFishing(double length, double breadth);
Vessel BuildFishingMakingWay(double length, double breadth);
Vessel BuildPilot(double length, double breadth);
Vessel BuildAnchored(double length, double breadth);
Vessel BuildAground(double length, double breadth);

// The minimum range of visibility of a lamp of `role` on a vessel of `length`
// metres (the same for every colour), in nautical miles (Rule 22). Deck lights have none in the
// Rules; they are given the range of an all-round light of her length.
double Rule22Range(LampRole role, double length);

// The names of roles and colours as the JSON of the program writes them:
// "masthead", "sidelight", "sternlight", "towing", "all-round", "deck";
// "white", "red", "green", "yellow".
std::string_view RoleName(LampRole role);
std::string_view ColourName(LampColour colour);

}  // namespace lumora
