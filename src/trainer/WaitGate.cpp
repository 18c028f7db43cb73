// The gate: the rules for events during waits, and the queue of deferred work.
#include "trainer/WaitGate.h"

#include <algorithm>

namespace lumora {

// One handler running: counts the nesting and, when the outermost one ends,
// runs what was deferred meanwhile.
class WaitGate::Nested {
public:
    explicit Nested(WaitGate& gate) : gate_(gate) {
        ++gate_.depth_;
        gate_.max_depth_ = std::max(gate_.max_depth_, gate_.depth_);
    }
    ~Nested() {
        --gate_.depth_;
        if (gate_.depth_ == 0) {
            gate_.RunDeferred();
            gate_.Settle();
        }
    }
    Nested(const Nested&) = delete;
    Nested& operator=(const Nested&) = delete;

private:
    WaitGate& gate_;
};

// One wait in progress.
class WaitGate::Counted {
public:
    explicit Counted(int& waits) : waits_(waits) { ++waits_; }
    ~Counted() { --waits_; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

private:
    int& waits_;
};

void WaitGate::Run(const Handler& handler, bool tick) {
    Nested nested(*this);
    if (depth_ == 1 && !tick) {
        ++steps_;
    }
    tick_running_ = tick_running_ || tick;
    handler();
    if (tick) {
        tick_running_ = false;
    }
}

void WaitGate::Step(const Handler& step) {
    if (!ending_) {
        Run(step, false);
    }
}

void WaitGate::Input(const Handler& step) {
    if (ending_) {
        return;
    }
    if (waits_ == 0) {
        Run(step, false);
    } else if (tick_running_ && depth_ == 1) {
        Defer(Kind::kInput, step);  // rule 2: only a tick waits
    }
    // rule 1: a step waits; the input is dropped
}

void WaitGate::MenuPick(const Handler& step) {
    if (ending_) {
        return;
    }
    if (depth_ > 0 || waits_ > 0) {
        Defer(Kind::kMenuPick, step);
    } else {
        Run(step, false);
    }
}

void WaitGate::Tick(const Handler& tick) {
    if (!ending_ && !tick_running_) {
        Run(tick, true);
    }
}

void WaitGate::Resize(const Handler& place, const Handler& redraw) {
    if (ending_) {
        return;
    }
    place();
    if (waits_ > 0) {
        Defer(Kind::kRedraw, redraw);
    } else {
        Run(redraw, false);
    }
}

void WaitGate::Exit() {
    if (ending_) {
        return;
    }
    ending_ = true;
    queue_.clear();
    window_.Quit();
}

void WaitGate::Hover(const Handler& show) {
    if (!ending_) {
        show();
    }
}

void WaitGate::Defer(Kind kind, const Handler& run) {
    auto same =
        std::find_if(queue_.begin(), queue_.end(), [kind](const Deferred& d) { return d.kind == kind; });
    if (same != queue_.end()) {
        same->run = run;
    } else {
        queue_.push_back({kind, run});
    }
}

void WaitGate::RunDeferred() {
    // Each piece runs at depth 0 as a handler of its own; what it defers is
    // taken by this same loop, not by recursion.
    if (running_deferred_) {
        return;
    }
    running_deferred_ = true;
    while (!ending_ && !queue_.empty()) {
        const Handler run = std::move(queue_.front().run);
        queue_.pop_front();
        Run(run, false);
    }
    running_deferred_ = false;
}

void WaitGate::Settle() {
    // A piece of the deferred queue has ended, not the handler that runs it.
    if (running_deferred_ || ending_ || !queue_.empty() || !settled_) {
        return;
    }
    settled_();
}

void WaitGate::Delay(double seconds) {
    if (!ending_) {
        Counted counted(waits_);
        window_.Delay(seconds);
    }
}

void WaitGate::Beep() {
    if (!ending_) {
        Counted counted(waits_);
        window_.Beep();
    }
}

void WaitGate::MessageBox(const QString& text, const QString& title, BoxIcon icon) {
    if (!ending_) {
        Counted counted(waits_);
        window_.MessageBox(text, title, icon);
    }
}

QString WaitGate::InputBox(const QString& prompt, const QString& title) {
    if (ending_) {
        return {};
    }
    Counted counted(waits_);
    return window_.InputBox(prompt, title);
}

}  // namespace lumora
