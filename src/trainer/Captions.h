// The window captions. The menus' captions are in the menu table (Menus.h).
#pragma once

#include <QString>

namespace lumora {

// The window caption at start, until the first language pick.
QString OpeningCaption();

// The window caption that a language pick sets, whichever language it picks.
QString LanguageCaption();

}  // namespace lumora
