// The exercise's questions, drawn from a seed.
#include "aspect/Drill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace lumora {

namespace {

// Lengths where a vessel's lights change: Rule 22(b), (c) and Annex I
// section 2(c) at 12 m; Annex I section 2(a), (i) and Rule 22(b) at 20 m;
// Rules 22(a), 23(a)(ii), 24(d), 26(b)(ii), 30(a)/(b) at 50 m; Rule 30(c) at
// 100 m. Other kinds are tried on both sides of each.
constexpr std::array kLightsChange{12.0, 20.0, 50.0, 100.0};
constexpr double kJustUnder = 0.01;  // metres
constexpr double kLengthStep = 1.1;  // the lengths between, a tenth apart

// Lamps less than this apart in height stand at one height in a picture
// (metres; a convention: the two sidelights, seen from ahead in perspective).
constexpr double kOneHeight = 0.1;

// The drill's ranges: from kNearest (or five of her lengths) out to
// kOfRule22 of the shortest Rule 22 range among her lamps, in steps of a tenth
// of a mile (conventions).
constexpr double kNearest = 0.5;
constexpr double kLengthsOff = 5.0;
constexpr double kOfRule22 = 0.9;
constexpr double kRangeStep = 0.1;
// Bearings and aspects in half degrees; speeds in half knots; lengths in
// whole metres.
constexpr double kAngleStep = 0.5;
constexpr double kSpeedStep = 0.5;

// The aspects the aspect question offers: every 5 degrees.
constexpr double kAspectStep = 5.0;

// How many tries a question may take before the draw starts again with a new
// action (each try costs a few views; most draws need fewer than ten).
constexpr int kTries = 200;

// The angles off the bow (own bow for the bearing, hers for the aspect) in
// which each action is drawn; Decide and the doubt bands then judge the draw.
struct Sectors {
    double bearing_from, bearing_to;
    double aspect_from, aspect_to;
};

constexpr double kAbaftBeam = 90.0 + 22.5;  // Rule 13(b)

Sectors SectorsFor(DrillAction action) {
    constexpr double kForward = kAbaftBeam - kAfterLimitDoubt;
    constexpr double kAbaft = kAbaftBeam + kAfterLimitDoubt;
    switch (action) {
        case DrillAction::kHeadOnAlterToStarboard:
            return {0, kHeadOnZone - kHeadOnDoubt, 0, kHeadOnZone - kHeadOnDoubt};
        case DrillAction::kOvertakingKeepClear:
            return {0, 180 - kAbaft, kAbaft, 180};
        case DrillAction::kOvertakenStandOn:
            return {kAbaft, 180, 0, 180 - kAbaft};
        case DrillAction::kKeepClearNotUnderway:
        case DrillAction::kKeepOutOfHerWay:
        case DrillAction::kAvoidImpeding:
        case DrillAction::kCrossingGiveWay:
        case DrillAction::kCrossingStandOn:
            break;
    }
    return {0, kForward, 0, kForward};
}

// Whether a kind can be the target of `action` (Decide has the last word).
bool KindFits(VesselKind kind, DrillAction action) {
    const Encounter probe{kind, 0, 0, 0, 1, 10, 10};
    switch (action) {
        case DrillAction::kKeepClearNotUnderway:
            return !Underway(kind);
        case DrillAction::kOvertakingKeepClear:
        case DrillAction::kOvertakenStandOn:
            return MakesWay(kind) && Underway(kind);
        case DrillAction::kKeepOutOfHerWay:
        case DrillAction::kAvoidImpeding:
            return Underway(kind) && ActionOf(probe) == action;
        case DrillAction::kHeadOnAlterToStarboard:
        case DrillAction::kCrossingGiveWay:
        case DrillAction::kCrossingStandOn:
            return Underway(kind) && ActionOf(probe) == DrillAction::kHeadOnAlterToStarboard;
    }
    return false;
}

// A value in [from, to] on a grid of `step`, or nothing where the grid has no
// point there.
std::optional<double> OnGrid(DrillRandom& random, double from, double to, double step) {
    const double first = std::ceil(from / step - 1e-9);
    const double last = std::floor(to / step + 1e-9);
    if (last < first) {
        return std::nullopt;
    }
    return (first + random.Below(static_cast<int>(last - first) + 1)) * step;
}

template <typename T>
void Shuffle(std::vector<T>& items, DrillRandom& random) {
    for (std::size_t i = items.size(); i > 1; --i) {
        std::swap(items[i - 1], items[static_cast<std::size_t>(random.Below(static_cast<int>(i)))]);
    }
}

// The right answer among `wrong` ones, shuffled: the options and the right
// one's index.
template <typename T>
std::pair<std::vector<T>, int> Options(const T& right, std::vector<T> wrong, DrillRandom& random) {
    wrong.push_back(right);
    Shuffle(wrong, random);
    const auto at = std::find(wrong.begin(), wrong.end(), right);
    return {wrong, static_cast<int>(at - wrong.begin())};
}

// Her lengths tried for "any length" (see Drill.h).
std::vector<double> LengthsOf(const VesselKindInfo& kind) {
    std::vector<double> lengths;
    for (double length = kind.shortest; length < kind.longest; length *= kLengthStep) {
        lengths.push_back(length);
    }
    lengths.push_back(kind.longest);
    for (double change : kLightsChange) {
        if (change > kind.shortest && change <= kind.longest) {
            lengths.push_back(change - kJustUnder);
            lengths.push_back(change);
        }
    }
    std::sort(lengths.begin(), lengths.end());
    return lengths;
}

// Every kind built at every length tried, built once.
const std::vector<Vessel>& Comparison() {
    static const std::vector<Vessel> vessels = [] {
        std::vector<Vessel> built;
        for (const VesselKindInfo& kind : VesselKinds()) {
            for (double length : LengthsOf(kind)) {
                built.push_back(kind.build(length, BreadthForLength(length)));
            }
        }
        return built;
    }();
    return vessels;
}

// The shortest Rule 22 range among her lamps.
double ShortestRule22(const Vessel& vessel) {
    double shortest = kLongestRange;
    for (const Lamp& lamp : vessel.lamps) {
        shortest = std::min(shortest, Rule22Range(lamp.role, vessel.length));
    }
    return shortest;
}

// How like `picture` a kind's picture at its usual length looks: the colours
// the two share, less those only one has.
int Likeness(const VesselKindInfo& kind, const LightPicture& picture, const Observer& observer) {
    Observer at = observer;
    at.range = std::max(observer.range, ShortestRange(kind.usual));
    const LightPicture other = PictureOf(ViewFrom(kind.build(kind.usual, BreadthForLength(kind.usual)), at));
    std::array<int, 4> counts{};
    for (const PictureLamp& lamp : picture.lamps) {
        ++counts[static_cast<std::size_t>(lamp.colour)];
    }
    int shared = 0;
    for (const PictureLamp& lamp : other.lamps) {
        int& count = counts[static_cast<std::size_t>(lamp.colour)];
        shared += count > 0 ? 1 : -1;
        count = count > 0 ? count - 1 : 0;
    }
    int unmatched = 0;
    for (int count : counts) {
        unmatched += count;
    }
    return shared - unmatched;
}

// Four other kinds, the likest pictures first (each kind's likeness with a
// little chance added, so that the same target does not always get the same
// four).
std::vector<VesselKind> WrongKinds(VesselKind kind, const LightPicture& picture, const Observer& observer,
                                   DrillRandom& random) {
    std::vector<std::pair<double, VesselKind>> ranked;
    for (const VesselKindInfo& other : VesselKinds()) {
        if (other.kind != kind) {
            ranked.emplace_back(-(Likeness(other, picture, observer) + 3.0 * random.Next()), other.kind);
        }
    }
    std::sort(ranked.begin(), ranked.end());
    std::vector<VesselKind> wrong;
    for (int i = 0; i < kWhatOptions - 1; ++i) {
        wrong.push_back(ranked[static_cast<std::size_t>(i)].second);
    }
    return wrong;
}

// The aspects the aspect question may offer for `vessel` at `range`, with the
// set of lamps each shows: every kAspectStep degrees out of every doubt band.
std::vector<std::pair<double, std::vector<int>>> AspectCandidates(const Vessel& vessel, double range) {
    std::vector<std::pair<double, std::vector<int>>> candidates;
    for (double aspect = 0; aspect < 360.0; aspect += kAspectStep) {
        const Observer observer{aspect, range, kUsualEye};
        if (!LightsInDoubt(vessel, observer)) {
            candidates.emplace_back(aspect, LampSet(ViewFrom(vessel, observer)));
        }
    }
    return candidates;
}

int DistinctSets(const std::vector<std::pair<double, std::vector<int>>>& candidates) {
    std::vector<std::vector<int>> sets;
    for (const auto& candidate : candidates) {
        if (std::find(sets.begin(), sets.end(), candidate.second) == sets.end()) {
            sets.push_back(candidate.second);
        }
    }
    return static_cast<int>(sets.size());
}

double AngleBetween(double a, double b) {
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

std::optional<AspectChoice> AspectQuestion(const DrillQuestion& question, DrillRandom& random) {
    const auto candidates = AspectCandidates(question.vessel, question.encounter.range);
    if (DistinctSets(candidates) < kAspectOptions) {
        return std::nullopt;
    }
    const std::vector<int> truth = LampSet(question.seen);
    // The right option: the candidate nearest the true aspect that shows her
    // set (the true aspect itself where none does).
    double right = question.encounter.aspect;
    double nearest = 360.0;
    std::vector<std::vector<int>> other_sets;
    for (const auto& [aspect, set] : candidates) {
        if (set == truth) {
            if (AngleBetween(aspect, question.encounter.aspect) < nearest) {
                nearest = AngleBetween(aspect, question.encounter.aspect);
                right = aspect;
            }
        } else if (std::find(other_sets.begin(), other_sets.end(), set) == other_sets.end()) {
            other_sets.push_back(set);
        }
    }
    if (static_cast<int>(other_sets.size()) < kAspectOptions - 1) {
        return std::nullopt;
    }
    Shuffle(other_sets, random);
    std::vector<double> wrong;
    for (int i = 0; i < kAspectOptions - 1; ++i) {
        std::vector<double> showing;
        for (const auto& [aspect, set] : candidates) {
            if (set == other_sets[static_cast<std::size_t>(i)]) {
                showing.push_back(aspect);
            }
        }
        wrong.push_back(showing[static_cast<std::size_t>(random.Below(static_cast<int>(showing.size())))]);
    }
    auto [options, answer] = Options(right, std::move(wrong), random);
    return AspectChoice{std::move(options), answer};
}

ActionChoice ActionQuestion(DrillAction right, DrillRandom& random) {
    std::vector<DrillAction> others;
    for (DrillAction action : DrillActions()) {
        if (action != right) {
            others.push_back(action);
        }
    }
    Shuffle(others, random);
    others.resize(kActionOptions - 1);
    auto [options, answer] = Options(right, std::move(others), random);
    return {std::move(options), answer};
}

// One try at an encounter for `action` with a kind of `kinds`: nothing where
// the draw fails a condition (no steady bearing at the speeds, another
// answer, a doubt band, lights that do not tell her).
std::optional<DrillQuestion> TryQuestion(DrillAction action, std::span<const VesselKindInfo* const> kinds,
                                         DrillRandom& random) {
    const VesselKindInfo& kind =
        *kinds[static_cast<std::size_t>(random.Below(static_cast<int>(kinds.size())))];
    Encounter e;
    e.kind = kind.kind;
    // Lengths spread evenly by ratio, so that small craft come up as often
    // as large ships.
    e.length = std::clamp(std::round(kind.shortest * std::pow(kind.longest / kind.shortest, random.Next())),
                          kind.shortest, kind.longest);

    const Sectors sectors = SectorsFor(action);
    if (!MakesWay(kind.kind)) {
        // Making no way, she keeps a steady bearing only right ahead.
        e.bearing = 0;
        e.aspect = *OnGrid(random, 0, 360 - kAngleStep, kAngleStep);
        e.speed = 0;
        e.own_speed = *OnGrid(random, kSlowest, kFastest, kSpeedStep);
    } else {
        const std::optional<double> bearing_off =
            OnGrid(random, sectors.bearing_from, sectors.bearing_to, kAngleStep);
        if (!bearing_off) {
            return std::nullopt;
        }
        const std::optional<double> aspect_off = OnGrid(
            random, sectors.aspect_from, std::min(sectors.aspect_to, 180.0 - *bearing_off), kAngleStep);
        if (!aspect_off) {
            return std::nullopt;
        }
        // Her side of own ship; own ship on her other side.
        bool starboard = random.Below(2) == 0;
        if (action == DrillAction::kCrossingGiveWay || action == DrillAction::kCrossingStandOn) {
            starboard = action == DrillAction::kCrossingGiveWay;
        }
        e.bearing = starboard || *bearing_off == 0 ? *bearing_off : 360.0 - *bearing_off;
        e.aspect = !starboard || *aspect_off == 0 ? *aspect_off : 360.0 - *aspect_off;
        const std::optional<double> ratio = SteadyBearingSpeedRatio(e.bearing, e.aspect);
        if (!ratio || *ratio <= 0) {
            return std::nullopt;
        }
        if (*bearing_off == 0 && *aspect_off == 0) {
            // Right ahead and heading for own ship: any speeds close.
            e.own_speed = *OnGrid(random, kSlowest, kFastest, kSpeedStep);
            e.speed = *OnGrid(random, kSlowest, kFastest, kSpeedStep);
        } else {
            // Own speed on the grid such that hers, ratio times own, is
            // within the same limits.
            const std::optional<double> own = OnGrid(random, std::max(kSlowest, kSlowest / *ratio),
                                                     std::min(kFastest, kFastest / *ratio), kSpeedStep);
            if (!own) {
                return std::nullopt;
            }
            e.own_speed = *own;
            e.speed = *own * *ratio;
        }
    }

    DrillQuestion question;
    question.vessel = kind.build(e.length, BreadthForLength(e.length));
    const double nearest = std::max(kNearest, kLengthsOff * ShortestRange(e.length));
    const std::optional<double> range =
        OnGrid(random, nearest, kOfRule22 * ShortestRule22(question.vessel), kRangeStep);
    if (!range) {
        return std::nullopt;
    }
    e.range = *range;
    if (ActionOf(e) != action || ActionInDoubt(e)) {
        return std::nullopt;
    }
    const Observer observer = ObserverOf(e);
    if (LightsInDoubt(question.vessel, observer)) {
        return std::nullopt;
    }
    question.encounter = e;
    question.seen = ViewFrom(question.vessel, observer);
    const LightPicture picture = PictureOf(question.seen);
    if (picture.lamps.empty() || OtherKindShows(kind.kind, picture, observer)) {
        return std::nullopt;
    }

    auto [kinds_offered, kind_answer] =
        Options(kind.kind, WrongKinds(kind.kind, picture, observer, random), random);
    question.what = {std::move(kinds_offered), kind_answer};
    question.aspect = AspectQuestion(question, random);
    question.action = ActionQuestion(action, random);
    return question;
}

}  // namespace

LightPicture PictureOf(std::span<const SeenLamp> seen) {
    std::vector<SeenLamp> lamps(seen.begin(), seen.end());
    std::stable_sort(lamps.begin(), lamps.end(),
                     [](const SeenLamp& a, const SeenLamp& b) { return a.y > b.y; });
    // Lamps at one height in the order of their colours.
    for (std::size_t first = 0; first < lamps.size();) {
        std::size_t end = first + 1;
        while (end < lamps.size() && lamps[first].y - lamps[end].y < kOneHeight) {
            ++end;
        }
        std::stable_sort(lamps.begin() + static_cast<std::ptrdiff_t>(first),
                         lamps.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const SeenLamp& a, const SeenLamp& b) {
                             return std::pair(a.colour, a.flashing) < std::pair(b.colour, b.flashing);
                         });
        first = end;
    }
    LightPicture picture;
    for (const SeenLamp& lamp : lamps) {
        picture.lamps.push_back({lamp.colour, lamp.flashing});
    }
    auto on_a_mast = [](LampRole role) {
        return role == LampRole::kMasthead || role == LampRole::kAllRound || role == LampRole::kTowing ||
               role == LampRole::kSternlight;
    };
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        for (std::size_t j = i + 1; j < lamps.size(); ++j) {
            if (on_a_mast(lamps[i].role) && on_a_mast(lamps[j].role) &&
                std::abs(lamps[i].x - lamps[j].x) < kVerticalLineApart) {
                picture.in_line.emplace_back(static_cast<int>(i), static_cast<int>(j));
            }
        }
    }
    return picture;
}

std::vector<int> LampSet(std::span<const SeenLamp> seen) {
    std::vector<int> set;
    for (const SeenLamp& lamp : seen) {
        set.push_back(lamp.lamp);
    }
    std::sort(set.begin(), set.end());
    return set;
}

bool OtherKindShows(VesselKind kind, const LightPicture& picture, const Observer& observer) {
    for (const Vessel& other : Comparison()) {
        if (other.kind == kind || observer.range < ShortestRange(other.length)) {
            continue;
        }
        const std::vector<SeenLamp> seen = ViewFrom(other, observer);
        if (seen.size() == picture.lamps.size() && PictureOf(seen) == picture) {
            return true;
        }
    }
    return false;
}

bool AspectTellable(const Vessel& vessel, double range) {
    return DistinctSets(AspectCandidates(vessel, range)) >= kAspectOptions;
}

DrillQuestion DrawQuestion(DrillRandom& random) {
    for (;;) {
        const DrillAction action =
            DrillActions()[static_cast<std::size_t>(random.Below(static_cast<int>(DrillActions().size())))];
        std::vector<const VesselKindInfo*> kinds;
        for (const VesselKindInfo& kind : VesselKinds()) {
            if (KindFits(kind.kind, action)) {
                kinds.push_back(&kind);
            }
        }
        for (int i = 0; i < kTries; ++i) {
            if (std::optional<DrillQuestion> question = TryQuestion(action, kinds, random)) {
                return std::move(*question);
            }
        }
    }
}

Drill MakeDrill(std::uint64_t seed, int count) {
    Drill drill;
    drill.seed = seed;
    DrillRandom random(seed);
    count = std::clamp(count, kFewestQuestions, kMostQuestions);
    for (int i = 0; i < count; ++i) {
        drill.questions.push_back(DrawQuestion(random));
    }
    return drill;
}

}  // namespace lumora
