// The trainer: the main window's state and every event step, independent of
// the window toolkit. The Qt window translates its events into these calls.
//
// Waiting without nesting. Several steps wait while window events keep being
// handled (the 0.1 s background repaint, the wrong-answer tones, the 0.25 s
// purse-seiner tick, the 0.3 s before the result box, a tone, a dialog). All
// of those waits pass through this class, and one policy applies to them all:
//   - keys and clicks on the picture, the labels and the status bar that
//     arrive while a step waits are dropped: a click applies only to the
//     screen on which it was made, and a held key cannot pile up steps;
//   - the same input arriving while only a timer tick waits (a purse seiner's
//     lamps wait on every tick, so nearly all the time) changes no screen: it
//     is deferred and runs once the tick has ended (one pending input; a
//     later one replaces it);
//   - a menu pick during a wait is deferred and runs once the outer step has
//     ended (one pending pick; a later one replaces it); Exit runs at once;
//   - a timer tick runs inside a wait, but a tick that falls due while a tick
//     is still running (the purse seiner's wait) is dropped;
//   - a resize places the controls at once and redraws once the outer step
//     has ended.
// So handlers nest at most two deep: a step, and a tick inside its wait.
#pragma once

#include <memory>
#include <optional>

#include "scene/Scene.h"
#include "trainer/Examination.h"
#include "trainer/Preview.h"
#include "trainer/Random.h"
#include "trainer/TrainerState.h"
#include "trainer/View.h"

namespace lumora {

enum class Key { kPageDown, kPageUp, kOther };

class Trainer {
public:
    Trainer(View& view, Random& random, QString settings_file);
    ~Trainer();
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
    // How deep event handlers are nested right now, and the most so far.
    int Depth() const { return depth_; }
    int MaxDepth() const { return max_depth_; }
    bool Waiting() const { return waits_ > 0; }
    bool Quitting() const { return quitting_; }

private:
    class GatedView;
    class Scope;
    friend class Scope;

    // Input from the user, kept while a tick waits.
    struct Input {
        enum class Kind { kKey, kPicture, kLabel, kPanel };
        Kind kind;
        Key key = Key::kOther;
        int label = 0;
    };

    // Whether input may run now; otherwise it is deferred or dropped here.
    bool Admit(const Input& input);
    void RunInput(const Input& input);
    void RunMenu(MenuItem item);
    void Redraw();
    void PickLanguage(Language language);
    void PickSound(bool on);
    void Exit();
    void RunDeferred();

    View& window_;
    std::unique_ptr<GatedView> view_;  // the window, with every wait counted
    TrainerState state_;
    Scene scene_;
    Preview preview_;
    Examination examination_;

    int depth_ = 0;
    int max_depth_ = 0;
    int waits_ = 0;
    bool in_tick_ = false;
    bool quitting_ = false;
    bool laid_out_ = false;
    bool redraw_pending_ = false;
    bool running_deferred_ = false;
    std::optional<MenuItem> pending_menu_;
    std::optional<Input> pending_input_;
    int pending_order_ = 0;  // which came first: < 0 the input, > 0 the menu pick
};

}  // namespace lumora
