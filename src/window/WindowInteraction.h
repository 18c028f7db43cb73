// What the trainer's steps ask of the user's side, in the window: the wait in
// a nested event loop on a clock, the tone, the two dialogs and the end of the
// program. Every part comes in from outside, so tests run it on virtual time
// with dialogs that answer what the test says.
#pragma once

#include <functional>

#include "base/Clock.h"
#include "trainer/Interaction.h"

class QWidget;

namespace lumora {

class Dialogs;
class TonePlayer;

class WindowInteraction final : public Interaction {
public:
    // `window` is the window whose repaints the waits let through; `end`
    // ends the program once Quit is asked for.
    WindowInteraction(QWidget& window, Clock& clock, Dialogs& dialogs, TonePlayer& tone,
                      std::function<void()> end);

    void Delay(double seconds) override;
    void Beep() override;
    void MessageBox(const QString& text, const QString& title, BoxIcon icon) override;
    QString InputBox(const QString& prompt, const QString& title) override;
    void Quit() override;

    // Whether the program is ending: every wait and dialog returns at once.
    bool Ending() const { return ending_; }

private:
    QWidget& window_;
    Clock& clock_;
    Dialogs& dialogs_;
    TonePlayer& tone_;
    std::function<void()> end_;
    bool ending_ = false;
};

}  // namespace lumora
