// The system's monotonic clock.
#include "base/Clock.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace lumora {

namespace {

class TimerAlarm final : public Clock::Alarm {
public:
    TimerAlarm(qint64 ms, bool repeat, std::function<void()> callback) {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setSingleShot(!repeat);
        // The connection lives as long as the timer, which the alarm owns, so destroying the alarm
        // cancels the call.
        QObject::connect(&timer_, &QTimer::timeout, [callback = std::move(callback)] { callback(); });
        // QTimer takes an int, so the wait is clamped into its range; a negative wait becomes 0, a
        // call on a later pass of the event loop.
        timer_.start(static_cast<int>(std::clamp<qint64>(ms, 0, std::numeric_limits<int>::max())));
    }

private:
    QTimer timer_;
};

class SteadyClock final : public Clock {
public:
    // NowMs counts from the first call to SystemClock(), when this clock is built.
    SteadyClock() { elapsed_.start(); }
    qint64 NowMs() const override { return elapsed_.elapsed(); }
    std::unique_ptr<Alarm> After(qint64 ms, std::function<void()> callback) override {
        return std::make_unique<TimerAlarm>(ms, false, std::move(callback));
    }
    std::unique_ptr<Alarm> Every(qint64 ms, std::function<void()> callback) override {
        return std::make_unique<TimerAlarm>(ms, true, std::move(callback));
    }

private:
    QElapsedTimer elapsed_;
};

}  // namespace

Clock& SystemClock() {
    static SteadyClock clock;
    return clock;
}

}  // namespace lumora
