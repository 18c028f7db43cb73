// A View for tests: it records what the logic shows, answers dialogs with
// what the test queued, and lets a test run code inside every wait.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "RecordingSurface.h"
#include "trainer/View.h"

namespace lumora::test {

// One dialog as it was shown; for an input box, text holds the prompt and icon is kNone.
struct RecordedBox {
    QString text;
    QString title;
    BoxIcon icon;
};

// Everything the logic shows lands in public fields that tests read and set directly: setters
// overwrite the last value, while the vectors and op list grow with every call and are never
// trimmed here.
class RecordingView : public View {
public:
    std::array<QString, kLabelCount> label_text;
    std::array<LabelColour, kLabelCount> label_colour{};
    LabelPointer pointer = LabelPointer::kDefault;
    std::array<QString, 3> panel;  // panels 1 and 2
    QString caption;
    std::map<MenuItem, QString> menu_caption;
    std::map<MenuItem, bool> menu_checked;
    int beeps = 0;
    std::vector<RecordedBox> boxes;         // message boxes shown
    std::vector<RecordedBox> inputs_asked;  // input boxes shown (text = prompt)
    std::deque<QString> input_answers;      // what the input boxes return, in turn
    std::function<void()> on_message_box;   // runs while a message box is open
    std::vector<double> delays;
    double delayed_seconds = 0;
    std::function<void(double)> on_delay;  // runs inside every wait
    std::vector<Picture> pictures_shown;
    bool quit = false;
    std::vector<ControlLayout> layouts;  // every PlaceControls call
    RecordingSurface surface;

    DrawingSurface& Surface() override { return surface; }
    // Also writes a "background N" line into the surface's op list, so picture changes and drawing
    // calls appear in one ordered sequence.
    void ShowPicture(Picture background) override {
        pictures_shown.push_back(background);
        surface.ops << QStringLiteral("background %1").arg(static_cast<int>(background));
    }
    // The wait is recorded first and on_delay then runs synchronously, so what the test does there
    // happens, as the caller sees it, during the wait; delayed_seconds is the running sum, e.g.
    // waits of 0.5 and 1.5 give 2.
    void Delay(double seconds) override {
        delays.push_back(seconds);
        delayed_seconds += seconds;
        if (on_delay) {
            on_delay(seconds);
        }
    }
    void PlaceControls(const ControlLayout& layout) override { layouts.push_back(layout); }
    void SetLabelText(int i, const QString& text) override { label_text.at(i) = text; }
    // The getters read back what the setters stored, so logic that reads the view sees its own
    // last writes; an unset label is empty, with the value-initialised colour.
    QString LabelText(int i) const override { return label_text.at(i); }
    void SetLabelColour(int i, LabelColour c) override { label_colour.at(i) = c; }
    LabelColour GetLabelColour(int i) const override { return label_colour.at(i); }
    void SetLabelPointer(LabelPointer p) override { pointer = p; }
    // at() throws std::out_of_range for a panel number outside 0 to 2 instead of writing past the
    // array.
    void SetPanelText(int p, const QString& text) override { panel.at(p) = text; }
    void SetCaption(const QString& c) override { caption = c; }
    void SetMenuCaption(MenuItem item, const QString& c) override { menu_caption[item] = c; }
    void SetMenuChecked(MenuItem item, bool checked) override { menu_checked[item] = checked; }
    void Beep() override { ++beeps; }
    // The box is recorded before on_message_box runs, so the hook can already find it in boxes.
    void MessageBox(const QString& text, const QString& title, BoxIcon icon) override {
        boxes.push_back({text, title, icon});
        if (on_message_box) {
            on_message_box();
        }
    }
    // Answers are taken front first; once the queue is empty, every further box returns a null
    // QString.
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

    // An item that was never set counts as unchecked.
    bool Checked(MenuItem item) const {
        auto it = menu_checked.find(item);
        return it != menu_checked.end() && it->second;
    }
};

}  // namespace lumora::test
