// Start-up of lumora-aspect's window as a Qt application.
#pragma once

namespace lumora {

// Shows the window and runs until it closes; returns the process exit code.
// The caller has made sure that Qt reaches a display (paint/Display.h).
int RunAspectWindow(int argc, char* argv[]);

}  // namespace lumora
