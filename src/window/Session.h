// The trainer in its window, put together: the window (the screen the steps
// write to), the interaction with its clock, tone and dialogs, the trainer's
// steps and the 250 ms tick. The program makes one at start-up; tests make one
// on a manual clock with dialogs that answer what the test says.
#pragma once

#include <QString>
#include <memory>

#include "base/Clock.h"
#include "base/Random.h"
#include "base/StateLog.h"
#include "trainer/Trainer.h"
#include "window/MainWindow.h"
#include "window/TonePlayer.h"
#include "window/WindowInteraction.h"

namespace lumora {

class Dialogs;

class Session {
public:
    // The waits and the tick take their time from `clock`; `dialogs` (when
    // given) answers the message and input boxes instead of Qt's dialogs.
    Session(Random& random, QString settings_file, Clock& clock = SystemClock(), Dialogs* dialogs = nullptr);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The start-up steps that run before the window is first shown.
    void Load() { trainer_.Load(); }

    MainWindow& Window() { return window_; }
    Trainer& GetTrainer() { return trainer_; }
    WindowInteraction& GetInteraction() { return interaction_; }

private:
    // Ends the program: the tick stops, the window goes, the event loops return.
    void End();
    // Writes the state line (base/StateLog.h) once the trainer has settled
    // and the window shows it.
    void ReportState();

    MainWindow window_;
    std::unique_ptr<Dialogs> own_dialogs_;
    TonePlayer tone_;  // on the system's clock: the sound device plays in real time
    WindowInteraction interaction_;
    Trainer trainer_;
    std::unique_ptr<Clock::Alarm> tick_;  // Timer1, every 250 ms
    StateReporter state_log_;
};

}  // namespace lumora
