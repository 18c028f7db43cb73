// The trainer: the main window's state and every event step, independent of
// the window toolkit. The Qt window translates its events into these calls.
//
// Every event passes through the wait gate (WaitGate.h), which holds the
// rules for events that arrive while a step waits.
#pragma once

#include <QString>
#include <utility>

#include "base/Random.h"
#include "scene/FlashingLights.h"
#include "scene/Scene.h"
#include "trainer/Examination.h"
#include "trainer/Preview.h"
#include "trainer/Screen.h"
#include "trainer/TrainerState.h"
#include "trainer/WaitGate.h"

namespace lumora {

enum class Key { kPageDown, kPageUp, kOther };

class Trainer {
public:
    Trainer(Screen& screen, Interaction& interaction, Random& random, QString settings_file);
    Trainer(const Trainer&) = delete;
    Trainer& operator=(const Trainer&) = delete;

    // Start-up: the opening state, the stored settings, the idle status bar.
    void Load();

    // Events of the window.
    void Resize(int outer_width_twips, int outer_height_twips);
    void KeyDown(Key key);
    void PictureClick();
    void LabelClick(int index);
    void LabelMouseMove();
    void PanelClick();
    void MenuClick(MenuItem item);
    void Tick();

    const TrainerState& State() const { return state_; }
    // The examination: its phase and its record.
    const Examination& Exam() const { return examination_; }
    // The gate every event and every wait passes through.
    const WaitGate& Gate() const { return gate_; }
    // The flashing lamps of the figure on screen, which every tick blinks.
    const FlashingLamps& Lamps() const { return lamps_; }

    // Called each time the trainer has settled: a step or a tick has ended
    // and nothing is deferred (WaitGate.h).
    void OnSettled(WaitGate::Handler listener) { gate_.OnSettled(std::move(listener)); }
    // Where the trainer stands, in one line (StateLine.h).
    QString Describe() const;

private:
    void Start();
    void RunMenu(MenuItem item);
    void Redraw();
    void PickLanguage(Language language);
    void PickSound(bool on);
    void ShowStatus();

    Screen& screen_;
    WaitGate gate_;  // the steps' Interaction: every wait counted
    SceneOnScreen scene_view_;
    TrainerState state_;
    Scene scene_;
    FlashingLamps lamps_{scene_view_};
    Preview preview_;
    Examination examination_;
    const QString settings_file_;  // the full path of the settings file
};

}  // namespace lumora
