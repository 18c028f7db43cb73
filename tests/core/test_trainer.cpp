// The trainer as a whole, through a recording view: start-up and the stored
// settings, resizing, the language and sound picks, the boxes, Exit, and the
// policy for events that arrive while a step waits.
#include <QtTest>
#include "TestMain.h"

#include "RecordingWindow.h"
#include "base/IniFile.h"
#include "content/Descriptions.h"
#include "trainer/Captions.h"
#include "trainer/InfoBoxes.h"
#include "trainer/Status.h"
#include "trainer/Trainer.h"

namespace test_trainer {

using namespace lumora;
using lumora::test::RecordingWindow;

namespace {

const QString kIdleEnglish =
    QStringLiteral(" PageDown, PageUp or click image for preview.  Ctrl+T for start examination.");
const QString kIdleRussian =
    QStringLiteral(" PageDown, PageUp или шелчок по рисунку для просмотра.  Ctrl+T для начала экзменации.");

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A trainer over a recording view, with its settings file in a fresh folder.
struct Fixture {
    QTemporaryDir dir;
    QString ini = dir.path() + QStringLiteral("/Lumora.ini");
    RecordingWindow view;
    SeededRandom random{12345};
    std::unique_ptr<Trainer> trainer;

    void Start() {
        trainer = std::make_unique<Trainer>(view, view, random, ini);
        trainer->Load();
        trainer->Resize(12000, 8000);
    }
    // Clicks the right label of the current question.
    const ExamRecord& Record() const { return trainer->Exam().Record(); }
    int Slot() const { return Record().answer_slots[Record().question_no]; }
    void AnswerRight() { trainer->LabelClick(Slot()); }
    int WrongLabel() const { return (Slot() + 1) % kLabelCount; }
};

}  // namespace

class TestTrainer : public QObject {
    Q_OBJECT
private slots:
    void StartsInEnglishWithoutCreatingTheFile() {
        Fixture f;
        f.Start();
        QCOMPARE(f.view.caption, OpeningCaption());
        QVERIFY(f.view.Checked(MenuItem::kEnglish));
        QVERIFY(!f.view.Checked(MenuItem::kRussian));
        QVERIFY(f.view.Checked(MenuItem::kSoundOn));
        QVERIFY(!f.view.Checked(MenuItem::kSoundOff));
        QVERIFY(!f.view.Checked(MenuItem::kPreview));
        QVERIFY(!f.view.Checked(MenuItem::kExamination));
        QCOMPARE(f.view.menu_caption[MenuItem::kAbout], QStringLiteral("About the program"));
        QCOMPARE(f.view.panel[1], QStringLiteral("Fig. N 0"));
        QCOMPARE(f.view.panel[2], kIdleEnglish);
        QVERIFY(!QFile::exists(f.ini));
        QVERIFY(!QFileInfo::exists(f.dir.path() + "/Lumora.ini"));
    }

    void StoredSettings_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<bool>("russian");
        QTest::addColumn<bool>("sound_on");
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("russian, sound off") << "1"
                                            << "0" << true << false << true;
        QTest::newRow("english, sound on") << "0"
                                           << "1" << false << true << false;
        QTest::newRow("language 2") << "2"
                                    << "1" << false << true << false;
        QTest::newRow("0.5 rounds to 0") << "0.5"
                                         << "1" << false << true << false;
        QTest::newRow("1.5 rounds to 2") << "1.5"
                                         << "1" << false << true << false;
        QTest::newRow("1.4 rounds to 1") << "1.4"
                                         << "1" << true << true << true;
        QTest::newRow("negative") << "-1"
                                  << "x" << false << true << false;
        QTest::newRow("words") << "abc"
                               << "" << false << true << false;
        QTest::newRow("empty") << ""
                               << "0.4" << false << false << true;
        QTest::newRow("huge") << "1e9"
                              << "256" << false << true << false;
        QTest::newRow("long") << QString(300, QChar('1')) << QString(300, QChar('7')) << false << true
                              << false;
        QTest::newRow("long zeros") << "0" << QString(300, QChar('0')) << false << false << true;
    }
    void StoredSettings() {
        QFETCH(QString, language);
        QFETCH(QString, sound);
        QFETCH(bool, russian);
        QFETCH(bool, sound_on);
        QFETCH(bool, rewritten);
        Fixture f;
        const QByteArray stored = "; kept\r\n[setting]\r\nlanguage=" + language.toUtf8() +
                                  "\r\nsoun=" + sound.toUtf8() + "\r\n[other]\r\nx=1\r\n";
        WriteAll(f.ini, stored);
        f.Start();
        QCOMPARE(f.trainer->State().language == Language::kRussian, russian);
        QCOMPARE(f.view.Checked(MenuItem::kRussian), russian);
        QCOMPARE(f.view.Checked(MenuItem::kEnglish), !russian);
        QCOMPARE(f.trainer->State().sound_on, sound_on);
        QCOMPARE(f.view.Checked(MenuItem::kSoundOn), sound_on);
        QCOMPARE(f.view.Checked(MenuItem::kSoundOff), !sound_on);
        if (russian) {
            QCOMPARE(f.view.caption, LanguageCaption());
            QCOMPARE(f.view.menu_caption[MenuItem::kMode], QStringLiteral("Режим"));
            QCOMPARE(f.view.panel[1], QStringLiteral("Рис. № 0"));
            QCOMPARE(f.view.panel[2], kIdleRussian);
            QVERIFY(f.view.surface.ops.contains(QStringLiteral("print  Lumora")));
        } else {
            QCOMPARE(f.view.panel[2], kIdleEnglish);
        }
        // The stored values that start-up applies are written again, in place;
        // every other byte stays.
        const QByteArray after = ReadAll(f.ini);
        if (!rewritten) {
            QCOMPARE(after, stored);
        } else {
            QVERIFY(after.startsWith("; kept\r\n[setting]\r\n"));
            QVERIFY(after.endsWith("[other]\r\nx=1\r\n"));
        }
        QCOMPARE(ini::ReadIni(f.ini, "setting", "language", "?") == "1", russian);
        QCOMPARE(ini::ReadIni(f.ini, "setting", "soun", "?") == "0", !sound_on);
    }

    void FirstResizeDrawsTheTitle() {
        Fixture f;
        f.trainer = std::make_unique<Trainer>(f.view, f.view, f.random, f.ini);
        f.trainer->Load();
        f.view.surface.ops.clear();
        f.trainer->Resize(12000, 8000);
        QCOMPARE(f.view.layouts.size(), size_t{1});
        QCOMPARE(f.view.layouts[0].label_font_points.value_or(0), 10);
        const QStringList expected = {
            "background 1",       "textpos -45,45", "font Arial 40 bold", "fore 255,255,255", "print Lumora",
            "textpos -45.5,45.5", "fore 0,0,255",   "font Arial 40 bold", "print Lumora",     "fore 0,0,0"};
        QCOMPARE(f.view.surface.ops, expected);
        QCOMPARE(f.view.delays, std::vector<double>{0.1});
    }

    void ResizeRedrawsByMode() {
        Fixture f;
        f.Start();
        f.trainer->KeyDown(Key::kPageUp);  // figure 166 in Preview
        QCOMPARE(f.trainer->State().current_figure, 166);
        f.trainer->MenuClick(MenuItem::kRussian);
        f.view.label_text[0].clear();
        f.view.surface.ops.clear();
        f.trainer->Resize(14000, 8000);
        QCOMPARE(f.view.surface.ops.filter("background"), QStringList{"background 1"});
        QCOMPARE(f.view.label_text[0], FigureText(166, Language::kRussian));

        // In an examination the figure is drawn again and the answers stay.
        f.trainer->MenuClick(MenuItem::kExamination);
        const auto labels = f.view.label_text;
        const int figure = f.trainer->State().current_figure;
        f.view.surface.ops.clear();
        f.trainer->Resize(9000, 7000);
        QCOMPARE(f.view.label_text, labels);
        QCOMPARE(f.view.surface.ops.filter("background"),
                 QStringList{QStringLiteral("background %1").arg(figure > 154 ? 1 : 0)});
    }

    void LanguageSwitch() {
        Fixture f;
        f.Start();
        // Title screen: the title again, in Russian.
        f.view.surface.ops.clear();
        f.trainer->MenuClick(MenuItem::kRussian);
        QVERIFY(f.view.surface.ops.contains(QStringLiteral("print  Lumora")));
        QCOMPARE(f.view.caption, LanguageCaption());
        QCOMPARE(ini::ReadIni(f.ini, "setting", "language", "?"), QStringLiteral("1"));

        // Preview: the description changes at once; the picture is not redrawn.
        f.trainer->MenuClick(MenuItem::kPreview);
        QCOMPARE(f.view.label_text[0], FigureText(1, Language::kRussian));
        f.view.surface.ops.clear();
        f.trainer->MenuClick(MenuItem::kEnglish);
        QCOMPARE(f.view.label_text[0], FigureText(1, Language::kEnglish));
        QCOMPARE(f.view.panel[2], QStringLiteral(" Mode of preview."));
        QVERIFY(f.view.surface.ops.filter("background").isEmpty());
        QCOMPARE(f.trainer->State().mode, Mode::kPreview);
        QCOMPARE(f.view.caption, LanguageCaption());

        // Examination: status at once, labels stay, the next question in Russian.
        f.trainer->MenuClick(MenuItem::kExamination);
        const auto labels = f.view.label_text;
        f.trainer->MenuClick(MenuItem::kRussian);
        QCOMPARE(f.view.label_text, labels);
        QVERIFY(f.view.panel[2].startsWith(QStringLiteral(" Режим экзамена.")));
        f.AnswerRight();
        QCOMPARE(f.view.label_text[f.Record().answer_slots[2]],
                 FigureText(f.Record().question_figures[2], Language::kRussian));

        // A restart comes up in the last language picked.
        Fixture again;
        WriteAll(again.ini, ReadAll(f.ini));
        again.Start();
        QCOMPARE(again.trainer->State().language, Language::kRussian);
    }

    void SoundSwitch() {
        Fixture f;
        f.Start();
        f.trainer->MenuClick(MenuItem::kSoundOff);
        QVERIFY(f.view.Checked(MenuItem::kSoundOff));
        QCOMPARE(ini::ReadIni(f.ini, "setting", "soun", "?"), QStringLiteral("0"));
        f.trainer->MenuClick(MenuItem::kExamination);
        f.view.delays.clear();
        f.trainer->LabelClick(f.WrongLabel());
        QCOMPARE(f.view.beeps, 0);
        QCOMPARE(f.view.delays, (std::vector<double>{0.07, 0.07}));
        f.trainer->MenuClick(MenuItem::kSoundOn);
        f.trainer->MenuClick(MenuItem::kSoundOn);  // again: writes "1" again, nothing else
        QVERIFY(f.view.Checked(MenuItem::kSoundOn));
        QCOMPARE(ini::ReadIni(f.ini, "setting", "soun", "?"), QStringLiteral("1"));
        f.trainer->LabelClick(f.WrongLabel());
        QCOMPARE(f.view.beeps, 3);
    }

    void InformationBoxes() {
        Fixture f;
        f.Start();
        f.trainer->MenuClick(MenuItem::kAbout);
        f.trainer->MenuClick(MenuItem::kRussian);
        f.trainer->MenuClick(MenuItem::kLicence);
        QCOMPARE(f.view.boxes.size(), size_t{2});
        QCOMPARE(f.view.boxes[0].title, AboutBox(Language::kEnglish).title);
        QCOMPARE(f.view.boxes[0].icon, BoxIcon::kInformation);
        QCOMPARE(f.view.boxes[1].title, QStringLiteral(" Лицензионное соглашение."));
        QCOMPARE(f.view.boxes[1].icon, BoxIcon::kNone);
    }

    void ExitDuringAnExaminationShowsNoResult() {
        Fixture f;
        f.Start();
        f.trainer->MenuClick(MenuItem::kExamination);
        for (int q = 1; q < kQuestionCount; ++q) {
            f.AnswerRight();
        }
        // Exit while the last answer waits before the result box.
        f.view.on_delay = [&](double seconds) {
            if (seconds == 0.3) {
                f.trainer->MenuClick(MenuItem::kExit);
            }
        };
        const QByteArray before = ReadAll(f.ini);
        f.AnswerRight();
        QVERIFY(f.view.quit);
        QVERIFY(f.view.boxes.empty());
        QCOMPARE(ReadAll(f.ini), before);  // nothing written at the end
        // Nothing more happens once the program is ending.
        const int beeps = f.view.beeps;
        f.trainer->KeyDown(Key::kPageDown);
        f.trainer->MenuClick(MenuItem::kPreview);
        f.trainer->Tick();
        QCOMPARE(f.view.beeps, beeps);
    }

    // Held keys and clicks during a step's wait are dropped, so handlers do not
    // nest and the window ends on the figure the last step chose.
    void InputDuringWaitsIsDropped() {
        Fixture f;
        f.Start();
        int injected = 0;
        f.view.on_delay = [&](double) {
            for (int i = 0; i < 20; ++i, ++injected) {
                f.trainer->KeyDown(Key::kPageDown);
                f.trainer->PictureClick();
                f.trainer->PanelClick();
                f.trainer->LabelClick(i % kLabelCount);
                f.trainer->Tick();
            }
        };
        for (int step = 1; step <= 30; ++step) {
            f.trainer->KeyDown(Key::kPageDown);
            QCOMPARE(f.trainer->State().current_figure, step);
        }
        QVERIFY(injected > 500);
        QVERIFY(f.view.inputs_asked.empty());
        QCOMPARE(f.view.beeps, 30);
        // The ticks ran inside the steps' waits: exactly as deep as handlers go.
        QCOMPARE(f.trainer->Gate().MaxDepth(), WaitGate::kMaxNesting);
        QCOMPARE(f.trainer->Gate().Depth(), 0);
    }

    // A menu pick during a wait runs once the step has ended; a later pick
    // replaces an earlier one.
    void MenuPickDuringWaitIsDeferred() {
        Fixture f;
        f.Start();
        bool once = true;
        f.view.on_delay = [&](double) {
            if (once) {
                once = false;
                f.trainer->MenuClick(MenuItem::kPreview);
                f.trainer->MenuClick(MenuItem::kExamination);
                QCOMPARE(f.trainer->State().mode, Mode::kPreview);  // not yet
            }
        };
        f.trainer->KeyDown(Key::kPageUp);
        f.view.on_delay = nullptr;
        QCOMPARE(f.trainer->State().mode, Mode::kExamination);
        QCOMPARE(f.trainer->Exam().Record().question_no, 1);
        QVERIFY(f.view.Checked(MenuItem::kExamination));
        QVERIFY(!f.view.Checked(MenuItem::kPreview));
    }

    // A tick that falls due during a purse seiner's wait is dropped.
    void TicksDoNotNest() {
        Fixture f;
        f.Start();
        f.view.input_answers.push_back("137");
        f.trainer->PanelClick();
        QCOMPARE(f.trainer->State().current_figure, 137);
        int nested = 0;
        f.view.on_delay = [&](double seconds) {
            if (seconds == 0.25) {
                for (int i = 0; i < 10; ++i, ++nested) {
                    f.trainer->Tick();
                }
            }
        };
        f.view.delays.clear();
        const bool phase = f.trainer->Lamps().Phase();
        for (int i = 0; i < 4; ++i) {
            f.trainer->Tick();
        }
        QCOMPARE(nested, 40);
        QCOMPARE(f.view.delays, (std::vector<double>{0.25, 0.25, 0.25, 0.25}));
        QCOMPARE(f.trainer->Lamps().Phase(), phase);  // four flips, no more
        QCOMPARE(f.trainer->Gate().MaxDepth(), 1);    // no tick ran inside another
    }

    // While only a tick waits (a purse seiner's lamps, nearly all the time),
    // keys and clicks are kept and run once the tick has ended.
    void InputDuringATickRunsAfterIt() {
        Fixture f;
        f.Start();
        f.view.input_answers.push_back("137");
        f.trainer->PanelClick();
        bool once = true;
        f.view.on_delay = [&](double seconds) {
            if (seconds == 0.25 && once) {
                once = false;
                f.trainer->KeyDown(Key::kPageUp);
                f.trainer->KeyDown(Key::kPageDown);  // replaces the PageUp
                QCOMPARE(f.trainer->State().current_figure, 137);
            }
        };
        f.trainer->Tick();
        QCOMPARE(f.trainer->State().current_figure, 138);
        QCOMPARE(f.trainer->Gate().Depth(), 0);

        // A click and a menu pick in one tick's wait run in the order they came:
        // the click moves on to 139, then Examination starts.
        once = true;
        f.view.on_delay = [&](double seconds) {
            if (seconds == 0.25 && once) {
                once = false;
                f.trainer->PictureClick();
                f.trainer->MenuClick(MenuItem::kExamination);
            }
        };
        f.trainer->Tick();
        f.view.on_delay = nullptr;
        QCOMPARE(f.trainer->State().mode, Mode::kExamination);
        QCOMPARE(f.trainer->Exam().Record().question_no, 1);
        // The click ran before the examination: it showed figure 139, and the
        // examination leaves panel 1 to its clock.
        QCOMPARE(f.view.panel[1], FigurePanelText(139, Language::kEnglish));
        QCOMPARE(f.trainer->Gate().Depth(), 0);
    }

    // A click during the wrong-answer tones is not applied to the next question.
    void ClickDuringWrongAnswerTones() {
        Fixture f;
        f.Start();
        f.trainer->MenuClick(MenuItem::kExamination);
        const int right = f.trainer->Exam().Record().answer_slots[1];
        const int wrong = f.WrongLabel();
        f.view.on_delay = [&](double) { f.trainer->LabelClick(right); };
        f.trainer->LabelClick(wrong);
        f.view.on_delay = nullptr;
        QCOMPARE(f.trainer->Exam().Record().question_no, 1);
        QCOMPARE(f.view.label_colour[wrong], LabelColour::kRed);
        QCOMPARE(f.view.label_colour[right], LabelColour::kBlue);
        f.AnswerRight();
        QCOMPARE(f.trainer->Exam().Record().question_no, 2);
        QCOMPARE(f.trainer->Exam().Record().right_answers, 0);
        for (int i = 0; i < kLabelCount; ++i) {
            QCOMPARE(f.view.label_colour[i], LabelColour::kBlack);
        }
    }

    // A resize during a wait places the controls at once and redraws after.
    void ResizeDuringWaitRedrawsAfterTheStep() {
        Fixture f;
        f.Start();
        bool once = true;
        f.view.on_delay = [&](double) {
            if (once) {
                once = false;
                f.trainer->Resize(15000, 10000);
            }
        };
        f.view.surface.ops.clear();
        f.trainer->KeyDown(Key::kPageDown);
        f.view.on_delay = nullptr;
        QCOMPARE(f.view.layouts.back().label_font_points.value_or(0), 12);
        QCOMPARE(f.view.surface.ops.filter("background").size(), 2);  // the step, then the redraw
        QCOMPARE(f.view.label_text[0], FigureText(1, Language::kEnglish));
        QCOMPARE(f.trainer->Gate().Depth(), 0);
    }
};

LUMORA_TEST(TestTrainer)

}  // namespace test_trainer

#include "test_trainer.moc"
