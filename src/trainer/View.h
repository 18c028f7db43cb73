// The narrow interface between the trainer's logic and the window toolkit:
// labels, status panels, captions, menu marks, pictures, sound, dialogs.
// The Qt main window implements it; tests implement it with a recorder.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "scene/SceneView.h"
#include "scene/UserScale.h"
#include "trainer/ExamRules.h"
#include "trainer/Menus.h"

namespace lumora {

enum class LabelColour { kBlack, kRed, kBlue };
enum class LabelPointer { kDefault, kNoDrop };
enum class BoxIcon { kNone, kInformation };

inline constexpr int kLabelCount = kAnswerCount;  // T(0) to T(4), one per candidate answer

// Where the resize step puts the controls: both background pictures, the five
// labels, the label font size (none: leave it as it is) and the status bar height.
struct ControlLayout {
    UserRect picture;
    std::array<UserRect, kLabelCount> labels;
    std::optional<int> label_font_points;
    double status_bar_height = 0;
};

class View : public SceneView {
public:
    // Sets the user scale over the client area and places the controls; the
    // first call also creates T(1)..T(4) as copies of T(0).
    virtual void PlaceControls(const ControlLayout& layout) = 0;

    // Labels T(0)..T(4).
    virtual void SetLabelText(int index, const QString& text) = 0;
    virtual QString LabelText(int index) const = 0;
    virtual void SetLabelColour(int index, LabelColour colour) = 0;
    virtual LabelColour GetLabelColour(int index) const = 0;
    // The same pointer over all five labels.
    virtual void SetLabelPointer(LabelPointer pointer) = 0;

    // Status bar panels 1 and 2.
    virtual void SetPanelText(int panel, const QString& text) = 0;

    virtual void SetCaption(const QString& caption) = 0;
    virtual void SetMenuCaption(MenuItem item, const QString& caption) = 0;
    virtual void SetMenuChecked(MenuItem item, bool checked) = 0;

    // One tone of 850 Hz for 40 ms; returns when it has ended.
    virtual void Beep() = 0;

    // Modal message box with one OK button; lines broken by CR or CR LF.
    virtual void MessageBox(const QString& text, const QString& title, BoxIcon icon) = 0;
    // Modal input box with an empty field; the typed text, or empty on Cancel.
    virtual QString InputBox(const QString& prompt, const QString& title) = 0;

    // Ends the program at once.
    virtual void Quit() = 0;
};

}  // namespace lumora
