// Preview: browsing the figures one by one, and the jump to a typed number.
#pragma once

#include <QString>
#include <optional>

#include "scene/Scene.h"
#include "trainer/TrainerState.h"
#include "trainer/View.h"

namespace lumora {

class Preview {
public:
    Preview(TrainerState& state, View& view, Scene& scene) : state_(state), view_(view), scene_(scene) {}

    void Start();              // the Preview menu item: always figure 1
    void NextFigure();         // a click on the picture, PageDown
    void PreviousFigure();     // PageUp
    void Jump();               // a click on the status bar
    void PointerOverLabels();  // the mouse moving over a label

private:
    void ShowCurrentFigure();

    TrainerState& state_;
    View& view_;
    Scene& scene_;
};

}  // namespace lumora
