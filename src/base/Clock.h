// Where the windows take their time from: the trainer's waits of Delay and its
// 250 ms tick, the aspect window's flashing lamps. The programs run on the
// system's monotonic clock; tests put a clock of their own in its place and
// run whole sessions on virtual time. (Qt Core: QTimer and QElapsedTimer.)
#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>

namespace lumora {

class Clock {
public:
    // A pending call; destroying it cancels the call.
    class Alarm {
    public:
        virtual ~Alarm() = default;
    };

    virtual ~Clock() = default;

    // Milliseconds since some fixed moment; never goes back.
    virtual qint64 NowMs() const = 0;
    // Calls `callback` from the event loop once `ms` have passed.
    virtual std::unique_ptr<Alarm> After(qint64 ms, std::function<void()> callback) = 0;
    // Calls `callback` from the event loop every `ms`, until the alarm goes.
    virtual std::unique_ptr<Alarm> Every(qint64 ms, std::function<void()> callback) = 0;
};

// The system's monotonic clock, with Qt's precise timers.
Clock& SystemClock();

}  // namespace lumora
