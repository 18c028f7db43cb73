// Figure numbers and the two classes of figure: night lights and day shapes.
#pragma once

namespace lumora {

inline constexpr int kNoFigure = 0;  // the title screen
inline constexpr int kFirstFigure = 1;
inline constexpr int kLastNightFigure = 154;
inline constexpr int kFirstDayFigure = 155;
inline constexpr int kLastFigure = 166;
inline constexpr int kFigureCount = kLastFigure - kFirstFigure + 1;            // 166
inline constexpr int kNightFigureCount = kLastNightFigure - kFirstFigure + 1;  // 154
inline constexpr int kDayFigureCount = kLastFigure - kFirstDayFigure + 1;      // 12

// A run of figure numbers, both ends included.
struct FigureRange {
    int first = 0;
    int last = 0;
    constexpr bool Contains(int n) const { return n >= first && n <= last; }
};

// The night figures whose lamps flash: a purse seiner's two yellow lamps lit in
// turn, an air-cushion vessel's yellow lamp, a wing-in-ground craft's red lamp.
inline constexpr FigureRange kPurseSeinerFigures{136, 140};
inline constexpr FigureRange kAirCushionFigures{141, 147};
inline constexpr FigureRange kWingInGroundFigures{148, 154};

constexpr bool IsFigure(int n) {
    return n >= kFirstFigure && n <= kLastFigure;
}
constexpr bool IsNightFigure(int n) {
    return n >= kFirstFigure && n <= kLastNightFigure;
}
constexpr bool IsDayFigure(int n) {
    return n >= kFirstDayFigure && n <= kLastFigure;
}

}  // namespace lumora
