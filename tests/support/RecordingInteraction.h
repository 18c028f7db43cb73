// An Interaction for tests: it records the waits, tones and dialogs, answers
// the dialogs with what the test queued, and runs the test's code inside
// every wait, where a window would deliver the events that arrive meanwhile.
#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "trainer/Interaction.h"

namespace lumora::test {

struct RecordedBox {
    QString text;
    QString title;
    BoxIcon icon;
};

class RecordingInteraction : public Interaction {
public:
    int beeps = 0;
    std::vector<RecordedBox> boxes;         // message boxes shown
    std::vector<RecordedBox> inputs_asked;  // input boxes shown (text = prompt)
    std::deque<QString> input_answers;      // what the input boxes return, in turn
    std::function<void()> on_message_box;   // runs while a message box is open
    std::vector<double> delays;
    double delayed_seconds = 0;
    std::function<void(double)> on_delay;  // runs inside every wait
    bool quit = false;

    void Delay(double seconds) override {
        delays.push_back(seconds);
        delayed_seconds += seconds;
        if (on_delay) {
            on_delay(seconds);
        }
    }
    void Beep() override { ++beeps; }
    void MessageBox(const QString& text, const QString& title, BoxIcon icon) override {
        boxes.push_back({text, title, icon});
        if (on_message_box) {
            on_message_box();
        }
    }
    QString InputBox(const QString& prompt, const QString& title) override {
        inputs_asked.push_back({prompt, title, BoxIcon::kNone});
        if (input_answers.empty()) {
            return {};
        }
        QString answer = input_answers.front();
        input_answers.pop_front();
        return answer;
    }
    void Quit() override { quit = true; }
};

}  // namespace lumora::test
