// The flashing lamps, drawn on every tick of the window's timer: the purse
// seiner's two yellow lamps lit in turn, the air-cushion vessel's yellow lamp
// and the wing-in-ground craft's red lamp, lit on every other tick. An unlit
// lamp is dark grey.
#include "scene/FlashingLights.h"

#include "content/Figures.h"
#include "content/NightLights.h"

namespace lumora {
namespace {

constexpr double kUpperSeinerLampY = 29;
constexpr double kLowerSeinerLampY = 26;
constexpr double kSingleLampY = 24;
// The purse seiner's tick waits this long, handling events, before it ends.
constexpr double kSeinerWaitSeconds = 0.25;

void DrawLamp(DrawingSurface& surface, Rgb colour, double y) {
    surface.SetFillColour(colour);
    surface.DrawDisc(0, y, kLampRadius);
}

}  // namespace

void DrawFlashingLights(int figure, bool phase, SceneView& view) {
    DrawingSurface& surface = view.Surface();
    if (kPurseSeinerFigures.Contains(figure)) {
        if (!phase) {
            DrawLamp(surface, colour::kYellow, kUpperSeinerLampY);
            DrawLamp(surface, colour::kDarkGrey, kLowerSeinerLampY);
        } else {
            DrawLamp(surface, colour::kYellow, kLowerSeinerLampY);
            DrawLamp(surface, colour::kDarkGrey, kUpperSeinerLampY);
        }
        view.Delay(kSeinerWaitSeconds);
    }
    if (kAirCushionFigures.Contains(figure)) {
        DrawLamp(surface, phase ? colour::kDarkGrey : colour::kYellow, kSingleLampY);
    }
    if (kWingInGroundFigures.Contains(figure)) {
        DrawLamp(surface, phase ? colour::kDarkGrey : colour::kRed, kSingleLampY);
    }
}

void FlashingLamps::Tick(int figure) {
    phase_ = !phase_;
    DrawFlashingLights(figure, phase_, view_);
}

}  // namespace lumora
