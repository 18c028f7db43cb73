// Start-up of the trainer as a Qt application.
#pragma once

namespace lumora {

// Runs the trainer; returns the process exit code.
int RunApplication(int argc, char* argv[]);

}  // namespace lumora
