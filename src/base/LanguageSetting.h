// The interface language as the settings file keeps it: key "language" of
// section "setting", "0" for English and "1" for Russian. The trainer and
// lumora-aspect share the one setting, so a language picked in one program
// opens the other in it.
#pragma once

#include <QString>

#include "content/Language.h"

namespace lumora {

// The stored language of `file`; English when the file, the section or the key
// is missing or holds anything but a language's number.
Language ReadLanguageSetting(const QString& file);

// Stores `language` (the trainer's byte-preserving write: every other line of
// the file stays as it was). False when the file could not be written.
bool WriteLanguageSetting(const QString& file, Language language);

}  // namespace lumora
