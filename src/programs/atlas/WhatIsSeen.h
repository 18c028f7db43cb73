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

// "Lights: white over white; green and red", "Shapes: ball" (Russian "Огни: ",
// "Знаки: ").
QString SeenLine(const FigureTables& tables, int figure, Language language);

// One group of the index: the figures, in the order given, that read alike.
struct IndexGroup {
    bool day = false;
    Reading reading;
    std::vector<int> figures;
};

// The index of `figures`: the night groups, then the day groups, each sorted
// by reading (white before red, green, yellow; a shorter reading before the
// longer ones that begin with it).
std::vector<IndexGroup> BuildIndex(const FigureTables& tables, const std::vector<int>& figures);

// The heading of the index and of its two parts, in `language`.
QString IndexHeading(Language language);
QString IndexPartHeading(bool day, Language language);

}  // namespace lumora
