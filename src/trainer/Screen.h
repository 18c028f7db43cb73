// What the trainer's steps show in the window: the labels T(0)..T(4) and the
// pointer over them, the status panels, the captions, the menu check marks,
// the places of the controls and the picture. The steps only write to it;
// what is on screen is kept in the trainer's state and never read back. The
// Qt main window implements it; tests implement it with a recorder.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "scene/SceneView.h"
#include "scene/UserScale.h"
#include "trainer/Interaction.h"
#include "trainer/Menus.h"
#include "trainer/TrainerState.h"

namespace lumora {

enum class LabelPointer { kDefault, kNoDrop };

// Where the resize step puts the controls: both background pictures, the five
// labels, the label font size (none: leave it as it is) and the status bar height.
struct ControlLayout {
    UserRect picture;
    std::array<UserRect, kLabelCount> labels;
    std::optional<int> label_font_points;
    double status_bar_height = 0;
};

class Screen {
public:
    virtual ~Screen() = default;

    // Sets the user scale over the client area and places the controls; the
    // first call also creates T(1)..T(4) as copies of T(0).
    virtual void PlaceControls(const ControlLayout& layout) = 0;

    // Labels T(0)..T(4).
    virtual void SetLabelText(int index, const QString& text) = 0;
    virtual void SetLabelColour(int index, LabelColour colour) = 0;
    // The same pointer over all five labels.
    virtual void SetLabelPointer(LabelPointer pointer) = 0;

    // Status bar panels 1 and 2.
    virtual void SetPanelText(int panel, const QString& text) = 0;

    virtual void SetCaption(const QString& caption) = 0;
    virtual void SetMenuCaption(MenuItem item, const QString& caption) = 0;
    virtual void SetMenuChecked(MenuItem item, bool checked) = 0;

    // The picture area: its drawing surface, and the switch between the night
    // (Im(0)) and the day (Im(1)) picture, repainted whole.
    virtual DrawingSurface& Surface() = 0;
    virtual void ShowPicture(Picture background) = 0;
};

// The scene's view of the window: the screen's picture, the interaction's wait.
class SceneOnScreen final : public SceneView {
public:
    SceneOnScreen(Screen& screen, Interaction& interaction) : screen_(screen), interaction_(interaction) {}

    DrawingSurface& Surface() override { return screen_.Surface(); }
    void ShowPicture(Picture background) override { screen_.ShowPicture(background); }
    void Delay(double seconds) override { interaction_.Delay(seconds); }

private:
    Screen& screen_;
    Interaction& interaction_;
};

}  // namespace lumora
