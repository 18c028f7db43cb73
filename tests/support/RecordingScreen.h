// A Screen for tests: it records what the steps show. A long run keeps only
// the latest of everything (KeepOnlyTheLatest), so that it runs in fixed memory.
#pragma once

#include <QString>
#include <array>
#include <map>
#include <vector>

#include "RecordingSurface.h"
#include "trainer/Screen.h"

namespace lumora::test {

class RecordingScreen : public Screen {
public:
    std::array<QString, kLabelCount> label_text;
    std::array<LabelColour, kLabelCount> label_colour{};
    LabelPointer pointer = LabelPointer::kDefault;
    std::array<QString, 3> panel;  // panels 1 and 2
    QString caption;
    std::map<MenuItem, QString> menu_caption;
    std::map<MenuItem, bool> menu_checked;
    std::vector<Picture> pictures_shown;
    std::vector<ControlLayout> layouts;  // every PlaceControls call
    RecordingSurface surface;

    // From now on the picture and the layout last shown, and no drawing
    // operations but their count.
    void KeepOnlyTheLatest() {
        keep_history_ = false;
        surface.recording = false;
    }

    DrawingSurface& Surface() override { return surface; }
    void ShowPicture(Picture background) override {
        if (!keep_history_) {
            pictures_shown.clear();
        }
        pictures_shown.push_back(background);
        if (surface.recording) {
            surface.ops << QStringLiteral("background %1").arg(static_cast<int>(background));
        }
    }
    void PlaceControls(const ControlLayout& layout) override {
        if (!keep_history_) {
            layouts.clear();
        }
        layouts.push_back(layout);
    }
    void SetLabelText(int i, const QString& text) override { label_text.at(i) = text; }
    void SetLabelColour(int i, LabelColour c) override { label_colour.at(i) = c; }
    void SetLabelPointer(LabelPointer p) override { pointer = p; }
    void SetPanelText(int p, const QString& text) override { panel.at(p) = text; }
    void SetCaption(const QString& c) override { caption = c; }
    void SetMenuCaption(MenuItem item, const QString& c) override { menu_caption[item] = c; }
    void SetMenuChecked(MenuItem item, bool checked) override { menu_checked[item] = checked; }

    bool Checked(MenuItem item) const {
        auto it = menu_checked.find(item);
        return it != menu_checked.end() && it->second;
    }

private:
    bool keep_history_ = true;
};

}  // namespace lumora::test
