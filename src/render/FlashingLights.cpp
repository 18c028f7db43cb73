// STUB: replaced by the flashing lamps.
#include "render/FlashingLights.h"
namespace lumora {
void DrawFlashingLights(int, bool& blink_phase, SceneView&) { blink_phase = !blink_phase; }
}  // namespace lumora
