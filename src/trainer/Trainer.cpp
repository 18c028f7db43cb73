// The trainer's event steps.
#include "trainer/Trainer.h"

#include "base/IniFile.h"
#include "base/LanguageSetting.h"
#include "base/SettingValue.h"
#include "content/Descriptions.h"
#include "content/Figures.h"
#include "trainer/Captions.h"
#include "trainer/InfoBoxes.h"
#include "trainer/Layout.h"
#include "trainer/StateLine.h"
#include "trainer/Status.h"

namespace lumora {

namespace {
// The section and the key of the sound setting in the settings file; the key is spelled "soun" as
// it stands.
const QString kSection = QStringLiteral("setting");
const QString kSoundKey = QStringLiteral("soun");
}  // namespace

// Members are built in their declaration order in Trainer.h. scene_view_ waits through gate_, so
// the scene's delays are counted as waits, and preview_ and examination_ share the one state_.
Trainer::Trainer(Screen& screen, Interaction& interaction, Random& random, QString settings_file)
    : screen_(screen),
      gate_(interaction),
      scene_view_(screen, gate_),
      scene_(scene_view_),
      preview_(state_, screen, gate_, scene_),
      examination_(state_, screen, gate_, scene_, random),
      settings_file_(std::move(settings_file)) {}

// Start runs as a step through the gate, so it counts as the first step and is skipped once the
// program is ending.
void Trainer::Load() {
    gate_.Step([this] { Start(); });
}

void Trainer::Start() {
    // The window as it opens: the default language's captions, Preview and
    // Examination unchecked, the default language and sound on checked.
    screen_.SetCaption(OpeningCaption());
    // The captions are shown in the default language first; a different stored language is applied
    // afterwards by PickLanguage.
    ShowMenuCaptions(kDefaultLanguage, screen_);
    SetMode(state_, screen_, Mode::kIdle);

    const Language language = ReadLanguageSetting(settings_file_);
    // The default "1" keeps sound on when the key is absent. Only a stored value that parses to 0
    // turns it off, since an empty optional never equals 0.
    const std::optional<int> sound =
        SettingNumber(ini::ReadIni(settings_file_, kSection, kSoundKey, QStringLiteral("1")));
    state_.current_figure = kNoFigure;
    ShowStatus();
    if (language != kDefaultLanguage) {
        // PickLanguage also writes the language back to the settings file and redraws the title.
        PickLanguage(language);
    }
    if (sound == 0) {
        PickSound(false);
    }
}

void Trainer::Resize(int outer_width_twips, int outer_height_twips) {
    // The controls are placed at once, even during a wait. Only the redraw is deferred while a
    // wait is in progress, and repeated resizes keep just the latest one.
    gate_.Resize([&] { screen_.PlaceControls(ComputeLayout(outer_width_twips, outer_height_twips)); },
                 [this] { Redraw(); });
}

// The title is drawn in every mode. Preview also redraws the figure and T(0)'s description, while
// an examination redraws only the figure and leaves the labels as they are.
void Trainer::Redraw() {
    scene_.DrawTitle(state_.current_figure, state_.language);
    if (state_.mode == Mode::kPreview) {
        DrawCurrentFigure(state_, scene_);
        SetLabelText(state_, screen_, 0, DescribeFigure(state_.current_figure, state_.language));
    } else if (state_.mode == Mode::kExamination) {
        DrawCurrentFigure(state_, scene_);
    }
}

// Keys other than PageDown and PageUp do nothing and are not counted as steps.
void Trainer::KeyDown(Key key) {
    if (key == Key::kPageDown) {
        gate_.Input([this] { preview_.NextFigure(); });
    } else if (key == Key::kPageUp) {
        gate_.Input([this] { preview_.PreviousFigure(); });
    }
}

void Trainer::PictureClick() {
    gate_.Input([this] { preview_.NextFigure(); });
}

void Trainer::LabelClick(int index) {
    // An index outside 0..4 is dropped before the gate, so it is neither counted nor deferred.
    if (index >= 0 && index < kLabelCount) {
        gate_.Input([this, index] { examination_.Answer(index); });
    }
}

void Trainer::LabelMouseMove() {
    // A hover goes through the gate without counting as a step, and it is shown even during a
    // wait.
    gate_.Hover([this] { preview_.PointerOverLabels(); });
}

void Trainer::PanelClick() {
    gate_.Input([this] { preview_.Jump(); });
}

void Trainer::MenuClick(MenuItem item) {
    // Exit bypasses MenuPick, so it is never deferred: it ends the program even while a step
    // waits.
    if (item == MenuItem::kExit) {
        gate_.Exit();
    } else {
        gate_.MenuPick([this, item] { RunMenu(item); });
    }
}

void Trainer::RunMenu(MenuItem item) {
    switch (item) {
        case MenuItem::kPreview:
            preview_.Start();
            break;
        case MenuItem::kExamination:
            examination_.Start();
            break;
        case MenuItem::kExit:
            gate_.Exit();
            break;
        case MenuItem::kEnglish:
        case MenuItem::kRussian:
            // Relies on LanguageOfItem giving a language for both of these items.
            PickLanguage(*LanguageOfItem(item));
            break;
        case MenuItem::kSoundOn:
            PickSound(true);
            break;
        case MenuItem::kSoundOff:
            PickSound(false);
            break;
        case MenuItem::kAbout:
        case MenuItem::kLicence: {
            const InfoBox box =
                item == MenuItem::kAbout ? AboutBox(state_.language) : LicenceBox(state_.language);
            gate_.MessageBox(box.text, box.title, box.icon);
            break;
        }
        case MenuItem::kMode:
        case MenuItem::kSeparator:
        case MenuItem::kLanguage:
        case MenuItem::kSound:
        case MenuItem::kHelp:
            break;  // menu titles and the separator do nothing
    }
}

void Trainer::Tick() {
    // A tick that falls due during a purse seiner's wait is dropped by the gate.
    gate_.Tick([this] {
        lamps_.Tick(state_.current_figure);
        examination_.Tick();
    });
}

QString Trainer::Describe() const {
    // The step count comes from the gate, which counts only outermost handlers that are not ticks.
    return StateLine(state_, examination_, gate_.Steps());
}

void Trainer::PickLanguage(Language language) {
    // The setting is written before anything is shown. The T(0) description is rewritten only in
    // preview, and the status panels and the title are redrawn in the new language.
    WriteLanguageSetting(settings_file_, language);
    state_.language = language;
    ShowMenuChecks(state_, screen_);
    screen_.SetCaption(LanguageCaption());
    ShowMenuCaptions(language, screen_);
    if (state_.mode == Mode::kPreview) {
        SetLabelText(state_, screen_, 0, DescribeFigure(state_.current_figure, language));
    }
    ShowStatus();
    scene_.DrawTitle(state_.current_figure, language);
}

void Trainer::ShowStatus() {
    // The question number and the right-answer count are taken from the examination's record, so
    // the status panels match it.
    const ExamRecord& record = examination_.Record();
    lumora::ShowStatus(state_, record.question_no, record.right_answers, screen_);
}

void Trainer::PickSound(bool on) {
    // Writes "1" or "0", the same values Start reads back.
    ini::WriteIni(settings_file_, kSection, kSoundKey, on ? QStringLiteral("1") : QStringLiteral("0"));
    state_.sound_on = on;
    ShowMenuChecks(state_, screen_);
}

}  // namespace lumora
