// Preview: browsing the figures one by one, and the jump to a typed number.
#pragma once

#include <QString>
#include <optional>

#include "scene/Scene.h"
#include "trainer/Interaction.h"
#include "trainer/Screen.h"
#include "trainer/TrainerState.h"

namespace lumora {

class Preview {
public:
    Preview(TrainerState& state, Screen& screen, Interaction& interaction, Scene& scene)
        : state_(state), screen_(screen), interaction_(interaction), scene_(scene) {}

    void Start();              // the Preview menu item: always figure 1
    void NextFigure();         // a click on the picture, PageDown
    void PreviousFigure();     // PageUp
    void Jump();               // a click on the status bar
    void PointerOverLabels();  // the mouse moving over a label

private:
    void ShowCurrentFigure();

    TrainerState& state_;
    Screen& screen_;
    Interaction& interaction_;
    Scene& scene_;
};

}  // namespace lumora
