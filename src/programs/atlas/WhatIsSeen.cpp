// Reading a figure as an observer sees it, and the index of the readings.
#include "atlas/WhatIsSeen.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <tuple>

#include "content/Figures.h"
#include "scene/FlashingLights.h"
#include "scene/SceneView.h"

namespace lumora {

namespace {

// Two marks whose x values differ by more than this stand in different vertical lines. The test is
// against the previous mark, so x 10, 10.4 and 10.8 chain into one line.
constexpr double kSameLine = 0.5;   // units of x
// A line whose top lies more than this below the top that opened a level starts a new level.
constexpr double kSameLevel = 1.0;  // units of y
// The lights of one signal follow each other at most this far apart; white
// lights alone (towing lights) at most kWhiteLineGap, for masthead lights
// seen from ahead stand three or more units apart.
constexpr double kSignalGap = 3;
constexpr double kWhiteLineGap = 2;
// The heights of the lights that tell the aspect, in vertical units: no
// sidelight stands higher than y 21, no sternlight higher than y 18, and the
// anchor lights below y 27.
constexpr double kHighestSidelight = 21;
constexpr double kHighestSternlight = 18;
constexpr double kHighestAnchorLight = 27;
// Lights further apart than this, one above the other, are not read as one
// line (a sternlight far below the all-round lights); day shapes hang on their
// line whatever the distance.
constexpr double kLongestLightGap = 8;
// A cone is drawn from its apex; the middle of its body lies this far above
// (point down) or below (point up).
constexpr double kConeMiddle = 5;

}  // namespace

// Returns the lamp colour at the smallest squared RGB distance. min_element keeps the first of
// equal distances, so ties go to white, then red, green and yellow in table order.
Sight LampSight(Rgb colour) {
    struct Named {
        Rgb rgb;
        Sight sight;
    };
    constexpr Named kNamed[] = {{colour::kWhite, Sight::kWhite},
                                {colour::kRed, Sight::kRed},
                                {colour::kGreen, Sight::kGreen},
                                {colour::kYellow, Sight::kYellow}};
    // The nearest of the four lamp colours.
    auto distance = [colour](Rgb other) {
        const int r = colour.r - other.r;
        const int g = colour.g - other.g;
        const int b = colour.b - other.b;
        return r * r + g * g + b * b;
    };
    const Named* nearest =
        std::min_element(std::begin(kNamed), std::end(kNamed),
                         [&](const Named& a, const Named& b) { return distance(a.rgb) < distance(b.rgb); });
    return nearest->sight;
}

namespace {

// A view that keeps the lit lamps the flashing-light step draws: a lamp drawn
// in the unlit colour is the dark phase and is left out.
class LampRecorder final : public DrawingSurface, public SceneView {
public:
    // Each lit lamp is kept once: a lamp drawn again in the same colour at the same rounded
    // position, as when it is lit in both phases, is not added a second time.
    std::vector<NightLight> lamps;

    // The recorder is its own drawing surface, so the flashing-light step draws straight into
    // DrawDisc. Pictures, delays and every other drawing call are ignored.
    DrawingSurface& Surface() override { return *this; }
    void ShowPicture(Picture /*background*/) override {}
    void Delay(double /*seconds*/) override {}

    void SetFillColour(Rgb colour) override { fill_ = colour; }
    void SetForeColour(Rgb /*colour*/) override {}
    void SetPenWidth(int /*pixels*/) override {}
    void DrawDisc(double x, double y, double r) override {
        // Dark grey is the dark phase; only discs filled with another colour are kept.
        if (fill_ == colour::kDarkGrey) {
            return;
        }
        // Positions are rounded to whole units, so draws whose positions round to the same unit
        // match in the duplicate test.
        const NightLight lamp{fill_, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), r};
        const bool known = std::any_of(lamps.begin(), lamps.end(), [&](const NightLight& other) {
            return other.x == lamp.x && other.y == lamp.y && other.colour == lamp.colour;
        });
        if (!known) {
            lamps.push_back(lamp);
        }
    }
    void DrawWedge(double, double, double, double, double, double) override {}
    void DrawLine(double, double, double, double, Rgb) override {}
    void DrawBox(double, double, double, double, std::optional<Rgb>) override {}
    void DrawPicture(Picture, double, double, double, double) override {}
    void SetTextPosition(double, double) override {}
    void SetFont(const QString&, double, bool) override {}
    void PrintText(const QString&) override {}

private:
    // The colour set by the last SetFillColour call, applied to the discs drawn after it.
    Rgb fill_;
};

// Drawing both phases into one recorder collects every lamp lit in either phase, so lamps that
// alternate are all found.
std::vector<NightLight> LitFlashingLamps(int figure) {
    LampRecorder recorder;
    DrawFlashingLights(figure, /*phase=*/true, recorder);   // one phase
    DrawFlashingLights(figure, /*phase=*/false, recorder);  // and the other
    return recorder.lamps;
}

// Pen, line and grey-box primitives carry no shape and are skipped. Every shape becomes one
// sighting at its middle, with a larger y standing higher in the picture.
std::vector<Sighting> DaySightings(const std::vector<DayPrimitive>& primitives) {
    using Kind = DayPrimitive::Kind;
    std::vector<Sighting> sightings;
    for (const DayPrimitive& p : primitives) {
        switch (p.kind) {
            case Kind::kPen1:
            case Kind::kLine:
            case Kind::kGreyBox:
                break;
            case Kind::kCylinder:
                // A cylinder's (a, b) and (c, d) are opposite corners, so its middle is their
                // average.
                sightings.push_back({{Sight::kCylinder}, (p.a + p.c) / 2, (p.b + p.d) / 2});
                break;
            case Kind::kBall:
                sightings.push_back({{Sight::kBall}, p.a, p.b});
                break;
            case Kind::kConeDown:
                // A point-down cone is drawn from its apex at the bottom, so an apex at y 30 puts
                // the middle at y 35.
                sightings.push_back({{Sight::kConePointDown}, p.a, p.b + kConeMiddle});
                break;
            case Kind::kConeUp:
                sightings.push_back({{Sight::kConePointUp}, p.a, p.b - kConeMiddle});
                break;
            case Kind::kDiamond:
                // A diamond's c and d are a width and a height from the corner (a, b): a 10 and c
                // 6 give x 13.
                sightings.push_back({{Sight::kDiamond}, p.a + p.c / 2, p.b + p.d / 2});
                break;
        }
    }
    return sightings;
}

// A word and, for Russian, the form it takes after "над" (instrumental).
struct Word {
    QString plain;
    // In English this is the same as plain.
    QString after_over;
};

// Returns the word for one mark in both forms. Flashing marks get a flashing prefix, in the
// Russian case that matches each form.
Word MarkWord(Mark mark, Language language) {
    Word word;
    switch (mark.sight) {
        case Sight::kWhite:
            word = ByLanguage(language, Word{"white", "white"}, Word{"белый", "белым"});
            break;
        case Sight::kRed:
            word = ByLanguage(language, Word{"red", "red"}, Word{"красный", "красным"});
            break;
        case Sight::kGreen:
            word = ByLanguage(language, Word{"green", "green"}, Word{"зелёный", "зелёным"});
            break;
        case Sight::kYellow:
            word = ByLanguage(language, Word{"yellow", "yellow"}, Word{"жёлтый", "жёлтым"});
            break;
        case Sight::kBall:
            word = ByLanguage(language, Word{"ball", "ball"}, Word{"шар", "шаром"});
            break;
        case Sight::kConePointUp:
            word = ByLanguage(language, Word{"cone point up", "cone point up"},
                              Word{"конус вершиной вверх", "конусом вершиной вверх"});
            break;
        case Sight::kConePointDown:
            word = ByLanguage(language, Word{"cone point down", "cone point down"},
                              Word{"конус вершиной вниз", "конусом вершиной вниз"});
            break;
        case Sight::kCylinder:
            word = ByLanguage(language, Word{"cylinder", "cylinder"}, Word{"цилиндр", "цилиндром"});
            break;
        case Sight::kDiamond:
            word = ByLanguage(language, Word{"diamond", "diamond"}, Word{"ромб", "ромбом"});
            break;
    }
    if (mark.flashing) {
        word.plain =
            ByLanguage(language, QStringLiteral("flashing "), QStringLiteral("проблесковый ")) + word.plain;
        word.after_over = ByLanguage(language, QStringLiteral("flashing "), QStringLiteral("проблесковым ")) +
                          word.after_over;
    }
    return word;
}

}  // namespace

// Groups sightings into levels of vertical lines: the highest level comes first, lines run left to
// right within a level, and each line lists its marks top to bottom. longest_gap splits a column
// into separate lines; ReadFigure passes infinity for day figures, so a column of shapes is never
// split.
Reading ReadSightings(std::vector<Sighting> sightings, double longest_gap) {
    // Vertical lines: marks sorted by x, a new line wherever x jumps; within a
    // line, top to bottom, a new line wherever the marks lie too far apart.
    std::stable_sort(sightings.begin(), sightings.end(),
                     [](const Sighting& a, const Sighting& b) { return a.x < b.x; });
    struct Line {
        double x;
        double top;
        std::vector<Sighting> marks;
    };
    // Columns are built from x alone. The x compared is the previous mark's, not that of the
    // column's first mark.
    std::vector<std::vector<Sighting>> columns;
    for (const Sighting& s : sightings) {
        if (columns.empty() || s.x - columns.back().back().x > kSameLine) {
            columns.emplace_back();
        }
        columns.back().push_back(s);
    }
    std::vector<Line> lines;
    for (std::vector<Sighting>& column : columns) {
        std::stable_sort(column.begin(), column.end(),
                         [](const Sighting& a, const Sighting& b) { return a.y > b.y; });
        for (size_t i = 0; i < column.size(); ++i) {
            // Marks are sorted with the highest y first, and a drop of more than longest_gap from
            // the previous mark starts a new line. The new line takes its x and top from its
            // first, highest mark. With a gap of 8, lights at y 30, 26 and 12 give two lines: 30
            // over 26, and 12 alone.
            if (i == 0 || column[i - 1].y - column[i].y > longest_gap) {
                lines.push_back({column[i].x, column[i].y, {}});
            }
            lines.back().marks.push_back(column[i]);
        }
    }
    // Levels: lines by their tops, highest first; tops close together are one level.
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.top > b.top; });
    Reading reading;
    // level_top keeps the top of the line that opened the current level, so tops that drift down
    // by less than 1 each step do not chain the way columns do. Tops 20, 19.5 and 18.8 give the
    // levels {20, 19.5} and {18.8}.
    double level_top = 0;
    std::vector<std::vector<Line>> levels;
    for (Line& line : lines) {
        if (levels.empty() || level_top - line.top > kSameLevel) {
            levels.emplace_back();
            level_top = line.top;
        }
        levels.back().push_back(std::move(line));
    }
    for (std::vector<Line>& level : levels) {
        // Within a level, the lines read left to right.
        std::stable_sort(level.begin(), level.end(), [](const Line& a, const Line& b) { return a.x < b.x; });
        MarkLevel marks;
        for (const Line& line : level) {
            MarkLine line_marks;
            for (const Sighting& s : line.marks) {
                line_marks.push_back(s.mark);
            }
            marks.push_back(std::move(line_marks));
        }
        reading.push_back(std::move(marks));
    }
    return reading;
}

// The marks of a line are joined by " over ", with each later word in its form after "над". Lines
// of a level are joined by " and ", and levels by "; ". A red above a white, beside a green, gives
// "red over white and green", in Russian "красный над белым и зелёный".
QString ReadingText(const Reading& reading, Language language) {
    const QString over = ByLanguage(language, QStringLiteral(" over "), QStringLiteral(" над "));
    const QString and_ = ByLanguage(language, QStringLiteral(" and "), QStringLiteral(" и "));
    QStringList levels;
    for (const MarkLevel& level : reading) {
        QStringList lines;
        for (const MarkLine& line : level) {
            QString text;
            for (size_t i = 0; i < line.size(); ++i) {
                const Word word = MarkWord(line[i], language);
                text += i == 0 ? word.plain : over + word.after_over;
            }
            lines << text;
        }
        levels << lines.join(and_);
    }
    return levels.join(QStringLiteral("; "));
}

// Steady lights and day shapes are copied from the figure data into vectors. Flashing lamps are
// found by drawing both phases through LampRecorder.
FigureTables TheFigureTables() {
    FigureTables tables;
    tables.steady_lights = [](int figure) {
        const auto lights = NightFigures(figure);
        return std::vector<NightLight>(lights.begin(), lights.end());
    };
    tables.flashing_lamps = LitFlashingLamps;
    tables.day_shapes = [](int figure) {
        const auto primitives = DayFigures(figure);
        return std::vector<DayPrimitive>(primitives.begin(), primitives.end());
    };
    return tables;
}

// Day figures give their shape sightings, and figures that are neither day nor night give none.
// Night figures give their steady lights and then their lit flashing lamps, each mapped to the
// nearest lamp colour and flagged as flashing or not.
std::vector<Sighting> FigureSightings(const FigureTables& tables, int figure) {
    if (IsDayFigure(figure)) {
        return DaySightings(tables.day_shapes(figure));
    }
    std::vector<Sighting> sightings;
    if (!IsNightFigure(figure)) {
        return sightings;
    }
    for (const NightLight& light : tables.steady_lights(figure)) {
        sightings.push_back({{LampSight(light.colour), false}, double(light.x), double(light.y)});
    }
    for (const NightLight& lamp : tables.flashing_lamps(figure)) {
        sightings.push_back({{LampSight(lamp.colour), true}, double(lamp.x), double(lamp.y)});
    }
    return sightings;
}

// An infinite gap keeps every column of day shapes as one line; night columns split where the gap
// exceeds 8 units.
Reading ReadFigure(const FigureTables& tables, int figure) {
    return ReadSightings(FigureSightings(tables, figure),
                         IsDayFigure(figure) ? std::numeric_limits<double>::infinity() : kLongestLightGap);
}

// The part heading ("Lights" or "Shapes") comes first. Then comes the reading: counted shape names
// by day, and the over-and-and text of ReadingText by night.
QString SeenLine(const FigureTables& tables, int figure, Language language) {
    const Reading reading = ReadFigure(tables, figure);
    return IndexPartHeading(IsDayFigure(figure), language) + QStringLiteral(": ") +
           (IsDayFigure(figure) ? ShapesText(reading, language) : ReadingText(reading, language));
}

// Names the shapes, for the shapes index and for the day "what is seen" line. Every sight in
// reading must be one of the five shapes in kNames, because name dereferences the search result.
// Lines of two or more shapes come first, in reading order; single shapes follow, counted per kind
// in the order each kind first appears.
QString ShapesText(const Reading& reading, Language language) {
    // A shape's name alone, with its article, and in a count.
    struct Named {
        Sight sight;
        const char* one;
        const char* bare;
        const char* plural;
        const char* one_ru;
        const char* plural_ru;  // after два, три
    };
    static const Named kNames[] = {
        {Sight::kBall, "a ball", "ball", "balls", "шар", "шара"},
        {Sight::kConePointDown, "a cone, apex downwards", "cone", "cones", "конус вершиной вниз", "конуса"},
        {Sight::kConePointUp, "a cone, apex upwards", "cone", "cones", "конус вершиной вверх", "конуса"},
        {Sight::kCylinder, "a cylinder", "cylinder", "cylinders", "цилиндр", "цилиндра"},
        {Sight::kDiamond, "a diamond", "diamond", "diamonds", "ромб", "ромба"},
    };
    auto name = [](Sight sight) {
        return *std::find_if(std::begin(kNames), std::end(kNames),
                             [sight](const Named& n) { return n.sight == sight; });
    };
    // The forms of a name in `language`: with its article, bare (in a list),
    // after a count.
    auto one = [language](const Named& n) {
        return QString::fromUtf8(ByLanguage(language, n.one, n.one_ru));
    };
    auto bare = [language](const Named& n) {
        return QString::fromUtf8(ByLanguage(language, n.bare, n.one_ru));
    };
    auto plural = [language](const Named& n) {
        return QString::fromUtf8(ByLanguage(language, n.plural, n.plural_ru));
    };
    // Two and three are written as words and other counts as digits, so four balls give "4 balls".
    auto count = [language](std::size_t n) {
        switch (n) {
            case 2:
                return ByLanguage(language, QStringLiteral("two"), QStringLiteral("два"));
            case 3:
                return ByLanguage(language, QStringLiteral("three"), QStringLiteral("три"));
            default:
                return QString::number(n);
        }
    };
    const QString vertical =
        ByLanguage(language, QStringLiteral(" in a vertical line"), QStringLiteral(" по вертикали"));
    // Each vertical line in words; single shapes on lines of their own are counted together.
    QStringList phrases;
    // singles counts each kind of shape that stands alone on its line. single_order keeps the
    // order in which each kind first appears, since the map would sort the kinds by enum value.
    std::map<Sight, std::size_t> singles;
    std::vector<Sight> single_order;
    for (const MarkLevel& level : reading) {
        for (const MarkLine& line : level) {
            if (line.size() == 1) {
                if (singles[line[0].sight]++ == 0) {
                    single_order.push_back(line[0].sight);
                }
                continue;
            }
            const bool alike = std::all_of(line.begin(), line.end(),
                                           [&line](const Mark& m) { return m.sight == line[0].sight; });
            // A point-down cone above a point-up cone is named as one pair, not as two shapes.
            if (line.size() == 2 && line[0].sight == Sight::kConePointDown &&
                line[1].sight == Sight::kConePointUp) {
                phrases << ByLanguage(language, QStringLiteral("two cones with their apexes together"),
                                      QStringLiteral("два конуса, соединённые вершинами"));
            } else if (alike) {
                const Named& n = name(line[0].sight);
                // For example, three balls in one line give "three balls in a vertical line".
                phrases << count(line.size()) + QLatin1Char(' ') + plural(n) + vertical;
            } else {
                QStringList names;
                for (const Mark& mark : line) {
                    const Named& n = name(mark.sight);
                    names << bare(n);
                }
                // Mixed lines list bare names top to bottom, as in "ball, diamond, ball in a
                // vertical line".
                phrases << names.join(QStringLiteral(", ")) + vertical;
            }
        }
    }
    for (Sight sight : single_order) {
        const Named& n = name(sight);
        const std::size_t many = singles[sight];
        // One ball alone gives "a ball", and two balls on lines of their own give "two balls". So
        // the lines [ball], [ball], [diamond] read "two balls; a diamond".
        phrases << (many == 1 ? one(n) : count(many) + QLatin1Char(' ') + plural(n));
    }
    return phrases.join(QStringLiteral("; "));
}

// Reads which signals a night figure shows, and its aspect. Flashing lamps count only toward their
// own signals. Steady lights are split into vertical lines and each line is matched against colour
// patterns. High green lights left over make the triangle, and the lights that no signal uses then
// decide the aspect. found is a set, so identity holds each signal once, in enum order.
NightSigns ReadNightSigns(const std::vector<Sighting>& sightings) {
    NightSigns signs;
    std::set<Signal> found;
    struct Light {
        Sighting s;
        bool in_signal = false;
    };
    // The steady lights, each with a flag that is set once a signal uses it.
    std::vector<Light> steady;
    std::map<Sight, int> flashing;
    for (const Sighting& s : sightings) {
        if (s.mark.flashing) {
            ++flashing[s.mark.sight];
        } else {
            steady.push_back({s});
        }
    }
    // Flashing lamps are signals of their own.
    if (flashing[Sight::kYellow] >= 2) {
        found.insert(Signal::kYellowsAlternating);
    } else if (flashing[Sight::kYellow] == 1) {
        found.insert(Signal::kFlashingYellow);
    }
    if (flashing[Sight::kRed] > 0) {
        found.insert(Signal::kFlashingRed);
    }

    // The vertical lines: lights sharing x, top to bottom, broken by wide gaps.
    std::stable_sort(steady.begin(), steady.end(), [](const Light& a, const Light& b) {
        return a.s.x != b.s.x ? a.s.x < b.s.x : a.s.y > b.s.y;
    });
    // Lines hold pointers into steady, which is not resized after this, so in_signal set through a
    // line is seen when steady is scanned later.
    std::vector<std::vector<Light*>> lines;
    for (size_t i = 0; i < steady.size(); ++i) {
        Light& light = steady[i];
        const Light* before = i > 0 ? &steady[i - 1] : nullptr;
        if (before == nullptr || std::abs(light.s.x - before->s.x) > kSameLine ||
            before->s.y - light.s.y > kSignalGap) {
            lines.emplace_back();
        }
        lines.back().push_back(&light);
    }
    // The signals a line of colours holds, the longest first: the reading
    // that covers the most lights in the fewest signals.
    struct Pattern {
        // length counts how many entries of sights are used; two-light patterns leave the third
        // entry unused.
        std::array<Sight, 3> sights;
        std::size_t length;
        Signal signal;
    };
    using S = Sight;
    static const Pattern kPatterns[] = {
        {{S::kRed, S::kWhite, S::kRed}, 3, Signal::kRedWhiteRed},
        {{S::kRed, S::kRed, S::kRed}, 3, Signal::kThreeReds},
        {{S::kRed, S::kRed}, 2, Signal::kRedOverRed},
        {{S::kGreen, S::kWhite}, 2, Signal::kGreenOverWhite},
        {{S::kRed, S::kWhite}, 2, Signal::kRedOverWhite},
        {{S::kWhite, S::kRed}, 2, Signal::kWhiteOverRed},
        {{S::kGreen, S::kGreen}, 2, Signal::kGreenOverGreen},
        {{S::kRed, S::kGreen}, 2, Signal::kRedOverGreen},
        {{S::kYellow, S::kWhite}, 2, Signal::kYellowOverWhite},
    };
    for (std::vector<Light*>& line : lines) {
        // A line of white lights is a towing signal only when it holds two or three lights, each
        // no more than 2 units below the one above. A single white, a longer line or wider spacing
        // is left out of every signal.
        const bool white = std::all_of(line.begin(), line.end(),
                                       [](const Light* l) { return l->s.mark.sight == Sight::kWhite; });
        if (white) {
            // Towing lights stand close, masthead lights seen from ahead further apart.
            bool close = line.size() >= 2 && line.size() <= 3;
            for (size_t i = 1; i < line.size(); ++i) {
                close = close && line[i - 1]->s.y - line[i]->s.y <= kWhiteLineGap;
            }
            if (close) {
                found.insert(Signal::kTwoOrThreeWhites);
                for (Light* l : line) {
                    l->in_signal = true;
                }
            }
            continue;
        }
        // best[i]: the best reading of the line from light i down: its score
        // (the squares of the signals' lengths) and the pattern at i, if any.
        const size_t n = line.size();
        std::vector<std::size_t> score(n + 1, 0);
        std::vector<const Pattern*> choice(n + 1, nullptr);
        // Dynamic programming from the bottom light up: score[i] is the best score for lights i to
        // the end. It starts as if light i were skipped and is raised by any pattern that starts
        // at i. A pattern of length L adds L squared, so one three-light signal (9) beats a pair
        // plus a lone light (4). Only a strictly higher score replaces the choice, so on a tie,
        // skipping the light or the earlier pattern in kPatterns wins.
        for (size_t i = n; i-- > 0;) {
            score[i] = score[i + 1];
            for (const Pattern& p : kPatterns) {
                if (i + p.length > n) {
                    continue;
                }
                bool match = true;
                for (size_t k = 0; k < p.length; ++k) {
                    match = match && line[i + k]->s.mark.sight == p.sights[k];
                }
                if (match && score[i + p.length] + p.length * p.length > score[i]) {
                    score[i] = score[i + p.length] + p.length * p.length;
                    choice[i] = &p;
                }
            }
        }
        // Walks from the top, taking each chosen pattern and jumping past its lights. For red,
        // red, white, the top red's own pair scores 4, no more than skipping it and reading red
        // over white (4). So the top red is left unused and only red over white is found.
        for (size_t i = 0; i < n;) {
            if (choice[i] == nullptr) {
                ++i;
                continue;
            }
            found.insert(choice[i]->signal);
            for (size_t k = 0; k < choice[i]->length; ++k) {
                line[i + k]->in_signal = true;
            }
            i += choice[i]->length;
        }
    }
    // Green lights above the sidelights and in no line: the mine-clearance triangle.
    const auto high_green = [](const Light& l) {
        return !l.in_signal && l.s.mark.sight == Sight::kGreen && l.s.y > kHighestSidelight;
    };
    // At least three such greens are needed; they need not share a line or a level.
    if (std::count_if(steady.begin(), steady.end(), high_green) >= 3) {
        found.insert(Signal::kThreeGreens);
        for (Light& l : steady) {
            l.in_signal = l.in_signal || high_green(l);
        }
    }
    signs.identity.assign(found.begin(), found.end());

    // The aspect: the sidelights, else the sternlight, else the anchor lights.
    bool red = false;
    bool green = false;
    bool stern = false;
    bool anchor = false;
    for (const Light& l : steady) {
        const Sight sight = l.s.mark.sight;
        const double y = l.s.y;
        // Only red or green lights at or below y 21 that belong to no signal count as sidelights.
        if (!l.in_signal && y <= kHighestSidelight) {
            red = red || sight == Sight::kRed;
            green = green || sight == Sight::kGreen;
        }
        // A white light at or below y 18 is a sternlight even when it is part of a towing line.
        if (sight == Sight::kWhite && y <= kHighestSternlight) {
            stern = true;  // alone, or under the towing light
        }
        // A white light above the sternlight height and below y 27, and in no signal, is taken as
        // an anchor light.
        anchor = anchor || (!l.in_signal && sight == Sight::kWhite && y > kHighestSternlight &&
                            y < kHighestAnchorLight);
    }
    // Sidelights outrank the sternlight, which outranks anchor lights. When none of these is
    // found, the aspect keeps the value NightSigns starts with.
    if (red && green) {
        signs.aspect = Aspect::kBothSidelights;
    } else if (green || red) {
        signs.aspect = green ? Aspect::kGreenOnly : Aspect::kRedOnly;
    } else if (stern) {
        signs.aspect = Aspect::kSternlightOnly;
    } else if (anchor) {
        // Aground: the anchor lights and two red lights in a vertical line.
        signs.aspect =
            signs.identity == std::vector<Signal>{Signal::kRedOverRed} ? Aspect::kAground : Aspect::kAtAnchor;
    }
    return signs;
}

// Joins the signal names with "; " in identity's order, and an empty identity reads as white
// lights only. Each signal in identity needs an entry in kNames, because the search result is
// dereferenced.
QString SignalsText(const std::vector<Signal>& identity, Language language) {
    if (identity.empty()) {
        return ByLanguage(language, QStringLiteral("white lights only"), QStringLiteral("только белые огни"));
    }
    struct Named {
        Signal signal;
        const char* english;
        const char* russian;
    };
    static const Named kNames[] = {
        {Signal::kRedOverRed, "red over red", "красный над красным"},
        {Signal::kRedWhiteRed, "red, white, red in a vertical line", "красный, белый, красный по вертикали"},
        {Signal::kGreenOverWhite, "green over white", "зелёный над белым"},
        {Signal::kRedOverWhite, "red over white", "красный над белым"},
        {Signal::kWhiteOverRed, "white over red", "белый над красным"},
        {Signal::kThreeReds, "three red lights in a vertical line", "три красных огня по вертикали"},
        {Signal::kThreeGreens, "three green lights in a triangle", "три зелёных огня треугольником"},
        {Signal::kGreenOverGreen, "green over green", "зелёный над зелёным"},
        {Signal::kTwoOrThreeWhites, "two or three white lights in a vertical line",
         "два или три белых огня по вертикали"},
        {Signal::kRedOverGreen, "red over green", "красный над зелёным"},
        {Signal::kFlashingYellow, "flashing yellow", "проблесковый жёлтый"},
        {Signal::kYellowsAlternating, "two yellow lights in a vertical line, flashing alternately",
         "два жёлтых огня по вертикали, проблескивающие попеременно"},
        {Signal::kFlashingRed, "flashing red", "проблесковый красный"},
        {Signal::kYellowOverWhite, "yellow over white", "жёлтый над белым"},
    };
    QStringList names;
    for (Signal signal : identity) {
        const Named& named = *std::find_if(std::begin(kNames), std::end(kNames),
                                           [signal](const Named& n) { return n.signal == signal; });
        names << QString::fromUtf8(ByLanguage(language, named.english, named.russian));
    }
    return names.join(QStringLiteral("; "));
}

// The final return covers values outside the listed cases and gives an empty string.
QString AspectText(Aspect aspect, Language language) {
    switch (aspect) {
        case Aspect::kBothSidelights:
            return ByLanguage(language, QStringLiteral("both sidelights"),
                              QStringLiteral("оба бортовых огня"));
        case Aspect::kGreenOnly:
            return ByLanguage(language, QStringLiteral("green sidelight only"),
                              QStringLiteral("только зелёный бортовой"));
        case Aspect::kRedOnly:
            return ByLanguage(language, QStringLiteral("red sidelight only"),
                              QStringLiteral("только красный бортовой"));
        case Aspect::kSternlightOnly:
            return ByLanguage(language, QStringLiteral("sternlight only"),
                              QStringLiteral("только кормовой огонь"));
        case Aspect::kNoSidelights:
            return ByLanguage(language, QStringLiteral("neither sidelights nor sternlight"),
                              QStringLiteral("ни бортовых, ни кормового огня"));
        case Aspect::kAtAnchor:
            return ByLanguage(language, QStringLiteral("at anchor"), QStringLiteral("на якоре"));
        case Aspect::kAground:
            return ByLanguage(language, QStringLiteral("aground"), QStringLiteral("на мели"));
    }
    return {};
}

// Shape groups are headed by their shapes, and light groups by their signals.
QString GroupHeading(const IndexGroup& group, Language language) {
    return group.day ? ShapesText(group.reading, language) : SignalsText(group.identity, language);
}

// Light groups add the aspect after a dash, as in "red over red — aground".
QString GroupText(const IndexGroup& group, Language language) {
    return group.day ? GroupHeading(group, language)
                     : GroupHeading(group, language) + QStringLiteral(" \u2014 ") +
                           AspectText(group.aspect, language);
}

// Groups the figures that read alike. The key puts the day flag first, so in map order all light
// groups come before shape groups. Day keys carry an empty identity and kNoSidelights, and night
// keys an empty reading, so only the fields that matter tell groups apart. Figures keep their
// input order within a group. Figures that are neither day nor night are left out, and a figure
// listed twice appears twice.
std::vector<IndexGroup> BuildIndex(const FigureTables& tables, const std::vector<int>& figures) {
    using Key = std::tuple<bool, std::vector<Signal>, Aspect, Reading>;
    std::map<Key, std::vector<int>> groups;
    for (int figure : figures) {
        if (IsDayFigure(figure)) {
            groups[{true, {}, Aspect::kNoSidelights, ReadFigure(tables, figure)}].push_back(figure);
        } else if (IsNightFigure(figure)) {
            const NightSigns signs = ReadNightSigns(FigureSightings(tables, figure));
            groups[{false, signs.identity, signs.aspect, {}}].push_back(figure);
        }
    }
    std::vector<IndexGroup> index;
    for (auto& [key, members] : groups) {
        index.push_back(
            {std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key), std::move(members)});
    }
    return index;
}

// The guide to reading the index, in one language.
QString IndexNote(Language language) {
    return ByLanguage(
        language,
        QStringLiteral(
            "At night find the lights that tell what she is: the lights in a vertical line and the "
            "all-round signals; then the lights that tell her aspect: her sidelights, her "
            "sternlight, her anchor lights. Lights at about the same height read as one level; "
            "masthead lights are not named. By day, the shapes top to bottom. The figures, with "
            "their pages in brackets."),
        QStringLiteral("Ночью найдите огни, которые говорят, что это за судно: огни по вертикали и круговые "
                       "сигналы; затем огни, по которым видно, как оно к вам повёрнуто: бортовые, кормовой, "
                       "якорные. Огни примерно на одной высоте читаются как один уровень; топовые огни не "
                       "называются. Днём \u2014 знаки сверху вниз. Рисунки, в скобках их страницы."));
}

QString IndexHeading(Language language) {
    return ByLanguage(language, QStringLiteral("Index"), QStringLiteral("Указатель"));
}

// Also heads each "what is seen" line through SeenLine.
QString IndexPartHeading(bool day, Language language) {
    return day ? ByLanguage(language, QStringLiteral("Shapes"), QStringLiteral("Знаки"))
               : ByLanguage(language, QStringLiteral("Lights"), QStringLiteral("Огни"));
}

}  // namespace lumora
