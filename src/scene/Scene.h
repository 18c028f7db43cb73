// The scene: the two backgrounds, a figure drawn from scratch, the title.
#pragma once

#include "content/Language.h"
#include "scene/SceneView.h"

namespace lumora {

class Scene {
public:
    explicit Scene(SceneView& view) : view_(view) {}

    // Show and repaint a background, then wait 0.1 s so the repaint is seen.
    void ShowNight();
    void ShowDay();
    // Background, pen and shapes of `cur_figure`. The pen and shapes follow the
    // value the figure has after the background's wait, hence the reference.
    void DrawFigure(const int& cur_figure);
    // The title screen when `cur_figure` is 0; always ends with a black fore colour.
    void DrawTitle(int cur_figure, Language language);

private:
    SceneView& view_;
};

}  // namespace lumora
