// Where the settings file lies.
#pragma once

#include <QString>

namespace lumora {

// "Lumora.ini" in the user's own configuration folder (on Linux
// $XDG_CONFIG_HOME, or ~/.config when that is not set), never a system folder.
// Empty when the system names no such folder: reads then give their defaults and
// writes fail quietly, so the choices last until the program ends.
QString DefaultSettingsFile();

}  // namespace lumora
