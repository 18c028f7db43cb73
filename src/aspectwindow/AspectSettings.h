// What lumora-aspect keeps in the trainer's settings file: the interface
// language in the trainer's own key ([setting] language, shared with the
// trainer), and the program's own choices in a section of their own,
// [aspect]: kind, length, breadth (empty: by her length), aspect, range, eye
// and binoculars. Every write goes through the trainer's byte-preserving
// writer, so the trainer's lines and any others stay as they are.
#pragma once

#include <QString>

#include "aspect/AspectState.h"
#include "content/Language.h"

namespace lumora {

inline constexpr char kAspectSection[] = "aspect";

// The stored choices applied to `state`; a missing or unreadable value keeps
// what `state` has, a value out of range is brought within it.
void LoadAspectChoices(const QString& file, AspectState& state);
// Stores the choices of `state`; false when the file could not be written.
bool SaveAspectChoices(const QString& file, const AspectState& state);

}  // namespace lumora
