// Whether Qt can reach a display. Qt aborts when it cannot; the programs with
// a window check first and say why in one line instead.
#pragma once

namespace lumora {

// True for a platform that needs no display (offscreen, vnc, ...), and for xcb
// and wayland when DISPLAY or WAYLAND_DISPLAY is set.
bool DisplayAvailable();

}  // namespace lumora
