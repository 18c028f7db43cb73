// A clock for tests: time stands still until a wait needs it to move, then it
// jumps straight to the next alarm. A Delay in the window therefore takes no
// real time, yet everything that was queued before it still arrives during
// it, and ticks fall due in the order real time would bring them.
#pragma once

#include <QObject>
#include <QPointer>
#include <algorithm>
#include <map>
#include <memory>

#include "base/Clock.h"

namespace lumora::test {

class ManualClock final : public Clock {
public:
    ManualClock() : state_(std::make_shared<State>()) {}

    qint64 NowMs() const override { return state_->now; }

    // One-shot alarms are what waits wait for: each one asks the clock to move
    // on, from the event loop, once everything queued before it has arrived.
    std::unique_ptr<Alarm> After(qint64 ms, std::function<void()> callback) override {
        auto alarm = Add(ms, 0, std::move(callback));
        PostStep();
        return alarm;
    }
    // Repeating alarms (the window's tick) fall due only as time moves.
    std::unique_ptr<Alarm> Every(qint64 ms, std::function<void()> callback) override {
        return Add(ms, std::max<qint64>(ms, 1), std::move(callback));
    }

    // Moves time on by `ms`, running every alarm that falls due on the way.
    void Advance(qint64 ms) {
        const qint64 target = state_->now + ms;
        while (!state_->alarms.empty()) {
            auto next = Earliest();
            if (next->second.due > target) {
                break;
            }
            Fire(next);
        }
        state_->now = std::max(state_->now, target);
    }

private:
    struct Entry {
        qint64 due;
        quint64 order;
        qint64 interval;  // 0 for a one-shot alarm
        std::function<void()> callback;
    };
    struct State {
        qint64 now = 0;
        quint64 next_id = 0;
        quint64 next_order = 0;
        std::map<quint64, Entry> alarms;
        bool step_posted = false;
        QObject context;
    };
    class Handle final : public Alarm {
    public:
        Handle(std::weak_ptr<State> state, quint64 id) : state_(std::move(state)), id_(id) {}
        ~Handle() override {
            if (auto state = state_.lock()) {
                state->alarms.erase(id_);
            }
        }

    private:
        std::weak_ptr<State> state_;
        quint64 id_;
    };

    std::unique_ptr<Alarm> Add(qint64 ms, qint64 interval, std::function<void()> callback) {
        const quint64 id = ++state_->next_id;
        state_->alarms[id] =
            Entry{state_->now + std::max<qint64>(ms, 0), ++state_->next_order, interval, std::move(callback)};
        return std::make_unique<Handle>(state_, id);
    }

    std::map<quint64, Entry>::iterator Earliest() {
        return std::min_element(state_->alarms.begin(), state_->alarms.end(),
                                [](const auto& a, const auto& b) {
                                    return a.second.due != b.second.due ? a.second.due < b.second.due
                                                                        : a.second.order < b.second.order;
                                });
    }

    bool AnyOneShot() const {
        return std::any_of(state_->alarms.begin(), state_->alarms.end(),
                           [](const auto& a) { return a.second.interval == 0; });
    }

    // Runs one alarm; the callback may wait, and so move time on, itself.
    void Fire(std::map<quint64, Entry>::iterator it) {
        state_->now = std::max(state_->now, it->second.due);
        const std::function<void()> callback = it->second.callback;
        if (it->second.interval > 0) {
            it->second.due += it->second.interval;
            it->second.order = ++state_->next_order;
        } else {
            state_->alarms.erase(it);
        }
        callback();
    }

    void PostStep() {
        if (state_->step_posted) {
            return;
        }
        state_->step_posted = true;
        std::weak_ptr<State> weak = state_;
        QMetaObject::invokeMethod(
            &state_->context,
            [this, weak] {
                if (weak.expired()) {
                    return;
                }
                state_->step_posted = false;
                if (!AnyOneShot()) {
                    return;
                }
                Fire(Earliest());
                if (!weak.expired() && AnyOneShot()) {
                    PostStep();
                }
            },
            Qt::QueuedConnection);
    }

    std::shared_ptr<State> state_;
};

}  // namespace lumora::test
