// The trainer's waits, tone and dialogs in the window.
#include "window/WindowInteraction.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QWidget>
#include <QWindow>
#include <cmath>

#include "window/Dialogs.h"
#include "window/Tone.h"
#include "window/TonePlayer.h"

namespace lumora {

WindowInteraction::WindowInteraction(QWidget& window, Clock& clock, Dialogs& dialogs, TonePlayer& tone,
                                     std::function<void()> end)
    : window_(window), clock_(clock), dialogs_(dialogs), tone_(tone), end_(std::move(end)) {}

void WindowInteraction::Delay(double seconds) {
    // Sleeps in a nested event loop until the time has passed on the clock;
    // events are handled all along, the trainer's gate decides what they may do.
    if (ending_) {
        return;
    }
    qint64 wanted_ms = std::isfinite(seconds) && seconds > 0 ? std::llround(seconds * 1000) : 0;
    // The waits let a repaint reach the screen. Before the window is on the
    // screen at all (start-up, and the first resize, which Qt delivers before
    // the window is mapped) there is nothing to wait for.
    if (window_.windowHandle() == nullptr || !window_.windowHandle()->isExposed()) {
        wanted_ms = 0;
    }
    const qint64 deadline = clock_.NowMs() + wanted_ms;
    QCoreApplication::processEvents();
    while (!ending_ && clock_.NowMs() < deadline) {
        QEventLoop loop;
        const auto wake = clock_.After(deadline - clock_.NowMs(), [&loop] { loop.quit(); });
        loop.exec();
    }
}

void WindowInteraction::Beep() {
    // The tone plays on its own; the beep lasts its 40 ms, waited like any wait.
    if (!ending_) {
        tone_.Play();
        Delay(kSignalDurationMs / 1000.0);
    }
}

void WindowInteraction::MessageBox(const QString& text, const QString& title, BoxIcon icon) {
    if (!ending_) {
        dialogs_.Message(text, title, icon);
    }
}

QString WindowInteraction::InputBox(const QString& prompt, const QString& title) {
    return ending_ ? QString() : dialogs_.Input(prompt, title);
}

void WindowInteraction::Quit() {
    ending_ = true;
    end_();
}

}  // namespace lumora
