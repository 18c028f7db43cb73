// The captions of the window and of its menus in both interface languages.
#pragma once

#include <QString>

#include "content/Language.h"
#include "trainer/View.h"

namespace lumora {

// The caption of a menu or menu item in `language`; empty for the separator
// (kSeparator), which has none.
QString MenuCaption(MenuItem item, Language language);

// The window caption at start, until the first language pick.
QString OpeningCaption();

// The window caption that a language pick sets; the same text for both.
QString LanguageCaption(Language language);

}  // namespace lumora
