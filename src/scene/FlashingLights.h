// The flashing lamps of the purse seiners, air-cushion vessels and
// wing-in-ground craft, drawn on every tick of the window's timer.
#pragma once

#include "scene/SceneView.h"

namespace lumora {

// Draws the lamps of `figure` as they show in `phase`: with `phase` false the
// purse seiner's upper lamp and the single lamps are lit, with `phase` true the
// seiner's lower lamp is lit and the single lamps are dark. For a purse seiner
// (kPurseSeinerFigures) it ends with view.Delay(0.25).
void DrawFlashingLights(int figure, bool phase, SceneView& view);

// The lamps of the figure on screen and their phase, which every tick of the
// window's timer inverts. The phase runs on across figure changes: a new
// figure starts wherever the count of ticks has got to.
class FlashingLamps {
public:
    explicit FlashingLamps(SceneView& view, bool phase = false) : view_(view), phase_(phase) {}

    // Inverts the phase, then draws the lamps of `figure` in it.
    void Tick(int figure);
    bool Phase() const { return phase_; }

private:
    SceneView& view_;
    bool phase_;
};

}  // namespace lumora
