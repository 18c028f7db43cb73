// lumora-aspect's window.
#include "aspectwindow/AspectWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "aspect/AspectTexts.h"
#include "aspect/AspectWords.h"
#include "aspectwindow/AspectSettings.h"
#include "aspectwindow/PlanView.h"
#include "aspectwindow/SeaView.h"
#include "trainer/LanguageSetting.h"

namespace lumora {

namespace {

QDoubleSpinBox* NumberBox(const char* name, int decimals, double step, QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setDecimals(decimals);
    box->setSingleStep(step);
    box->setKeyboardTracking(false);  // a typed number counts when it is complete
    return box;
}

QLabel* Line(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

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
    sea_ = new SeaView(state_, this);
    plan_ = new PlanView(state_, this);
    sea_->on_turn = [this](double degrees) {
        state_.Turn(degrees);
        ShowState();
    };
    plan_->on_aspect = [this](double aspect) {
        state_.SetAspect(aspect);
        ShowState();
    };

    kind_ = new QComboBox(this);
    kind_->setObjectName(QStringLiteral("kind"));
    for (const VesselKindInfo& kind : VesselKinds()) {
        kind_->addItem(QString(), static_cast<int>(kind.kind));
    }
    length_ = NumberBox("length", 1, 1.0, this);
    breadth_ = NumberBox("breadth", 1, 0.5, this);
    aspect_ = NumberBox("aspect", 1, kFineTurn, this);
    aspect_->setRange(0.0, 359.9);
    aspect_->setWrapping(true);
    range_ = NumberBox("range", 2, 0.1, this);
    range_->setStepType(QAbstractSpinBox::AdaptiveDecimalStepType);
    eye_ = NumberBox("eye", 1, 1.0, this);
    eye_->setRange(kLowestEye, kHighestEye);
    binoculars_ = new QCheckBox(this);
    binoculars_->setObjectName(QStringLiteral("binoculars"));
    language_box_ = new QComboBox(this);
    language_box_->setObjectName(QStringLiteral("language"));
    for (const Language language : kLanguages) {
        language_box_->addItem(LanguageName(language), static_cast<int>(language));
    }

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
        auto* label = new QLabel(this);
        label->setObjectName(field->objectName() + QStringLiteral("Label"));
        label->setBuddy(field);
        form_->addRow(label, field);
    }
    form_->insertRow(form_->rowCount() - 1, binoculars_);  // a check box names itself

    auto* side = new QVBoxLayout;
    plan_->setMaximumSize(360, 360);
    side->addWidget(plan_, 1, Qt::AlignHCenter);
    side->addLayout(form_);
    // The exercise's place: its controls go here, under the choices.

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

    setTabOrder(sea_, kind_);
    sea_->setFocus(Qt::OtherFocusReason);
    resize(1100, 640);
}

void AspectWindow::Load() {
    language_ = ReadLanguageSetting(settings_file_);
    LoadAspectChoices(settings_file_, state_);
    ShowTexts();
    ShowState();
}

void AspectWindow::PickLanguage(Language language) {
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
    const auto kinds = VesselKinds();
    for (int i = 0; i < kind_->count(); ++i) {
        kind_->setItemText(i, KindName(kinds[static_cast<std::size_t>(i)], language_));
    }
    const QSignalBlocker block(language_box_);
    language_box_->setCurrentIndex(language_box_->findData(static_cast<int>(language_)));
}

void AspectWindow::ShowState() {
    {
        const QSignalBlocker blocks[] = {QSignalBlocker(kind_),      QSignalBlocker(length_),
                                         QSignalBlocker(breadth_),   QSignalBlocker(aspect_),
                                         QSignalBlocker(range_),     QSignalBlocker(eye_),
                                         QSignalBlocker(binoculars_)};
        const VesselKindInfo& kind = state_.Kind();
        kind_->setCurrentIndex(kind_->findData(static_cast<int>(kind.kind)));
        length_->setRange(kind.shortest, kind.longest);
        length_->setValue(state_.Length());
        breadth_->setRange(0.0, state_.Length() / 2);
        breadth_->setValue(state_.BreadthSet() ? state_.Breadth() : 0.0);
        aspect_->setValue(state_.Aspect());
        range_->setRange(state_.NearestRange(), kLongestRange);
        range_->setValue(state_.Range());
        eye_->setValue(state_.Eye());
        binoculars_->setChecked(state_.Binoculars());
    }
    const std::vector<SeenLamp>& seen = state_.Seen();
    aspect_line_->setText(
        CaptionedLine(AspectCaption::kAspectLine, AspectWords(state_.Aspect(), language_), language_));
    const QString seen_words = SeenWords(seen, language_);
    seen_line_->setText(CaptionedLine(AspectCaption::kSeenLine, seen_words, language_));
    heading_line_->setText(
        CaptionedLine(AspectCaption::kHeadingLine, HeadingWords(state_.Aspect(), language_), language_));
    rules_line_->setText(
        CaptionedLine(AspectCaption::kRulesLine, SeenRulesWords(state_.Kind(), seen, language_), language_));
    sea_->setAccessibleDescription(aspect_line_->text() + QStringLiteral("; ") + seen_words);
    sea_->Refresh();
    plan_->update();
}

bool AspectWindow::TakeKey(QKeyEvent* event) {
    if (event->matches(QKeySequence::Quit)) {  // Ctrl+Q: closing keeps the choices
        close();
        return true;
    }
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
        case Qt::Key_Left:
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

void AspectWindow::keyPressEvent(QKeyEvent* event) {
    if (!TakeKey(event)) {
        QWidget::keyPressEvent(event);
    }
}

void AspectWindow::closeEvent(QCloseEvent* event) {
    SaveAspectChoices(settings_file_, state_);
    QWidget::closeEvent(event);
}

}  // namespace lumora
