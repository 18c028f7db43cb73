// The lights of the night figures: the table of every figure's lights in
// drawing order, the port views derived from the starboard ones.
#include "content/NightLights.h"

#include <array>
#include <cstddef>

#include "content/Figures.h"

namespace lumora {
namespace {

constexpr std::size_t kMostLights = 11;

constexpr NightLight W(int x, int y, double radius = kLampRadius) {
    return {colour::kWhite, x, y, radius};
}
constexpr NightLight R(int x, int y, double radius = kLampRadius) {
    return {colour::kRed, x, y, radius};
}
constexpr NightLight G(int x, int y, double radius = kLampRadius) {
    return {colour::kGreen, x, y, radius};
}
constexpr NightLight Y(int x, int y, double radius = kLampRadius) {
    return {colour::kYellow, x, y, radius};
}

// A port view: the starboard view of the same vessel seen from the other side.
struct MirrorOf {
    int figure;
};

// A figure that draws exactly the lights of another one.
struct CopyOf {
    int figure;
};

// The port twin of a starboard light: x negated; a green light no higher than
// y 21 is a sidelight (the vessel's own or that of a vessel towed, pushed or
// alongside) and shows red from the port side. All else stays.
constexpr NightLight Mirrored(NightLight light) {
    light.x = -light.x;
    if (light.colour == colour::kGreen && light.y <= 21) {
        light.colour = colour::kRed;
    }
    return light;
}

// One row of the table as written below: the figure's own lights, the mirror
// image of an earlier figure, or a copy of an earlier figure.
struct Row {
    enum class Source { kOwn, kMirror, kCopy };

    template <std::size_t N>
    constexpr Row(int figure_number, const NightLight (&own)[N])
        : figure(figure_number), source(Source::kOwn), count(N) {
        static_assert(N >= 1 && N <= kMostLights);
        for (std::size_t i = 0; i < N; ++i) {
            lights[i] = own[i];
        }
    }
    constexpr Row(int figure_number, MirrorOf twin)
        : figure(figure_number), source(Source::kMirror), other(twin.figure) {}
    constexpr Row(int figure_number, CopyOf original)
        : figure(figure_number), source(Source::kCopy), other(original.figure) {}

    int figure;
    Source source;
    int other = 0;
    std::size_t count = 0;
    std::array<NightLight, kMostLights> lights{};
};

// W, R, G and Y are white, red, green and yellow lights at (x, y); a third
// argument is a radius other than 0.58. Comments give the view and the case.
// clang-format off
constexpr Row kRows[] = {
    // Power-driven vessel underway
    {1, {W(0,38), W(0,32), R(5,19), G(-5,19)}},  // bow
    {2, {W(-17,35), W(17,28), G(-9,20)}},  // starboard
    {3, MirrorOf{2}},  // port
    {4, {W(0,35), R(5,19), G(-5,19)}},  // bow, under 50 m
    {5, {W(3,35), G(-3,20)}},  // starboard, under 50 m
    {6, MirrorOf{5}},  // port, under 50 m
    // Power-driven vessel towing astern
    {7, {W(0,32), W(0,34), W(0,38), R(5,19), G(-5,19)}},  // bow, tow up to 200 m
    {8, {W(34,27), W(34,29), W(8,35), G(18,19), G(-30,19)}},  // starboard, tow up to 200 m
    {9, MirrorOf{8}},  // port, tow up to 200 m
    {10, {W(0,30), W(0,32), W(0,34), W(0,38), R(5,19), G(-5,19)}},  // bow, tow over 200 m
    {11, {W(34,25), W(34,27), W(34,29), W(8,35), G(18,19), G(-30,19)}},  // starboard, tow over 200 m
    {12, MirrorOf{11}},  // port, tow over 200 m
    {13, {W(25,29), W(25,31), G(22,20), G(-25,19)}},  // starboard, under 50 m, tow up to 200 m
    {14, MirrorOf{13}},  // port, under 50 m, tow up to 200 m
    {15, {W(25,29), W(25,31), W(25,33), G(22,20), G(-25,19)}},  // starboard, under 50 m, tow over 200 m
    {16, MirrorOf{15}},  // port, under 50 m, tow over 200 m
    {17, {W(0,18), Y(0,21)}},  // stern
    // Power-driven vessel towing an inconspicuous, partly submerged vessel or object
    {18, {W(25,29), W(25,31), G(22,20), W(-25,16), W(-5,16)}},  // starboard, under 50 m; object under 100 m; tow up to 200 m
    {19, MirrorOf{18}},  // port, as 18
    {20, {W(28,29), W(28,31), W(28,33), G(25,20), W(-30,16), W(-10,16)}},  // starboard, under 50 m; object under 100 m; tow over 200 m
    {21, MirrorOf{20}},  // port, as 20
    {22, {W(30,29), W(30,31), W(30,33), G(27,20), W(-30,16), W(-15,16), W(0,16)}},  // starboard, under 50 m; object over 100 m; tow over 200 m
    {23, MirrorOf{22}},  // port, as 22
    {24, {W(40,25), W(40,27), W(13,33), G(22,19), W(-40,16), W(-10,16)}},  // starboard, object under 100 m; tow up to 200 m
    {25, MirrorOf{24}},  // port, as 24
    {26, {W(40,23), W(40,25), W(40,27), W(13,33), G(22,19), W(-40,16), W(-10,16)}},  // starboard, object under 100 m; tow over 200 m
    {27, MirrorOf{26}},  // port, as 26
    {28, {W(43,23), W(43,25), W(43,27), W(16,33), G(25,19), W(-43,16), W(-27,16), W(-10,16)}},  // starboard, object over 100 m; tow over 200 m
    {29, MirrorOf{28}},  // port, as 28
    // Power-driven vessel towing alongside
    {30, {W(8,38), W(8,34), W(8,32), R(13,19), R(0,21), G(3,19), G(-14,21)}},  // bow
    {31, {W(8,34), W(8,32), R(13,19), R(0,21), G(3,19), G(-14,21)}},  // bow, under 50 m
    // Power-driven vessel pushing ahead
    {32, {W(0,38), W(0,34), W(0,32), R(5,21), R(7,19), G(-5,21), G(-7,19)}},  // bow
    {33, {W(0,34), W(0,32), R(5,21), R(7,19), G(-5,21), G(-7,19)}},  // bow, under 50 m
    // Power-driven vessel towing alongside
    {34, {W(-17,35), W(17,28), W(17,30), G(-9,21), G(10,19)}},  // starboard
    {35, MirrorOf{34}},  // port
    {36, {W(0,30), W(0,32), G(-4,19), G(8,21)}},  // starboard, under 50 m
    {37, MirrorOf{36}},  // port, under 50 m
    // Power-driven vessel pushing ahead
    {38, {W(-30,35), W(-1,30), W(-1,28), G(-22,20), G(30,19)}},  // starboard
    {39, MirrorOf{38}},  // port
    {40, {W(-17,33), W(-17,31), G(-21,20), G(21,19)}},  // starboard, under 50 m
    {41, MirrorOf{40}},  // port, under 50 m
    // Vessel towing and severely restricted in her ability to deviate from her course
    {42, {W(0,40), W(0,36), W(0,34), W(-2,31), R(6,19), R(-2,33), R(-2,29), G(-6,19)}},  // bow, tow up to 200 m
    {43, {W(0,40), W(0,36), W(0,34), W(0,32), W(-2,31), R(6,19), R(-2,33), R(-2,29), G(-6,19)}},  // bow, tow over 200 m
    {44, {W(25,36), W(25,34), W(24,30), R(24,32), R(24,28), G(21,20), G(-25,20)}},  // starboard, under 50 m, tow up to 200 m
    {45, {W(25,38), W(25,36), W(25,34), W(24,30), R(24,32), R(24,28), G(21,20), G(-25,20)}},  // starboard, under 50 m, tow over 200 m
    {46, MirrorOf{44}},  // port, under 50 m, tow up to 200 m
    {47, MirrorOf{45}},  // port, under 50 m, tow over 200 m
    {48, {W(8,37), W(35,30), W(35,28), W(10,30), R(10,32), R(10,28), G(15,20), G(-30,19)}},  // starboard, tow up to 200 m
    {49, MirrorOf{48}},  // port, tow up to 200 m
    {50, {W(8,37), W(35,32), W(35,30), W(35,28), W(10,30), R(10,32), R(10,28), G(15,20), G(-30,19)}},  // starboard, tow over 200 m
    {51, MirrorOf{50}},  // port, tow over 200 m
    // Sailing vessel underway or vessel under oars
    {52, {G(-1,18), G(1,32), R(1,34)}},  // starboard
    {53, MirrorOf{52}},  // port
    {54, {G(-4,18), G(0,32), R(4,18), R(0,34)}},  // bow
    {55, {G(0,32), R(0,34), W(0,18)}},  // stern
    // Vessel engaged in trawling
    {56, {W(0,27), G(0,30)}},  // under 50 m; making no way
    {57, {W(10,27), W(-10,34), G(10,30)}},  // making no way
    {58, {G(8,20), G(14,30), W(14,28), W(-14,36)}},  // starboard, making way
    {59, MirrorOf{58}},  // port, making way
    {60, {R(5,18), G(-5,18), G(0,32), W(0,30), W(0,36)}},  // bow, making way
    {61, {G(0,32), W(0,30), W(0,18)}},  // stern, making way
    {62, {G(8,20), G(14,30), W(14,28), W(-14,36), W(12,27), W(12,25)}},  // starboard, shooting nets
    {63, MirrorOf{62}},  // port, shooting nets
    {64, {R(5,18), G(-5,18), G(0,32), W(0,30), W(0,36), W(-2,29), W(-2,27)}},  // bow, shooting nets
    {65, {G(0,32), W(0,30), W(0,18), W(2,29), W(2,27)}},  // stern, shooting nets
    {66, {G(8,20), G(14,30), W(14,28), W(-14,36), W(12,27), R(12,25)}},  // starboard, hauling nets
    {67, {R(-8,20), R(-12,25), G(-14,30), W(-14,28), W(14,36), W(-12,27)}},  // port, hauling nets
    {68, {R(5,18), R(-2,27), G(-5,18), G(0,32), W(0,30), W(0,36), W(-2,29)}},  // bow, hauling nets
    {69, {R(2,27), G(0,32), W(0,30), W(0,18), W(2,29)}},  // stern, hauling nets
    {70, {G(-1,18), G(1,32), W(1,30)}},  // starboard, under 50 m
    {71, MirrorOf{70}},  // port, under 50 m
    {72, {R(4,18), G(-4,18), G(0,32), W(0,30)}},  // bow, under 50 m
    {73, {G(-2,18), G(2,34), W(2,32), W(0,31), R(0,29)}},  // starboard, under 50 m; hauling
    {74, MirrorOf{73}},  // port, under 50 m; hauling
    {75, {R(5,18), R(2,28), G(-5,18), G(0,35), W(0,32), W(2,31)}},  // bow, under 50 m; hauling
    {76, {G(-2,18), G(2,34), W(2,32), W(0,31), W(0,29)}},  // starboard, under 50 m; shooting
    {77, MirrorOf{76}},  // port, under 50 m; shooting
    {78, {R(5,18), G(-5,18), G(0,35), W(2,31), W(0,32), W(2,28)}},  // bow, under 50 m; shooting
    {79, {G(6,29), W(6,27), W(-6,34), R(4,26), R(4,24)}},  // net fast upon an obstruction
    {80, {G(0,31), W(0,29), R(2,28), R(2,26)}},  // under 50 m; net fast upon an obstruction
    // Vessel engaged in fishing other than trawling
    {81, {W(0,30), R(0,32)}},  // making no way; gear under 150 m
    {82, {W(-2,30), W(1,27), R(-2,32)}},  // making no way; gear over 150 m
    {83, {W(0,32), R(0,34), R(4,19), G(-4,19)}},  // bow, gear under 150 m
    {84, {W(0,32), W(3,30), R(0,34), R(4,19), G(-4,19)}},  // bow, gear over 150 m
    {85, {W(1,32), R(1,34), G(-1,19)}},  // starboard, gear under 150 m
    {86, MirrorOf{85}},  // port, gear under 150 m
    {87, {W(1,32), W(-2,30), R(1,34), G(-1,19)}},  // starboard, gear over 150 m
    {88, MirrorOf{87}},  // port, gear over 150 m
    {89, {W(0,32), W(0,18), R(0,34)}},  // stern, gear under 150 m
    {90, {W(0,32), W(3,30), W(0,18), R(0,34)}},  // stern, gear over 150 m
    // Vessel not under command
    {91, {R(0,35), R(0,32)}},  // making no way
    {92, {R(0,35), R(0,32), R(4,19), G(-4,19)}},  // bow, making way
    {93, {R(0,35), R(0,32), W(0,18)}},  // stern, making way
    {94, {R(0,35), R(0,32), G(-2,18)}},  // starboard, making way
    {95, MirrorOf{94}},  // port, making way
    // Vessel restricted in her ability to manoeuvre
    {96, {R(0,34), R(0,30), W(0,32)}},  // making no way
    {97, {R(0,34), R(0,30), W(0,32), W(0,18)}},  // stern, making way
    // Making way, she shows a masthead light as well (Rule 27(b)(iii)), placed as figure 100 places its
    // forward one.
    {98, {R(0,34), R(0,30), W(0,32), W(14,28), G(-2,18)}},  // starboard, under 50 m; making way
    {99, MirrorOf{98}},  // port, under 50 m; making way
    {100, {R(-10,30), R(-10,26), W(-10,28), W(14,28), W(-14,36), G(-7,20)}},  // starboard, making way
    {101, MirrorOf{100}},  // port, making way
    // Vessel towing and severely restricted in her ability to deviate from her course
    {102, {R(0,34), R(0,30), W(0,32), W(0,16), Y(0,18)}},  // stern, power-driven
    // Vessel engaged in mine clearance
    {103, {G(-5,18), G(0,38), G(-4,33), G(4,33), R(5,18), W(0,33)}},  // bow, under 50 m
    {104, {W(0,32), W(0,38), G(-5,18), G(0,36), G(-4,31), G(4,31), R(5,18)}},  // bow
    {105, {G(0,38), G(-4,33), G(4,33), W(0,17)}},  // stern
    {106, {G(-4,36), G(-6,31), G(-2,32, 0.5), W(3,24)}},  // under 50 m; at anchor
    {107, {G(0,36), G(-2,31), G(2,32, 0.5), W(8,22), W(-8,28)}},  // at anchor
    {108, {G(0,36), G(-2,31), G(2,33, 0.5), G(-2,18), W(0,32)}},  // starboard, under 50 m
    {109, MirrorOf{108}},  // port, under 50 m
    {110, {G(10,32), G(8,27), G(12,29, 0.5), G(2,18), W(10,28), W(-12,34)}},  // starboard
    {111, MirrorOf{110}},  // port
    // Vessel engaged on pilotage duty
    {112, {W(0,34), R(0,31)}},  // making no way
    {113, {W(0,34), W(0,18), R(0,31)}},  // stern, underway
    {114, {W(0,34), R(0,31), G(-2,19)}},  // starboard, underway
    {115, MirrorOf{114}},  // port, underway
    {116, {W(0,34), R(0,31), R(4,19), G(-4,19)}},  // bow, underway
    {117, {W(0,34), W(4,25), R(0,31)}},  // under 50 m; at anchor
    {118, {W(0,35), W(10,26), W(-10,21), R(0,32)}},  // at anchor
    // Vessel at anchor and vessel aground
    {119, {W(12,26), W(-12,21)}},  // at anchor
    {120, {W(10,26), W(-10,21), R(0,32), R(0,35)}},  // aground
    {121, {W(5,24), R(0,32), R(0,35)}},  // under 50 m; aground
    // Vessel constrained by her draught
    {122, {W(0,34), R(5,19), R(-1,31), R(-1,29), R(-1,27), G(-5,19)}},  // bow, under 50 m
    {123, {W(0,34), W(0,37), R(5,19), R(-1,31), R(-1,29), R(-1,27), G(-5,19)}},  // bow
    {124, {W(0,18), R(0,33), R(0,31), R(0,29)}},  // stern
    {125, {W(1,34), R(1,31), R(1,29), R(1,27), G(-1,19)}},  // starboard, under 50 m
    {126, MirrorOf{125}},  // port, under 50 m
    {127, {W(14,28), W(-14,34), R(-10,30), R(-10,28), R(-10,26), G(-6,19)}},  // starboard
    {128, MirrorOf{127}},  // port
    // Vessel engaged in dredging or underwater operations, making way
    {129, {W(0,37), W(0,35), W(0,31), R(5,19), R(0,33), R(0,29), G(-5,19), G(-3,30), G(-3,28), R(3,30), R(3,28)}},  // bow
    {130, {W(0,36), W(0,31), R(5,19), R(0,33), R(0,29), G(-5,19), G(3,30), G(3,28), R(-3,30), R(-3,28)}},  // bow, under 50 m
    {131, {W(0,18), W(0,31), R(0,33), R(0,29), G(3,30), G(3,28), R(-3,30), R(-3,28)}},  // stern
    {132, {W(1,36), W(1,31), R(1,33), R(1,29), R(4,29, 0.38), R(4,27, 0.38), G(3,28), G(3,26), G(-1,19)}},  // starboard, under 50 m
    {133, MirrorOf{132}},  // port, under 50 m
    {134, {W(-14,36), W(14,30), W(-13,30), R(-13,32), R(-13,28), R(15,28, 0.38), R(15,26, 0.38), G(14,27), G(14,25), G(-6,19)}},  // starboard
    {135, MirrorOf{134}},  // port
    // Vessel engaged in fishing with purse seine gear
    {136, {R(2,34), W(2,31)}},  // making no way
    {137, {R(2,34), R(7,19), W(2,31), G(-3,19)}},  // bow, making way
    {138, {R(2,34), W(2,31), W(2,18)}},  // stern, making way
    {139, {R(2,34), W(2,31), G(-1,19)}},  // starboard, making way
    {140, MirrorOf{139}},  // port, making way
    // Air-cushion vessel in the non-displacement mode, underway
    {141, {R(5,19), W(0,27), G(-5,19)}},  // bow, under 50 m
    {142, {R(5,19), W(0,27), W(0,30), G(-5,19)}},  // bow
    {143, {W(0,18)}},  // stern
    {144, {W(0,27), G(-2,19)}},  // starboard, under 50 m
    {145, MirrorOf{144}},  // port, under 50 m
    {146, {W(0,27), W(-20,31), G(-10,19)}},  // starboard
    {147, MirrorOf{146}},  // port
    // Wing-in-ground craft: the lights of the air-cushion vessel seven figures before
    {148, CopyOf{141}},
    {149, CopyOf{142}},
    {150, CopyOf{143}},
    {151, CopyOf{144}},
    {152, CopyOf{145}},
    {153, CopyOf{146}},
    {154, CopyOf{147}},
};
// clang-format on

constexpr std::size_t kRowCount = sizeof(kRows) / sizeof(kRows[0]);

// The rows stand in figure order, one per figure, and a mirror or a copy
// refers to a figure listed before it.
constexpr bool RowsWellFormed() {
    if (kRowCount != static_cast<std::size_t>(kLastNightFigure - kFirstFigure + 1)) {
        return false;
    }
    for (std::size_t i = 0; i < kRowCount; ++i) {
        const Row& row = kRows[i];
        if (row.figure != kFirstFigure + static_cast<int>(i)) {
            return false;
        }
        if (row.source != Row::Source::kOwn && (row.other < kFirstFigure || row.other >= row.figure)) {
            return false;
        }
    }
    return true;
}
static_assert(RowsWellFormed());

constexpr std::size_t LightsOf(int figure) {
    const Row& row = kRows[figure - kFirstFigure];
    return row.source == Row::Source::kOwn ? row.count : LightsOf(row.other);
}

constexpr std::size_t CountLights() {
    std::size_t total = 0;
    for (int figure = kFirstFigure; figure <= kLastNightFigure; ++figure) {
        total += LightsOf(figure);
    }
    return total;
}

constexpr std::size_t kLightCount = CountLights();

// All lights one figure after another; figure f owns lights[first[f]] up to
// lights[first[f + 1]].
struct Table {
    std::array<NightLight, kLightCount> lights{};
    std::array<std::size_t, kLastNightFigure + 2> first{};
};

constexpr Table BuildTable() {
    Table table;
    std::size_t next = 0;
    for (const Row& row : kRows) {
        table.first[row.figure] = next;
        if (row.source == Row::Source::kOwn) {
            for (std::size_t i = 0; i < row.count; ++i) {
                table.lights[next++] = row.lights[i];
            }
        } else {
            for (std::size_t i = table.first[row.other]; i < table.first[row.other + 1]; ++i) {
                table.lights[next++] =
                    row.source == Row::Source::kMirror ? Mirrored(table.lights[i]) : table.lights[i];
            }
        }
        table.first[row.figure + 1] = next;
    }
    return table;
}

constexpr Table kTable = BuildTable();

}  // namespace

std::span<const NightLight> NightFigures(int figure) {
    if (figure < kFirstFigure || figure > kLastNightFigure) {
        return {};
    }
    const std::size_t first = kTable.first[figure];
    return std::span<const NightLight>(kTable.lights).subspan(first, kTable.first[figure + 1] - first);
}

}  // namespace lumora
