// The exercise of lumora-aspect: questions on targets met on a collision
// course (Encounter.h), each asking what she is, her aspect and what own ship
// does, drawn from a seed so that the same seed gives the same set.
//
// What is she? Five kinds, one right. Posed only where her lights tell her:
// she shows every lamp that faces own ship (each within its Rule 22 range)
// and no other kind, at any length it accepts, shows the same picture at that
// aspect and range. A picture is her lamps' colours top to bottom, flashing or
// not, and which of them stand in a vertical line (masthead, all-round, towing
// and stern lamps less than kVerticalLineApart across the line of sight).
// "Any length" is tried at lengths a tenth apart and on both sides of every
// length where her lights change (12, 20, 50, 100 m: Rule 22, Annex I
// section 2, Rules 23(a)(ii), 26(b)(ii), 30).
//
// Her aspect: four aspects in a navigator's words, each showing a different
// set of her lamps; the right one shows the set the true aspect shows. Not
// asked where fewer than four different sets exist (all-round lights only, or
// a trawler of 50 m or more making no way).
//
// What do you do? Four actions, the one Decide gives among them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include "aspect/AspectView.h"
#include "aspect/Encounter.h"
#include "content/Vessels.h"

namespace lumora {

inline constexpr int kUsualQuestions = 10;
inline constexpr int kFewestQuestions = 1;
inline constexpr int kMostQuestions = 100;
inline constexpr int kWhatOptions = 5;
inline constexpr int kAspectOptions = 4;
inline constexpr int kActionOptions = 4;

// Lamps closer than this across the line of sight stand in a vertical line
// (metres; Annex I section 2(i) puts lamps of a vertical line on one mast).
inline constexpr double kVerticalLineApart = 1.0;

// Own ship's speed and a target's, when making way (knots; conventions).
inline constexpr double kSlowest = 4.0;
inline constexpr double kFastest = 24.0;

// The generator the drill draws from: the 64-bit Mersenne twister, seeded.
// Next() is uniform in [0, 1); Below(n) uniform in 0..n-1.
class DrillRandom {
public:
    explicit DrillRandom(std::uint64_t seed) : engine_(seed) {}
    double Next() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    int Below(int count) { return static_cast<int>(Next() * count); }

private:
    std::mt19937_64 engine_;
};

struct KindChoice {
    std::vector<VesselKind> options;
    int answer = 0;  // index into options
};
struct AspectChoice {
    std::vector<double> options;  // aspects, degrees from her bow
    int answer = 0;
};
struct ActionChoice {
    std::vector<DrillAction> options;
    int answer = 0;
};

// One question: the encounter, the vessel as built for it (breadth by
// BreadthForLength), the lamps own ship sees (ViewFrom at ObserverOf) and the
// three choices; `aspect` is empty where that question is not asked.
struct DrillQuestion {
    Encounter encounter;
    Vessel vessel;
    std::vector<SeenLamp> seen;
    KindChoice what;
    std::optional<AspectChoice> aspect;
    ActionChoice action;
};

struct Drill {
    std::uint64_t seed = 0;
    std::vector<DrillQuestion> questions;
};

// `count` questions (kFewestQuestions..kMostQuestions, clamped) drawn from
// `seed`: the same seed and count give the same drill.
Drill MakeDrill(std::uint64_t seed, int count = kUsualQuestions);

// One question drawn from `random` (MakeDrill draws its questions in turn).
DrillQuestion DrawQuestion(DrillRandom& random);

// A picture as the what-question compares them: colours top to bottom
// (lamps at one height in the order of LampColour), flashing or not, and the
// pairs of them (indices into `lamps`, first < second) in a vertical line.
struct PictureLamp {
    LampColour colour = LampColour::kWhite;
    bool flashing = false;
    friend bool operator==(const PictureLamp&, const PictureLamp&) = default;
};
struct LightPicture {
    std::vector<PictureLamp> lamps;
    std::vector<std::pair<int, int>> in_line;
    friend bool operator==(const LightPicture&, const LightPicture&) = default;
};
LightPicture PictureOf(std::span<const SeenLamp> seen);

// The indices of the vessel's lamps seen, ascending: the set the aspect
// question compares.
std::vector<int> LampSet(std::span<const SeenLamp> seen);

// Whether another kind than `kind`, at a length it accepts, shows `picture`
// seen from `observer` (the lengths as said above).
bool OtherKindShows(VesselKind kind, const LightPicture& picture, const Observer& observer);

// Whether the aspect question can be asked of `vessel` at `range`: four
// aspects (of the drill's candidates, out of every doubt band) with different
// sets of her lamps.
bool AspectTellable(const Vessel& vessel, double range);

// The score by question kind.
enum class QuestionKind { kWhat, kAspect, kAction };
struct DrillScore {
    std::array<int, 3> asked{};  // by QuestionKind
    std::array<int, 3> right{};
    void Record(QuestionKind kind, bool correct) {
        ++asked[static_cast<std::size_t>(kind)];
        right[static_cast<std::size_t>(kind)] += correct ? 1 : 0;
    }
};

}  // namespace lumora
