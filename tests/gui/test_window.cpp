// The Qt main window on the offscreen platform: its menus, controls and
// layout, the wait, and the picture it shows.
#include <QAccessible>
#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QtTest>
#include "TestMain.h"

#include "WindowRig.h"
#include "scene/UserScale.h"
#include "trainer/Captions.h"
#include "trainer/Layout.h"
#include "window/MainWindow.h"
#include "window/TonePlayer.h"
#include "window/WindowInteraction.h"

namespace test_window {

using namespace lumora;

namespace {

// Each test builds its own Window, so every test starts from a freshly shown main window; the
// window reference is bound after the rig because members are initialised in declaration order.
struct Window {
    test::WindowRig rig{7};
    MainWindow& window = rig.window();

    Window() {
        // qFatal ends the whole run, so a window that is never exposed stops all later tests as
        // well as this one.
        if (!rig.Show()) {
            qFatal("the window was not exposed");
        }
    }
    // Finds a status bar panel by object name, e.g. 2 gives "SBPanel2"; findChild returns nullptr
    // when no child has that name.
    QLabel* Panel(int n) { return window.findChild<QLabel*>(QStringLiteral("SBPanel%1").arg(n)); }
    QWidget* Client() { return window.Client(); }
};

}  // namespace

class TestWindow : public QObject {
    Q_OBJECT
private slots:
    // One row per menu action: caption, shortcut text (empty when the item has none) and check
    // state at start, where only English and On are checked.
    void Menus_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("checked");
        QTest::newRow("mnuView") << "mnuView"
                                 << "Preview"
                                 << "Ctrl+P" << false;
        QTest::newRow("mnuTest") << "mnuTest"
                                 << "Examination"
                                 << "Ctrl+T" << false;
        QTest::newRow("mnuExit") << "mnuExit"
                                 << "Exit"
                                 << "" << false;
        QTest::newRow("mnuEngl") << "mnuEngl"
                                 << "English"
                                 << "Ctrl+E" << true;
        QTest::newRow("mnuRus") << "mnuRus"
                                << "Russian"
                                << "Ctrl+R" << false;
        QTest::newRow("mnuOn") << "mnuOn"
                               << "On"
                               << "Ctrl+N" << true;
        QTest::newRow("mnuOff") << "mnuOff"
                                << "Off"
                                << "Ctrl+F" << false;
        QTest::newRow("mnuAbout") << "mnuAbout"
                                  << "About the program"
                                  << "" << false;
        QTest::newRow("mnuLicence") << "mnuLicence"
                                    << "Licence"
                                    << "" << false;
    }
    void Menus() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(bool, checked);
        Window w;
        // The action is found by object name anywhere under the window, not by its place in a
        // menu.
        auto* action = w.window.findChild<QAction*>(name);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->shortcut().toString(), shortcut);
        QCOMPARE(action->isChecked(), checked);
    }

    void MenuBarOrder() {
        Window w;
        QStringList titles;
        QStringList names;
        // Every top-level menu bar action must carry a menu, since its title and object name are
        // read through action->menu().
        for (QAction* action : w.window.MenuBar()->actions()) {
            titles << action->menu()->title();
            names << action->menu()->objectName();
        }
        QCOMPARE(titles, (QStringList{"Mode", "Language", "Sound", "Help"}));
        QCOMPARE(names, (QStringList{"mnuMode", "mnuLang", "mnuSound", "mnuHelp"}));
        const QList<QAction*> mode = w.window.findChild<QMenu*>("mnuMode")->actions();
        // The Mode menu holds four entries, the third being a separator that still carries an
        // object name.
        QCOMPARE(mode.size(), 4);
        QVERIFY(mode[2]->isSeparator());
        QCOMPARE(mode[2]->objectName(), QStringLiteral("mnuLin"));
    }

    void StartScreen() {
        Window w;
        QCOMPARE(w.window.windowTitle(), OpeningCaption());
        // Assistive tools see a window named by its caption, with the menu bar inside.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&w.window);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Window);
        QCOMPARE(accessible->text(QAccessible::Name), OpeningCaption());
        // The menu bar's accessible interface must be a child of the window's, found by
        // indexOfChild.
        QVERIFY(accessible->indexOfChild(QAccessible::queryAccessibleInterface(w.window.MenuBar())) >= 0);
        QVERIFY(!w.window.windowIcon().isNull());
        QCOMPARE(w.Panel(1)->text(), QStringLiteral("Fig. N 0"));
        QCOMPARE(
            w.Panel(2)->text(),
            QStringLiteral(" PageDown, PageUp or click image for preview.  Ctrl+T for start examination."));
        QCOMPARE(w.window.VisiblePicture(), Picture::kDay);
        // The title: blue and white letters near the picture's top left corner.
        const QImage image = w.window.CanvasImage();
        QVERIFY(!image.isNull());
        // Scans the top third and left half of the canvas, e.g. 300 by 100 pixels of a 600 by 300
        // image, counting exact colour matches only, so blended edge pixels do not count toward
        // the thresholds.
        int blue = 0;
        int white = 0;
        for (int y = 0; y < image.height() / 3; ++y) {
            for (int x = 0; x < image.width() / 2; ++x) {
                const QColor c = image.pixelColor(x, y);
                blue += c == QColor(0, 0, 255);
                white += c == QColor(255, 255, 255);
            }
        }
        QVERIFY2(blue > 200, qPrintable(QString::number(blue)));
        QVERIFY2(white > 20, qPrintable(QString::number(white)));
    }

    // The controls sit where the user scale puts them, at any window size.
    void Layout_data() {
        QTest::addColumn<QSize>("size");
        // An invalid QSize skips the resize, so this row checks the layout at the opening size.
        QTest::newRow("design") << QSize();
        QTest::newRow("large") << QSize(1600, 1100);
        QTest::newRow("wide") << QSize(1500, 400);
        QTest::newRow("small") << QSize(300, 200);
    }
    void Layout() {
        QFETCH(QSize, size);
        Window w;
        if (size.isValid()) {
            w.window.resize(size);
            QTRY_VERIFY(w.window.size() == size);
            w.rig.Wait(0.02);  // the trainer's resize step runs as a queued call
        }
        // The expected rectangles come from the user scale built on the current client size, in
        // the same units the layout uses.
        const UserScale scale(w.Client()->size());
        // Allows one pixel on position and two on size, for rounding between user units and
        // pixels.
        auto near = [](const QRect& got, const QRectF& want) {
            return std::abs(got.left() - want.left()) <= 1 && std::abs(got.top() - want.top()) <= 1 &&
                   std::abs(got.width() - want.width()) <= 2 && std::abs(got.height() - want.height()) <= 2;
        };
        auto* picture = w.window.findChild<QWidget*>(QStringLiteral("Im"));
        QVERIFY(near(picture->geometry(), scale.Rect(-49, 50, 98, 50)));
        // The label tops step down by 8.8 units with each label 8 units high, leaving a 0.8 unit
        // gap: -1, -9.8, -18.6 and so on.
        const double tops[kLabelCount] = {-1, -9.8, -18.6, -27.4, -36.2};
        for (int i = 0; i < kLabelCount; ++i) {
            QLabel* label = w.window.findChild<QLabel*>(QStringLiteral("T%1").arg(i));
            QVERIFY2(label, qPrintable(QString::number(i)));
            QVERIFY(label->isVisible());
            QVERIFY2(near(label->geometry(), scale.Rect(-49, tops[i], 98, 8)),
                     qPrintable(QString::number(i)));
        }
        // Counts labels named T and one digit, so no extra label beyond kLabelCount exists.
        QCOMPARE(w.window.findChildren<QLabel*>(QRegularExpression("^T\\d$")).size(), kLabelCount);
        const QRect bar = w.window.StatusBar()->geometry();
        // QRect::bottom is top plus height minus one, so this holds when the status bar ends on
        // the client's last pixel row.
        QCOMPARE(bar.bottom(), w.Client()->height() - 1);
        QVERIFY(std::abs(bar.height() - 4 * scale.VerticalUnit()) <= 1.0);
        // The font rule on the outer size in twips.
        const QSize outer = w.window.frameGeometry().size();
        // The rule takes the frame's outer size in twips; when it yields no point size the font is
        // not checked.
        const auto points = LabelFontPoints(PixelsToTwips(outer.width(), w.window.logicalDpiX()),
                                            PixelsToTwips(outer.height(), w.window.logicalDpiY()));
        if (points) {
            QCOMPARE(w.window.Label(0)->font().pointSize(), *points);
        }
    }

    void DesignSize() {
        Window w;
        w.rig.Wait(0.02);
        const QSize client = w.Client()->size();
        // Width must equal the rounded conversion exactly, while the height may differ by two
        // pixels.
        QCOMPARE(client.width(), qRound(TwipsToPixels(kOpeningClientWidthTwips, w.window.logicalDpiX())));
        QVERIFY(std::abs(client.height() -
                         TwipsToPixels(kOpeningClientHeightTwips, w.window.logicalDpiY())) <= 2);
        QCOMPARE(w.Panel(1)->width(), qRound(TwipsToPixels(kStatusPanel1Twips, w.window.logicalDpiX())));
    }

    // The wait takes its time on the window's clock and handles events all the while.
    void DelayHandlesEvents() {
        Window w;
        bool fired = false;
        // The alarm is due at 20 ms, inside the 100 ms wait, so fired shows that timers run while
        // the wait lasts.
        const auto alarm = w.rig.clock.After(20, [&] { fired = true; });
        const qint64 start = w.rig.clock.NowMs();
        w.rig.Wait(0.1);
        QVERIFY(w.rig.clock.NowMs() - start >= 100);
        QVERIFY(fired);
        // Zero still handles what is pending.
        bool posted = false;
        // A queued call is only posted here; it runs when the event loop next handles events.
        QMetaObject::invokeMethod(
            &w.window, [&] { posted = true; }, Qt::QueuedConnection);
        w.rig.Wait(0);
        QVERIFY(posted);
    }

    // Once the program ends, every wait and dialog of a step returns at once.
    void AfterTheEndNothingWaits() {
        // A plain QWidget, its own manual clock, dialogs and tone player stand apart from
        // MainWindow, so only WindowInteraction is under test.
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        test::ManualClock clock;
        test::AnsweringDialogs dialogs;
        dialogs.answer = [](const QString&, const QString&) { return QStringLiteral("57"); };
        TonePlayer tone(clock);
        int ends = 0;
        WindowInteraction interaction(window, clock, dialogs, tone, [&ends] { ++ends; });
        // 0.1 seconds advances the manual clock by 100 ms.
        interaction.Delay(0.1);
        QCOMPARE(clock.NowMs(), 100);
        QCOMPARE(interaction.InputBox(QStringLiteral("prompt"), QStringLiteral("title")),
                 QStringLiteral("57"));

        // Quit calls the end callback once and sets Ending; each call below is checked against
        // that.
        interaction.Quit();
        QCOMPARE(ends, 1);
        QVERIFY(interaction.Ending());
        // After the end the clock stays at 100 rather than reaching 5100.
        interaction.Delay(5);
        QCOMPARE(clock.NowMs(), 100);
        interaction.Beep();
        QCOMPARE(tone.TonesStarted(), 0u);
        interaction.MessageBox(QStringLiteral("text"), QStringLiteral("title"), BoxIcon::kNone);
        // The empty answer and a single recorded prompt show that the dialogs were never shown
        // after the end.
        QCOMPARE(interaction.InputBox(QStringLiteral("prompt"), QStringLiteral("title")), QString());
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(dialogs.prompts.size(), size_t{1});
    }

    void KeysAndClicksDriveTheTrainer() {
        Window w;
        // PageDown from the opening figure 0 goes to figure 1, enters preview and switches to the
        // night picture.
        QTest::keyClick(&w.window, Qt::Key_PageDown);
        QTRY_COMPARE(w.rig.trainer().State().current_figure, 1);
        QCOMPARE(w.window.Label(0)->text(), QStringLiteral(" A power-driven vessel underway. Bow view."));
        QCOMPARE(w.Panel(1)->text(), QStringLiteral("Fig. N 1"));
        QVERIFY(w.window.Action(MenuItem::kPreview)->isChecked());
        QCOMPARE(w.window.VisiblePicture(), Picture::kNight);
        QTest::mouseClick(w.window.findChild<QWidget*>("Im"), Qt::LeftButton);
        QTRY_COMPARE(w.rig.trainer().State().current_figure, 2);
        QTest::keyClick(&w.window, Qt::Key_PageUp);
        // Two steps back from figure 2 end on 166, so stepping back wraps around past figure 1.
        QTest::keyClick(&w.window, Qt::Key_PageUp);
        QTRY_COMPARE(w.rig.trainer().State().current_figure, 166);
        QCOMPARE(w.window.VisiblePicture(), Picture::kDay);

        // The jump through the status bar, answered by the test.
        w.rig.dialogs.answer = [](const QString& prompt, const QString& title) {
            // Any other prompt or title gets an empty answer, so reaching figure 57 shows the jump
            // asked through the expected dialog.
            return prompt.startsWith("Enter number") && title == "Lumora" ? QStringLiteral("57") : QString();
        };
        QTest::mouseClick(w.Panel(2), Qt::LeftButton);
        QTRY_COMPARE(w.rig.trainer().State().current_figure, 57);

        // Examination by the menu; a label click answers.
        w.window.Action(MenuItem::kExamination)->trigger();
        // Read at once without QTRY, so the trainer must already be on question 1 when trigger
        // returns.
        QCOMPARE(w.rig.trainer().Exam().Record().question_no, 1);
        QVERIFY(w.window.Action(MenuItem::kExamination)->isChecked());
        QVERIFY(!w.window.Action(MenuItem::kPreview)->isChecked());
        // The test takes answer_slots[1] as the label index of the right answer; clicking that
        // label moves on to question 2.
        const int right = w.rig.trainer().Exam().Record().answer_slots[1];
        QTest::mouseClick(w.window.Label(right), Qt::LeftButton);
        QCOMPARE(w.rig.trainer().Exam().Record().question_no, 2);
        QVERIFY(w.Panel(2)->text().startsWith(" Mode of examination.  Question number- 2."));
    }

    // The marks of a wrong answer show on the screen, not only in the state.
    void WrongAnswerMarksShow() {
        Window w;
        w.window.Action(MenuItem::kSoundOff)->trigger();
        w.window.Action(MenuItem::kExamination)->trigger();
        const int right = w.rig.trainer().Exam().Record().answer_slots[1];
        // The next label round the ring, e.g. right 4 with five labels gives wrong 0.
        const int wrong = (right + 1) % kLabelCount;
        QTest::mouseClick(w.window.Label(wrong), Qt::LeftButton);
        // Grabs the label as drawn and counts pixels of exactly one colour, so the marks are
        // checked on screen rather than in the state.
        auto count = [](QLabel* label, QColor colour) {
            const QImage image = label->grab().toImage();
            int n = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    n += image.pixelColor(x, y) == colour;
                }
            }
            return n;
        };
        QVERIFY(count(w.window.Label(wrong), QColor(255, 0, 0)) > 20);
        QVERIFY(count(w.window.Label(right), QColor(0, 0, 255)) > 20);
        // Picks a third label that is neither the wrong nor the right one, which must show no red.
        QCOMPARE(count(w.window.Label((wrong + 1) % kLabelCount == right ? (wrong + 2) % kLabelCount
                                                                         : (wrong + 1) % kLabelCount),
                       QColor(255, 0, 0)),
                 0);
    }

    // Qt's own toggle of a checkable item never shows a mark the state does not hold.
    void CheckMarksFollowTheState() {
        Window w;
        QAction* english = w.window.Action(MenuItem::kEnglish);
        english->trigger();  // already English: stays checked
        QVERIFY(english->isChecked());
        QVERIFY(!w.window.Action(MenuItem::kRussian)->isChecked());
        QCOMPARE(w.window.windowTitle(), LanguageCaption());
        // The first trigger enters preview at figure 1; the second must leave preview checked and
        // the figure unchanged.
        w.window.Action(MenuItem::kPreview)->trigger();
        w.window.Action(MenuItem::kPreview)->trigger();
        QVERIFY(w.window.Action(MenuItem::kPreview)->isChecked());
        QCOMPARE(w.rig.trainer().State().current_figure, 1);
    }

    void TinySizesDoNotCrash() {
        Window w;
        // Preview is entered through the trainer directly, without the window's menu.
        w.rig.trainer().MenuClick(MenuItem::kPreview);
        // Each size, from 1 by 1 up to 3000 by 2000, gets a 10 ms wait so the queued resize step
        // runs before the next size.
        for (const QSize size : {QSize(1, 1), QSize(5, 3), QSize(40, 30), QSize(3000, 2000)}) {
            w.window.resize(size);
            w.rig.Wait(0.01);
        }
        QCOMPARE(w.rig.trainer().State().current_figure, 1);
    }
};

LUMORA_TEST(TestWindow)

}  // namespace test_window

#include "test_window.moc"
