// lumora-aspect's window: the sea view with her lamps, her plan from above,
// the controls (vessel kind, length, breadth, aspect, range, eye height,
// binoculars, language), and the lines that say what is seen. The window only
// shows an AspectState and turns Qt's events into its steps; the keys:
// Left/Right turn her kFineTurn degrees (with Shift kCoarseTurn), Up/Down step
// the range, B takes up or puts down the binoculars. They act on the sea view
// (which has the focus when the window opens) and wherever the focused control
// leaves them; a box that uses the arrows keeps them. Ctrl+Q closes the window.
//
// The exercise (ExerciseSession) has its box in the side panel: Ctrl+E or its
// button starts it (again, with a new seed). The view takes each question's
// vessel, aspect and range; the options are a list (Up/Down and Enter, or
// the digits 1 to 5), Enter or Next goes on after the answer is said. While a
// question is open the vessel's controls and the keys that turn her are
// still; her kind (its box and the rules line) is kept back until "What is
// she?" is answered, her aspect (its box, the aspect and heading lines) and
// her plan until her aspect is, and the lamps are read out by colour alone.
#pragma once

#include <QWidget>
#include <memory>

#include "aspect/AspectState.h"
#include "aspect/ExerciseSession.h"
#include "base/Clock.h"
#include "base/StateLog.h"
#include "content/Language.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QKeyEvent;
class QShowEvent;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace lumora {

class PlanView;
class SeaView;

// A flashing light shows 120 flashes or more a minute (Rule 21(f)): at 120, a
// flash every 500 ms, lit for half of it.
inline constexpr qint64 kFlashHalfPeriodMs = 250;

class AspectWindow : public QWidget {
    Q_OBJECT
public:
    // The flashing lamps take their time from `clock`; the language and the
    // choices are read from and written to `settings_file` (none: nothing is
    // kept).
    explicit AspectWindow(Clock& clock, QString settings_file, QWidget* parent = nullptr);
    ~AspectWindow() override;

    // Reads the language and the program's choices from the settings file.
    void Load();

    const AspectState& State() const { return state_; }
    Language CurrentLanguage() const { return language_; }
    // Switches the language and stores it at once.
    void PickLanguage(Language language);

    SeaView& Sea() { return *sea_; }
    PlanView& Plan() { return *plan_; }

    const ExerciseSession& Exercise() const { return exercise_; }
    // Starts an exercise drawn from `seed` (the button and Ctrl+E draw a seed
    // at random the first time, then start again with the next one).
    void StartExercise(std::uint64_t seed);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // A key of the window's own (see above); false for any other.
    bool TakeKey(QKeyEvent* event);
    // An exercise key (a digit, Enter) while a question is open; false for any
    // other key or when none is open.
    bool TakeExerciseKey(QKeyEvent* event);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The exercise's button and Ctrl+E: a new exercise.
    void StartOrRestart();
    void AnswerExercise(int option);
    void NextInExercise();
    // Puts the question's vessel in the view (a new question only).
    void PoseQuestion();
    // Shows the exercise: the question, the options, what is said.
    void ShowExercise();
    // Shows the state in the pictures, the boxes and the lines.
    void ShowState();
    // Every caption in the current language.
    void ShowTexts();
    void Build();
    // The state line (base/StateLog.h), once the event that showed the state
    // has been handled and the window shows it.
    void ScheduleStateReport();
    void ReportState();

    AspectState state_;
    Clock& clock_;
    QString settings_file_;
    Language language_ = kDefaultLanguage;
    std::unique_ptr<Clock::Alarm> flash_;

    SeaView* sea_ = nullptr;
    PlanView* plan_ = nullptr;
    QFormLayout* form_ = nullptr;
    QComboBox* kind_ = nullptr;
    QDoubleSpinBox* length_ = nullptr;
    QDoubleSpinBox* breadth_ = nullptr;
    QDoubleSpinBox* aspect_ = nullptr;
    QDoubleSpinBox* range_ = nullptr;
    QDoubleSpinBox* eye_ = nullptr;
    QCheckBox* binoculars_ = nullptr;
    QComboBox* language_box_ = nullptr;
    QLabel* aspect_line_ = nullptr;
    QLabel* seen_line_ = nullptr;
    QLabel* heading_line_ = nullptr;
    QLabel* rules_line_ = nullptr;
    QLabel* hint_ = nullptr;

    ExerciseSession exercise_;
    int posed_ = -1;  // the question whose vessel the view shows
    QGroupBox* exercise_box_ = nullptr;
    QPushButton* start_ = nullptr;
    QLabel* question_ = nullptr;
    QListWidget* options_ = nullptr;
    QLabel* feedback_ = nullptr;
    QPushButton* next_ = nullptr;

    StateReporter state_log_;
    int shown_ = 0;  // the states shown, one for each event that showed one
    bool report_queued_ = false;
};

}  // namespace lumora
