// lumora-aspect's state line (base/StateLog.h): what the window shows, in
// words a bug report or a script can read back.
//
//   steps=7 kind=power length=60 aspect=270 range=0.3 eye=5 binoculars=off language=en exercise=asking
//   question=1/10 part=what answered=0/0
//
// steps: the window's events that changed or showed the state so far; kind,
// length, aspect, range, eye: the vessel and where the observer stands (a
// number as short as it is exact to a tenth); exercise: idle, asking,
// answered or finished; question: the one on, of how many; part: what,
// aspect or action; answered: the parts answered right, of those answered.
// What the window keeps back during an exercise question is kept back here
// too ("hidden"): her kind and length until "What is she?" is answered, her
// aspect until her aspect is.
#pragma once

#include <QString>

#include "aspect/AspectState.h"
#include "aspect/ExerciseSession.h"
#include "content/Language.h"

namespace lumora {

QString AspectStateLine(const AspectState& state, const ExerciseSession& exercise, Language language,
                        int steps);

}  // namespace lumora
