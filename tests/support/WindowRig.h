// The trainer in its real window for tests: the program's Session on a manual
// clock, so that every wait and tick runs on virtual time, with dialogs that
// record what they showed and answer what the test says.
#pragma once

#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <vector>

#include "ManualClock.h"
#include "base/Random.h"
#include "window/Dialogs.h"
#include "window/Session.h"

namespace lumora::test {

// Dialogs that answer at once. A test may act from inside a dialog, as a user
// can while a real modal box runs its own event loop.
class AnsweringDialogs final : public Dialogs {
public:
    struct Box {
        QString text;
        QString title;
        BoxIcon icon = BoxIcon::kNone;
    };

    std::vector<Box> messages;     // every message box shown, in order
    std::vector<QString> prompts;  // every input box's prompt, in order
    // Runs while a message box is up; none by default.
    std::function<void(const Box&)> on_message;
    // The text typed into an input box; Cancel (empty) by default.
    std::function<QString(const QString& prompt, const QString& title)> answer;

    void Message(const QString& text, const QString& title, BoxIcon icon) override {
        messages.push_back({text, title, icon});
        if (on_message) {
            on_message(messages.back());
        }
    }
    QString Input(const QString& prompt, const QString& title) override {
        prompts.push_back(prompt);
        return answer ? answer(prompt, title) : QString();
    }
};

class WindowRig {
public:
    explicit WindowRig(quint64 seed = 7) : random(seed) {}

    // Loads the settings and shows the window; true once it is on the screen
    // and the first resize has drawn the title.
    bool Show() {
        session.Load();
        window().show();
        if (!QTest::qWaitForWindowExposed(&window())) {
            return false;
        }
        Wait(0.15);  // the first resize's title reaches the canvas
        return true;
    }
    // The window's own wait, on virtual time: events are handled all along
    // (a resize step runs as a queued call), ticks fall due as time moves.
    void Wait(double seconds) { session.GetInteraction().Delay(seconds); }

    MainWindow& window() { return session.Window(); }
    Trainer& trainer() { return session.GetTrainer(); }
    QString SettingsFile() const { return dir.path() + QStringLiteral("/Lumora.ini"); }

    ManualClock clock;
    SeededRandom random;
    QTemporaryDir dir;
    AnsweringDialogs dialogs;
    Session session{random, SettingsFile(), clock, &dialogs};
};

}  // namespace lumora::test
