// lumora-aspect's window on the offscreen platform, its flashing lamps on a
// manual clock: the keys and the mouse turn her, the lines say what is seen,
// every control has a name for screen readers in both languages, the lamps
// are where the picture says, the settings file keeps every other line, and
// the exercise runs from the keyboard to its score.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include "TestMain.h"

#include "ManualClock.h"
#include "aspect/AspectPicture.h"
#include "aspect/AspectTexts.h"
#include "aspect/AspectWords.h"
#include "aspect/DrillReport.h"
#include "aspect/ExerciseTexts.h"
#include "aspectwindow/AspectWindow.h"
#include "aspectwindow/PlanView.h"
#include "aspectwindow/SeaView.h"
#include "paint/Pictures.h"

namespace test_aspect_window {

using namespace lumora;

namespace {

// The trainer's lines and others: a comment, the trainer's section with CRLF
// line ends, another program's section with blanks around "=".
const QByteArray kOtherLines = QByteArrayLiteral(
    "; written by hand\r\n[setting]\r\nlanguage=0\r\nsoun=0\r\n\r\n[Other]\nkey = value with = sign \n");

// Writes the bytes to the file at path, replacing what was there; the checks fail the test when
// the file will not open or when fewer bytes than given are written.
void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Reads the whole file; when it cannot be opened the result is the text "<no file>", so a QCOMPARE
// against expected bytes fails with a readable value rather than an empty one.
QByteArray Get(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

// One window on its own temporary folder and manual clock, so tests neither share a settings file
// nor wait on real time; the folder and its Lumora.ini go when the rig is destroyed.
struct Rig {
    // The settings path is built from dir before window exists, which works only because dir and
    // clock are declared above window and so are constructed first.
    Rig() : window(clock, dir.path() + QStringLiteral("/Lumora.ini")) {}
    QString File() const { return dir.path() + QStringLiteral("/Lumora.ini"); }
    // Loads the settings, then shows the window at a fixed 1000 by 600 so pixel positions and
    // focus do not hang on the platform's default size; false means the window was never exposed,
    // and every caller turns that into a failed QVERIFY.
    bool Show() {
        window.Load();
        window.resize(1000, 600);
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
    template <typename T>
    T* Find(const char* name) {
        // Looks a descendant up by objectName and gives null when no child has that name; Line
        // below uses the result directly, so the name passed must be one the window sets.
        return window.findChild<T*>(QLatin1String(name));
    }
    QString Line(const char* name) { return Find<QLabel>(name)->text(); }
    // The colour of the sea view where the picture puts `lamp`.
    QColor PixelAt(const SeenLamp& lamp) {
        // grab renders the view as it is at this moment, so a flash phase changed by the clock
        // shows in the next call.
        SeaView& sea = window.Sea();
        const QImage image = sea.grab().toImage();
        const UserPoint at =
            LampPlace(lamp, window.State(), {double(sea.width()), double(sea.height()), kHorizonShare});
        // User x runs from -50 at the left edge to 50 at the right, user y from 50 at the top to
        // -50 at the bottom; the grabbed image is in device pixels, hence the devicePixelRatio
        // factor. For a view 800 wide at ratio 1, a lamp at x = 10 lands on column (10 + 50) / 100
        // × 800 = 480.
        const QPoint pixel(qRound((at.x + 50) / 100 * sea.width() * image.devicePixelRatio()),
                           qRound((50 - at.y) / 100 * sea.height() * image.devicePixelRatio()));
        return image.pixelColor(pixel);
    }

    // Declaration order is construction order: dir and clock must stay above window, whose
    // constructor uses both.
    QTemporaryDir dir;
    test::ManualClock clock;
    AspectWindow window;
};

// Returns the first lamp in the state's seen list with this role and colour, or null when none
// matches; each caller QVERIFYs the pointer before reading through it.
const SeenLamp* FindLamp(const AspectState& state, LampRole role, LampColour colour) {
    for (const SeenLamp& lamp : state.Seen()) {
        if (lamp.role == role && lamp.colour == colour) {
            return &lamp;
        }
    }
    return nullptr;
}

// What a screen reader reads as the widget's name: its accessible name and
// the texts of the labels it is labelled by (on Linux a combo box's name is
// its current item, and its label comes by that relation).
QStringList SpokenNames(QWidget* widget) {
    // The list stays empty when the widget has no accessible interface, so a later contains()
    // check fails instead of dereferencing null.
    QStringList names;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (!face) {
        return names;
    }
    // The widget's own name comes first; for a combo box on Linux that is its current item, so its
    // caption can only arrive through the label relation read below.
    names << face->text(QAccessible::Name);
    // Each relation pairs a labelling interface with its relation flags; only the label's spoken
    // name is kept.
    for (const auto& [label, relation] : face->relations(QAccessible::Label)) {
        names << label->text(QAccessible::Name);
    }
    return names;
}

}  // namespace

class TestAspectWindow : public QObject {
    Q_OBJECT

private slots:
    // The window opens at aspect 45 to green and range 0.5, and each row starts from the one
    // before: Right adds 1 (45→46), Shift+Right 10 (→56), Left takes 1 (→55), Shift+Left 10 (→45).
    // Up and Down step the range through a list of values (0.5→0.75→0.5→0.3), not by a fixed
    // amount.
    void keysTurnHerAndStepTheRange() {
        Rig rig;
        QVERIFY(rig.Show());
        // The picture must hold the focus at opening, so a keyboard user can turn her without
        // tabbing first.
        QVERIFY(rig.window.Sea().hasFocus());
        QCOMPARE(rig.Line("aspectLine"), QStringLiteral("Aspect: Green 45"));

        struct Press {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            double aspect;
            double range;
        };
        const Press presses[] = {
            {Qt::Key_Right, Qt::NoModifier, 46, 0.5}, {Qt::Key_Right, Qt::ShiftModifier, 56, 0.5},
            {Qt::Key_Left, Qt::NoModifier, 55, 0.5},  {Qt::Key_Left, Qt::ShiftModifier, 45, 0.5},
            {Qt::Key_Up, Qt::NoModifier, 45, 0.75},   {Qt::Key_Down, Qt::NoModifier, 45, 0.5},
            {Qt::Key_Down, Qt::NoModifier, 45, 0.3},
        };
        for (const Press& press : presses) {
            QTest::keyClick(&rig.window.Sea(), press.key, press.modifiers);
            QCOMPARE(rig.window.State().Aspect(), press.aspect);
            QCOMPARE(rig.window.State().Range(), press.range);
            // The spin boxes must follow every key, so the boxes and the state never disagree.
            QCOMPARE(rig.Find<QDoubleSpinBox>("aspect")->value(), press.aspect);
            QCOMPARE(rig.Find<QDoubleSpinBox>("range")->value(), press.range);
        }
        // Five coarse steps left from 45 go 35, 25, 15, 5 and then −5, which wraps to 355; an
        // aspect past 180 is read on the other side as 360 minus it, hence "Red 5".
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(&rig.window.Sea(), Qt::Key_Left, Qt::ShiftModifier);
        }
        QCOMPARE(rig.window.State().Aspect(), 355.0);
        QCOMPARE(rig.Line("aspectLine"), QStringLiteral("Aspect: Red 5"));
        QCOMPARE(rig.Line("seenLine"),
                 QStringLiteral("Lights seen: two white masthead lights, red sidelight"));
        QCOMPARE(rig.Line("headingLine"), QStringLiteral("She heads: from right to left, towards you"));
        QCOMPARE(rig.Line("rulesLine"),
                 QStringLiteral("Rules: Rule 23(a); arcs: Rule 21(a), (b); ranges: Rule 22"));

        // B alone toggles the glasses, and the check box is kept in step with the state.
        QTest::keyClick(&rig.window.Sea(), Qt::Key_B);
        QVERIFY(rig.window.State().Binoculars());
        QVERIFY(rig.Find<QCheckBox>("binoculars")->isChecked());

        // Typing an aspect into its box turns her too.
        rig.Find<QDoubleSpinBox>("aspect")->setValue(180);
        // The setValue above emits valueChanged as a user's edit would, so the window's own
        // handling of the box is what turns her to 180.
        QCOMPARE(rig.Line("aspectLine"), QStringLiteral("Aspect: right astern"));
        QCOMPARE(rig.Line("seenLine"), QStringLiteral("Lights seen: white sternlight"));
    }

    // From the opening 45, the quarter-width drag must bring her to 90, within half a degree.
    void mouseTurnsHer() {
        Rig rig;
        QVERIFY(rig.Show());
        SeaView& sea = rig.window.Sea();
        // A drag across a quarter of the view turns her 45 degrees.
        const QPoint start(sea.width() / 4, sea.height() / 2);
        QTest::mousePress(&sea, Qt::LeftButton, {}, start);
        // Built by hand so the move carries the held left button in its buttons field, as a real
        // drag does.
        QMouseEvent move(QEvent::MouseMove, QPointF(start.x() + sea.width() / 4.0, start.y()),
                         sea.mapToGlobal(QPointF(start.x() + sea.width() / 4.0, start.y())), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&sea, &move);
        // The release comes back at the start point without undoing the turn, so the aspect
        // follows the move, not where the button goes up.
        QTest::mouseRelease(&sea, Qt::LeftButton, {}, start);
        QVERIFY(std::abs(rig.window.State().Aspect() - 90.0) <= 0.5);

        // A click on the plan right of her puts the observer on her starboard
        // beam, below her on her stern.
        PlanView& plan = rig.window.Plan();
        // (Within a degree: the click lands on a whole pixel.)
        QTest::mouseClick(&plan, Qt::LeftButton, {}, QPoint(plan.width() - 2, plan.height() / 2));
        QVERIFY(std::abs(rig.window.State().Aspect() - 90.0) < 1);
        // Straight below the plan's centre, near the bottom edge, is her stern: aspect 180.
        QTest::mouseClick(&plan, Qt::LeftButton, {}, QPoint(plan.width() / 2, plan.height() - 2));
        QVERIFY(std::abs(rig.window.State().Aspect() - 180.0) < 1);
    }

    // The captions are checked in English and then in Russian, so the window is left in Russian
    // for the checks after the loop.
    void everyControlIsNamed() {
        Rig rig;
        QVERIFY(rig.Show());
        struct Named {
            const char* object;
            AspectCaption caption;
        };
        const Named controls[] = {
            {"kind", AspectCaption::kKind},
            {"length", AspectCaption::kLength},
            {"breadth", AspectCaption::kBreadth},
            {"aspect", AspectCaption::kAspect},
            {"range", AspectCaption::kRange},
            {"eye", AspectCaption::kEye},
            {"binoculars", AspectCaption::kBinoculars},
            {"language", AspectCaption::kLanguage},
            {"seaView", AspectCaption::kSeaView},
            {"planView", AspectCaption::kPlanView},
        };
        for (const Language language : {Language::kEnglish, Language::kRussian}) {
            rig.window.PickLanguage(language);
            for (const Named& control : controls) {
                QWidget* widget = rig.Find<QWidget>(control.object);
                // A missing object fails with its name as the message.
                QVERIFY2(widget, control.object);
                // On failure the message lists every name a reader would hear, joined by "|".
                QVERIFY2(SpokenNames(widget).contains(CaptionText(control.caption, language)),
                         qPrintable(SpokenNames(widget).join('|')));
            }
            // The sea view tells what is seen to a screen reader too.
            QVERIFY(rig.window.Sea().accessibleDescription().contains(rig.Line("seenLine").section(": ", 1)));
        }
        // The opening aspect of 45 now reads in Russian, with a degree sign, so the lines are
        // rebuilt when the language changes.
        QCOMPARE(rig.Line("aspectLine"), QStringLiteral("Ракурс: 45° правого борта"));
        QCOMPARE(rig.window.windowTitle(), CaptionText(AspectCaption::kWindowTitle, Language::kRussian));
        // Every control can be reached with Tab from the picture.
        QWidget* focus = &rig.window.Sea();
        int reached = 0;
        // At most 12 steps along the focus chain, which loops back on itself, so the walk always
        // ends; a null next widget stops it early.
        for (int i = 0; i < 12 && focus; ++i) {
            focus = focus->nextInFocusChain();
            // & binds tighter than &&, so a widget counts only when it exists and its policy
            // includes tab focus.
            reached += focus && focus->focusPolicy() & Qt::TabFocus ? 1 : 0;
        }
        QVERIFY(reached >= 8);
    }

    void lampsAreWhereThePictureSaysAndFlash() {
        Rig rig;
        QVERIFY(rig.Show());
        // The green sidelight on her starboard bow.
        const SeenLamp* green = FindLamp(rig.window.State(), LampRole::kSidelight, LampColour::kGreen);
        QVERIFY(green);
        QColor pixel = rig.PixelAt(*green);
        // A strong green channel with weak red and blue proves the sidelight is drawn where the
        // picture puts it; on failure the pixel's colour name is shown.
        QVERIFY2(pixel.green() > 150 && pixel.red() < 100 && pixel.blue() < 100, qPrintable(pixel.name()));

        // An air-cushion vessel's flashing yellow light: lit, then dark a
        // quarter of a second later (Rule 21(f): 120 flashes a minute).
        auto* kind = rig.Find<QComboBox>("kind");
        // The kind box holds each kind's enum value as int item data, so findData finds the
        // air-cushion row.
        const int index = kind->findData(static_cast<int>(VesselKind::kAirCushion));
        kind->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
        // test emits it to make the window take the new kind.
        emit kind->activated(index);
        const SeenLamp* yellow = FindLamp(rig.window.State(), LampRole::kAllRound, LampColour::kYellow);
        QVERIFY(yellow && yellow->flashing);
        auto is_yellow = [](QColor c) { return c.red() > 150 && c.green() > 150 && c.blue() < 100; };
        // The phase at this instant is read from the view, not assumed, so the test holds
        // whichever half of the period the clock starts in.
        const bool lit = rig.window.Sea().FlashLit();
        QCOMPARE(is_yellow(rig.PixelAt(*yellow)), lit);
        // One half period on the manual clock flips the lamp; a second one brings it back to the
        // phase read above.
        rig.clock.Advance(kFlashHalfPeriodMs);
        QCOMPARE(rig.window.Sea().FlashLit(), !lit);
        QCOMPARE(is_yellow(rig.PixelAt(*yellow)), !lit);
        rig.clock.Advance(kFlashHalfPeriodMs);
        QCOMPARE(is_yellow(rig.PixelAt(*yellow)), lit);
    }

    void languageIsStoredAndTheRestKept() {
        Rig rig;
        // The file starts with hand-written lines, so the window finds a language already stored
        // and lines that are not its own.
        Put(rig.File(), kOtherLines);
        QVERIFY(rig.Show());
        QCOMPARE(rig.window.CurrentLanguage(), Language::kEnglish);
        rig.window.PickLanguage(Language::kRussian);
        // Picking Russian may change only "language=0" to "language=1"; every other byte, the CRLF
        // ends and the blanks around "=" included, stays as it was.
        QByteArray expected = kOtherLines;
        expected.replace("language=0", "language=1");
        QCOMPARE(Get(rig.File()), expected);
        // Going back to English gives the exact original bytes, so nothing was added along the
        // way.
        rig.window.PickLanguage(Language::kEnglish);
        QCOMPARE(Get(rig.File()), kOtherLines);

        // The choices go into a section of their own at the window's close;
        // every byte before it stays.
        QTest::keyClick(&rig.window.Sea(), Qt::Key_Right, Qt::ShiftModifier);
        // The Shift+Right turn just above leaves a choice that differs from the opening one when
        // the window closes.
        rig.window.close();
        const QByteArray written = Get(rig.File());
        // The original bytes stay a prefix of the new file, and the [aspect] section lies only
        // after them.
        QVERIFY(written.startsWith(kOtherLines));
        QVERIFY(written.mid(kOtherLines.size()).contains("[aspect]"));
    }

    // The first window lives in its own block, so it is closed and destroyed before the second one
    // reads the same file.
    void storedChoicesAndLanguageOpenTheWindow() {
        QTemporaryDir dir;
        const QString file = dir.path() + QStringLiteral("/Lumora.ini");
        Put(file, kOtherLines);
        {
            test::ManualClock clock;
            AspectWindow window(clock, file);
            window.Load();
            auto* kind = window.findChild<QComboBox*>(QStringLiteral("kind"));
            const int index = kind->findData(static_cast<int>(VesselKind::kTrawlingMakingWay));
            // Emitted by hand, as a user's choice would be; the box's index is not set here.
            emit kind->activated(index);
            window.findChild<QDoubleSpinBox*>(QStringLiteral("length"))->setValue(45);
            window.findChild<QDoubleSpinBox*>(QStringLiteral("breadth"))->setValue(9);
            window.findChild<QDoubleSpinBox*>(QStringLiteral("aspect"))->setValue(200.5);
            window.findChild<QDoubleSpinBox*>(QStringLiteral("range"))->setValue(2);
            window.findChild<QDoubleSpinBox*>(QStringLiteral("eye"))->setValue(8);
            window.findChild<QCheckBox*>(QStringLiteral("binoculars"))->setChecked(true);
            // The language is picked last, and all the choices before it must also reach the file
            // at close.
            window.PickLanguage(Language::kRussian);
            window.close();
        }
        test::ManualClock clock;
        AspectWindow window(clock, file);
        window.Load();
        const AspectState& state = window.State();
        QCOMPARE(state.Kind().kind, VesselKind::kTrawlingMakingWay);
        QCOMPARE(state.Length(), 45.0);
        QCOMPARE(state.Breadth(), 9.0);
        QCOMPARE(state.Aspect(), 200.5);
        QCOMPARE(state.Range(), 2.0);
        QCOMPARE(state.Eye(), 8.0);
        QVERIFY(state.Binoculars());
        QCOMPARE(window.CurrentLanguage(), Language::kRussian);
        // An aspect of 200.5 lies past 180, so it reads as 360 − 200.5 = 159.5 on the port side,
        // with the Russian decimal comma.
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("aspectLine"))->text(),
                 QStringLiteral("Ракурс: 159,5° левого борта"));
    }

    void exerciseRunsFromTheKeyboard() {
        Rig rig;
        QVERIFY(rig.Show());
        // The window is made active and waited on, so key clicks go where the focus is.
        rig.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&rig.window));
        auto* start = rig.Find<QPushButton>("exerciseStart");
        auto* options = rig.Find<QListWidget>("exerciseOptions");
        auto* next = rig.Find<QPushButton>("exerciseNext");
        const ExerciseSession& exercise = rig.window.Exercise();
        QCOMPARE(start->accessibleName(), ExerciseCaptionText(ExerciseCaption::kStart, Language::kEnglish));
        // Before any start the options list is not shown.
        QVERIFY(!options->isVisible());

        // Ctrl+E starts it, the button (Space on it) starts it again with a
        // new seed; the options take the focus.
        QTest::keyClick(&rig.window.Sea(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(exercise.Phase(), ExercisePhase::kAsking);
        QVERIFY(options->hasFocus());
        // The seed of the Ctrl+E run, kept to show that the button's restart draws a different
        // one.
        const std::uint64_t first = exercise.Seed();
        start->setFocus();
        QTest::keyClick(start, Qt::Key_Space);
        QCOMPARE(exercise.Phase(), ExercisePhase::kAsking);
        QVERIFY(exercise.Seed() != first);
        // After a start, the button's accessible name becomes the start-again caption.
        QCOMPARE(start->accessibleName(),
                 ExerciseCaptionText(ExerciseCaption::kStartAgain, Language::kEnglish));

        // A fixed seed of 7 gives the same questions on every run of this test.
        rig.window.StartExercise(7);
        const AspectState& state = rig.window.State();
        int part = 0;
        // Each pass answers one part of a question; Open stays true until the last part is
        // answered and passed on.
        while (exercise.Open()) {
            const DrillQuestion& q = exercise.Question();
            // The view shows the question's vessel where the question puts her.
            QCOMPARE(state.Kind().kind, q.encounter.kind);
            QCOMPARE(state.Length(), q.encounter.length);
            QCOMPARE(state.Range(), q.encounter.range);
            // The state keeps the aspect rounded to a tenth, so the question's aspect is rounded
            // the same way before the compare.
            QCOMPARE(state.Aspect(), AspectToTenth(q.encounter.aspect));
            QCOMPARE(state.Seen().size(), q.seen.size());
            // Kept back while it would give the answer: the kind's box, then
            // her aspect, her plan and the lamps' names.
            const bool asking_what = exercise.Part() == QuestionKind::kWhat;
            QCOMPARE(rig.Find<QComboBox>("kind")->isVisible(), !asking_what);
            QCOMPARE(rig.window.Plan().Concealed(), exercise.Part() != QuestionKind::kAction);
            QCOMPARE(rig.Find<QDoubleSpinBox>("aspect")->isVisible(),
                     exercise.Part() == QuestionKind::kAction);
            if (asking_what) {
                QCOMPARE(rig.Line("seenLine").section(QStringLiteral(": "), 1),
                         ColoursWords(state.Seen(), Language::kEnglish));
                QVERIFY(rig.Line("aspectLine")
                            .endsWith(ExerciseCaptionText(ExerciseCaption::kHidden, Language::kEnglish)));
            }
            // The range box stays disabled for every part.
            QVERIFY(!rig.Find<QDoubleSpinBox>("range")->isEnabled());
            // The arrows do not turn her now.
            QTest::keyClick(&rig.window.Sea(), Qt::Key_Left);
            // The Left click just above must leave the aspect where the question put it.
            QCOMPARE(state.Aspect(), AspectToTenth(q.encounter.aspect));

            QCOMPARE(options->count(), exercise.OptionCount());
            QVERIFY(rig.Line("exerciseQuestion")
                        .contains(QuestionKindWords(exercise.Part(), Language::kEnglish)));
            // Next waits until an answer is given.
            QVERIFY(!next->isEnabled());
            const int right = exercise.RightOption();
            // Answered by turns: a digit, the arrows and Enter, a wrong digit.
            const int chosen = part % 3 == 2 ? (right + 1) % exercise.OptionCount() : right;
            options->setFocus();
            if (part % 3 == 1) {
                options->setCurrentRow(0);
                for (int i = 0; i < chosen; ++i) {
                    QTest::keyClick(options, Qt::Key_Down);
                }
                QTest::keyClick(options, Qt::Key_Return);
            } else {
                // Options count from 0 and digit keys from 1, so choice 2 is the key 3.
                QTest::keyClick(options, Qt::Key(Qt::Key_1 + chosen));
            }
            QCOMPARE(exercise.Phase(), ExercisePhase::kAnswered);
            QCOMPARE(exercise.LastAnswer()->chosen, chosen);
            const QString said = rig.Line("exerciseFeedback");
            QCOMPARE(said, ExerciseFeedback(exercise, Language::kEnglish));
            QVERIFY(said.startsWith(chosen == right ? QStringLiteral("Right.") : QStringLiteral("Wrong")));
            QVERIFY(rig.Find<QLabel>("exerciseFeedback")->isVisible());
            // The right option is marked with a check mark after every answer, wrong ones
            // included.
            QVERIFY(options->item(right)->text().endsWith(QStringLiteral("✓")));
            QVERIFY(next->isEnabled());
            if (part == 4) {  // in Russian too, mid-question
                // Switching language after the answer must rebuild the feedback and the question
                // in Russian; English is then restored for the checks that follow.
                rig.window.PickLanguage(Language::kRussian);
                QCOMPARE(rig.Line("exerciseFeedback"), ExerciseFeedback(exercise, Language::kRussian));
                QVERIFY(rig.Line("exerciseQuestion").startsWith(QStringLiteral("Вопрос")));
                rig.window.PickLanguage(Language::kEnglish);
            }
            QTest::keyClick(options, Qt::Key_Enter);  // on to the next part
            ++part;
        }
        QCOMPARE(exercise.Phase(), ExercisePhase::kFinished);
        // The loop must have answered at least twice kUsualQuestions parts before the exercise
        // finished.
        QVERIFY(part >= 2 * kUsualQuestions);
        QVERIFY(rig.Line("exerciseFeedback").contains(ScoreText(exercise.Score(), Language::kEnglish)));
        QVERIFY(!options->isVisible());
        // At the finish the focus goes back to the start button, and the plan and kind box are
        // given back.
        QVERIFY(start->hasFocus());
        QVERIFY(!rig.window.Plan().Concealed());
        QVERIFY(rig.Find<QComboBox>("kind")->isEnabled());
        // Done, the arrows turn her again.
        const double aspect = state.Aspect();
        QTest::keyClick(&rig.window.Sea(), Qt::Key_Right);
        // A plain Right turns her by kFineTurn again, rounded to a tenth as the state keeps it.
        QCOMPARE(state.Aspect(), AspectToTenth(aspect + kFineTurn));
    }

    // Each stored value is bad in its own way: a language number the window does not accept, an
    // unknown kind name, text for a length, a breadth too large, nan, a negative range, a huge eye
    // height and "yes" for a flag.
    void badStoredChoicesAreLeftOrBroughtWithin() {
        QTemporaryDir dir;
        const QString file = dir.path() + QStringLiteral("/Lumora.ini");
        Put(file,
            QByteArrayLiteral("[setting]\nlanguage=7\n[aspect]\nkind=submarine\nlength=abc\nbreadth=900\n"
                              "aspect=nan\nrange=-5\neye=1e9\nbinoculars=yes\n"));
        test::ManualClock clock;
        AspectWindow window(clock, file);
        window.Load();
        const AspectState& state = window.State();
        // A default-built state is the opening one, the reference for values that are left as they
        // were.
        const AspectState opening;
        // Language 7 is not accepted, so English stays.
        QCOMPARE(window.CurrentLanguage(), Language::kEnglish);
        QCOMPARE(state.Kind().kind, opening.Kind().kind);
        QCOMPARE(state.Length(), opening.Length());
        // A breadth of 900 is not brought within but left unset.
        QVERIFY(!state.BreadthSet());
        QCOMPARE(state.Aspect(), opening.Aspect());
        // A negative range is brought up to the nearest range the state allows.
        QCOMPARE(state.Range(), state.NearestRange());
        // An eye height of 1e9 is cut down to the highest one.
        QCOMPARE(state.Eye(), kHighestEye);
        // "yes" does not count as true.
        QVERIFY(!state.Binoculars());
    }
};

LUMORA_TEST(TestAspectWindow)

}  // namespace test_aspect_window

#include "test_aspect_window.moc"
