// Reading a figure as an observer sees it, and the index of the readings.
#include "atlas/WhatIsSeen.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "content/Figures.h"
#include "scene/FlashingLights.h"
#include "scene/SceneView.h"

namespace lumora {

namespace {

constexpr double kSameLine = 0.5;   // units of x
constexpr double kSameLevel = 1.0;  // units of y
// Lights further apart than this, one above the other, are not read as one
// line (a sternlight far below the all-round lights); day shapes hang on their
// line whatever the distance.
constexpr double kLongestLightGap = 8;
// A cone is drawn from its apex; the middle of its body lies this far above
// (point down) or below (point up).
constexpr double kConeMiddle = 5;

Sight LightSight(Rgb colour) {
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

// A view that keeps the lit lamps the flashing-light step draws: a lamp drawn
// in the unlit colour is the dark phase and is left out.
class LampRecorder final : public DrawingSurface, public SceneView {
public:
    std::vector<NightLight> lamps;

    DrawingSurface& Surface() override { return *this; }
    void ShowPicture(Picture /*background*/) override {}
    void Delay(double /*seconds*/) override {}

    void SetFillColour(Rgb colour) override { fill_ = colour; }
    void SetForeColour(Rgb /*colour*/) override {}
    void SetPenWidth(int /*pixels*/) override {}
    void DrawDisc(double x, double y, double r) override {
        if (fill_ == colour::kDarkGrey) {
            return;
        }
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
    Rgb fill_;
};

std::vector<NightLight> LitFlashingLamps(int figure) {
    LampRecorder recorder;
    DrawFlashingLights(figure, /*phase=*/true, recorder);   // one phase
    DrawFlashingLights(figure, /*phase=*/false, recorder);  // and the other
    return recorder.lamps;
}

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
                sightings.push_back({{Sight::kCylinder}, (p.a + p.c) / 2, (p.b + p.d) / 2});
                break;
            case Kind::kBall:
                sightings.push_back({{Sight::kBall}, p.a, p.b});
                break;
            case Kind::kConeDown:
                sightings.push_back({{Sight::kConePointDown}, p.a, p.b + kConeMiddle});
                break;
            case Kind::kConeUp:
                sightings.push_back({{Sight::kConePointUp}, p.a, p.b - kConeMiddle});
                break;
            case Kind::kDiamond:
                sightings.push_back({{Sight::kDiamond}, p.a + p.c / 2, p.b + p.d / 2});
                break;
        }
    }
    return sightings;
}

// A word and, for Russian, the form it takes after "над" (instrumental).
struct Word {
    QString plain;
    QString after_over;
};

Word MarkWord(Mark mark, Language language) {
    const bool ru = language == Language::kRussian;
    Word word;
    switch (mark.sight) {
        case Sight::kWhite:
            word = ru ? Word{"белый", "белым"} : Word{"white", "white"};
            break;
        case Sight::kRed:
            word = ru ? Word{"красный", "красным"} : Word{"red", "red"};
            break;
        case Sight::kGreen:
            word = ru ? Word{"зелёный", "зелёным"} : Word{"green", "green"};
            break;
        case Sight::kYellow:
            word = ru ? Word{"жёлтый", "жёлтым"} : Word{"yellow", "yellow"};
            break;
        case Sight::kBall:
            word = ru ? Word{"шар", "шаром"} : Word{"ball", "ball"};
            break;
        case Sight::kConePointUp:
            word = ru ? Word{"конус вершиной вверх", "конусом вершиной вверх"}
                      : Word{"cone point up", "cone point up"};
            break;
        case Sight::kConePointDown:
            word = ru ? Word{"конус вершиной вниз", "конусом вершиной вниз"}
                      : Word{"cone point down", "cone point down"};
            break;
        case Sight::kCylinder:
            word = ru ? Word{"цилиндр", "цилиндром"} : Word{"cylinder", "cylinder"};
            break;
        case Sight::kDiamond:
            word = ru ? Word{"ромб", "ромбом"} : Word{"diamond", "diamond"};
            break;
    }
    if (mark.flashing) {
        word.plain += ru ? QStringLiteral(" проблесковый") : QStringLiteral(" flashing");
        word.after_over += ru ? QStringLiteral(" проблесковым") : QStringLiteral(" flashing");
    }
    return word;
}

}  // namespace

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
            if (i == 0 || column[i - 1].y - column[i].y > longest_gap) {
                lines.push_back({column[i].x, column[i].y, {}});
            }
            lines.back().marks.push_back(column[i]);
        }
    }
    // Levels: lines by their tops, highest first; tops close together are one level.
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.top > b.top; });
    Reading reading;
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

QString ReadingText(const Reading& reading, Language language) {
    const bool ru = language == Language::kRussian;
    QStringList levels;
    for (const MarkLevel& level : reading) {
        QStringList lines;
        for (const MarkLine& line : level) {
            QString text;
            for (size_t i = 0; i < line.size(); ++i) {
                const Word word = MarkWord(line[i], language);
                text += i == 0 ? word.plain
                               : (ru ? QStringLiteral(" над ") : QStringLiteral(" over ")) + word.after_over;
            }
            lines << text;
        }
        levels << lines.join(ru ? QStringLiteral(" и ") : QStringLiteral(" and "));
    }
    return levels.join(QStringLiteral("; "));
}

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

std::vector<Sighting> FigureSightings(const FigureTables& tables, int figure) {
    if (IsDayFigure(figure)) {
        return DaySightings(tables.day_shapes(figure));
    }
    std::vector<Sighting> sightings;
    if (!IsNightFigure(figure)) {
        return sightings;
    }
    for (const NightLight& light : tables.steady_lights(figure)) {
        sightings.push_back({{LightSight(light.colour), false}, double(light.x), double(light.y)});
    }
    for (const NightLight& lamp : tables.flashing_lamps(figure)) {
        sightings.push_back({{LightSight(lamp.colour), true}, double(lamp.x), double(lamp.y)});
    }
    return sightings;
}

Reading ReadFigure(const FigureTables& tables, int figure) {
    return ReadSightings(FigureSightings(tables, figure),
                         IsDayFigure(figure) ? std::numeric_limits<double>::infinity() : kLongestLightGap);
}

QString SeenLine(const FigureTables& tables, int figure, Language language) {
    return IndexPartHeading(IsDayFigure(figure), language) + QStringLiteral(": ") +
           ReadingText(ReadFigure(tables, figure), language);
}

std::vector<IndexGroup> BuildIndex(const FigureTables& tables, const std::vector<int>& figures) {
    std::map<std::pair<bool, Reading>, std::vector<int>> groups;
    for (int figure : figures) {
        if (IsFigure(figure)) {
            groups[{IsDayFigure(figure), ReadFigure(tables, figure)}].push_back(figure);
        }
    }
    std::vector<IndexGroup> index;
    for (auto& [key, members] : groups) {
        index.push_back({key.first, key.second, std::move(members)});
    }
    return index;
}

QString IndexHeading(Language language) {
    return language == Language::kRussian ? QStringLiteral("Указатель") : QStringLiteral("Index");
}

QString IndexPartHeading(bool day, Language language) {
    if (language == Language::kRussian) {
        return day ? QStringLiteral("Знаки") : QStringLiteral("Огни");
    }
    return day ? QStringLiteral("Shapes") : QStringLiteral("Lights");
}

}  // namespace lumora
