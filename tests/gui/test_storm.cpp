// Event storms on the real main window. From fixed seeds, thousands of random
// keys, clicks, menu picks, dialog answers, resizes and timer ticks reach the
// window, many of them posted to the event queue so that they arrive while a
// step waits in a nested event loop. After every event the window's
// invariants are checked (check marks, labels, status bar, counters, nesting,
// the settings file), and where the outcome of an event is known beforehand,
// the outcome too. Each storm also sits one examination to its result box.
// The window runs on a test clock: every wait takes no real time, yet the
// events queued before it arrive during it and ticks fall due in order.
//
// LUMORA_STORM_EVENTS=N sets the number of events per seed.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include "TestMain.h"

#include "ManualClock.h"
#include "TrainerInvariants.h"
#include "WindowRig.h"
#include "content/Figures.h"
#include "trainer/Examination.h"
#include "trainer/WaitGate.h"
#include "window/MainWindow.h"

namespace test_storm {

using namespace lumora;

namespace {

// Used when LUMORA_STORM_EVENTS is unset, is not a whole number, or is zero or negative.
constexpr int kDefaultEventsPerSeed = 600;
// Log keeps at most this many entries in recent_ and drops the oldest first, so a report shows the
// last sixteen events before the failure.
constexpr int kRecentEvents = 16;  // how many events a failure report lists
// ClockTicks counts seconds times four, so there are four ticks a second and 60 × 4 = 240 ticks a
// minute.
constexpr int kTicksPerMinute = 240;
// 241 × 240 = 57840. The tick check in DirectRandom wraps with this modulus, so an examination
// clock at 57839 ticks must read 0 after one more tick.
constexpr int kClockTicks = 241 * kTicksPerMinute;  // minutes 0..240, then 0 again

// Example: LUMORA_STORM_EVENTS=2000 gives 2000. "abc" fails to parse and "-3" or "0" is not
// positive, so each of these gives 600.
int EventsPerSeed() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("LUMORA_STORM_EVENTS", &ok);
    return ok && n > 0 ? n : kDefaultEventsPerSeed;
}

// What a step must not change when it is dropped or deferred.
struct Snapshot {
    Mode mode = Mode::kIdle;
    int figure = 0;
    int question = 0;
    int right = 0;
    Language language = Language::kEnglish;
    bool sound = true;
    std::array<QString, kLabelCount> texts;
    std::array<LabelColour, kLabelCount> colours{};
    Picture picture = Picture::kDay;
    int message_boxes = 0;
    int input_boxes = 0;

    // The defaulted comparison compares every member, including all label texts and colours, so
    // one recoloured label makes two snapshots differ.
    bool operator==(const Snapshot& other) const = default;

    // A one-line form for failure reports. Colours get one letter per label: R red, B blue, k
    // anything else. Only label T0's text is shown.
    QString Describe() const {
        QString colours_text;
        for (LabelColour c : colours) {
            colours_text += c == LabelColour::kRed ? 'R' : c == LabelColour::kBlue ? 'B' : 'k';
        }
        return QStringLiteral("%1 fig %2 q %3 right %4 %5 sound %6 colours %7 %8 boxes %9/%10 T0 '%11'")
            .arg(test::ModeName(mode))
            .arg(figure)
            .arg(question)
            .arg(right)
            .arg(language == Language::kRussian ? "ru" : "en")
            .arg(sound)
            .arg(colours_text)
            .arg(picture == Picture::kNight ? "night" : "day")
            .arg(message_boxes)
            .arg(input_boxes)
            .arg(texts[0]);
    }
};

// What a step must leave behind, as far as it is known beforehand.
struct Outcome {
    // Each optional left empty is not checked by Verify. A set one must match the snapshot taken
    // after the step.
    std::optional<Mode> mode;
    std::optional<int> figure;
    std::optional<int> question;
    std::optional<int> right;
    std::optional<Language> language;
    std::optional<bool> sound;
    // When true, Verify requires every label text and colour to equal those from before the step.
    bool labels_unchanged = false;
    // Set only for a wrong answer. Verify then expects this label red, blue_label blue, and every
    // other label in its earlier colour.
    std::optional<int> red_label;  // a wrong answer: the clicked label red, the right one blue
    std::optional<int> blue_label;
    // Unlike the optionals, these counts are always checked exactly. A step not foreseen to open a
    // box fails if one opens, because the default is zero.
    int message_boxes = 0;
    int input_boxes = 0;
    // When true, Verify requires result_boxes_ to have grown by exactly one during the step.
    bool result_box = false;
};

// Pins mode, figure, counters, language, sound and all labels to the snapshot, and expects no
// dialog. The picture is not among the checked fields.
Outcome Unchanged(const Snapshot& s) {
    Outcome o;
    o.mode = s.mode;
    o.figure = s.figure;
    o.question = s.question;
    o.right = s.right;
    o.language = s.language;
    o.sound = s.sound;
    o.labels_unchanged = true;
    return o;
}

// Leaves the labels free, because preview mode writes the figure's description into them. Language
// and sound must stay as they were.
Outcome Browse(const Snapshot& s, int figure) {
    Outcome o;
    o.mode = Mode::kPreview;
    o.figure = figure;
    o.question = s.question;  // an examination that is left keeps its counters
    o.right = s.right;
    o.language = s.language;
    o.sound = s.sound;
    return o;
}

Outcome NextFigure(const Snapshot& s) {
    // Examination jumps to figure 1. Otherwise the figure wraps: 5 → 6, kLastFigure → kLastFigure
    // % kLastFigure + 1 = 1, and the title's 0 → 1.
    return Browse(s, s.mode == Mode::kExamination ? 1 : s.figure % kLastFigure + 1);
}

Outcome PreviousFigure(const Snapshot& s) {
    // From the title (0) or figure 1 the answer is kLastFigure; from 5 it is 4; from an
    // examination it is figure 1.
    return Browse(s, s.mode == Mode::kExamination ? 1 : s.figure <= 1 ? kLastFigure : s.figure - 1);
}

// Example: 2 min 3 s 1 tick → 2 × 240 + 3 × 4 + 1 = 493.
int ClockTicks(const ExamRecord& record) {
    return record.time.minutes * kTicksPerMinute + record.time.seconds * 4 + record.time.ticks;
}

// The kinds of event DirectRandom sends synchronously, drawn with the weights listed there.
enum class Direct {
    kPageDown,
    kPageUp,
    kOtherKey,
    kShortcut,
    kClickPicture,
    kClickLabel,
    kMoveOverLabel,
    kClickPanel,
    kMenu,
    kResize,
    kTick,
    kPass,
};
// The kinds of event PostRandom queues to arrive later, often inside a step's nested wait.
enum class Posted { kKey, kClickLabel, kClickPicture, kClickPanel, kMenu, kResize, kTick, kMove };

// Drawn uniformly, so the repeated entries raise their odds. Examination, English and Russian each
// come up 2 times in 11.
const MenuItem kStormMenus[] = {
    MenuItem::kPreview,  MenuItem::kExamination, MenuItem::kExamination, MenuItem::kEnglish,
    MenuItem::kEnglish,  MenuItem::kRussian,     MenuItem::kRussian,     MenuItem::kSoundOn,
    MenuItem::kSoundOff, MenuItem::kAbout,       MenuItem::kLicence,
};
// Menu picks that leave the mode alone, for storms inside an examination.
const MenuItem kQuietMenus[] = {MenuItem::kEnglish, MenuItem::kRussian, MenuItem::kSoundOn,
                                MenuItem::kSoundOff, MenuItem::kAbout};

// Names an item for logs and failure messages. Any item not listed is named by its number.
QString MenuName(MenuItem item) {
    switch (item) {
        case MenuItem::kPreview:
            return QStringLiteral("Preview");
        case MenuItem::kExamination:
            return QStringLiteral("Examination");
        case MenuItem::kEnglish:
            return QStringLiteral("English");
        case MenuItem::kRussian:
            return QStringLiteral("Russian");
        case MenuItem::kSoundOn:
            return QStringLiteral("On");
        case MenuItem::kSoundOff:
            return QStringLiteral("Off");
        case MenuItem::kAbout:
            return QStringLiteral("About");
        case MenuItem::kLicence:
            return QStringLiteral("Licence");
        default:
            return QStringLiteral("menu %1").arg(static_cast<int>(item));
    }
}

// How the jump's answer must be taken: a whole number from 1 to 166 in ASCII
// digits is a figure, also with blanks around it, a plus sign or leading
// zeros; everything else is refused with the range message.
enum class Answer { kFigure, kRefused, kCancelled };

// The text the input-box hook returns, and how the trainer is expected to take it.
struct JumpAnswer {
    QString text;
    Answer kind;
    int figure;  // for kFigure
};

// Ten equally likely cases on rng() % 10: plain numbers (3 in 10), the top figure, padded forms,
// fixed refusals (2 in 10), random junk, non-ASCII digits, and a cancel.
JumpAnswer PickJumpAnswer(std::mt19937_64& rng) {
    // Always drawn first, in 1..kLastFigure, so each call consumes the same random values
    // whichever case follows.
    const int n = static_cast<int>(rng() % kLastFigure) + 1;
    switch (rng() % 10) {
        case 0:
        case 1:
        case 2:
            return {QString::number(n), Answer::kFigure, n};
        case 3:
            return {QStringLiteral("166"), Answer::kFigure, 166};
        case 4: {
            const QString forms[] = {QStringLiteral(" %1 "), QStringLiteral("+%1"), QStringLiteral("0%1")};
            // Example n = 7 gives " 7 ", "+7" or "07", all expected to jump to figure 7.
            return {forms[rng() % 3].arg(n), Answer::kFigure, n};
        }
        case 5:
        case 6: {
            const QString bad[] = {
                QStringLiteral("0"),   QStringLiteral("167"), QStringLiteral("-5"),
                QStringLiteral("5.5"), QStringLiteral("abc"), QStringLiteral("1e2"),
                QStringLiteral("12a"), QStringLiteral("1 2"), QStringLiteral("99999999999999999999"),
                QStringLiteral("\t"),
            };
            // Each entry is outside the range, not a plain whole number, or too long for an int,
            // so all must be refused with the range message.
            return {bad[rng() % std::size(bad)], Answer::kRefused, 0};
        }
        case 7: {
            // Printable junk with a letter somewhere in it.
            QString junk;
            // Length is 1..40. Each character is 0x21 plus 0..0x5d, so it is printable ASCII from
            // '!' to '~', without a blank.
            const int length = static_cast<int>(rng() % 40) + 1;
            for (int i = 0; i < length; ++i) {
                junk += QChar(static_cast<char16_t>(0x21 + rng() % 0x5e));
            }
            // A letter a–z goes in at any position from 0 to length, so the junk can never be a
            // plain number.
            junk.insert(static_cast<int>(rng() % (length + 1)),
                        QChar(static_cast<char16_t>(u'a' + rng() % 26)));
            return {junk, Answer::kRefused, 0};
        }
        case 8:
            return {QStringLiteral("١٢"), Answer::kRefused, 0};  // 12 in Arabic-Indic digits
        default:
            // The hook returns an empty string here, and the outcome expected is a cancel: only
            // the input box, no message.
            return {QString(), Answer::kCancelled, 0};
    }
}

// One storm on a window of its own, with its settings file in a temporary folder.
class WindowStorm {
public:
    // The members start in declaration order, so rig_ exists before ini_, window_ and trainer_
    // read from it. rng_ and the rig share the seed.
    explicit WindowStorm(quint64 seed)
        : seed_(seed),
          rng_(seed),
          rig_(seed),
          ini_(rig_.SettingsFile()),
          window_(rig_.window()),
          trainer_(rig_.trainer()) {
        // The hooks are installed before Load and show, so any box the start-up opens is counted
        // and checked.
        rig_.dialogs.on_message = [this](const test::AnsweringDialogs::Box& box) {
            OnMessageBox(box.text, box.title, box.icon);
        };
        rig_.dialogs.answer = [this](const QString& prompt, const QString& title) {
            return OnInputBox(prompt, title);
        };
        // The session is loaded before the window is shown, so the first screen and the settings
        // file reflect it.
        rig_.session.Load();
        window_.show();
        window_.activateWindow();
        // Recorded rather than asserted; Ready and Active let the test slot fail with a clear
        // message.
        shown_ = QTest::qWaitForWindowExposed(&window_);
        active_ = QTest::qWaitForWindowActive(&window_);
        // Kept so RandomSize can return to it in one case of six.
        opening_size_ = window_.size();
        picture_ = window_.findChild<QWidget*>(QStringLiteral("Im"));
        panels_[0] = window_.findChild<QLabel*>(QStringLiteral("SBPanel1"));
        panels_[1] = window_.findChild<QLabel*>(QStringLiteral("SBPanel2"));
    }

    // True only when the window was exposed and every widget the storm aims at was found by name
    // or index, label T4 included.
    bool Ready() const { return shown_ && picture_ && panels_[0] && panels_[1] && window_.Label(4); }
    const QString& Failure() const { return failure_; }
    int Events() const { return events_; }
    int ResultBoxes() const { return result_boxes_; }
    int Questions() const { return invariants_.QuestionsSeen(); }
    int DroppedOrDeferred() const { return during_waits_; }
    int Predicted() const { return predicted_; }
    bool Active() const { return active_; }
    int InksChecked() const { return inks_checked_; }
    int InksTooSmall() const { return inks_too_small_; }

    // The storm: `count` events, one examination sat to its end on the way.
    void Run(int count) {
        // The opening screen is checked before any event is sent.
        CheckNow();
        // Example count 600: 200 + rng % 201, so the examination is sat somewhere between events
        // 200 and 400.
        const int marathon_at = count / 3 + static_cast<int>(rng_() % (count / 3 + 1));
        bool marathon_done = false;
        // Stops at the first failure, because Expect keeps only that one and later events would
        // only move the state on.
        while (events_ < count && failure_.isEmpty()) {
            // The sitting counts its own events, so the storm still ends near count.
            if (!marathon_done && events_ >= marathon_at) {
                marathon_done = true;
                SitExamination();
                continue;
            }
            // Most steps come with a burst of posted events that arrive during
            // the step's waits. The others come alone, after whatever was still
            // queued has arrived, so that their outcome can be foreseen.
            if (rng_() % 20 < 11) {
                // 1..24 posted events, each counted in events_ as it is posted.
                const int burst = static_cast<int>(rng_() % 24) + 1;
                for (int i = 0; i < burst && failure_.isEmpty(); ++i) {
                    PostRandom(/*quiet=*/false);
                }
            } else {
                // Up to 100 rounds, so the lone direct step below finds nothing pending and its
                // outcome can be checked exactly.
                for (int i = 0; i < 100 && pending_posts_ > 0; ++i) {
                    QCoreApplication::processEvents();
                }
            }
            // Called in both branches; after a burst, the step's waits deliver the posted events.
            DirectRandom();
        }
        // One burst can carry events_ past both marathon_at and count in a single round. The
        // sitting then runs here instead.
        if (!marathon_done && failure_.isEmpty()) {
            SitExamination();
        }
        // Whatever is still queued arrives, then the window is looked at once more.
        for (int i = 0; i < 100 && pending_posts_ > 0 && failure_.isEmpty(); ++i) {
            Pass(20);
        }
        Expect(pending_posts_ == 0, QStringLiteral("%1 posted events never arrived").arg(pending_posts_));
        CheckNow();
        // Depth is the gate's nesting and Waiting its wait. Both must be at rest once all is
        // delivered.
        Expect(trainer_.Gate().Depth() == 0 && !trainer_.Gate().Waiting(),
               QStringLiteral("a step is still running at the end"));
    }

private:
    // The trainer's own view of the screen, compared with what the widgets show.
    const TrainerState& State() const { return trainer_.State(); }
    // Question number, right answers, clock and answer slots of the current examination.
    const ExamRecord& Record() const { return trainer_.Exam().Record(); }
    // What label T(index) shows, and the colour the trainer marked it with.
    QString LabelText(int index) const { return window_.Label(index)->text(); }
    // The colour the trainer recorded for the label. The palette actually painted is read in
    // Shown.
    LabelColour Marked(int index) const { return State().labels[index].colour; }

    // Time passes: what is queued arrives, then the clock moves on by `ms`.
    void Pass(int ms) {
        // Delivers what is already queued before time moves, so events posted earlier arrive
        // before the timers now falling due.
        QCoreApplication::processEvents();
        // The test clock advances without real time passing; timers due within `ms` fire in order.
        rig_.clock.Advance(ms);
        // Delivers what the fired timers and their steps posted.
        QCoreApplication::processEvents();
    }

    // --- failures -------------------------------------------------------

    void Expect(bool ok, const QString& what) {
        // Only the first failure is kept, so the report describes the earliest broken rule and the
        // state at that moment.
        if (ok || !failure_.isEmpty()) {
            return;
        }
        // The seed and event number are enough to replay the storm. The current snapshot and
        // recent events follow.
        QString report = QStringLiteral("seed %1, event %2: %3\n  now: %4\n  recent events:")
                             .arg(seed_)
                             .arg(events_)
                             .arg(what, Take().Describe());
        for (const QString& e : recent_) {
            report += QStringLiteral("\n    ") + e;
        }
        failure_ = report;
    }

    // The exact colours the trainer is expected to paint label text with. Shown matches each
    // label's palette against them.
    static QColor TextColour(LabelColour colour) {
        return colour == LabelColour::kRed    ? QColor(255, 0, 0)
               : colour == LabelColour::kBlue ? QColor(0, 0, 255)
                                              : QColor(0, 0, 0);
    }

    // Label T(index), as it is painted, shows text in the colour of `colour`.
    // A label that the storm's sizes made too small to hold a line of text is
    // counted instead; the storm fails if it never looked at any.
    void ExpectInk(int index, LabelColour colour) {
        QLabel* label = window_.Label(index);
        // A label under 16 px high or 100 px wide is only counted, since its text may be clipped
        // away.
        if (label->height() < 16 || label->width() < 100) {
            ++inks_too_small_;
            return;
        }
        ++inks_checked_;
        // Renders the label as it would be painted, then counts pixels strongly of the mark's hue.
        // Red needs red > 150 with green and blue < 90; blue the other way round.
        const QImage image = label->grab().toImage();
        int ink = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                const bool red = c.red() > 150 && c.green() < 90 && c.blue() < 90;
                const bool blue = c.blue() > 150 && c.red() < 90 && c.green() < 90;
                // The bool adds 0 or 1. At least 10 such pixels must show, so the mark reaches the
                // painted text and not only the trainer's state.
                ink += colour == LabelColour::kRed ? red : blue;
            }
        }
        Expect(ink >= 10, QStringLiteral("T%1, marked %2, shows %3 pixels of that colour")
                              .arg(index)
                              .arg(colour == LabelColour::kRed ? "red" : "blue")
                              .arg(ink));
    }

    void Log(const QString& what) {
        // Numbered with events_ at the moment of logging, which matches the event numbers in
        // failure reports.
        recent_.push_back(QStringLiteral("#%1 %2").arg(events_).arg(what));
        if (recent_.size() > kRecentEvents) {
            recent_.pop_front();
        }
    }

    // --- what the window shows -------------------------------------------

    Snapshot Take() const {
        // Reads the trainer and the label widgets, plus this storm's own dialog counters.
        Snapshot s;
        const TrainerState& state = State();
        s.mode = state.mode;
        s.figure = state.current_figure;
        // Counters come from the examination record, which also holds them in preview after an
        // examination was left.
        s.question = Record().question_no;
        s.right = Record().right_answers;
        s.language = state.language;
        s.sound = state.sound_on;
        for (int i = 0; i < kLabelCount; ++i) {
            s.texts[i] = LabelText(i);
            s.colours[i] = Marked(i);
        }
        // What the window shows, not what the trainer asked for.
        s.picture = window_.VisiblePicture();
        s.message_boxes = message_boxes_;
        s.input_boxes = input_boxes_;
        return s;
    }

    // The checked state of the menu action, read from the window.
    bool Checked(MenuItem item) const { return window_.Action(item)->isChecked(); }

    void CheckNow() {
        // The stricter between-steps rules only apply when no step runs and none waits. Inside a
        // wait only the any-time rules hold.
        if (trainer_.Gate().Depth() == 0 && !trainer_.Gate().Waiting()) {
            CheckTopLevel();
        } else {
            CheckAnyTime();
        }
    }

    // What the window shows, read back from its widgets.
    test::ShownScreen Shown() const {
        // Built only from widgets and actions, so the invariants compare the trainer's state with
        // what a user would see.
        test::ShownScreen shown;
        for (int i = 0; i < kLabelCount; ++i) {
            // The label's text is drawn with the palette colour of its foreground role.
            const QLabel* label = window_.Label(i);
            // Labels are checked by palette here; ExpectInk looks at the painted pixels.
            const QColor painted = label->palette().color(label->foregroundRole());
            shown.label_text[i] = label->text();
            // A palette colour that matches none of the three leaves the entry as ShownScreen sets
            // it, which the invariants then reject or accept.
            for (LabelColour colour : {LabelColour::kBlack, LabelColour::kRed, LabelColour::kBlue}) {
                if (painted == TextColour(colour)) {
                    shown.label_colour[i] = colour;
                }
            }
        }
        // Only checkable rows are read, stored at the index of the item's number.
        for (const MenuRow& row : kMenuTable) {
            if (row.checkable) {
                shown.checked.at(static_cast<std::size_t>(row.item)) = Checked(row.item);
            }
        }
        shown.panel1 = panels_[0]->text();
        shown.panel2 = panels_[1]->text();
        shown.picture = window_.VisiblePicture();
        return shown;
    }

    // What holds at every moment an event can arrive, also inside a wait.
    void CheckAnyTime() {
        // Also called from inside dialogs, so it must hold mid-step.
        invariants_.AnyTime(trainer_, Shown());
        // The settings file must match the trainer's language and sound at every check.
        invariants_.SettingsFile(ini_, State());
    }

    // What holds whenever no step runs.
    void CheckTopLevel() {
        // Between steps the label colours, menu checks and status panels must all agree with the
        // trainer's state.
        invariants_.BetweenSteps(trainer_, Shown());
        invariants_.SettingsFile(ini_, State());
        // Run only here, because a deferred pick runs after the step that deferred it ends.
        CheckDeferredPick();
    }

    // A language or sound pick that arrived during a wait has run once the
    // step ended, unless a later pick came after it.
    void CheckDeferredPick() {
        // Set by Arrived when a menu pick arrived during a wait.
        if (!deferred_pick_) {
            return;
        }
        const auto [item, sequence] = *deferred_pick_;
        // Cleared first, so each deferred pick is checked only once, at the first top-level check
        // after it arrived.
        deferred_pick_.reset();
        // A later pick, posted, direct or by shortcut, gave last_menu_sequence_ a newer number.
        // The final language or sound then depends on that one.
        if (sequence != last_menu_sequence_) {
            return;
        }
        const TrainerState& state = State();
        // Only language and sound picks are checked; other deferred items have no outcome foreseen
        // here.
        if (item == MenuItem::kEnglish || item == MenuItem::kRussian) {
            Expect(state.language == (item == MenuItem::kRussian ? Language::kRussian : Language::kEnglish),
                   QStringLiteral("the deferred pick of %1 never ran").arg(MenuName(item)));
        } else if (item == MenuItem::kSoundOn || item == MenuItem::kSoundOff) {
            Expect(state.sound_on == (item == MenuItem::kSoundOn),
                   QStringLiteral("the deferred pick of %1 never ran").arg(MenuName(item)));
        }
    }

    // --- dialogs ---------------------------------------------------------

    void OnMessageBox(const QString& text, const QString& title, BoxIcon icon) {
        // Counted before any check, so Take and Verify see the box even if a check fails.
        ++message_boxes_;
        // Boxes are shown from inside a step's wait; one shown while no step waits breaks that
        // rule.
        Expect(trainer_.Gate().Waiting(), QStringLiteral("a message box outside a wait"));
        CheckAnyTime();
        // The result box is counted and its text kept for SitExamination; the invariants check its
        // content against the record.
        if (test::TrainerInvariants::IsResultBox(text)) {
            ++result_boxes_;
            last_result_ = text;
            invariants_.ResultBox(trainer_, text, title, icon);
        } else {
            Expect(!title.trimmed().isEmpty() && !text.isEmpty(), QStringLiteral("an empty message box"));
        }
        // Quiet only while SitExamination runs and the trainer is in examination mode, so events
        // posted now cannot change the mode and cut the sitting short.
        Dwell(/*quiet=*/State().mode == Mode::kExamination && in_examination_run_);
    }

    QString OnInputBox(const QString& prompt, const QString& title) {
        // Counted first, as with message boxes, so JumpOutcome's expected count of one can be met.
        ++input_boxes_;
        Expect(trainer_.Gate().Waiting(), QStringLiteral("an input box outside a wait"));
        CheckAnyTime();
        const bool russian = State().language == Language::kRussian;
        // The title is fixed. The prompt must be in the trainer's current language, Russian or
        // English.
        Expect(title == QStringLiteral("Lumora") &&
                   prompt == (russian ? QStringLiteral("Введите номер рисунка для быстрого перехода.")
                                      : QStringLiteral("Enter number of a figure for fast transition.")),
               QStringLiteral("input box '%1' '%2'").arg(title, prompt));
        // Kept for JumpOutcome, which needs to know whether this answer should jump, be refused or
        // cancel.
        last_answer_ = PickJumpAnswer(rng_);
        Dwell(/*quiet=*/false);
        return last_answer_.text;
    }

    // A real dialog runs an event loop of its own: now and then the hooks
    // let events through, and some that were posted meanwhile.
    void Dwell(bool quiet) {
        // One time in four, 0..3 events are posted; they arrive during this wait or a later one.
        if (rng_() % 4 == 0) {
            const int junk = static_cast<int>(rng_() % 4);
            for (int i = 0; i < junk; ++i) {
                PostRandom(quiet);
            }
        }
        // One time in three, 0..29 ms pass on the test clock, which lets queued events and due
        // ticks through while the box is open.
        if (rng_() % 3 == 0) {
            Pass(static_cast<int>(rng_() % 30));
        }
    }

    // --- posted events ---------------------------------------------------

    struct PostRecord {
        // Matches sequence_ at posting time; Arrived compares it with the id it was queued with.
        quint64 id = 0;
        QString what;
        std::optional<MenuItem> menu;
        // Whether a step was waiting at the moment the event arrived, not when it was posted.
        bool during_wait = false;
        // Taken at arrival, just before the event itself, so Arrived can tell whether the event
        // changed anything.
        Snapshot before;
    };

    // Posts one event (or a press and its release) between two markers: the
    // first notes the state and whether a step waits, the second checks what
    // the event did. An event that arrives during a wait changes nothing on
    // screen: input is dropped, a menu pick deferred, a resize redraws later.
    void Post(const QString& what, std::optional<MenuItem> menu, const std::function<void()>& post) {
        // Three queue entries follow in order: a marker, the event or events, and the closing
        // marker. Arrived relies on that order to pair before and after.
        const quint64 id = ++sequence_;
        ++posts_;
        // Decremented in Arrived. While non-zero, direct steps are not checked exactly.
        ++pending_posts_;
        ++events_;
        Log(QStringLiteral("post ") + what);
        if (menu) {
            // Numbered at posting time. A pick posted later than a deferred one therefore makes
            // the deferred one's result unknowable.
            last_menu_sequence_ = id;
            // The invariants are told of every language pick, posted or direct, so their
            // settings-file check can allow for it.
            invariants_.LanguagePicked(*menu);
        }
        QMetaObject::invokeMethod(
            &window_,
            [this, id, what, menu] {
                arriving_ = PostRecord{id, what, menu, trainer_.Gate().Waiting(), Take()};
            },
            Qt::QueuedConnection);
        // Runs the poster now; what it queues lands between the two markers.
        post();
        QMetaObject::invokeMethod(
            &window_, [this, id] { Arrived(id); }, Qt::QueuedConnection);
    }

    void Arrived(quint64 id) {
        // Paired with the increment in Post; Run and SitExamination wait for it to reach zero.
        --pending_posts_;
        // Another marker having overwritten arriving_ would show that the queue did not keep
        // posting order.
        Expect(arriving_.id == id, QStringLiteral("posted events arrived out of order"));
        // Input arriving during a wait must be dropped, a menu pick deferred and a resize redrawn
        // later. Each of these leaves the snapshot equal.
        if (arriving_.during_wait) {
            ++during_waits_;
            const Snapshot now = Take();
            Expect(now == arriving_.before,
                   QStringLiteral("'%1' arriving during a wait changed the screen from %2")
                       .arg(arriving_.what, arriving_.before.Describe()));
            if (arriving_.menu) {
                // Only the latest deferred pick is kept; an earlier one is replaced.
                deferred_pick_ = std::make_pair(*arriving_.menu, arriving_.id);
            }
        }
        // Checked after every posted event, at whatever depth it arrived.
        CheckNow();
    }

    void PostKey(int key, const QString& what) {
        // Both press and release are queued to the window, as a real key would reach it.
        Post(what, std::nullopt, [this, key] {
            QCoreApplication::postEvent(&window_, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
            QCoreApplication::postEvent(&window_, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
        });
    }

    void PostClick(QWidget* widget, const QString& what) {
        // The point is the widget's centre, mapped to global when the poster runs, that is at
        // posting time.
        Post(what, std::nullopt, [widget] {
            const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
            const QPointF global = widget->mapToGlobal(at);
            QCoreApplication::postEvent(
                widget, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                                        Qt::NoModifier));
            QCoreApplication::postEvent(
                widget, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                                        Qt::NoModifier));
        });
    }

    void PostRandom(bool quiet) {
        // The weights total 22, so a key is posted 5 times in 22 and a label click 4 times in 22.
        static constexpr std::pair<Posted, int> kWeights[] = {
            {Posted::kKey, 5},        {Posted::kClickLabel, 4}, {Posted::kClickPicture, 2},
            {Posted::kClickPanel, 2}, {Posted::kMenu, 3},       {Posted::kResize, 2},
            {Posted::kTick, 3},       {Posted::kMove, 1},
        };
        switch (Pick(kWeights)) {
            case Posted::kKey: {
                // PageDown is listed twice, so it comes up 2 times in 5.
                const int keys[] = {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Space,
                                    Qt::Key_A};
                const int key = keys[rng_() % std::size(keys)];
                PostKey(key, QStringLiteral("key %1").arg(QKeySequence(key).toString()));
                break;
            }
            case Posted::kClickLabel: {
                const int i = static_cast<int>(rng_() % kLabelCount);
                PostClick(window_.Label(i), QStringLiteral("click T%1").arg(i));
                break;
            }
            case Posted::kClickPicture:
                PostClick(picture_, QStringLiteral("click picture"));
                break;
            case Posted::kClickPanel: {
                const int i = static_cast<int>(rng_() % 2);
                PostClick(panels_[i], QStringLiteral("click panel %1").arg(i + 1));
                break;
            }
            case Posted::kMenu: {
                // Quiet storms draw only picks that leave the mode alone; the Licence box is also
                // not among them.
                const MenuItem item = quiet ? kQuietMenus[rng_() % std::size(kQuietMenus)]
                                            : kStormMenus[rng_() % std::size(kStormMenus)];
                QAction* action = window_.Action(item);
                Post(QStringLiteral("menu ") + MenuName(item), item, [action] {
                    // The trigger is itself queued, so it runs between the markers rather than at
                    // posting time.
                    QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
                });
                break;
            }
            case Posted::kResize: {
                const QSize size = RandomSize();
                Post(QStringLiteral("resize %1x%2").arg(size.width()).arg(size.height()), std::nullopt,
                     [this, size] {
                         // The resize runs as a queued call between the markers, so it may happen
                         // inside a step's wait.
                         QMetaObject::invokeMethod(
                             &window_, [this, size] { window_.resize(size); }, Qt::QueuedConnection);
                     });
                break;
            }
            case Posted::kTick:
                Post(QStringLiteral("tick"), std::nullopt, [this] {
                    // A tick delivered this way can arrive during another step's wait, like a
                    // timer would.
                    QMetaObject::invokeMethod(
                        &window_, [this] { trainer_.Tick(); }, Qt::QueuedConnection);
                });
                break;
            case Posted::kMove: {
                QLabel* label = window_.Label(static_cast<int>(rng_() % kLabelCount));
                Post(QStringLiteral("move over a label"), std::nullopt, [label] {
                    // Point (1, 1) lies inside any label at least 2 px in size.
                    const QPointF at(1, 1);
                    QCoreApplication::postEvent(
                        label, new QMouseEvent(QEvent::MouseMove, at, label->mapToGlobal(at), Qt::NoButton,
                                               Qt::NoButton, Qt::NoModifier));
                });
                break;
            }
        }
    }

    // --- direct events ---------------------------------------------------

    template <typename T, size_t N>
    T Pick(const std::pair<T, int> (&weights)[N]) {
        // Weighted draw. Example: weights 5, 4, 2 total 11; r = 7 passes the first (7 − 5 = 2) and
        // the second (2 − 4 < 0 stops at it).
        int total = 0;
        for (const auto& w : weights) {
            total += w.second;
        }
        int r = static_cast<int>(rng_() % total);
        for (const auto& w : weights) {
            if (r < w.second) {
                return w.first;
            }
            r -= w.second;
        }
        // Reached only if the loop ends, which cannot happen while total is positive.
        return weights[0].first;
    }

    QSize RandomSize() {
        // Both bounds are inclusive: in(1, 40) gives 1..40.
        auto in = [this](int low, int high) { return low + static_cast<int>(rng_() % (high - low + 1)); };
        // Six cases: tiny (1 in 6), small, medium (2 in 6), large, and back to the opening size.
        switch (rng_() % 6) {
            case 0:
                return {in(1, 40), in(1, 40)};
            case 1:
                return {in(100, 400), in(80, 300)};
            case 2:
            case 3:
                return {in(400, 1200), in(300, 900)};
            case 4:
                return {in(1400, 2400), in(1000, 1600)};
            default:
                return opening_size_;
        }
    }

    // A click where the user would make it when the visible part of the
    // control is big enough to aim at, otherwise straight to the control.
    void Click(QWidget* widget) {
        // The part of the widget that is on screen. A hidden widget counts as empty.
        const QRect visible = widget->isVisible() ? widget->visibleRegion().boundingRect() : QRect();
        // At least 8 × 8 visible, so a point 2 px inside each edge can be chosen: x from left + 2
        // to left + width − 3.
        if (visible.width() >= 8 && visible.height() >= 8) {
            const QPoint at(visible.left() + 2 + static_cast<int>(rng_() % (visible.width() - 4)),
                            visible.top() + 2 + static_cast<int>(rng_() % (visible.height() - 4)));
            QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
            return;
        }
        // Otherwise a press and release are sent straight to the widget at (0, 0), so hidden or
        // tiny widgets still receive the click.
        const QPointF pos(0, 0);
        QMouseEvent press(QEvent::MouseButtonPress, pos, widget->mapToGlobal(pos), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, pos, widget->mapToGlobal(pos), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &press);
        QCoreApplication::sendEvent(widget, &release);
    }

    Outcome MenuOutcome(MenuItem item, const Snapshot& s) {
        // Starts from no change and expects no box, then loosens what the picked item changes.
        Outcome o = Unchanged(s);
        switch (item) {
            case MenuItem::kPreview:
                // Preview starts at figure 1 and keeps the examination counters.
                o = Browse(s, 1);
                break;
            case MenuItem::kExamination:
                // A fresh Outcome leaves the figure and labels free, since the first question's
                // figure and answers are drawn anew.
                o = Outcome{};
                o.mode = Mode::kExamination;
                o.question = 1;
                o.right = 0;
                o.language = s.language;
                o.sound = s.sound;
                break;
            case MenuItem::kEnglish:
            case MenuItem::kRussian:
                o.language = item == MenuItem::kRussian ? Language::kRussian : Language::kEnglish;
                // In preview the labels show the figure's description in the new language, so they
                // may change there and only there.
                o.labels_unchanged = s.mode != Mode::kPreview;  // Preview describes its figure anew
                break;
            case MenuItem::kSoundOn:
            case MenuItem::kSoundOff:
                o.sound = item == MenuItem::kSoundOn;
                break;
            default:
                // About and Licence each open one box and change nothing else.
                o.message_boxes = 1;
                break;
        }
        return o;
    }

    Outcome AnswerOutcome(int label, const Snapshot& s) {
        // Outside an examination a label click must do nothing.
        if (s.mode != Mode::kExamination) {
            return Unchanged(s);
        }
        // The label holding the right answer to the current question.
        const int slot = Record().answer_slots[s.question];
        if (label != slot) {
            // A wrong answer keeps counters and texts but recolours two labels, so
            // labels_unchanged is lifted and the colours are named instead.
            Outcome o = Unchanged(s);
            o.labels_unchanged = false;
            o.red_label = label;
            o.blue_label = slot;
            return o;
        }
        Outcome o;
        o.language = s.language;
        o.sound = s.sound;
        // The last question ends the sitting: title screen, counters reset, one result box.
        if (s.question == kQuestionCount) {
            o.mode = Mode::kIdle;
            o.figure = kNoFigure;
            o.question = 0;
            o.right = 0;
            o.message_boxes = 1;
            o.result_box = true;
        } else {
            o.mode = Mode::kExamination;
            o.question = s.question + 1;
            o.figure = Record().question_figures[s.question + 1];
            // Counts only a first-click answer. A label already blue means a wrong click came
            // first: question 3 with slot 2 blue leaves right as it was.
            o.right = s.right + (s.colours[slot] == LabelColour::kBlue ? 0 : 1);
        }
        return o;
    }

    void Verify(const Outcome& o, const Snapshot& before, int results_before, const QString& what) {
        // Taken after the step and all it delivered, compared with `before`.
        const Snapshot now = Take();
        const QString context = QStringLiteral("after %1 from %2").arg(what, before.Describe());
        // Each check applies only to the fields the Outcome set.
        Expect(!o.mode || now.mode == *o.mode,
               QStringLiteral("mode %1 %2").arg(test::ModeName(now.mode), context));
        Expect(!o.figure || now.figure == *o.figure,
               QStringLiteral("figure %1 %2").arg(now.figure).arg(context));
        Expect(!o.question || now.question == *o.question,
               QStringLiteral("question %1 %2").arg(now.question).arg(context));
        Expect(!o.right || now.right == *o.right,
               QStringLiteral("right answers %1 %2").arg(now.right).arg(context));
        Expect(!o.language || now.language == *o.language, QStringLiteral("language %1").arg(context));
        Expect(!o.sound || now.sound == *o.sound, QStringLiteral("sound %1").arg(context));
        Expect(!o.labels_unchanged || (now.texts == before.texts && now.colours == before.colours),
               QStringLiteral("labels changed %1").arg(context));
        if (o.red_label) {
            for (int k = 0; k < kLabelCount; ++k) {
                // The clicked label red, the right one blue, every other label in its colour from
                // before.
                const LabelColour want = k == *o.red_label    ? LabelColour::kRed
                                         : k == *o.blue_label ? LabelColour::kBlue
                                                              : before.colours[k];
                Expect(now.colours[k] == want,
                       QStringLiteral("T%1 has the wrong colour %2").arg(k).arg(context));
            }
            Expect(now.texts == before.texts,
                   QStringLiteral("a wrong answer changed the texts %1").arg(context));
            // Also looks at the painted pixels, so a mark held in state but not drawn still fails.
            ExpectInk(*o.red_label, LabelColour::kRed);
            ExpectInk(*o.blue_label, LabelColour::kBlue);
        }
        // Box counts are checked exactly every time; an empty count means none may appear.
        Expect(
            now.message_boxes - before.message_boxes == o.message_boxes,
            QStringLiteral("%1 message boxes %2").arg(now.message_boxes - before.message_boxes).arg(context));
        Expect(now.input_boxes - before.input_boxes == o.input_boxes,
               QStringLiteral("%1 input boxes %2").arg(now.input_boxes - before.input_boxes).arg(context));
        Expect(!o.result_box || result_boxes_ == results_before + 1,
               QStringLiteral("no result box %1").arg(context));
        // Counts the steps whose outcome was foreseen and checked.
        ++predicted_;
    }

    void DirectRandom() {
        // The weights total 57; a label click, the one step that answers questions, comes 14 times
        // in 57.
        static constexpr std::pair<Direct, int> kWeights[] = {
            {Direct::kPageDown, 6},      {Direct::kPageUp, 4},       {Direct::kOtherKey, 3},
            {Direct::kShortcut, 4},      {Direct::kClickPicture, 4}, {Direct::kClickLabel, 14},
            {Direct::kMoveOverLabel, 2}, {Direct::kClickPanel, 4},   {Direct::kMenu, 6},
            {Direct::kResize, 3},        {Direct::kTick, 5},         {Direct::kPass, 2},
        };
        const Direct kind = Pick(kWeights);
        const Snapshot before = Take();
        const int ticks_before = ClockTicks(Record());
        // The lamps' blink phase; one tick must flip it.
        const bool blink_before = trainer_.Lamps().Phase();
        const int results_before = result_boxes_;
        // The outcome is known only when nothing posted is still on its way.
        const bool exact = pending_posts_ == 0;
        // Dialogs inside the step can post events; a grown posts_ shows that they did.
        const quint64 posts_before = posts_;
        std::optional<Outcome> outcome;
        QString what;
        // Counted before the step, so failures inside it carry this event's number.
        ++events_;

        switch (kind) {
            case Direct::kPageDown:
            case Direct::kPageUp: {
                const bool down = kind == Direct::kPageDown;
                what = down ? QStringLiteral("PageDown") : QStringLiteral("PageUp");
                Log(what);
                // Sent synchronously; any wait inside the step runs on the test clock.
                QTest::keyClick(&window_, down ? Qt::Key_PageDown : Qt::Key_PageUp);
                outcome = down ? NextFigure(before) : PreviousFigure(before);
                break;
            }
            case Direct::kOtherKey: {
                // None of these keys is foreseen to do anything.
                const Qt::Key keys[] = {Qt::Key_A,    Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape,
                                        Qt::Key_Left, Qt::Key_Home,  Qt::Key_End,    Qt::Key_F5,
                                        Qt::Key_Down, Qt::Key_1};
                const Qt::Key key = keys[rng_() % std::size(keys)];
                what = QStringLiteral("key ") + QKeySequence(key).toString();
                Log(what);
                QTest::keyClick(&window_, key);
                outcome = Unchanged(before);
                break;
            }
            case Direct::kShortcut: {
                const std::pair<Qt::Key, MenuItem> shortcuts[] = {
                    {Qt::Key_P, MenuItem::kPreview}, {Qt::Key_T, MenuItem::kExamination},
                    {Qt::Key_E, MenuItem::kEnglish}, {Qt::Key_R, MenuItem::kRussian},
                    {Qt::Key_N, MenuItem::kSoundOn}, {Qt::Key_F, MenuItem::kSoundOff},
                };
                // Each shortcut stands for one menu item and is expected to act exactly as picking
                // it.
                const auto [key, item] = shortcuts[rng_() % std::size(shortcuts)];
                what = QStringLiteral("Ctrl+") + QKeySequence(key).toString();
                Log(what);
                // A shortcut counts as a menu pick: it is numbered, so any older deferred pick is
                // no longer checked.
                invariants_.LanguagePicked(item);
                last_menu_sequence_ = ++sequence_;
                // A shortcut reaches only the active window: an inactive one
                // would leave its outcome unchecked.
                Expect(QApplication::activeWindow() == &window_,
                       QStringLiteral("the window is not active, %1 cannot reach it").arg(what));
                // Sent as Ctrl plus the letter through the focus chain of the active window.
                QTest::keyClick(&window_, key, Qt::ControlModifier);
                outcome = MenuOutcome(item, before);
                break;
            }
            case Direct::kClickPicture: {
                what = QStringLiteral("click picture");
                Log(what);
                // A picture with no width or height is expected to do nothing when clicked.
                const bool hit = picture_->width() > 0 && picture_->height() > 0;
                Click(picture_);
                outcome = hit ? NextFigure(before) : Unchanged(before);
                break;
            }
            case Direct::kClickLabel: {
                int label = static_cast<int>(rng_() % kLabelCount);
                // In an examination 3 clicks in 5 go to the right slot, so questions advance and
                // sittings reach their end.
                if (before.mode == Mode::kExamination && rng_() % 5 < 3) {
                    label =
                        Record()
                            .answer_slots[Record().question_no];  // answer right more often than by chance
                }
                what = QStringLiteral("click T%1").arg(label);
                Log(what);
                // Worked out before the click, since a right answer moves the record to the next
                // question and its slots.
                outcome = AnswerOutcome(label, before);
                Click(window_.Label(label));
                break;
            }
            case Direct::kMoveOverLabel: {
                QLabel* label = window_.Label(static_cast<int>(rng_() % kLabelCount));
                what = QStringLiteral("move over a label");
                Log(what);
                QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), label->mapToGlobal(QPointF(1, 1)),
                                 Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                // Sent directly, so the cursor can be read back at once.
                QCoreApplication::sendEvent(label, &move);
                // In an examination the labels take the arrow pointer; elsewhere each shows the
                // forbidden one.
                const Qt::CursorShape want =
                    State().mode == Mode::kExamination ? Qt::ArrowCursor : Qt::ForbiddenCursor;
                for (int i = 0; i < kLabelCount; ++i) {
                    Expect(window_.Label(i)->cursor().shape() == want,
                           QStringLiteral("T%1 shows the pointer %2")
                               .arg(i)
                               .arg(static_cast<int>(window_.Label(i)->cursor().shape())));
                }
                outcome = Unchanged(before);
                break;
            }
            case Direct::kClickPanel: {
                // Picks panel 1, panel 2 or the bar itself, one in three each. Each is expected to
                // open the jump input box.
                const int which = static_cast<int>(rng_() % 3);
                QWidget* target = which < 2 ? static_cast<QWidget*>(panels_[which]) : window_.StatusBar();
                what = which < 2 ? QStringLiteral("click panel %1").arg(which + 1)
                                 : QStringLiteral("click status bar");
                Log(what);
                const int boxes_before = input_boxes_;
                Click(target);
                Expect(input_boxes_ == boxes_before + 1,
                       QStringLiteral("a click on the status bar opened no jump"));
                // The outcome is foreseen only when the box opened and answered; its answer is
                // logged for replays.
                if (input_boxes_ == boxes_before + 1) {
                    Log(QStringLiteral("  answered '%1'").arg(last_answer_.text));
                    outcome = JumpOutcome(before);
                }
                break;
            }
            case Direct::kMenu: {
                const MenuItem item = kStormMenus[rng_() % std::size(kStormMenus)];
                what = QStringLiteral("menu ") + MenuName(item);
                Log(what);
                invariants_.LanguagePicked(item);
                last_menu_sequence_ = ++sequence_;
                // Triggered synchronously, so the step's waits run before trigger returns.
                window_.Action(item)->trigger();
                outcome = MenuOutcome(item, before);
                break;
            }
            case Direct::kResize: {
                const QSize size = RandomSize();
                what = QStringLiteral("resize %1x%2").arg(size.width()).arg(size.height());
                Log(what);
                window_.resize(size);
                outcome = Unchanged(before);
                break;
            }
            case Direct::kTick: {
                what = QStringLiteral("tick");
                Log(what);
                // Called directly rather than through its timer.
                trainer_.Tick();
                outcome = Unchanged(before);
                // Only with nothing queued before and nothing posted by dialogs during the tick,
                // because another tick could have run inside its wait.
                if (exact && posts_ == posts_before) {
                    // One tick: the blink flips once and the clock counts one
                    // quarter second; ticks due during a purse seiner's wait
                    // inside it are dropped.
                    Expect(trainer_.Lamps().Phase() != blink_before,
                           QStringLiteral("the tick did not blink"));
                    // In an examination the clock counts up one and wraps: 57839 → 0. In other
                    // modes it stays.
                    const int want =
                        before.mode == Mode::kExamination ? (ticks_before + 1) % kClockTicks : ticks_before;
                    Expect(ClockTicks(Record()) == want,
                           QStringLiteral("the clock went from %1 to %2 ticks in one tick")
                               .arg(ticks_before)
                               .arg(ClockTicks(Record())));
                }
                break;
            }
            case Direct::kPass: {
                // 0..149 ms of test-clock time; timers falling due fire.
                const int ms = static_cast<int>(rng_() % 150);
                what = QStringLiteral("wait %1 ms").arg(ms);
                Log(what);
                Pass(ms);
                // With posts pending, what arrives now may change the screen, so no outcome is
                // set.
                if (exact) {
                    outcome = Unchanged(before);
                }
                break;
            }
        }
        // Each direct step must have finished all its waits before it returns.
        Expect(trainer_.Gate().Depth() == 0 && !trainer_.Gate().Waiting(),
               QStringLiteral("a step still runs after %1").arg(what));
        // Dialogs may have posted events of their own; then the outcome is open.
        const bool foreseeable = exact && posts_ == posts_before;
        // A step with no outcome, like a pass with posts pending or a jump that opened no box, is
        // left to the invariants.
        if (outcome && foreseeable) {
            Verify(*outcome, before, results_before, what);
        }
        // A result box always leaves the title screen behind when nothing else could have acted
        // meanwhile.
        if (result_boxes_ > results_before && foreseeable) {
            Expect(State().mode == Mode::kIdle, QStringLiteral("no title screen after the result box"));
        }
        // Run after Verify, so a failure names the foreseen outcome first.
        CheckNow();
    }

    Outcome JumpOutcome(const Snapshot& before) {
        // A refused or cancelled jump changes nothing but the one input box, plus a message box
        // when refused.
        Outcome o = Unchanged(before);
        o.input_boxes = 1;
        switch (last_answer_.kind) {
            case Answer::kFigure:
                o = Browse(before, last_answer_.figure);
                // Browse returns a fresh Outcome, so the input box count is set again.
                o.input_boxes = 1;
                break;
            case Answer::kRefused:
                o.message_boxes = 1;
                break;
            case Answer::kCancelled:
                break;
        }
        return o;
    }

    // --- one examination to its end ----------------------------------------

    // Answers all 25 questions, some after a wrong click, while keys, clicks,
    // ticks, resizes and quiet menu picks keep arriving during the waits; the
    // result box counts the questions answered right at the first click, and
    // the title screen follows.
    void SitExamination() {
        // Up to 200 × 10 ms to deliver all that is queued, so the sitting starts with nothing
        // pending.
        for (int i = 0; i < 200 && pending_posts_ > 0; ++i) {
            Pass(10);
        }
        Expect(pending_posts_ == 0, QStringLiteral("posted events never arrived"));
        // From here, dialog dwells post only quiet events, which cannot leave the examination.
        in_examination_run_ = true;
        ++events_;
        Log(QStringLiteral("menu Examination (sitting it out)"));
        last_menu_sequence_ = ++sequence_;
        // Triggered directly, as by the menu, and numbered so an older deferred pick is not
        // checked.
        window_.Action(MenuItem::kExamination)->trigger();
        CheckNow();
        Expect(State().mode == Mode::kExamination && Record().question_no == 1,
               QStringLiteral("the examination did not start"));
        int expected_right = 0;
        const int results_before = result_boxes_;
        // Answers every question in turn, stopping early only on a failure.
        for (int q = 1; q <= kQuestionCount && failure_.isEmpty(); ++q) {
            const int slot = Record().answer_slots[q];
            // The first question is always missed, so each sitting marks at least one wrong
            // answer; later ones are missed 1 time in 6.
            const bool miss = q == 1 || rng_() % 6 == 0;
            if (miss) {
                // slot + 1 + r with r in 0..kLabelCount − 2, taken modulo kLabelCount, never
                // equals slot. Example with 5 labels, slot 3, r = 1: (3 + 1 + 1) % 5 = 0.
                const int wrong = (slot + 1 + static_cast<int>(rng_() % (kLabelCount - 1))) % kLabelCount;
                // Queued events arrive during the click's waits and, being quiet, must not disturb
                // the question.
                StormWhileWaiting();
                ++events_;
                Log(QStringLiteral("click T%1 (wrong, question %2)").arg(wrong).arg(q));
                Click(window_.Label(wrong));
                Expect(Record().question_no == q && Marked(wrong) == LabelColour::kRed &&
                           Marked(slot) == LabelColour::kBlue,
                       QStringLiteral("a wrong answer to question %1 is not marked").arg(q));
                ExpectInk(wrong, LabelColour::kRed);
                ExpectInk(slot, LabelColour::kBlue);
                CheckNow();
            } else {
                // Only first-click right answers count toward the total the result box must show.
                ++expected_right;
            }
            StormWhileWaiting();
            ++events_;
            Log(QStringLiteral("click T%1 (right, question %2)").arg(slot).arg(q));
            Click(window_.Label(slot));
            // After the last question the title screen follows, checked once the loop ends.
            if (q < kQuestionCount) {
                Expect(State().mode == Mode::kExamination && Record().question_no == q + 1 &&
                           Record().right_answers == expected_right,
                       QStringLiteral("after question %1: question %2, %3 right, %4 expected")
                           .arg(q)
                           .arg(Record().question_no)
                           .arg(Record().right_answers)
                           .arg(expected_right));
            }
            CheckNow();
        }
        // Later dwells may again post events that change the mode.
        in_examination_run_ = false;
        // Exactly one result box for the sitting.
        Expect(result_boxes_ == results_before + 1,
               QStringLiteral("%1 result boxes").arg(result_boxes_ - results_before));
        // 25 questions, each right answer 4 % of the whole.
        const QString right_line = QStringLiteral("- %1 (%2 %)").arg(expected_right).arg(expected_right * 4);
        // Example: 20 right gives "- 20 (80 %)" in the result text.
        Expect(last_result_.contains(right_line),
               QStringLiteral("result '%1', %2 answered right at the first click")
                   .arg(last_result_)
                   .arg(expected_right));
        // The title screen: quiet picks may have changed language or sound since.
        const TrainerState& state = State();
        // Title screen: idle, no figure, all counters and the clock at zero.
        Expect(state.mode == Mode::kIdle && state.current_figure == kNoFigure && Record().question_no == 0 &&
                   Record().right_answers == 0 && ClockTicks(Record()) == 0,
               QStringLiteral("no title screen after the result box"));
        // Neither mode is left checked in the menu.
        Expect(!Checked(MenuItem::kPreview) && !Checked(MenuItem::kExamination),
               QStringLiteral("a mode still checked"));
    }

    // Posts a few events that will arrive during the next step's waits.
    void StormWhileWaiting() {
        // 0..5 quiet events, so some questions see none.
        const int burst = static_cast<int>(rng_() % 6);
        for (int i = 0; i < burst; ++i) {
            PostRandom(/*quiet=*/true);
        }
    }

    const quint64 seed_;
    std::mt19937_64 rng_;
    test::WindowRig rig_;
    const QString ini_;
    MainWindow& window_;
    Trainer& trainer_;
    // Reports through Expect, so the invariants' failures join the same first-failure report with
    // its seed and recent events.
    test::TrainerInvariants invariants_{[this](const QString& what) { Expect(false, what); }};
    // Whether the window was exposed when the storm started.
    bool shown_ = false;
    bool active_ = false;  // whether the Ctrl shortcuts can reach the window
    // Marks whose painted pixels were counted, and marks skipped on labels too small; the test
    // slot needs the first above zero.
    int inks_checked_ = 0;
    int inks_too_small_ = 0;
    // Captured after the window was first shown; RandomSize returns to it.
    QSize opening_size_;
    QWidget* picture_ = nullptr;
    // Status panels 1 and 2, found by name in the constructor.
    std::array<QLabel*, 2> panels_{};

    QString failure_;
    // The last kRecentEvents logged events, oldest first.
    std::deque<QString> recent_;
    int events_ = 0;
    // Steps whose outcome was foreseen and checked by Verify.
    int predicted_ = 0;
    // Posted events that arrived while a step waited.
    int during_waits_ = 0;
    quint64 sequence_ = 0;  // posted events and menu picks, numbered in order
    // All posts ever made; a direct step compares it before and after to learn whether dialogs
    // posted.
    quint64 posts_ = 0;
    // Posted but not yet closed by their Arrived marker.
    int pending_posts_ = 0;
    // Overwritten by each opening marker and read by the matching Arrived.
    PostRecord arriving_;
    // Number of the newest menu pick, posted or direct.
    quint64 last_menu_sequence_ = 0;
    // The item and number of the latest pick deferred by a wait, until the next top-level check.
    std::optional<std::pair<MenuItem, quint64>> deferred_pick_;

    int message_boxes_ = 0;
    int input_boxes_ = 0;
    // Result boxes seen; Verify and SitExamination compare it before and after.
    int result_boxes_ = 0;
    // Text of the latest result box, searched by SitExamination for the right-answer line.
    QString last_result_;
    // The latest answer drawn for the jump input box.
    JumpAnswer last_answer_{};
    // True only during SitExamination, which makes dialog dwells post quiet events.
    bool in_examination_run_ = false;
};

}  // namespace

// Runs one storm per seed and a focused check of input during a purse seiner's tick.
class TestStorm : public QObject {
    Q_OBJECT
private slots:
    void Storm_data() {
        QTest::addColumn<quint64>("seed");
        // Fixed seeds, so a failure report's seed replays the same storm.
        for (quint64 seed : {11ULL, 2024ULL, 31337ULL, 4242ULL, 777ULL}) {
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
        }
    }
    void Storm() {
        QFETCH(quint64, seed);
        WindowStorm storm(seed);
        // A missing widget or an unexposed window fails here, before any event.
        QVERIFY(storm.Ready());
        // The Ctrl shortcuts reach only the active window; without it their
        // outcomes could not be checked.
        QVERIFY2(storm.Active(), "the window did not become active");
        // The storm stops at its first failure and keeps the report.
        storm.Run(EventsPerSeed());
        QVERIFY2(storm.Failure().isEmpty(), qPrintable(storm.Failure()));
        // A summary, so a storm that passes but checked little is visible in the log.
        qInfo(
            "%d events, %d outcomes foreseen and met, %d arrived during waits, %d questions, %d result "
            "boxes, the ink of %d marks looked at (%d on labels too small to hold a line)",
            storm.Events(), storm.Predicted(), storm.DroppedOrDeferred(), storm.Questions(),
            storm.ResultBoxes(), storm.InksChecked(), storm.InksTooSmall());
        // The sitting inside Run must reach its result box.
        QVERIFY(storm.ResultBoxes() >= 1);
        QVERIFY2(storm.InksChecked() > 0, "no mark of a wrong answer was on a label big enough to look at");
        // Some posted events must have met a wait, or the drop and defer rules went untested.
        QVERIFY(storm.DroppedOrDeferred() > 0);
    }

    // While a purse seiner is shown, its tick waits 0.25 s of every 0.25 s.
    // A key or a click that arrives meanwhile refers to the same screen as
    // before the tick, so it must act, at once or once the tick has ended;
    // dropped, it leaves the user stuck on the figure.
    void InputDuringPurseSeinerTick_data() {
        // The input to queue and the figure it must lead to from figure 137.
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("figure");
        // From 137, PageDown and a picture click go to 138, PageUp to 136, and a status bar click
        // opens the jump answered with "12".
        QTest::newRow("PageDown") << "PageDown" << 138;
        QTest::newRow("PageUp") << "PageUp" << 136;
        QTest::newRow("picture click") << "picture" << 138;
        QTest::newRow("status bar click") << "status bar" << 12;
    }
    void InputDuringPurseSeinerTick() {
        QFETCH(QString, input);
        QFETCH(int, figure);
        // A rig with seed 3 and its own test clock.
        test::WindowRig rig(3);
        MainWindow& window = rig.window();
        QString jump = QStringLiteral("137");
        // Captures jump by reference, so changing it later changes the next answer.
        rig.dialogs.answer = [&jump](const QString&, const QString&) { return jump; };
        QVERIFY(rig.Show());
        QLabel* panel = window.findChild<QLabel*>(QStringLiteral("SBPanel2"));
        QWidget* picture = window.findChild<QWidget*>(QStringLiteral("Im"));
        // Opens the jump, answered with "137", to reach figure 137.
        QTest::mouseClick(panel, Qt::LeftButton);
        QTRY_COMPARE(rig.trainer().State().current_figure, 137);
        // No step may still run, so the tick below starts from rest.
        QTRY_VERIFY(rig.trainer().Gate().Depth() == 0);

        // The input is queued, then the tick runs: its wait delivers it.
        jump = QStringLiteral("12");
        // Queues a press and release at the widget's centre, as PostClick does in the storm.
        auto post_click = [](QWidget* widget) {
            const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
            QCoreApplication::postEvent(
                widget, new QMouseEvent(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                                        Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(
                widget, new QMouseEvent(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at),
                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        };
        if (input == QStringLiteral("PageDown") || input == QStringLiteral("PageUp")) {
            const int key = input == QStringLiteral("PageDown") ? Qt::Key_PageDown : Qt::Key_PageUp;
            // Only the press is queued for keys.
            QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
        } else {
            post_click(input == QStringLiteral("picture") ? picture : panel);
        }
        // Called directly; its wait is where the queued input gets delivered.
        rig.trainer().Tick();
        QCoreApplication::processEvents();
        // 400 ms covers the tick's 0.25 s wait and whatever step the delivered input starts.
        rig.clock.Advance(400);
        QCoreApplication::processEvents();
        // The input must have acted, either during the tick or after it ended.
        QCOMPARE(rig.trainer().State().current_figure, figure);
    }
};

LUMORA_TEST(TestStorm)

}  // namespace test_storm

#include "test_storm.moc"
