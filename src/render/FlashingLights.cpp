// The flashing lamps of figures 136 to 154, drawn on every tick of the
// window's timer: the purse seiner's two yellow lamps lit in turn, the
// air-cushion vessel's yellow lamp and the wing-in-ground craft's red lamp,
// lit on every other tick. An unlit lamp is dark grey.
#include "render/FlashingLights.h"

namespace lumora {
namespace {

constexpr double kLampRadius = 0.58;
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

void DrawFlashingLights(int cur_figure, bool& blink_phase, SceneView& view) {
    blink_phase = !blink_phase;
    DrawingSurface& surface = view.Surface();
    if (cur_figure >= 136 && cur_figure <= 140) {
        if (!blink_phase) {
            DrawLamp(surface, colour::kYellow, kUpperSeinerLampY);
            DrawLamp(surface, colour::kDarkGrey, kLowerSeinerLampY);
        } else {
            DrawLamp(surface, colour::kYellow, kLowerSeinerLampY);
            DrawLamp(surface, colour::kDarkGrey, kUpperSeinerLampY);
        }
        view.Delay(kSeinerWaitSeconds);
    }
    if (cur_figure >= 141 && cur_figure <= 147) {
        DrawLamp(surface, blink_phase ? colour::kDarkGrey : colour::kYellow, kSingleLampY);
    }
    if (cur_figure >= 148 && cur_figure <= 154) {
        DrawLamp(surface, blink_phase ? colour::kDarkGrey : colour::kRed, kSingleLampY);
    }
}

}  // namespace lumora
