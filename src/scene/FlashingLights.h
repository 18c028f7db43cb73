// The flashing lamps of the purse seiners, air-cushion vessels and
// wing-in-ground craft, drawn on every tick of the window's timer.
#pragma once

#include "scene/SceneView.h"

namespace lumora {

// Inverts `blink_phase`, then draws the lamps of `cur_figure` in that phase.
// For a purse seiner (kPurseSeinerFigures) it ends with view.Delay(0.25).
void DrawFlashingLights(int cur_figure, bool& blink_phase, SceneView& view);

}  // namespace lumora
