// A window for tests: a recording screen and a recording interaction in one,
// like the Qt main window, and the scene's view of both.
#pragma once

#include "RecordingInteraction.h"
#include "RecordingScreen.h"

namespace lumora::test {

class RecordingWindow : public RecordingScreen, public RecordingInteraction {
public:
    RecordingWindow() = default;
    RecordingWindow(const RecordingWindow&) = delete;
    RecordingWindow& operator=(const RecordingWindow&) = delete;

    SceneOnScreen scene_view{*this, *this};
};

}  // namespace lumora::test
