// What an observer sees of a figure, read from the light and shape tables:
// the colours of the lights (or the day shapes) top to bottom and left to
// right, such as "white over white; green and red", and the "what do I see?"
// index that groups the figures by it.
#pragma once

#include <QString>
#include <compare>
#include <functional>
#include <vector>

#include "content/DayShapes.h"
#include "content/Language.h"
#include "content/NightLights.h"

namespace lumora {

// One thing that is seen: a light of a colour (lit or flashing) or a shape.
enum class Sight { kWhite, kRed, kGreen, kYellow, kBall, kConePointUp, kConePointDown, kCylinder, kDiamond };

// The nearest of the four lamp colours to `colour`: kWhite, kRed, kGreen or kYellow.
Sight LampSight(Rgb colour);

struct Mark {
    Sight sight = Sight::kWhite;
    bool flashing = false;
    friend auto operator<=>(const Mark&, const Mark&) = default;
};

// A mark at its place in the trainer's user scale (x to the right, y up).
struct Sighting {
    Mark mark;
    double x = 0;
    double y = 0;
};

// A reading: levels top to bottom (joined by "; "); each level holds vertical
// lines side by side, left to right (joined by " and "); each line holds its
// marks top to bottom (joined by " over ").
using MarkLine = std::vector<Mark>;
using MarkLevel = std::vector<MarkLine>;
using Reading = std::vector<MarkLevel>;

// Marks within half a unit of one x form a vertical line, broken where two
// marks lie more than `longest_gap` units apart; lines whose tops lie within
// one unit of each other are read as one level.
Reading ReadSightings(std::vector<Sighting> sightings, double longest_gap);

// "white over white; green and red"; in Russian "белый над белым; зелёный и красный".
QString ReadingText(const Reading& reading, Language language);

// The tables a reading is made from. The program's own come from
// TheFigureTables(); a test may pass changed ones.
struct FigureTables {
    std::function<std::vector<NightLight>(int)> steady_lights;   // night figures
    std::function<std::vector<NightLight>(int)> flashing_lamps;  // night figures, each lamp once
    std::function<std::vector<DayPrimitive>(int)> day_shapes;    // day figures
};
FigureTables TheFigureTables();

// The sightings of `figure` in `tables`: its lights, or its day shapes (lines,
// posts and yards are not shapes). Nothing for a number that is not a figure.
std::vector<Sighting> FigureSightings(const FigureTables& tables, int figure);
Reading ReadFigure(const FigureTables& tables, int figure);

// "Lights: white over white; green and red", "Shapes: two balls in a
// vertical line" (Russian "Огни: ", "Знаки: ").
QString SeenLine(const FigureTables& tables, int figure, Language language);

// The day shapes of a reading in the rules' words: "two cones with their
// apexes together", "a cone, apex downwards", "ball, diamond, ball in a
// vertical line", "three balls".
QString ShapesText(const Reading& reading, Language language);

// What tells a vessel at night what she is: the lights in a vertical line and
// the all-round signals, in the index's order.
enum class Signal {
    kRedOverRed,
    kRedWhiteRed,
    kGreenOverWhite,
    kRedOverWhite,
    kWhiteOverRed,
    kThreeReds,
    kThreeGreens,  // the mine-clearance vessel's, at the foremast head and the yardarms
    kGreenOverGreen,
    kTwoOrThreeWhites,  // in a vertical line, two units apart: the towing vessel's masthead lights
    kRedOverGreen,
    kFlashingYellow,
    kYellowsAlternating,  // two yellow lights in a vertical line, flashing alternately
    kFlashingRed,
    kYellowOverWhite,
};

// What tells her aspect, in the index's order.
enum class Aspect {
    kBothSidelights,
    kGreenOnly,
    kRedOnly,
    kSternlightOnly,
    kNoSidelights,  // neither sidelights nor sternlight: making no way
    kAtAnchor,
    kAground,
};

struct NightSigns {
    std::vector<Signal> identity;  // in the index's order, each once; none for white lights only
    Aspect aspect = Aspect::kNoSidelights;
};

// Reads the signals and the aspect from a night figure's lights. Lights of a
// colour stand in a vertical line when they share x within half a unit and
// follow each other at most three units apart (two for white lights alone).
// A light that is part of no signal is a masthead light, a sidelight (red
// or green, no higher than y 21), a sternlight (white, no higher than y 18),
// an anchor light (white, between them) or the light of a vessel towed.
NightSigns ReadNightSigns(const std::vector<Sighting>& sightings);

// "red, white, red in a vertical line; two or three white lights in a
// vertical line"; "white lights only" when there is no signal.
QString SignalsText(const std::vector<Signal>& identity, Language language);
QString AspectText(Aspect aspect, Language language);

// One entry of the index: the figures, in the order given, that show the same
// signals with the same aspect (night) or the same shapes (day).
struct IndexGroup {
    bool day = false;
    std::vector<Signal> identity;  // night
    Aspect aspect = Aspect::kNoSidelights;
    Reading reading;  // day
    std::vector<int> figures;
};

// What an entry is headed by: the signals at night, the shapes by day.
QString GroupHeading(const IndexGroup& group, Language language);
// The whole entry in one line: "red over white — neither sidelights nor
// sternlight", "a ball".
QString GroupText(const IndexGroup& group, Language language);

// The index of `figures`: the night entries by their signals, then by their
// aspect; then the day entries by their shapes.
std::vector<IndexGroup> BuildIndex(const FigureTables& tables, const std::vector<int>& figures);

// How to read the index, in `language`.
QString IndexNote(Language language);

// The heading of the index and of its two parts, in `language`.
QString IndexHeading(Language language);
QString IndexPartHeading(bool day, Language language);

}  // namespace lumora
