// Preview: stepping with wrap-around, the Preview item, the jump to a typed
// figure number and what a rejected jump leaves alone, the label pointer.
#include <QtTest>
#include "TestMain.h"

#include "StepRig.h"
#include "content/Descriptions.h"
#include "content/FigureNumber.h"
#include "content/Figures.h"

namespace test_preview {

using namespace lumora;

namespace {

// The steps on a generator of their own seed.
struct Rig : test::StepRig<SeededRandom> {
    // Checks the preview commands on a StepRig seeded with 7: stepping forward and back with
    // wrap-around, the Preview item, the jump to a typed figure number, and the label pointer.
    // Arrange puts stale labels, colours and panels in place first, so ExpectPreviewOf can prove
    // that one step reset all of them and showed exactly one picture. For a jump, the typed text
    // is queued in input_answers before Jump is called, and Jump reads it as the user's answer.
    // For rejected jumps, ClearRecords runs first, then a Snapshot is taken, then ExpectUnchanged
    // checks the saved state and requires that no picture, drawing, delay or beep was recorded.
    Rig() : StepRig(7) {}
};

// Puts the rig on screen as `mode` at `figure`, with marks that a step has to
// clear: coloured labels with texts and stale status panels.
void Arrange(Rig& rig, Mode mode, int figure) {
    // The mode and both menu check marks are set together, so tests start from a consistent
    // screen. Labels alternate red for odd indexes and blue for even ones, so a step that leaves
    // any colour in place fails the black-colour check.
    rig.state.mode = mode;
    rig.view.menu_checked[MenuItem::kPreview] = mode == Mode::kPreview;
    rig.view.menu_checked[MenuItem::kExamination] = mode == Mode::kExamination;
    rig.state.current_figure = figure;
    for (int i = 0; i < kLabelCount; ++i) {
        rig.state.labels[i] = {QStringLiteral("stale %1").arg(i),
                               i % 2 ? LabelColour::kRed : LabelColour::kBlue};
        rig.view.label_text[i] = rig.state.labels[i].text;
        rig.view.label_colour[i] = rig.state.labels[i].colour;
    }
    rig.view.panel[1] = QStringLiteral("stale 1");
    rig.view.panel[2] = QStringLiteral("stale 2");
}

Picture BackgroundOf(int figure) {
    // The stepping rows treat 154 as a night figure and 155 as a day figure, so the background
    // changes at that border.
    return figure < kFirstDayFigure ? Picture::kNight : Picture::kDay;
}

// Figure `figure` shown in Preview through the whole pipeline, once.
void ExpectPreviewOf(const Rig& rig, int figure, Language language) {
    QCOMPARE(rig.state.current_figure, figure);
    QCOMPARE(rig.state.mode, Mode::kPreview);
    QVERIFY(rig.view.Checked(MenuItem::kPreview));
    QVERIFY(!rig.view.Checked(MenuItem::kExamination));
    // The list must hold exactly one picture, so a step that draws the background twice fails.
    QCOMPARE(rig.view.pictures_shown, std::vector<Picture>{BackgroundOf(figure)});
    // This check keeps the next comparison from passing when both sides are empty.
    QVERIFY(!rig.view.label_text[0].isEmpty());  // every figure has a text to show
    QCOMPARE(rig.view.label_text[0], FigureText(figure, language));
    for (int i = 0; i < kLabelCount; ++i) {
        QCOMPARE(rig.view.label_colour[i], LabelColour::kBlack);
        if (i > 0) {
            QVERIFY(rig.view.label_text[i].isEmpty());
        }
    }
    const bool russian = language == Language::kRussian;
    // Panel 1 holds the figure number after a prefix in the current language, for example "Fig. N
    // 42" for figure 42 in English.
    QCOMPARE(rig.view.panel[1],
             (russian ? QStringLiteral("Рис. № ") : QStringLiteral("Fig. N ")) + QString::number(figure));
    QCOMPARE(rig.view.panel[2],
             russian ? QStringLiteral(" Режим просмотра.") : QStringLiteral(" Mode of preview."));
}

// Everything a rejected or cancelled jump must leave as it was.
struct Snapshot {
    int cur_figure;
    Mode mode;
    int question_no;
    int right_answers;
    std::array<QString, kLabelCount> label_text;
    std::array<LabelColour, kLabelCount> label_colour;
    std::array<QString, 3> panel;
    std::map<MenuItem, bool> menu_checked;

    // The copies are taken when the object is built. So it must be built after any setup and
    // ClearRecords, and before the Jump under test.
    explicit Snapshot(const Rig& rig)
        : cur_figure(rig.state.current_figure),
          mode(rig.state.mode),
          question_no(rig.exam.Record().question_no),
          right_answers(rig.exam.Record().right_answers),
          label_text(rig.view.label_text),
          label_colour(rig.view.label_colour),
          panel(rig.view.panel),
          menu_checked(rig.view.menu_checked) {}
};

// The last four checks need the record lists to be empty when the snapshot is taken. That is why
// callers clear them first, or start from a fresh rig.
void ExpectUnchanged(const Snapshot& before, const Rig& rig) {
    QCOMPARE(rig.state.current_figure, before.cur_figure);
    QCOMPARE(rig.state.mode, before.mode);
    QCOMPARE(rig.exam.Record().question_no, before.question_no);
    QCOMPARE(rig.exam.Record().right_answers, before.right_answers);
    QVERIFY(rig.view.label_text == before.label_text);
    QVERIFY(rig.view.label_colour == before.label_colour);
    QVERIFY(rig.view.panel == before.panel);
    QVERIFY(rig.view.menu_checked == before.menu_checked);
    QVERIFY(rig.view.pictures_shown.empty());
    QVERIFY(rig.view.surface.ops.isEmpty());
    QVERIFY(rig.view.delays.empty());
    QCOMPARE(rig.view.beeps, 0);
}

QString RangeMessage(Language language) {
    // Both messages give the range 1 to 166, the same span the stepping rows wrap around.
    return language == Language::kRussian
               ? QStringLiteral("Можно вводить номера рисунков только от 1 до 166!")
               : QStringLiteral("It is possible to enter numbers of figures only from 1 up to 166!");
}

QString JumpPrompt(Language language) {
    return language == Language::kRussian ? QStringLiteral("Введите номер рисунка для быстрого перехода.")
                                          : QStringLiteral("Enter number of a figure for fast transition.");
}

}  // namespace

class TestPreview : public QObject {
    Q_OBJECT

private slots:
    void stepping_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("figure");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<Language>("language");
        QTest::addColumn<int>("expected");

        const auto en = Language::kEnglish;
        const auto ru = Language::kRussian;
        // The title screen is figure 0: next gives 1 and previous gives 166.
        QTest::newRow("title, next") << Mode::kIdle << 0 << false << en << 1;
        QTest::newRow("title, previous") << Mode::kIdle << 0 << true << en << 166;
        QTest::newRow("41, next") << Mode::kPreview << 41 << false << en << 42;
        QTest::newRow("41, previous") << Mode::kPreview << 41 << true << ru << 40;
        QTest::newRow("2, previous") << Mode::kPreview << 2 << true << en << 1;
        QTest::newRow("1, previous wraps") << Mode::kPreview << 1 << true << en << 166;
        QTest::newRow("154, next is a day figure") << Mode::kPreview << 154 << false << en << 155;
        QTest::newRow("155, previous is a night figure") << Mode::kPreview << 155 << true << en << 154;
        QTest::newRow("165, next") << Mode::kPreview << 165 << false << ru << 166;
        QTest::newRow("166, next wraps") << Mode::kPreview << 166 << false << en << 1;
        QTest::newRow("166, previous") << Mode::kPreview << 166 << true << en << 165;
        // From an examination, either direction lands on figure 1, whatever figure the question
        // showed.
        QTest::newRow("examination, next") << Mode::kExamination << 77 << false << en << 1;
        QTest::newRow("examination, previous") << Mode::kExamination << 77 << true << en << 1;
        QTest::newRow("examination at a day figure, previous")
            << Mode::kExamination << 160 << true << ru << 1;
        QTest::newRow("examination at figure 1, previous") << Mode::kExamination << 1 << true << en << 1;
    }

    void stepping() {
        QFETCH(Mode, mode);
        QFETCH(int, figure);
        QFETCH(bool, backwards);
        QFETCH(Language, language);
        QFETCH(int, expected);

        Rig rig;
        rig.state.language = language;
        Arrange(rig, mode, figure);
        if (backwards) {
            rig.preview.PreviousFigure();
        } else {
            rig.preview.NextFigure();
        }
        ExpectPreviewOf(rig, expected, language);
        // Each step beeps once and records one delay of 0.1, and opens no message box.
        QCOMPARE(rig.view.beeps, 1);
        QCOMPARE(rig.view.delays, std::vector<double>{0.1});
        QVERIFY(rig.view.boxes.empty());
    }

    void steppingIsSilentWithSoundOff() {
        Rig rig;
        rig.state.sound_on = false;
        Arrange(rig, Mode::kPreview, 10);
        // Next and then previous bring the figure back to 10, which shows both steps ran even
        // though neither beeped.
        rig.preview.NextFigure();
        rig.preview.PreviousFigure();
        QCOMPARE(rig.state.current_figure, 10);
        QCOMPARE(rig.view.beeps, 0);
    }

    void previewItemRestartsAtOne_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("figure");
        QTest::newRow("title screen") << Mode::kIdle << 0;
        QTest::newRow("preview at 57") << Mode::kPreview << 57;
        QTest::newRow("preview at 1") << Mode::kPreview << 1;
        QTest::newRow("examination") << Mode::kExamination << 160;
    }

    void previewItemRestartsAtOne() {
        QFETCH(Mode, mode);
        QFETCH(int, figure);
        Rig rig;
        Arrange(rig, mode, figure);
        // Start shows figure 1 from any mode, even when figure 1 is already shown.
        rig.preview.Start();
        ExpectPreviewOf(rig, 1, Language::kEnglish);
        QCOMPARE(rig.view.beeps, 1);
        QVERIFY(rig.view.boxes.empty());
    }

    void leavingAnExaminationKeepsItsRecordAndShowsNoResult() {
        Rig rig;
        rig.exam.Start();
        const int slot = rig.Slot();
        // Answering the slot given by rig.Slot moves to question 2 with one right answer, as the
        // later checks confirm.
        rig.exam.Answer(slot);
        const auto figures = rig.Record().question_figures;
        const auto answer_slots = rig.Record().answer_slots;
        // 48 ticks give twelve seconds in the record, so four ticks make a second.
        rig.Tick(12 * 4);  // twelve seconds
        rig.ClearRecords();
        // Stepping away ends the examination (phase idle) without a result box. The questions,
        // answer slots, counts and time stay as they were.
        rig.preview.PreviousFigure();
        ExpectPreviewOf(rig, 1, Language::kEnglish);
        QVERIFY(rig.view.boxes.empty());
        QVERIFY(rig.Record().question_figures == figures);
        QVERIFY(rig.Record().answer_slots == answer_slots);
        QCOMPARE(rig.Record().question_no, 2);
        QCOMPARE(rig.Record().right_answers, 1);
        QCOMPARE(rig.Record().time.seconds, 12);
        QCOMPARE(rig.exam.Phase(), ExamPhase::kIdle);
    }

    void jumpAccepted_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<Language>("language");
        QTest::addColumn<int>("expected");

        const auto en = Language::kEnglish;
        QTest::newRow("1 from the title screen") << "1" << Mode::kIdle << en << 1;
        QTest::newRow("166 from preview") << "166" << Mode::kPreview << en << 166;
        QTest::newRow("blanks around") << " 42 " << Mode::kPreview << en << 42;
        QTest::newRow("tabs around") << "\t42\t" << Mode::kPreview << en << 42;
        QTest::newRow("leading zeros") << "007" << Mode::kPreview << en << 7;
        QTest::newRow("plus sign") << "+12" << Mode::kIdle << en << 12;
        QTest::newRow("from an examination") << "155" << Mode::kExamination << en << 155;
        QTest::newRow("russian") << "99" << Mode::kPreview << Language::kRussian << 99;
        QTest::newRow("the figure already shown") << "57" << Mode::kPreview << en << 57;
    }

    void jumpAccepted() {
        QFETCH(QString, text);
        QFETCH(Mode, mode);
        QFETCH(Language, language);
        QFETCH(int, expected);

        Rig rig;
        rig.state.language = language;
        // Every mode except idle starts at 57, so the "already shown" row jumps to the figure on
        // screen and must still redraw it once.
        Arrange(rig, mode, mode == Mode::kIdle ? 0 : 57);
        rig.view.input_answers.push_back(text);
        rig.preview.Jump();

        // The prompt is asked exactly once, in the current language, with the program name as
        // title.
        QCOMPARE(rig.view.inputs_asked.size(), size_t{1});
        QCOMPARE(rig.view.inputs_asked[0].text, JumpPrompt(language));
        QCOMPARE(rig.view.inputs_asked[0].title, QStringLiteral("Lumora"));
        ExpectPreviewOf(rig, expected, language);
        // Unlike stepping, an accepted jump makes no beep.
        QCOMPARE(rig.view.beeps, 0);
        QVERIFY(rig.view.boxes.empty());
    }

    void jumpRejected_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("message");

        // A null string stands for a cancelled prompt, which shows no message. Every other
        // rejected text, including non-numbers, shows the range message.
        QTest::newRow("empty: cancelled") << QString() << false;
        QTest::newRow("zero") << "0" << true;
        QTest::newRow("167") << "167" << true;
        QTest::newRow("negative") << "-5" << true;
        QTest::newRow("fraction") << "5.5" << true;
        QTest::newRow("exponent") << "1e2" << true;
        QTest::newRow("word") << "abc" << true;
        QTest::newRow("300 digits") << QString(300, u'9') << true;
        QTest::newRow("tab and line feed") << "\t\n" << true;
        QTest::newRow("blank only") << " " << true;
        QTest::newRow("control characters") << QStringLiteral("4\u00072") << true;
        QTest::newRow("arabic-indic digits") << QStringLiteral("\u0661\u0662") << true;
    }

    void jumpRejected() {
        QFETCH(QString, text);
        QFETCH(bool, message);

        for (const Language language : {Language::kEnglish, Language::kRussian}) {
            Rig rig;
            rig.state.language = language;
            // A first jump to 57 gives a known shown figure. ClearRecords then leaves only the
            // second jump's records to check.
            rig.view.input_answers.push_back(QStringLiteral("57"));
            rig.preview.Jump();
            QCOMPARE(rig.state.current_figure, 57);
            rig.ClearRecords();

            const Snapshot before(rig);
            rig.view.input_answers.push_back(text);
            rig.preview.Jump();

            QCOMPARE(rig.view.inputs_asked.size(), size_t{1});
            QCOMPARE(rig.view.inputs_asked[0].text, JumpPrompt(language));
            if (message) {
                QCOMPARE(rig.view.boxes.size(), size_t{1});
                QCOMPARE(rig.view.boxes[0].text, RangeMessage(language));
                QCOMPARE(rig.view.boxes[0].title, QStringLiteral("Lumora"));
                // The range message carries no icon.
                QCOMPARE(rig.view.boxes[0].icon, BoxIcon::kNone);
            } else {
                QVERIFY(rig.view.boxes.empty());
            }
            ExpectUnchanged(before, rig);
        }
    }

    void rejectedJumpOnTheTitleScreenStaysIdle() {
        Rig rig;
        // The same rig is used for both texts, so the out-of-range jump runs after a cancelled one
        // and both must leave figure 0 and idle mode in place.
        for (const QString& text : {QString(), QStringLiteral("200")}) {
            rig.view.input_answers.push_back(text);
            const Snapshot before(rig);
            rig.preview.Jump();
            ExpectUnchanged(before, rig);
            QCOMPARE(rig.state.current_figure, 0);
        }
    }

    // A jump that goes nowhere leaves the question, its marks and its count.
    void rejectedJumpKeepsTheExaminationQuestion_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("cancelled") << QString();
        QTest::newRow("out of range") << "0";
        QTest::newRow("word") << "next";
    }

    void rejectedJumpKeepsTheExaminationQuestion() {
        QFETCH(QString, text);
        Rig rig;
        rig.exam.Start();
        rig.exam.Answer(rig.Slot());  // question 2, one right
        const int slot = rig.Slot();
        // A wrong answer at another slot leaves the question open. The test relies on the right
        // slot's label being blue at that point.
        rig.exam.Answer((slot + 2) % kLabelCount);
        rig.ClearRecords();
        const Snapshot before(rig);
        const int question_figure = rig.state.current_figure;

        rig.view.input_answers.push_back(text);
        rig.preview.Jump();
        ExpectUnchanged(before, rig);
        QCOMPARE(rig.state.current_figure, question_figure);
        // The blue mark on the right slot survives the rejected jump.
        QCOMPARE(rig.view.label_colour[slot], LabelColour::kBlue);

        // The examination goes on with the same question, still uncounted.
        rig.exam.Answer(slot);
        QCOMPARE(rig.Record().question_no, 3);
        QCOMPARE(rig.Record().right_answers, 1);
    }

    void parseFigureNumber_data() {
        QTest::addColumn<QString>("text");
        // The parser accepts an optional single plus, surrounding blanks and tabs only, leading
        // zeros and a value from 1 to 166. Any other character, any second sign and any value out
        // of range give no result.
        QTest::addColumn<int>("expected");  // 0: not a figure number

        QTest::newRow("1") << "1" << 1;
        QTest::newRow("166") << "166" << 166;
        QTest::newRow("blanks and tabs") << " \t 42\t " << 42;
        // Two hundred leading zeros still parse, so the length of the text alone does not cause a
        // rejection.
        QTest::newRow("many leading zeros") << QString(200, u'0') + "42" << 42;
        QTest::newRow("plus") << "+5" << 5;
        QTest::newRow("plus and zeros") << "+0166" << 166;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("zeros only") << "000" << 0;
        QTest::newRow("167") << "167" << 0;
        QTest::newRow("1000") << "1000" << 0;
        // This value does not fit in 32 bits and must be rejected rather than wrap around to a
        // small figure.
        QTest::newRow("int overflow") << "4294967297" << 0;
        QTest::newRow("300 digits") << QString(300, u'1') << 0;
        QTest::newRow("minus") << "-5" << 0;
        QTest::newRow("minus zero") << "-0" << 0;
        QTest::newRow("plus alone") << "+" << 0;
        QTest::newRow("two signs") << "+-5" << 0;
        QTest::newRow("double plus") << "++5" << 0;
        QTest::newRow("sign after blank") << "+ 5" << 0;
        QTest::newRow("fraction") << "5.5" << 0;
        QTest::newRow("whole fraction") << "5.0" << 0;
        QTest::newRow("comma") << "1,5" << 0;
        QTest::newRow("exponent") << "1e2" << 0;
        QTest::newRow("hexadecimal") << "0x10" << 0;
        QTest::newRow("inner blank") << "1 2" << 0;
        QTest::newRow("trailing letter") << "12a" << 0;
        QTest::newRow("line feed") << "12\n" << 0;
        QTest::newRow("carriage return") << "\r12" << 0;
        QTest::newRow("nul") << (QStringLiteral("1") + QChar(0) + QStringLiteral("2")) << 0;
        QTest::newRow("no-break space") << QStringLiteral("\u00a012") << 0;
        QTest::newRow("arabic-indic") << QStringLiteral("\u0661\u0662") << 0;
        QTest::newRow("fullwidth") << QStringLiteral("\uff11\uff12") << 0;
        QTest::newRow("superscript") << QStringLiteral("\u00b9") << 0;
    }

    void parseFigureNumber() {
        QFETCH(QString, text);
        QFETCH(int, expected);
        const std::optional<int> parsed = ParseFigureNumber(text);
        if (expected == 0) {
            // On failure, the message shows the value that was wrongly parsed.
            QVERIFY2(!parsed, qPrintable(QString::number(parsed.value_or(0))));
        } else {
            QCOMPARE(parsed, std::optional<int>(expected));
        }
    }

    void pointerOverLabels_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<LabelPointer>("pointer");
        QTest::newRow("title screen") << Mode::kIdle << LabelPointer::kNoDrop;
        QTest::newRow("preview") << Mode::kPreview << LabelPointer::kNoDrop;
        QTest::newRow("examination") << Mode::kExamination << LabelPointer::kDefault;
    }

    void pointerOverLabels() {
        QFETCH(Mode, mode);
        QFETCH(LabelPointer, pointer);
        Rig rig;
        rig.state.mode = mode;
        // The pointer starts at the opposite of the expected value, so the test passes only if
        // PointerOverLabels sets it.
        rig.view.pointer = pointer == LabelPointer::kDefault ? LabelPointer::kNoDrop : LabelPointer::kDefault;
        rig.preview.PointerOverLabels();
        QCOMPARE(rig.view.pointer, pointer);
    }
};

LUMORA_TEST(TestPreview)

}  // namespace test_preview

#include "test_preview.moc"
