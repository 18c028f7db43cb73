// An encounter of the exercise: own ship, a power-driven vessel underway, and
// a target on a collision course with her, and what own ship does about it by
// Rules 13 to 18 of the Regulations (COLREG 1972, МППСС-72).
//
// The frame is own ship's: `bearing` is the target's relative bearing from own
// bow (degrees clockwise, 0 right ahead, 90 on own starboard beam); `aspect`
// is own ship's bearing from the target's bow (the observer's aspect of
// AspectView.h: her starboard side is 0 to 180).
//
// A steady bearing with the range closing. Own ship O, the target T and the
// point C where both would arrive at the same time make a triangle whose
// angle at O is the bearing off own bow and whose angle at T is the aspect off
// her bow; C lies ahead of both when the two angles are on opposite sides
// (she sees own ship on her port side when she is on own starboard side, and
// the other way round) and add up to less than 180 degrees. Her heading is
// then bearing + 180 - aspect (relative to own heading), and by the sine rule
// OC / TC = sin(aspect off her bow) / sin(bearing off own bow): both arrive
// together when her speed is own speed times sin(bearing off) / sin(aspect
// off). Her motion relative to own ship then points straight at own ship: the
// bearing stays, the range closes. Right ahead and right astern on both sides
// (head-on, or end-on overtaking) any speeds do; a target making no way has a
// steady bearing only right ahead.
//
// The doubt bands. A question is never posed in a band between two answers:
// - kAfterLimitDoubt either side of 22.5 degrees abaft her beam (her aspect:
//   her sidelights' and masthead lights' after limits, her sternlight's
//   limits, and the overtaking line of Rule 13(b)) and of 22.5 degrees abaft
//   own beam (her bearing: she overtaking own ship, Rule 13(b)). Annex I
//   section 9(a)(ii) lets such a lamp fall to half its intensity 5 degrees
//   inside the limit and be cut off anywhere up to 5 degrees outside it; Rule
//   13(c) makes the doubt a rule of its own.
// - kSidelightDoubtFrom to kSidelightDoubtTo outside a sidelight's forward
//   limit (Annex I section 9(a)(i): cut off between 1 and 3 degrees outside):
//   within 1 degree of right ahead both sidelights show, from 3 degrees only
//   one; between, the lamp decides.
// - The head-on zone (Rule 14(a), (b): "ahead or nearly ahead", masthead
//   lights "in a line or nearly in a line" and both sidelights): her bearing
//   and her aspect both within kHeadOnZone of right ahead, a convention; no
//   question within kHeadOnDoubt of the zone's edge (Rule 14(c): in doubt,
//   assume head-on).
// - A crossing is not posed with her within kAheadDoubt of right ahead
//   (Rule 15 turns on which side she is on).
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "aspect/AspectView.h"
#include "content/Language.h"
#include "content/Vessels.h"

namespace lumora {

// What own ship does, in the order the answer is decided (see Decide).
enum class DrillAction {
    kKeepClearNotUnderway,    // Rules 2(a), 7, 8: she is at anchor or aground
    kOvertakingKeepClear,     // Rule 13(a)
    kOvertakenStandOn,        // Rules 13, 17
    kKeepOutOfHerWay,         // Rule 18(a)
    kAvoidImpeding,           // Rule 18(d)(i)
    kHeadOnAlterToStarboard,  // Rule 14
    kCrossingGiveWay,         // Rules 15, 16
    kCrossingStandOn,         // Rules 15, 17
};

// Every action, in the order of DrillAction.
std::span<const DrillAction> DrillActions();
// The id of the JSON: "overtaking-keep-clear", "head-on-alter-to-starboard",
// "crossing-give-way", "crossing-stand-on", "overtaken-stand-on",
// "keep-out-of-her-way", "avoid-impeding", "keep-clear-not-underway".
std::string_view ActionId(DrillAction action);
// The action with id `id`, or nothing.
std::optional<DrillAction> FindAction(std::string_view id);
// The action as an option of the question "What do you do?" (UTF-8).
std::string_view ActionWords(DrillAction action, Language language);

// How a kind stands in Rules 13 to 18. MakesWay: she moves through the water
// (the kinds "making no way" and those at anchor or aground do not); Underway:
// not at anchor, made fast or aground (Rule 3(i)).
bool MakesWay(VesselKind kind);
bool Underway(VesselKind kind);

// The doubt bands (degrees), each with its paragraph in the comment above.
inline constexpr double kAfterLimitDoubt = 5.0;     // Annex I 9(a)(ii); Rule 13(b), (c)
inline constexpr double kSidelightDoubtFrom = 1.0;  // Annex I 9(a)(i)
inline constexpr double kSidelightDoubtTo = 3.0;    // Annex I 9(a)(i)
inline constexpr double kHeadOnZone = 6.0;          // Rule 14(a), (b): a convention
inline constexpr double kHeadOnDoubt = 3.0;         // Rule 14(c)
inline constexpr double kAheadDoubt = 3.0;          // Rule 15

// One target on a collision course with own ship. Speeds in knots; `speed`
// is 0 for a target making no way; `range` in nautical miles from own ship to
// her midship; `length` in metres.
struct Encounter {
    VesselKind kind = VesselKind::kPower;
    double length = 0;
    double bearing = 0;
    double aspect = 0;
    double range = 1;
    double own_speed = 10;
    double speed = 10;
};

// Her heading relative to own heading (degrees clockwise, in [0, 360)):
// bearing + 180 - aspect.
double HerHeading(double bearing, double aspect);

// Her speed over own speed that keeps the bearing steady and the range
// closing (the sine rule above), or nothing where no speed does: the angles on
// the same side, their sum 180 degrees or more, or right ahead/astern with the
// other angle off the line. Head-on or end-on (both angles 0 or 180 and
// opposite) any ratio does: the value is then 1.
std::optional<double> SteadyBearingSpeedRatio(double bearing, double aspect);

// Her motion relative to own ship, knots: `across` to own starboard, `ahead`
// along own heading. On a collision course it points from her at own ship.
struct RelativeMotion {
    double across = 0;
    double ahead = 0;
};
RelativeMotion MotionOf(const Encounter& encounter);

// What own ship does, the rule that decides it and what that rule asks next,
// in `language` (UTF-8 texts). In this order: she is at anchor or aground
// (keep clear, not underway); own ship overtaking her, whatever she is (she
// making way, seen from more than 22.5 degrees abaft her beam: 13(a)); she
// overtaking own ship (from more than 22.5 degrees abaft own beam: 13, 17);
// she not under command, restricted in her ability to manoeuvre, engaged in
// fishing or sailing (18(a)); constrained by her draught (18(d)(i), with 8(f));
// otherwise power-driven: head-on (14), crossing from starboard (15, 16) or
// from port (15, 17). `next` ends with Rule 7(d)(ii)'s warning where she is
// large (100 m or more), a tow, or within a mile.
struct Ruling {
    DrillAction action = DrillAction::kCrossingGiveWay;
    std::string_view rule;     // "Rule 13(a)", «Правило 13(a)»
    std::string_view next;     // what the rule asks next
    std::string_view warning;  // Rule 7(d)(ii)'s warning, or empty
};
Ruling Decide(const Encounter& encounter, Language language);
// The action alone, decided as Decide decides it.
DrillAction ActionOf(const Encounter& encounter);

// Whether the encounter lies in a band between two answers (the bands above,
// where they separate two actions).
bool ActionInDoubt(const Encounter& encounter);

// Whether some lamp of `vessel`, seen from `observer`, stands within a band of
// one of its sector's edges (kAfterLimitDoubt of an after limit, or
// kSidelightDoubtFrom to kSidelightDoubtTo outside a sidelight's forward
// limit), each lamp taken at its own bearing.
bool LightsInDoubt(const Vessel& vessel, const Observer& observer);

// Where own ship's observer stands for the target's view: her aspect, the
// range, own eye at kUsualEye.
Observer ObserverOf(const Encounter& encounter);

}  // namespace lumora
