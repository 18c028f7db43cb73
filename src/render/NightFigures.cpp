// STUB: replaced by the night-light table.
#include "render/NightFigures.h"
namespace lumora {
std::span<const NightLight> NightFigures(int) { return {}; }
void DrawNightLights(int, DrawingSurface&) {}
}  // namespace lumora
