// Encounters on a collision course and what own ship does by Rules 13 to 18.
#include "aspect/Encounter.h"

#include <array>
#include <cmath>
#include <numbers>

namespace lumora {

namespace {

// Rule 13(b): "more than 22.5 degrees abaft her beam", as an angle off the bow.
constexpr double kAbaftBeam = 90.0 + 22.5;

// Rule 7(d)(ii)'s warning goes with a large vessel, a tow, or close range
// (conventions of the program for "large" and "close").
constexpr double kLargeVessel = 100.0;  // metres
// The test is inclusive: a range of exactly 1.0 nautical miles already brings the warning.
constexpr double kCloseRange = 1.0;     // nautical miles

// Holds all eight actions. DrillActions returns this array and FindAction searches it in this
// order.
constexpr std::array kActions{
    DrillAction::kKeepClearNotUnderway, DrillAction::kOvertakingKeepClear,
    DrillAction::kOvertakenStandOn,     DrillAction::kKeepOutOfHerWay,
    DrillAction::kAvoidImpeding,        DrillAction::kHeadOnAlterToStarboard,
    DrillAction::kCrossingGiveWay,      DrillAction::kCrossingStandOn,
};

// Degrees into (-180, 180]: negative to port.
double Signed(double degrees) {
    // std::fmod keeps the sign of its first argument, so both ends need a correction. 270 becomes
    // -90, -190 becomes 170, and both 180 and -180 come out as 180.
    double angle = std::fmod(degrees, 360.0);
    if (angle > 180.0) {
        angle -= 360.0;
    } else if (angle <= -180.0) {
        angle += 360.0;
    }
    return angle;
}

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// How she stands in Rule 18 and the rules before it.
enum class Standing {
    kNotUnderway,  // at anchor or aground
    kGiveWayTo,    // Rule 18(a): not under command, restricted, fishing, sailing
    kConstrained,  // Rule 18(d)(i)
    kPowerDriven,  // Rules 14, 15
};

// Sorts the kinds into the four standings that ActionOf ranks. A value matched by no case counts
// as power-driven.
Standing StandingOf(VesselKind kind) {
    switch (kind) {
        case VesselKind::kAnchored:
        case VesselKind::kAground:
            return Standing::kNotUnderway;
        case VesselKind::kNotUnderCommand:
        case VesselKind::kNotUnderCommandMakingWay:  // 18(a)(i)
        case VesselKind::kRestricted:
        case VesselKind::kRestrictedMakingWay:
        case VesselKind::kTowingRestricted:  // 18(a)(ii), by Rule 3(g)(vi)
        case VesselKind::kTrawling:
        case VesselKind::kTrawlingMakingWay:
        case VesselKind::kFishing:
        case VesselKind::kFishingMakingWay:  // 18(a)(iii)
        case VesselKind::kSailing:           // 18(a)(iv)
            return Standing::kGiveWayTo;
        case VesselKind::kConstrained:
            return Standing::kConstrained;
        case VesselKind::kPower:
        case VesselKind::kAirCushion:
        case VesselKind::kTowing:
        case VesselKind::kTowingLong:
        case VesselKind::kPushing:
        case VesselKind::kPilot:
        // A vessel being towed goes where her towing vessel, a power-driven
        // vessel, takes her (the drill never shows her alone: her lights are
        // a sailing vessel's).
        case VesselKind::kTowed:
            return Standing::kPowerDriven;
    }
    return Standing::kPowerDriven;
}

// Used only by Decide, where a tow brings the Rule 7(d)(ii) warning. Vessels being towed and
// pushing vessels count as tows.
bool IsTow(VesselKind kind) {
    switch (kind) {
        case VesselKind::kTowing:
        case VesselKind::kTowingLong:
        case VesselKind::kPushing:
        case VesselKind::kTowed:
        case VesselKind::kTowingRestricted:
            return true;
        case VesselKind::kPower:
        case VesselKind::kAirCushion:
        case VesselKind::kSailing:
        case VesselKind::kNotUnderCommand:
        case VesselKind::kNotUnderCommandMakingWay:
        case VesselKind::kRestricted:
        case VesselKind::kRestrictedMakingWay:
        case VesselKind::kConstrained:
        case VesselKind::kTrawling:
        case VesselKind::kTrawlingMakingWay:
        case VesselKind::kFishing:
        case VesselKind::kFishingMakingWay:
        case VesselKind::kPilot:
        case VesselKind::kAnchored:
        case VesselKind::kAground:
            return false;
    }
    return false;
}

// Gives the rule citation shown in the key for each action. Each view refers to a string literal,
// so it stays valid after the call. Any other action or language gives an empty view.
std::string_view RuleOf(DrillAction action, Language language) {
    switch (language) {
        case Language::kEnglish:
            switch (action) {
                case DrillAction::kKeepClearNotUnderway:
                    return "Rules 2(a), 7, 8";
                case DrillAction::kOvertakingKeepClear:
                    return "Rule 13(a)";
                case DrillAction::kOvertakenStandOn:
                    return "Rules 13, 17";
                case DrillAction::kKeepOutOfHerWay:
                    return "Rule 18(a)";
                case DrillAction::kAvoidImpeding:
                    return "Rule 18(d)(i)";
                case DrillAction::kHeadOnAlterToStarboard:
                    return "Rule 14(a)";
                case DrillAction::kCrossingGiveWay:
                    return "Rules 15, 16";
                case DrillAction::kCrossingStandOn:
                    return "Rules 15, 17";
            }
            break;
        case Language::kRussian:
            switch (action) {
                case DrillAction::kKeepClearNotUnderway:
                    return "Правила 2(a), 7, 8";
                case DrillAction::kOvertakingKeepClear:
                    return "Правило 13(a)";
                case DrillAction::kOvertakenStandOn:
                    return "Правила 13, 17";
                case DrillAction::kKeepOutOfHerWay:
                    return "Правило 18(a)";
                case DrillAction::kAvoidImpeding:
                    return "Правило 18(d)(i)";
                case DrillAction::kHeadOnAlterToStarboard:
                    return "Правило 14(a)";
                case DrillAction::kCrossingGiveWay:
                    return "Правила 15, 16";
                case DrillAction::kCrossingStandOn:
                    return "Правила 15, 17";
            }
            break;
    }
    return {};
}

// The aground flag changes only the text for a vessel that is not underway, adding the point about
// shoal water.
std::string_view NextOf(DrillAction action, bool aground, Language language) {
    switch (language) {
        case Language::kEnglish:
            switch (action) {
                case DrillAction::kKeepClearNotUnderway:
                    return aground
                               ? "She is not underway: no give-way or stand-on applies. Keep clear of her "
                                 "in good time and keep a lookout; aground, she also marks shoal water."
                               : "She is not underway: no give-way or stand-on applies. Keep clear of her "
                                 "in good time and keep a lookout.";
                case DrillAction::kOvertakingKeepClear:
                    return "Keep out of her way until finally past and clear (13(d)); in doubt, assume you "
                           "are overtaking (13(c)).";
                case DrillAction::kOvertakenStandOn:
                    return "Stand on, but act when she does not (17(a)(ii), 17(b)).";
                case DrillAction::kKeepOutOfHerWay:
                    return "Give way early and substantially (16).";
                case DrillAction::kAvoidImpeding:
                    return "Avoid impeding her safe passage, early; with risk of collision already there you "
                           "remain bound by the steering rules (8(f)).";
                case DrillAction::kHeadOnAlterToStarboard:
                    return "Both alter course to starboard and pass port to port; in doubt, assume head-on "
                           "(14(c)).";
                case DrillAction::kCrossingGiveWay:
                    return "Give way early and substantially (16), and avoid crossing ahead of her (15).";
                case DrillAction::kCrossingStandOn:
                    return "Stand on, but act when she does not (17(a)(ii), 17(b)), and do not turn to port "
                           "for a vessel on your own port side (17(c)).";
            }
            break;
        case Language::kRussian:
            switch (action) {
                case DrillAction::kKeepClearNotUnderway:
                    return aground ? "Судно не на ходу: правила об уступании дороги не действуют. "
                                     "Заблаговременно обойдите его и ведите наблюдение; судно на мели "
                                     "указывает и на мелководье."
                                   : "Судно не на ходу: правила об уступании дороги не действуют. "
                                     "Заблаговременно обойдите его и ведите наблюдение.";
                case DrillAction::kOvertakingKeepClear:
                    return "Держитесь в стороне от его пути, пока окончательно не пройдёте его и не "
                           "отойдёте (13(d)); в сомнении считайте, что обгоняете (13(c)).";
                case DrillAction::kOvertakenStandOn:
                    return "Сохраняйте курс и скорость, но действуйте, если оно не действует (17(a)(ii), "
                           "17(b)).";
                case DrillAction::kKeepOutOfHerWay:
                    return "Уступите дорогу заблаговременно и решительно (16).";
                case DrillAction::kAvoidImpeding:
                    return "Заблаговременно не затрудняйте его безопасный проход; если опасность "
                           "столкновения уже возникла, правила плавания по-прежнему обязательны для вас "
                           "(8(f)).";
                case DrillAction::kHeadOnAlterToStarboard:
                    return "Оба судна изменяют курс вправо и расходятся левыми бортами; в сомнении "
                           "считайте, что суда сближаются прямо навстречу (14(c)).";
                case DrillAction::kCrossingGiveWay:
                    return "Уступите дорогу заблаговременно и решительно (16) и избегайте пересекать курс "
                           "впереди него (15).";
                case DrillAction::kCrossingStandOn:
                    return "Сохраняйте курс и скорость, но действуйте, если оно не действует (17(a)(ii), "
                           "17(b)), и не изменяйте курс влево для судна, находящегося слева (17(c)).";
            }
            break;
    }
    return {};
}

// Decide attaches this text when the vessel is large, a tow, or at close range.
std::string_view BearingWarning(Language language) {
    switch (language) {
        case Language::kEnglish:
            return "A bearing that changes little may still mean risk of collision, above all with a large "
                   "vessel, a tow or at close range (7(d)(ii)).";
        case Language::kRussian:
            return "Пеленг, который меняется мало, ещё может означать опасность столкновения, особенно с "
                   "большим судном, буксиром или на близком расстоянии (7(d)(ii)).";
    }
    return {};
}

}  // namespace

// The action alone, by the order of Decide.
DrillAction ActionOf(const Encounter& e) {
    // The order sets precedence. Not underway comes first, then we overtake her, then she
    // overtakes us, then Rule 18 standing, then head-on, then crossing. So a sailing vessel that
    // sees us 150 degrees off her bow gives "overtaking, keep clear", not "keep out of her way". A
    // trawler making no way at the same aspect skips both overtaking tests and gives "keep out of
    // her way".
    const Standing standing = StandingOf(e.kind);
    if (standing == Standing::kNotUnderway) {
        return DrillAction::kKeepClearNotUnderway;
    }
    const double bearing = Signed(e.bearing);
    const double aspect = Signed(e.aspect);
    // Rule 13(b): a vessel making no way shows no sternlight by Rules 26 and
    // 27 and comes up with no one: she neither is overtaken nor overtakes.
    if (MakesWay(e.kind) && std::abs(aspect) > kAbaftBeam) {
        return DrillAction::kOvertakingKeepClear;
    }
    // By the same test on our own bearing, she is abaft our beam and overtaking us.
    if (MakesWay(e.kind) && std::abs(bearing) > kAbaftBeam) {
        return DrillAction::kOvertakenStandOn;
    }
    switch (standing) {
        case Standing::kGiveWayTo:
            return DrillAction::kKeepOutOfHerWay;
        case Standing::kConstrained:
            return DrillAction::kAvoidImpeding;
        case Standing::kNotUnderway:
        case Standing::kPowerDriven:
            break;
    }
    // Head-on needs both angles within kHeadOnZone: she is nearly ahead of us and we are nearly
    // ahead of her.
    if (std::abs(bearing) <= kHeadOnZone && std::abs(aspect) <= kHeadOnZone) {
        return DrillAction::kHeadOnAlterToStarboard;
    }
    // With a positive bearing she is to starboard and we give way. A bearing of exactly 0 reaches
    // this line only when the aspect is outside the zone, and it counts as port.
    return bearing > 0 ? DrillAction::kCrossingGiveWay : DrillAction::kCrossingStandOn;
}

// A view of the static array, valid for the whole run of the program.
std::span<const DrillAction> DrillActions() {
    return kActions;
}

// These ids go into the JSON, and FindAction reads them back. Each action has its own id.
std::string_view ActionId(DrillAction action) {
    switch (action) {
        case DrillAction::kKeepClearNotUnderway:
            return "keep-clear-not-underway";
        case DrillAction::kOvertakingKeepClear:
            return "overtaking-keep-clear";
        case DrillAction::kOvertakenStandOn:
            return "overtaken-stand-on";
        case DrillAction::kKeepOutOfHerWay:
            return "keep-out-of-her-way";
        case DrillAction::kAvoidImpeding:
            return "avoid-impeding";
        case DrillAction::kHeadOnAlterToStarboard:
            return "head-on-alter-to-starboard";
        case DrillAction::kCrossingGiveWay:
            return "crossing-give-way";
        case DrillAction::kCrossingStandOn:
            return "crossing-stand-on";
    }
    return {};
}

// Compares exactly, case included, against each of the eight ids. Any other string gives nullopt.
std::optional<DrillAction> FindAction(std::string_view id) {
    for (DrillAction action : kActions) {
        if (ActionId(action) == id) {
            return action;
        }
    }
    return std::nullopt;
}

// The words of each action as option text. Any other action or language gives an empty view.
std::string_view ActionWords(DrillAction action, Language language) {
    switch (language) {
        case Language::kEnglish:
            switch (action) {
                case DrillAction::kKeepClearNotUnderway:
                    return "She is not underway: keep clear and keep a lookout";
                case DrillAction::kOvertakingKeepClear:
                    return "I am overtaking her: keep out of her way";
                case DrillAction::kOvertakenStandOn:
                    return "She is overtaking me: stand on";
                case DrillAction::kKeepOutOfHerWay:
                    return "Keep out of her way";
                case DrillAction::kAvoidImpeding:
                    return "Avoid impeding her safe passage";
                case DrillAction::kHeadOnAlterToStarboard:
                    return "Head-on: alter course to starboard";
                case DrillAction::kCrossingGiveWay:
                    return "Crossing, she is to starboard: give way";
                case DrillAction::kCrossingStandOn:
                    return "Crossing, she is to port: stand on";
            }
            break;
        case Language::kRussian:
            switch (action) {
                case DrillAction::kKeepClearNotUnderway:
                    return "Судно не на ходу: обойти его и вести наблюдение";
                case DrillAction::kOvertakingKeepClear:
                    return "Я обгоняю: держаться в стороне от его пути";
                case DrillAction::kOvertakenStandOn:
                    return "Меня обгоняют: сохранять курс и скорость";
                case DrillAction::kKeepOutOfHerWay:
                    return "Уступить ему дорогу";
                case DrillAction::kAvoidImpeding:
                    return "Не затруднять его безопасный проход";
                case DrillAction::kHeadOnAlterToStarboard:
                    return "Прямо навстречу: изменить курс вправо";
                case DrillAction::kCrossingGiveWay:
                    return "Пересечение, оно справа: уступить дорогу";
                case DrillAction::kCrossingStandOn:
                    return "Пересечение, оно слева: сохранять курс и скорость";
            }
            break;
    }
    return {};
}

// Only the kinds listed first make no way: not under command, restricted, trawling and fishing at
// rest, plus anchored and aground. The constrained vessel counts as making way.
bool MakesWay(VesselKind kind) {
    switch (kind) {
        case VesselKind::kNotUnderCommand:
        case VesselKind::kRestricted:
        case VesselKind::kTrawling:
        case VesselKind::kFishing:
        case VesselKind::kAnchored:
        case VesselKind::kAground:
            return false;
        case VesselKind::kPower:
        case VesselKind::kAirCushion:
        case VesselKind::kSailing:
        case VesselKind::kTowing:
        case VesselKind::kTowingLong:
        case VesselKind::kPushing:
        case VesselKind::kTowed:
        case VesselKind::kTowingRestricted:
        case VesselKind::kNotUnderCommandMakingWay:
        case VesselKind::kRestrictedMakingWay:
        case VesselKind::kConstrained:
        case VesselKind::kTrawlingMakingWay:
        case VesselKind::kFishingMakingWay:
        case VesselKind::kPilot:
            return true;
    }
    return true;
}

// Unlike MakesWay, a vessel not under command or restricted but making no way still counts as
// underway. Only anchored and aground kinds do not.
bool Underway(VesselKind kind) {
    return StandingOf(kind) != Standing::kNotUnderway;
}

// Gives her heading in degrees relative to own ship's, in [0, 360). With bearing 30 and aspect
// -150, 30 + 180 + 150 = 360 wraps to 0, so she steers our course. With bearing -90 and aspect
// 120, the sum is -30 and becomes 330.
double HerHeading(double bearing, double aspect) {
    const double heading = std::fmod(bearing + 180.0 - aspect, 360.0);
    return heading < 0 ? heading + 360.0 : heading;
}

// Gives her speed over own speed that keeps the bearing steady, by the sine rule in the triangle
// of the two ships and the meeting point: ratio = sin(bearing off) / sin(aspect off). With bearing
// 30 and aspect -60 it is 0.5 / 0.866, about 0.577.
std::optional<double> SteadyBearingSpeedRatio(double bearing, double aspect) {
    const double b = Signed(bearing);
    const double a = Signed(aspect);
    const double b_off = std::abs(b);
    const double a_off = std::abs(a);
    if (b_off == 0) {
        // Right ahead: a vessel making no way stays there, and head-on any
        // speed closes.
        return a_off == 0 ? 1.0 : 0.0;
    }
    // These cases have no meeting point ahead of both ships: on the same side the paths diverge,
    // and when the angles sum to 180 or more the triangle does not close. Pointing straight at us
    // while we are off her bow also gives no meeting point.
    if (a_off == 0 || b_off == 180 || a_off == 180 || (b > 0) == (a > 0) || b_off + a_off >= 180) {
        return std::nullopt;
    }
    return std::sin(Radians(b_off)) / std::sin(Radians(a_off));
}

// Gives her velocity relative to own ship, in knots: x to starboard, y ahead. Own speed is taken
// off the ahead part, so the same course at the same speed gives (0, 0).
RelativeMotion MotionOf(const Encounter& e) {
    const double heading = Radians(HerHeading(e.bearing, e.aspect));
    return {e.speed * std::sin(heading), e.speed * std::cos(heading) - e.own_speed};
}

Ruling Decide(const Encounter& encounter, Language language) {
    Ruling ruling;
    ruling.action = ActionOf(encounter);
    ruling.rule = RuleOf(ruling.action, language);
    ruling.next = NextOf(ruling.action, encounter.kind == VesselKind::kAground, language);
    // The warning goes with any one of the three: length of at least 100 m, a tow, or range of at
    // most 1 nautical mile.
    if (encounter.length >= kLargeVessel || IsTow(encounter.kind) || encounter.range <= kCloseRange) {
        ruling.warning = BearingWarning(language);
    }
    return ruling;
}

// A vessel not underway is never in doubt. The first test applies to any kind that makes way,
// whatever its standing. The head-on and crossing tests apply only when a power-driven vessel is
// met outside an overtaking case.
bool ActionInDoubt(const Encounter& e) {
    if (!Underway(e.kind)) {
        return false;
    }
    const double bearing = std::abs(Signed(e.bearing));
    const double aspect = std::abs(Signed(e.aspect));
    if (MakesWay(e.kind) && (std::abs(aspect - kAbaftBeam) < kAfterLimitDoubt ||
                             std::abs(bearing - kAbaftBeam) < kAfterLimitDoubt)) {
        return true;  // Rule 13(b), (c)
    }
    const DrillAction action = ActionOf(e);
    if (action == DrillAction::kOvertakingKeepClear || action == DrillAction::kOvertakenStandOn ||
        StandingOf(e.kind) != Standing::kPowerDriven) {
        return false;
    }
    // The larger of the two angles decides whether the meeting is head-on: both must be inside the
    // zone.
    const double off_ahead = std::max(bearing, aspect);
    if (std::abs(off_ahead - kHeadOnZone) < kHeadOnDoubt) {
        return true;  // Rule 14(c)
    }
    // Crossing only just outside the zone with her nearly ahead is also in doubt.
    return off_ahead > kHeadOnZone && bearing < kAheadDoubt;  // Rule 15
}

// Puts own ship's eye in her frame, from her midship: ahead by range times cos(aspect) and to
// starboard by range times sin(aspect), in metres. Then, for each sectored lamp, it takes the
// bearing from that lamp to the eye and checks how far inside or outside each edge of the sector
// it lies.
bool LightsInDoubt(const Vessel& vessel, const Observer& observer) {
    const double theta = Radians(observer.aspect);
    const double eye_ahead = observer.range * kMetresPerMile * std::cos(theta);
    const double eye_starboard = observer.range * kMetresPerMile * std::sin(theta);
    // Degrees inside an edge (negative: outside), and whether that is doubt.
    auto doubtful = [](EdgeKind edge, double inside) {
        if (edge == EdgeKind::kAfter) {
            return std::abs(inside) < kAfterLimitDoubt;
        }
        return -inside >= kSidelightDoubtFrom && -inside <= kSidelightDoubtTo;
    };
    for (const Lamp& lamp : vessel.lamps) {
        const Sector sector = SectorOf(lamp.arc);
        // An all-round lamp has no edge, so it can never be in doubt.
        if (sector.all_round) {
            continue;
        }
        // The observer from this lamp, as AspectView.cpp takes him.
        const double ahead = vessel.length / 2 - lamp.aft;
        const double bearing =
            std::atan2(eye_starboard - lamp.out, eye_ahead - ahead) * 180.0 / std::numbers::pi;
        // Inside is measured as bearing minus from for the from edge and as to minus bearing for
        // the to edge. Signed wraps each one, so a sector crossing 0 degrees works.
        if (doubtful(sector.from_edge, Signed(bearing - sector.from)) ||
            doubtful(sector.to_edge, Signed(sector.to - bearing))) {
            return true;
        }
    }
    return false;
}

// Takes the observer's aspect and range from the encounter and sets the eye at kUsualEye.
Observer ObserverOf(const Encounter& encounter) {
    return {encounter.aspect, encounter.range, kUsualEye};
}

}  // namespace lumora
