// lumora-aspect's window.
#include "aspectwindow/AspectWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "aspect/AspectStateLine.h"
#include "aspect/AspectTexts.h"
#include "aspect/AspectWords.h"
#include "aspect/ExerciseTexts.h"
#include "aspectwindow/AspectSettings.h"
#include "aspectwindow/PlanView.h"
#include "aspectwindow/SeaView.h"
#include "base/LanguageSetting.h"

namespace lumora {

namespace {

// Only decimals and step are set here. The ranges that depend on the state (length, breadth,
// range) are set again in ShowState each time it runs.
QDoubleSpinBox* NumberBox(const char* name, int decimals, double step, QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setDecimals(decimals);
    box->setSingleStep(step);
    box->setKeyboardTracking(false);  // a typed number counts when it is complete
    return box;
}

// Word-wrapped, so long texts grow in height instead of widening the narrow panel.
QLabel* Line(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

// Build runs first because the flash callback below uses sea_. ShowTexts and ShowState then fill
// the widgets from the defaults; the stored choices come in later, with Load.
AspectWindow::AspectWindow(Clock& clock, QString settings_file, QWidget* parent)
    : QWidget(parent), clock_(clock), settings_file_(std::move(settings_file)) {
    setObjectName(QStringLiteral("aspectWindow"));
    Build();
    // The flash's phase runs on all the time; the view repaints for it only
    // while a flashing lamp is seen.
    flash_ = clock_.Every(kFlashHalfPeriodMs, [this] { sea_->SetFlashLit(!sea_->FlashLit()); });
    ShowTexts();
    ShowState();
}

AspectWindow::~AspectWindow() = default;

void AspectWindow::Build() {
    // Both views read the shared state_. They are redrawn from it by ShowState, which every change
    // below calls after changing state_.
    sea_ = new SeaView(state_, this);
    plan_ = new PlanView(state_, this);
    // While an exercise question is open the view stays as the question put it.
    sea_->on_turn = [this](double degrees) {
        // Turning the sea view or dragging on the plan is refused while a question is open, so the
        // bearing the question set cannot be changed to answer it.
        if (exercise_.Open()) {
            return;
        }
        state_.Turn(degrees);
        ShowState();
    };
    plan_->on_aspect = [this](double aspect) {
        if (exercise_.Open()) {
            return;
        }
        state_.SetAspect(aspect);
        ShowState();
    };

    kind_ = new QComboBox(this);
    kind_->setObjectName(QStringLiteral("kind"));
    for (const VesselKindInfo& kind : VesselKinds()) {
        // Items carry the kind's enum as data and no text. ShowTexts names them by row from
        // VesselKinds(), so rows must stay in that order.
        kind_->addItem(QString(), static_cast<int>(kind.kind));
    }
    length_ = NumberBox("length", 1, 1.0, this);
    breadth_ = NumberBox("breadth", 1, 0.5, this);
    aspect_ = NumberBox("aspect", 1, kFineTurn, this);
    // With wrapping, stepping up from 359.9 goes round to 0.0, and stepping down from 0.0 goes to
    // 359.9.
    aspect_->setRange(0.0, 359.9);
    aspect_->setWrapping(true);
    range_ = NumberBox("range", 2, 0.1, this);
    // The step grows with the value's size, so short ranges move in small steps and long ones in
    // larger steps.
    range_->setStepType(QAbstractSpinBox::AdaptiveDecimalStepType);
    eye_ = NumberBox("eye", 1, 1.0, this);
    // Only the eye's range is fixed here; the other boxes get theirs from the state in ShowState.
    eye_->setRange(kLowestEye, kHighestEye);
    binoculars_ = new QCheckBox(this);
    binoculars_->setObjectName(QStringLiteral("binoculars"));
    language_box_ = new QComboBox(this);
    language_box_->setObjectName(QStringLiteral("language"));
    for (const Language language : kLanguages) {
        language_box_->addItem(LanguageName(language), static_cast<int>(language));
    }

    // activated fires only for a user's choice, not for the setCurrentIndex in ShowState. The spin
    // boxes' valueChanged does fire on setValue, which is why ShowState blocks their signals.
    connect(kind_, &QComboBox::activated, this, [this](int index) {
        state_.SetKind(static_cast<VesselKind>(kind_->itemData(index).toInt()));
        ShowState();
    });
    connect(length_, &QDoubleSpinBox::valueChanged, this, [this](double metres) {
        state_.SetLength(metres);
        ShowState();
    });
    connect(breadth_, &QDoubleSpinBox::valueChanged, this, [this](double metres) {
        // The box's least value stands for "by her length".
        state_.SetBreadth(metres <= breadth_->minimum() ? std::nullopt : std::optional<double>(metres));
        ShowState();
    });
    connect(aspect_, &QDoubleSpinBox::valueChanged, this, [this](double degrees) {
        state_.SetAspect(degrees);
        ShowState();
    });
    connect(range_, &QDoubleSpinBox::valueChanged, this, [this](double miles) {
        state_.SetRange(miles);
        ShowState();
    });
    connect(eye_, &QDoubleSpinBox::valueChanged, this, [this](double metres) {
        state_.SetEye(metres);
        ShowState();
    });
    connect(binoculars_, &QCheckBox::toggled, this, [this](bool on) {
        state_.SetBinoculars(on);
        ShowState();
    });
    connect(language_box_, &QComboBox::activated, this, [this](int index) {
        // A new language is written to the settings at once, not only on close.
        PickLanguage(static_cast<Language>(language_box_->itemData(index).toInt()));
    });

    aspect_line_ = Line("aspectLine", this);
    seen_line_ = Line("seenLine", this);
    heading_line_ = Line("headingLine", this);
    rules_line_ = Line("rulesLine", this);
    hint_ = Line("keysHint", this);

    form_ = new QFormLayout;
    for (QWidget* field :
         {static_cast<QWidget*>(kind_), static_cast<QWidget*>(length_), static_cast<QWidget*>(breadth_),
          static_cast<QWidget*>(aspect_), static_cast<QWidget*>(range_), static_cast<QWidget*>(eye_),
          static_cast<QWidget*>(language_box_)}) {
        // Labels start empty; ShowTexts finds each one again through labelForField and sets its
        // text.
        auto* label = new QLabel(this);
        label->setObjectName(field->objectName() + QStringLiteral("Label"));
        label->setBuddy(field);
        form_->addRow(label, field);
    }
    // The check box goes in just before the last row, the language row, and has no label of its
    // own.
    form_->insertRow(form_->rowCount() - 1, binoculars_);  // a check box names itself

    auto* side = new QVBoxLayout;
    plan_->setMaximumSize(360, 360);
    side->addWidget(plan_, 1, Qt::AlignHCenter);
    side->addLayout(form_);
    // The exercise, under the choices.
    exercise_box_ = new QGroupBox(this);
    exercise_box_->setObjectName(QStringLiteral("exercise"));
    start_ = new QPushButton(exercise_box_);
    start_->setObjectName(QStringLiteral("exerciseStart"));
    question_ = Line("exerciseQuestion", exercise_box_);
    options_ = new QListWidget(exercise_box_);
    options_->setObjectName(QStringLiteral("exerciseOptions"));
    options_->setWordWrap(true);  // long options wrap in the narrow panel
    options_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tall enough for kWhatOptions lines plus two, before any wrapping.
    options_->setMinimumHeight(options_->fontMetrics().lineSpacing() * (kWhatOptions + 2));
    // Keys reaching the list are offered to TakeExerciseKey first; the ones it does not take reach
    // the list as usual.
    options_->installEventFilter(this);  // Enter and the digits answer (TakeExerciseKey)
    feedback_ = Line("exerciseFeedback", exercise_box_);
    next_ = new QPushButton(exercise_box_);
    next_->setObjectName(QStringLiteral("exerciseNext"));
    auto* exercise = new QVBoxLayout(exercise_box_);
    exercise->addWidget(start_);
    exercise->addWidget(question_);
    exercise->addWidget(options_);
    exercise->addWidget(feedback_);
    exercise->addWidget(next_);
    side->addWidget(exercise_box_);
    connect(start_, &QPushButton::clicked, this, &AspectWindow::StartOrRestart);
    connect(next_, &QPushButton::clicked, this, &AspectWindow::NextInExercise);
    connect(options_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { AnswerExercise(options_->row(item)); });
    auto* start_key = new QAction(this);
    start_key->setObjectName(QStringLiteral("exerciseStartKey"));
    // The same key is also caught in TakeKey, for when this shortcut does not fire.
    start_key->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    addAction(start_key);
    connect(start_key, &QAction::triggered, this, &AspectWindow::StartOrRestart);

    auto* main = new QVBoxLayout;
    main->addWidget(sea_, 1);
    main->addWidget(aspect_line_);
    main->addWidget(seen_line_);
    main->addWidget(heading_line_);
    main->addWidget(rules_line_);
    main->addWidget(hint_);

    auto* side_panel = new QWidget(this);
    side_panel->setLayout(side);
    side_panel->setMaximumWidth(400);
    side->setContentsMargins(0, 0, 0, 0);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(main, 1);
    layout->addWidget(side_panel);

    // Focus starts on the sea view, and Tab goes from it to the kind box.
    setTabOrder(sea_, kind_);
    sea_->setFocus(Qt::OtherFocusReason);
    resize(1100, 780);
}

void AspectWindow::Load() {
    // Runs after construction and before show. Texts and state are redrawn because both the
    // language and the choices have just changed.
    language_ = ReadLanguageSetting(settings_file_);
    LoadAspectChoices(settings_file_, state_);
    ShowTexts();
    ShowState();
}

void AspectWindow::PickLanguage(Language language) {
    // The write's outcome is not checked; the new language is shown either way.
    WriteLanguageSetting(settings_file_, language);
    language_ = language;
    ShowTexts();
    ShowState();
}

void AspectWindow::ShowTexts() {
    setWindowTitle(CaptionText(AspectCaption::kWindowTitle, language_));
    struct Captioned {
        QWidget* box;
        AspectCaption caption;
    };
    // The binoculars box has no form label, so labelForField gives none and only its accessible
    // name is set in the loop; its own text is set below.
    const Captioned boxes[] = {{kind_, AspectCaption::kKind},
                               {length_, AspectCaption::kLength},
                               {breadth_, AspectCaption::kBreadth},
                               {aspect_, AspectCaption::kAspect},
                               {range_, AspectCaption::kRange},
                               {eye_, AspectCaption::kEye},
                               {binoculars_, AspectCaption::kBinoculars},
                               {language_box_, AspectCaption::kLanguage}};
    for (const Captioned& row : boxes) {
        const QString text = CaptionText(row.caption, language_);
        row.box->setAccessibleName(text);
        if (auto* label = qobject_cast<QLabel*>(form_->labelForField(row.box))) {
            label->setText(text);
        }
    }
    binoculars_->setText(CaptionText(AspectCaption::kBinoculars, language_));
    breadth_->setSpecialValueText(CaptionText(AspectCaption::kBreadthByLength, language_));
    sea_->setAccessibleName(CaptionText(AspectCaption::kSeaView, language_));
    plan_->setAccessibleName(CaptionText(AspectCaption::kPlanView, language_));
    hint_->setText(CaptionText(AspectCaption::kKeysHint, language_));
    // Row i of kind_ is kinds[i] because Build added the items in the order of VesselKinds().
    const auto kinds = VesselKinds();
    for (int i = 0; i < kind_->count(); ++i) {
        kind_->setItemText(i, KindName(kinds[static_cast<std::size_t>(i)], language_));
    }
    const QSignalBlocker block(language_box_);
    language_box_->setCurrentIndex(language_box_->findData(static_cast<int>(language_)));
    // The exercise's texts depend on the language too, so they are redrawn here.
    ShowExercise();
}

void AspectWindow::ShowState() {
    // Queues at most one report, whatever changes follow in this event.
    ScheduleStateReport();
    {
        // Setting ranges and values below would otherwise fire valueChanged, which would write the
        // clamped values back into state_ and call ShowState again.
        const QSignalBlocker blocks[] = {QSignalBlocker(kind_),      QSignalBlocker(length_),
                                         QSignalBlocker(breadth_),   QSignalBlocker(aspect_),
                                         QSignalBlocker(range_),     QSignalBlocker(eye_),
                                         QSignalBlocker(binoculars_)};
        const VesselKindInfo& kind = state_.Kind();
        kind_->setCurrentIndex(kind_->findData(static_cast<int>(kind.kind)));
        // The range is set before the value so that the value is not clamped to the previous
        // kind's range.
        length_->setRange(kind.shortest, kind.longest);
        length_->setValue(state_.Length());
        // The breadth is allowed up to half her length, so a 20 m vessel gets a range of 0 to 10
        // m. A breadth of 0.0 shows "by her length".
        breadth_->setRange(0.0, state_.Length() / 2);
        breadth_->setValue(state_.BreadthSet() ? state_.Breadth() : 0.0);
        aspect_->setValue(state_.Aspect());
        range_->setRange(state_.NearestRange(), kLongestRange);
        range_->setValue(state_.Range());
        eye_->setValue(state_.Eye());
        binoculars_->setChecked(state_.Binoculars());
    }
    // An open exercise question keeps back what would answer it: her kind
    // until "What is she?" is answered, her aspect until her aspect is; the
    // lamps' names and the rules tell both, so they wait for both.
    const bool hide_kind = !exercise_.KindRevealed();
    const bool hide_aspect = !exercise_.AspectRevealed();
    const bool hide_either = hide_kind || hide_aspect;
    for (QWidget* box :
         {static_cast<QWidget*>(kind_), static_cast<QWidget*>(length_), static_cast<QWidget*>(breadth_),
          static_cast<QWidget*>(aspect_), static_cast<QWidget*>(range_), static_cast<QWidget*>(eye_)}) {
        // While a question is open the boxes that would change her view are disabled; the
        // binoculars and the language stay usable.
        box->setEnabled(!exercise_.Open());
    }
    form_->setRowVisible(kind_, !hide_kind);
    form_->setRowVisible(aspect_, !hide_aspect);
    plan_->SetConcealed(hide_either);
    const QString hidden = ExerciseCaptionText(ExerciseCaption::kHidden, language_);

    const std::vector<SeenLamp>& seen = state_.Seen();
    aspect_line_->setText(CaptionedLine(AspectCaption::kAspectLine,
                                        hide_aspect ? hidden : AspectWords(state_.Aspect(), language_),
                                        language_));
    // While either is hidden only the colours are told, since the lamps' names give away the kind
    // and aspect.
    const QString seen_words = hide_either ? ColoursWords(seen, language_) : SeenWords(seen, language_);
    seen_line_->setText(CaptionedLine(AspectCaption::kSeenLine, seen_words, language_));
    heading_line_->setText(CaptionedLine(AspectCaption::kHeadingLine,
                                         hide_aspect ? hidden : HeadingWords(state_.Aspect(), language_),
                                         language_));
    rules_line_->setText(CaptionedLine(AspectCaption::kRulesLine,
                                       hide_either ? hidden : SeenRulesWords(state_.Kind(), seen, language_),
                                       language_));
    // The sea view's description repeats its two lines for screen readers, so it hides what they
    // hide.
    sea_->setAccessibleDescription(aspect_line_->text() + QStringLiteral("; ") + seen_words);
    sea_->Refresh();
    plan_->update();
}

// Keys are tried in this order: quit, Ctrl+E, the exercise's keys, then turning, range and
// binoculars. False lets keyPressEvent pass the key on.
bool AspectWindow::TakeKey(QKeyEvent* event) {
    if (event->matches(QKeySequence::Quit)) {  // Ctrl+Q: closing keeps the choices
        close();
        return true;
    }
    if (event->key() == Qt::Key_E && event->modifiers() == Qt::ControlModifier) {
        // Ctrl+E where its shortcut did not take it (a window not yet active).
        StartOrRestart();
        return true;
    }
    if (TakeExerciseKey(event)) {
        return true;
    }
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // This first pass only refuses the arrows while a question is open; B still toggles the
    // binoculars then.
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (exercise_.Open()) {  // the question's view stays; the arrows go to the options
                return false;
            }
            break;
        default:
            break;
    }
    switch (event->key()) {
        case Qt::Key_Left:
            // Left turns by the fine step, Shift+Left by the coarse step, in the negative
            // direction.
            state_.Turn(-(shift ? kCoarseTurn : kFineTurn));
            break;
        case Qt::Key_Right:
            state_.Turn(shift ? kCoarseTurn : kFineTurn);
            break;
        case Qt::Key_Up:
            state_.RangeUp();
            break;
        case Qt::Key_Down:
            state_.RangeDown();
            break;
        case Qt::Key_B:
            state_.SetBinoculars(!state_.Binoculars());
            break;
        default:
            return false;
    }
    ShowState();
    return true;
}

bool AspectWindow::TakeExerciseKey(QKeyEvent* event) {
    // Only the keypad and Shift modifiers are allowed, so Ctrl+1 or Alt+Enter are not taken as
    // answers.
    if (!exercise_.Open() || (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))) {
        return false;
    }
    const int key = event->key();
    if (key >= Qt::Key_1 && key <= Qt::Key_9) {
        // Keys 1 to 9 give options 0 to 8.
        AnswerExercise(key - Qt::Key_1);  // a digit with no option is let go
        return true;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter) {
        return false;
    }
    // While asking, Enter answers with the highlighted row; after an answer it goes on to the next
    // question.
    if (exercise_.Phase() == ExercisePhase::kAsking) {
        AnswerExercise(options_->currentRow());
    } else {
        NextInExercise();
    }
    return true;
}

// Only key presses on the options list are diverted; all else goes to the usual handling.
bool AspectWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == options_ && event->type() == QEvent::KeyPress &&
        TakeExerciseKey(static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void AspectWindow::StartExercise(std::uint64_t seed) {
    exercise_.Start(seed);
    // Clearing posed_ makes PoseQuestion set up the view even when the new first index equals the
    // one last posed.
    posed_ = -1;
    PoseQuestion();
    ShowState();
    ShowExercise();
    options_->setFocus(Qt::OtherFocusReason);
}

void AspectWindow::StartOrRestart() {
    // The first start uses a random seed. Every later start derives its seed from the previous one
    // through NextExerciseSeed.
    StartExercise(exercise_.Phase() == ExercisePhase::kIdle ? QRandomGenerator::global()->generate64()
                                                            : NextExerciseSeed(exercise_.Seed()));
}

void AspectWindow::AnswerExercise(int option) {
    // Answer refuses some choices, for example a digit past the last option, and then nothing is
    // redrawn.
    if (exercise_.Answer(option)) {
        ShowState();
        ShowExercise();
    }
}

void AspectWindow::NextInExercise() {
    // When Next refuses, focus and view stay as they are.
    if (!exercise_.Next()) {
        return;
    }
    PoseQuestion();
    ShowState();
    ShowExercise();
    if (exercise_.Open()) {
        options_->setCurrentRow(0);
        options_->setFocus(Qt::OtherFocusReason);
    } else {
        start_->setFocus(Qt::OtherFocusReason);
    }
}

void AspectWindow::PoseQuestion() {
    // Sets up the view only once per question, so redrawing the same question does not move the
    // view again.
    if (!exercise_.Open() || posed_ == exercise_.Index()) {
        return;
    }
    // Her lamps as the drill saw them: her kind and length, the breadth by
    // her length, own eye at the usual height, her aspect and range.
    const Encounter& encounter = exercise_.Question().encounter;
    state_.SetKind(encounter.kind);
    state_.SetLength(encounter.length);
    // The breadth is cleared, which means by her length, so the lamps match what the question's
    // encounter used.
    state_.SetBreadth(std::nullopt);
    state_.SetEye(kUsualEye);
    state_.SetAspect(encounter.aspect);
    state_.SetRange(encounter.range);
    posed_ = exercise_.Index();
}

void AspectWindow::ShowExercise() {
    const ExercisePhase phase = exercise_.Phase();
    const bool open = exercise_.Open();
    exercise_box_->setTitle(ExerciseCaptionText(ExerciseCaption::kExercise, language_));
    const QString start = ExerciseCaptionText(
        phase == ExercisePhase::kIdle ? ExerciseCaption::kStart : ExerciseCaption::kStartAgain, language_);
    start_->setText(start);
    start_->setAccessibleName(start);
    start_->setToolTip(QKeySequence(Qt::CTRL | Qt::Key_E).toString(QKeySequence::NativeText));
    const QString next = ExerciseCaptionText(ExerciseCaption::kNext, language_);
    next_->setText(next);
    next_->setAccessibleName(next);
    // The next button shows for the whole of an open exercise but works only after an answer.
    next_->setEnabled(phase == ExercisePhase::kAnswered);
    next_->setVisible(open);
    question_->setAccessibleName(ExerciseCaptionText(ExerciseCaption::kQuestion, language_));
    question_->setText(ExerciseQuestionText(exercise_, language_));
    question_->setVisible(phase != ExercisePhase::kIdle);
    feedback_->setAccessibleName(ExerciseCaptionText(ExerciseCaption::kFeedback, language_));
    feedback_->setText(ExerciseFeedback(exercise_, language_));
    // Feedback is shown only when there is some, that is after an answer or at the end.
    feedback_->setVisible(!feedback_->text().isEmpty());

    // The options numbered as the digits answer them; after an answer the
    // right one is marked, and a wrong choice.
    options_->setAccessibleName(ExerciseCaptionText(ExerciseCaption::kOptions, language_));
    // The row is remembered before clearing and clamped to the new list. With 4 options a row of 6
    // becomes 3, a row of -1 becomes 0, and an empty list gives 0.
    const int row = options_->currentRow();
    options_->clear();
    const QStringList options = ExerciseOptions(exercise_, language_);
    const auto& answer = exercise_.LastAnswer();
    // Marks need both the answered phase and a recorded answer; without an answer no option is
    // marked.
    const bool answered = phase == ExercisePhase::kAnswered && answer;
    for (int i = 0; i < options.size(); ++i) {
        QString text = QStringLiteral("%1. %2").arg(i + 1).arg(options[i]);
        if (answered && i == answer->right) {
            text += QStringLiteral(" ✓");
        } else if (answered && i == answer->chosen) {
            text += QStringLiteral(" ✗");
        }
        options_->addItem(text);
    }
    // After an answer the chosen row is made current, so it stays highlighted with its mark.
    options_->setCurrentRow(answered ? answer->chosen
                                     : std::clamp(row, 0, std::max(0, int(options.size()) - 1)));
    options_->setVisible(open);
}

void AspectWindow::keyPressEvent(QKeyEvent* event) {
    if (!TakeKey(event)) {
        QWidget::keyPressEvent(event);
    }
}

void AspectWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A report is queued here too, since ReportState drops any that arrive while the window is
    // hidden.
    ScheduleStateReport();
}

void AspectWindow::ScheduleStateReport() {
    // Only one report waits at a time. shown_ counts the reports queued, and AspectStateLine is
    // given it.
    if (!StateReporter::Enabled() || report_queued_) {
        return;
    }
    report_queued_ = true;
    ++shown_;
    QMetaObject::invokeMethod(
        this, [this] { ReportState(); }, Qt::QueuedConnection);
}

void AspectWindow::ReportState() {
    report_queued_ = false;
    // A report that comes due while the window is hidden is dropped; showEvent queues a fresh one.
    if (!isVisible()) {
        return;
    }
    state_log_.Report(AspectStateLine(state_, exercise_, language_, shown_), [this] { repaint(); });
}

void AspectWindow::closeEvent(QCloseEvent* event) {
    // Choices are saved on every close, including the one a termination signal causes; a failed
    // write does not stop the close.
    SaveAspectChoices(settings_file_, state_);
    QWidget::closeEvent(event);
}

}  // namespace lumora
