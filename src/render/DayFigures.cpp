// STUB: replaced by the day-shape table.
#include "render/DayFigures.h"
namespace lumora {
std::span<const DayPrimitive> DayFigures(int) { return {}; }
void DrawDayShapes(int, DrawingSurface&) {}
}  // namespace lumora
