// The gate: every rule for window events that arrive while a step waits.
//
// Several steps wait while window events keep being handled: the 0.1 s
// background repaint, the 0.07 s between the wrong-answer tones, the 0.25 s
// of a purse seiner's tick, the 0.3 s before the result box, every tone's
// 40 ms, and the two dialogs. Every one of those waits passes through this
// gate (it is the Interaction the steps talk to), and every event reaches the
// steps through it. The rules, in one place:
//
//   1. Keys and clicks (on the picture, the labels, the status bar) that
//      arrive while a step waits are dropped: a click applies only to the
//      screen on which it was made, and a held key cannot pile up steps.
//   2. The same input arriving while only a tick waits (a purse seiner's
//      tick waits nearly all the time) is deferred until the tick ends. One
//      input is kept; a later one replaces it in its place in the queue.
//   3. A menu pick while any handler runs or waits is deferred to the end of
//      the outer handler. One pick is kept; a later one replaces it in its
//      place in the queue.
//   4. A tick that falls due while a tick runs is dropped; a tick inside a
//      step's wait runs at once (the lamps blink, the clock counts).
//   5. A resize places the controls at once; while anything waits, its
//      redraw is deferred until the outer handler ends (one redraw kept).
//   6. Exit ends the program at once: the queue is emptied, every wait
//      returns at once and every later event is ignored.
//   7. The mouse moving over the labels sets their pointer at once, also
//      during a wait: that shows nothing else and waits for nothing.
//
// Deferred work waits in one queue, in the order it arrived, and runs when
// the outermost handler ends, each piece as a handler of its own; work
// deferred meanwhile joins the same queue. So handlers nest at most
// kMaxNesting deep: a step, and a tick inside its wait.
//
// The program has settled when the outermost handler has ended and nothing
// is deferred: it then waits for the user alone. The gate tells its settled
// listener each time (after every step and every tick), and counts the steps
// that have run: every handler at the outermost level but the ticks, each key
// or click that was not dropped and each menu pick among them.
#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <utility>

#include "trainer/Interaction.h"

namespace lumora {

class WaitGate final : public Interaction {
public:
    // The deepest that handlers ever nest: a step, and a tick inside its wait.
    static constexpr int kMaxNesting = 2;

    using Handler = std::function<void()>;

    explicit WaitGate(Interaction& window) : window_(window) {}
    WaitGate(const WaitGate&) = delete;
    WaitGate& operator=(const WaitGate&) = delete;

    // The events, each handled by the rules above.
    void Step(const Handler& step);                            // a step that runs now: start-up
    void Input(const Handler& step);                           // a key or a click (rules 1, 2)
    void MenuPick(const Handler& step);                        // any menu item but Exit (rule 3)
    void Tick(const Handler& tick);                            // the timer (rule 4)
    void Resize(const Handler& place, const Handler& redraw);  // rule 5
    void Exit();                                               // rule 6
    void Hover(const Handler& show);                           // the pointer (rule 7)

    // Called each time the program has settled (see above); not once it is
    // ending.
    void OnSettled(Handler listener) { settled_ = std::move(listener); }
    // The steps that have run so far.
    int Steps() const { return steps_; }

    // Whether the program is ending (Exit has run).
    bool Ending() const { return ending_; }
    // How deep handlers are nested right now, and the most so far.
    int Depth() const { return depth_; }
    int MaxDepth() const { return max_depth_; }
    // Whether a handler waits right now.
    bool Waiting() const { return waits_ > 0; }

    // Interaction: the window's waits, tone and dialogs, each counted as a
    // wait; once the program is ending they return at once.
    void Delay(double seconds) override;
    void Beep() override;
    void MessageBox(const QString& text, const QString& title, BoxIcon icon) override;
    QString InputBox(const QString& prompt, const QString& title) override;
    void Quit() override { Exit(); }

private:
    enum class Kind { kInput, kMenuPick, kRedraw };
    struct Deferred {
        Kind kind;
        Handler run;
    };
    class Nested;
    class Counted;

    void Run(const Handler& handler, bool tick);
    void Defer(Kind kind, const Handler& run);
    void RunDeferred();
    void Settle();

    Interaction& window_;
    std::deque<Deferred> queue_;
    int depth_ = 0;
    int max_depth_ = 0;
    int waits_ = 0;
    int steps_ = 0;
    Handler settled_;
    bool tick_running_ = false;
    bool running_deferred_ = false;
    bool ending_ = false;
};

}  // namespace lumora
