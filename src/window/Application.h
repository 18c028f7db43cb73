// Start-up of the trainer as a Qt application.
#pragma once

namespace lumora {

// Runs the trainer; returns the process exit code.
int RunApplication(int argc, char* argv[]);

// The application's names, its id on the desktop and its widget style: set
// once, after the application object is made and before the first widget.
void ConfigureApplication();

}  // namespace lumora
