// What the trainer's steps ask of the user's side of the window: a wait that
// keeps the window alive, the tone, the two modal boxes and the end of the
// program. The Qt main window implements it; tests implement it with a
// recorder whose dialogs answer what the test said.
#pragma once

#include <QString>

namespace lumora {

enum class BoxIcon { kNone, kInformation };

class Interaction {
public:
    virtual ~Interaction() = default;

    // Waits at least `seconds`, handling window events all the while.
    virtual void Delay(double seconds) = 0;
    // One tone of 850 Hz for 40 ms; returns when it has ended, the 40 ms
    // waited with Delay.
    virtual void Beep() = 0;
    // Modal message box with one OK button; lines broken by CR or CR LF.
    virtual void MessageBox(const QString& text, const QString& title, BoxIcon icon) = 0;
    // Modal input box with an empty field; the typed text, or empty on Cancel.
    virtual QString InputBox(const QString& prompt, const QString& title) = 0;
    // Ends the program at once.
    virtual void Quit() = 0;
};

}  // namespace lumora
