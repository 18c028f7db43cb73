// What the scene needs of the window: the drawing surface over the picture
// area, the switch between the two background pictures, and the wait.
#pragma once

#include "scene/DrawingSurface.h"

namespace lumora {

class SceneView {
public:
    virtual ~SceneView() = default;

    virtual DrawingSurface& Surface() = 0;
    // Makes the night (Im(0)) or the day (Im(1)) picture the visible one and
    // repaints it whole, wiping everything drawn over the picture area.
    virtual void ShowPicture(Picture background) = 0;
    // Waits at least `seconds`, handling window events all the while.
    virtual void Delay(double seconds) = 0;
};

}  // namespace lumora
