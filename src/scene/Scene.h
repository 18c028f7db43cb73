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
    // The background of `figure`'s class, with its wait: night below the first
    // day figure (0 and numbers that name no figure included), day from there on.
    void ShowBackgroundOf(int figure);
    // The pen of `figure`'s class and its shapes, over the background shown.
    void DrawShapesOf(int figure);
    // Both in turn: `figure` drawn from scratch.
    void DrawFigure(int figure);
    // The title screen when `cur_figure` is 0; always ends with a black fore colour.
    void DrawTitle(int cur_figure, Language language);

private:
    SceneView& view_;
};

}  // namespace lumora
