// The trainer's event steps and the one policy for events during waits.
#include "trainer/Trainer.h"

#include "content/Descriptions.h"
#include "content/Figures.h"
#include "scene/FlashingLights.h"
#include "trainer/Captions.h"
#include "trainer/ExamClock.h"
#include "trainer/InfoBoxes.h"
#include "trainer/IniFile.h"
#include "trainer/Layout.h"
#include "trainer/SettingValue.h"
#include "trainer/Status.h"

namespace lumora {

namespace {
const QString kSection = QStringLiteral("setting");
const QString kLanguageKey = QStringLiteral("language");
const QString kSoundKey = QStringLiteral("soun");
}  // namespace

// The window as the steps see it: every wait, tone and dialog is counted, so
// that events arriving meanwhile follow the policy in Trainer.h. Once the
// program is ending, waits, tones and dialogs return at once, so that a step
// interrupted by Exit unwinds without showing anything more.
class Trainer::GatedView final : public View {
public:
    GatedView(View& inner, int& waits, const bool& quitting)
        : inner_(inner), waits_(waits), quitting_(quitting) {}

    DrawingSurface& Surface() override { return inner_.Surface(); }
    void ShowPicture(Picture background) override { inner_.ShowPicture(background); }
    void Delay(double seconds) override {
        if (quitting_) {
            return;
        }
        Counted counted(waits_);
        inner_.Delay(seconds);
    }
    void PlaceControls(const ControlLayout& layout) override { inner_.PlaceControls(layout); }
    void SetLabelText(int index, const QString& text) override { inner_.SetLabelText(index, text); }
    QString LabelText(int index) const override { return inner_.LabelText(index); }
    void SetLabelColour(int index, LabelColour colour) override { inner_.SetLabelColour(index, colour); }
    LabelColour GetLabelColour(int index) const override { return inner_.GetLabelColour(index); }
    void SetLabelPointer(LabelPointer pointer) override { inner_.SetLabelPointer(pointer); }
    void SetPanelText(int panel, const QString& text) override { inner_.SetPanelText(panel, text); }
    void SetCaption(const QString& caption) override { inner_.SetCaption(caption); }
    void SetMenuCaption(MenuItem item, const QString& caption) override {
        inner_.SetMenuCaption(item, caption);
    }
    void SetMenuChecked(MenuItem item, bool checked) override { inner_.SetMenuChecked(item, checked); }
    void Beep() override {
        if (quitting_) {
            return;
        }
        Counted counted(waits_);
        inner_.Beep();
    }
    void MessageBox(const QString& text, const QString& title, BoxIcon icon) override {
        if (quitting_) {
            return;
        }
        Counted counted(waits_);
        inner_.MessageBox(text, title, icon);
    }
    QString InputBox(const QString& prompt, const QString& title) override {
        if (quitting_) {
            return {};
        }
        Counted counted(waits_);
        return inner_.InputBox(prompt, title);
    }
    void Quit() override { inner_.Quit(); }

private:
    struct Counted {
        explicit Counted(int& n) : n_(n) { ++n_; }
        ~Counted() { --n_; }
        Counted(const Counted&) = delete;
        Counted& operator=(const Counted&) = delete;
        int& n_;
    };
    View& inner_;
    int& waits_;
    const bool& quitting_;
};

// One event handler running: counts the nesting and, when the outermost one
// ends, runs what was deferred meanwhile.
class Trainer::Scope {
public:
    explicit Scope(Trainer& trainer) : trainer_(trainer) {
        ++trainer_.depth_;
        if (trainer_.depth_ > trainer_.max_depth_) {
            trainer_.max_depth_ = trainer_.depth_;
        }
    }
    ~Scope() {
        --trainer_.depth_;
        if (trainer_.depth_ == 0) {
            trainer_.RunDeferred();
        }
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    Trainer& trainer_;
};

Trainer::Trainer(View& view, Random& random, QString settings_file)
    : window_(view),
      view_(std::make_unique<GatedView>(view, waits_, quitting_)),
      scene_(*view_),
      preview_(state_, *view_, scene_),
      examination_(state_, *view_, scene_, random) {
    state_.sINIFile = std::move(settings_file);
}

Trainer::~Trainer() = default;

void Trainer::Load() {
    Scope scope(*this);
    // The window as it opens: English captions, Preview and Examination
    // unchecked, English and sound on checked.
    view_->SetCaption(OpeningCaption());
    for (const MenuRow& row : kMenuTable) {
        view_->SetMenuCaption(row.item, MenuCaption(row.item, Language::kEnglish));
    }
    SetMode(state_, *view_, Mode::kIdle);

    const std::optional<int> language =
        SettingNumber(ini::ReadIni(state_.sINIFile, kSection, kLanguageKey, QStringLiteral("0")));
    const std::optional<int> sound =
        SettingNumber(ini::ReadIni(state_.sINIFile, kSection, kSoundKey, QStringLiteral("1")));
    state_.CurFigure = kNoFigure;
    ShowStatus(state_, *view_);
    if (language == 1) {
        PickLanguage(Language::kRussian);
    }
    if (sound == 0) {
        PickSound(false);
    }
}

void Trainer::Resize(int outer_width_twips, int outer_height_twips) {
    if (quitting_) {
        return;
    }
    Scope scope(*this);
    view_->PlaceControls(ComputeLayout(outer_width_twips, outer_height_twips));
    laid_out_ = true;
    if (waits_ > 0) {
        redraw_pending_ = true;  // redrawn once the step that waits has ended
        return;
    }
    Redraw();
}

void Trainer::Redraw() {
    scene_.DrawTitle(state_.CurFigure, state_.language);
    if (state_.mode == Mode::kPreview) {
        scene_.DrawFigure(state_.CurFigure);
        state_.sFigureText = DescribeFigure(state_.CurFigure, state_.language);
        view_->SetLabelText(0, state_.sFigureText);
    } else if (state_.mode == Mode::kExamination) {
        scene_.DrawFigure(state_.CurFigure);
    }
}

bool Trainer::Admit(const Input& input) {
    if (quitting_) {
        return false;
    }
    if (waits_ == 0) {
        return true;
    }
    if (in_tick_ && depth_ == 1) {
        // Only a tick waits: nothing on the screen changes but its lamps.
        pending_input_ = input;
        if (pending_order_ >= 0) {
            pending_order_ = pending_menu_ ? 1 : -1;
        }
    }
    return false;
}

void Trainer::RunInput(const Input& input) {
    switch (input.kind) {
        case Input::Kind::kKey:
            if (input.key == Key::kPageDown) {
                preview_.NextFigure();
            } else {
                preview_.PreviousFigure();
            }
            break;
        case Input::Kind::kPicture:
            preview_.NextFigure();
            break;
        case Input::Kind::kLabel:
            examination_.Answer(input.label);
            break;
        case Input::Kind::kPanel:
            preview_.Jump();
            break;
    }
}

void Trainer::KeyDown(Key key) {
    const Input input{Input::Kind::kKey, key, 0};
    if (key == Key::kOther || !Admit(input)) {
        return;
    }
    Scope scope(*this);
    RunInput(input);
}

void Trainer::PictureClick() {
    const Input input{Input::Kind::kPicture};
    if (!Admit(input)) {
        return;
    }
    Scope scope(*this);
    RunInput(input);
}

void Trainer::LabelClick(int index) {
    const Input input{Input::Kind::kLabel, Key::kOther, index};
    if (index < 0 || index >= kLabelCount || !Admit(input)) {
        return;
    }
    Scope scope(*this);
    RunInput(input);
}

void Trainer::LabelMouseMove() {
    if (quitting_) {
        return;
    }
    preview_.PointerOverLabels();
}

void Trainer::PanelClick() {
    const Input input{Input::Kind::kPanel};
    if (!Admit(input)) {
        return;
    }
    Scope scope(*this);
    RunInput(input);
}

void Trainer::MenuClick(MenuItem item) {
    if (quitting_) {
        return;
    }
    if (item == MenuItem::kExit) {
        Exit();
        return;
    }
    if (depth_ > 0 || waits_ > 0) {
        pending_menu_ = item;  // runs when the step that is running has ended
        if (pending_order_ <= 0) {
            pending_order_ = pending_input_ ? -1 : 1;
        }
        return;
    }
    Scope scope(*this);
    RunMenu(item);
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
            Exit();
            break;
        case MenuItem::kEnglish:
            PickLanguage(Language::kEnglish);
            break;
        case MenuItem::kRussian:
            PickLanguage(Language::kRussian);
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
            view_->MessageBox(box.text, box.title, box.icon);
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
    if (quitting_ || in_tick_) {
        return;  // a tick that falls due during a purse seiner's wait is dropped
    }
    Scope scope(*this);
    in_tick_ = true;
    DrawFlashingLights(state_.CurFigure, state_.BlinkPhase, *view_);
    ExamClockTick(state_, *view_);
    in_tick_ = false;
}

void Trainer::PickLanguage(Language language) {
    const bool russian = language == Language::kRussian;
    ini::WriteIni(state_.sINIFile, kSection, kLanguageKey,
                  russian ? QStringLiteral("1") : QStringLiteral("0"));
    state_.language = language;
    ShowMenuChecks(state_, *view_);
    view_->SetCaption(LanguageCaption());
    for (const MenuRow& row : kMenuTable) {
        view_->SetMenuCaption(row.item, MenuCaption(row.item, language));
    }
    state_.sFigureText = DescribeFigure(state_.CurFigure, language);
    if (state_.mode == Mode::kPreview) {
        view_->SetLabelText(0, state_.sFigureText);
    }
    ShowStatus(state_, *view_);
    scene_.DrawTitle(state_.CurFigure, language);
}

void Trainer::PickSound(bool on) {
    ini::WriteIni(state_.sINIFile, kSection, kSoundKey, on ? QStringLiteral("1") : QStringLiteral("0"));
    state_.sound_on = on;
    ShowMenuChecks(state_, *view_);
}

void Trainer::Exit() {
    quitting_ = true;
    pending_menu_.reset();
    pending_input_.reset();
    redraw_pending_ = false;
    window_.Quit();
}

void Trainer::RunDeferred() {
    // Deferred work runs at depth 0, each piece as a handler of its own; work
    // deferred while it runs is taken by this same loop, not by recursion.
    if (running_deferred_) {
        return;
    }
    running_deferred_ = true;
    while (!quitting_ && (pending_input_ || pending_menu_ || redraw_pending_)) {
        if (pending_input_ && (!pending_menu_ || pending_order_ < 0)) {
            const Input input = *pending_input_;
            pending_input_.reset();
            pending_order_ = pending_menu_ ? 1 : 0;
            Scope scope(*this);
            RunInput(input);
        } else if (pending_menu_) {
            const MenuItem item = *pending_menu_;
            pending_menu_.reset();
            pending_order_ = pending_input_ ? -1 : 0;
            Scope scope(*this);
            RunMenu(item);
        } else {
            redraw_pending_ = false;
            Scope scope(*this);
            if (laid_out_) {
                Redraw();
            }
        }
    }
    running_deferred_ = false;
}

}  // namespace lumora
