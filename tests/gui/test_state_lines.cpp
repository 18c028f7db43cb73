// The trainer's state lines ("lumora.state") in its real window: none unless
// asked for, one after each step once it has settled and the window shows
// it, none for a tick that changes nothing, and never the right answer
// before the screen shows it.
#include <QLabel>
#include <QLoggingCategory>
#include <QtTest>
#include "TestMain.h"

#include "StateField.h"
#include "WindowRig.h"
#include "base/StateLog.h"
#include "content/Figures.h"

namespace test_state_lines {

using namespace lumora;

namespace {

// Collects the lines of "lumora.state" while it lives, with what the window's
// first label showed at the moment each was written.
class StateLines {
public:
    explicit StateLines(bool enabled) {
        QLoggingCategory::setFilterRules(enabled ? QStringLiteral("lumora.state.info=true") : QString());
        instance_ = this;
        previous_ = qInstallMessageHandler(&StateLines::Handle);
    }
    ~StateLines() {
        qInstallMessageHandler(previous_);
        instance_ = nullptr;
        QLoggingCategory::setFilterRules(QString());
    }
    StateLines(const StateLines&) = delete;
    StateLines& operator=(const StateLines&) = delete;

    QStringList lines;
    std::function<void()> on_line;

    // The value of `key` in the last line.
    QString Last(const QString& key) const {
        return lines.isEmpty() ? QString() : test::StateField(lines.last(), key);
    }
    int Steps() const { return Last(QStringLiteral("steps")).toInt(); }

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (qstrcmp(context.category, "lumora.state") == 0) {
            instance_->lines << message;
            if (instance_->on_line) {
                instance_->on_line();
            }
        } else {
            instance_->previous_(type, context, message);
        }
    }

    static inline StateLines* instance_ = nullptr;
    QtMessageHandler previous_ = nullptr;
};

}  // namespace

class TestStateLines : public QObject {
    Q_OBJECT
private slots:
    // Off by default: a session's steps write nothing.
    void SilentUnlessAskedFor() {
        StateLines state(false);
        test::WindowRig rig;
        QVERIFY(rig.Show());
        rig.trainer().KeyDown(Key::kPageDown);
        rig.Wait(1.0);
        QVERIFY(!StateReporter::Enabled());
        QCOMPARE(state.lines, QStringList());
    }

    // Browsing: the first line once the window is up and its title drawn,
    // then one per step, each written when the screen already shows it, and
    // none for the ticks in between.
    void OneLinePerStep() {
        StateLines state(true);
        test::WindowRig rig;
        QString label_when_written;
        state.on_line = [&] { label_when_written = rig.window().Label(0)->text(); };
        QVERIFY(rig.Show());
        QCOMPARE(state.lines.size(), 1);
        QVERIFY2(state.lines.last().contains(QLatin1String(" mode=idle figure=0 question=0 phase=idle")),
                 qPrintable(state.lines.last()));
        const int start = state.Steps();

        rig.Wait(5.0);  // twenty ticks over the title
        QCOMPARE(state.lines.size(), 1);

        rig.trainer().KeyDown(Key::kPageDown);
        rig.Wait(0.5);
        QCOMPARE(state.lines.size(), 2);
        QCOMPARE(state.Steps(), start + 1);
        QCOMPARE(state.Last(QStringLiteral("mode")), QStringLiteral("preview"));
        QCOMPARE(state.Last(QStringLiteral("figure")), QStringLiteral("1"));
        QVERIFY2(!label_when_written.isEmpty(), "the line came before the description was shown");

        // A key that changes nothing on screen is still a step, and says so.
        rig.trainer().KeyDown(Key::kOther);
        rig.trainer().KeyDown(Key::kPageUp);
        rig.Wait(0.5);
        QCOMPARE(state.Steps(), start + 2);
        QCOMPARE(state.Last(QStringLiteral("figure")), QString::number(kLastFigure));
    }

    // A key while a step waits is dropped (the gate's first rule): no step,
    // no line, so a script that waits for its key's line learns of it.
    void DroppedKeysWriteNothing() {
        StateLines state(true);
        test::WindowRig rig;
        QVERIFY(rig.Show());
        const int start = state.Steps();
        // 50 ms into the first PageDown's redraw, which waits 0.1 s.
        const auto during = rig.clock.After(50, [&] { rig.trainer().KeyDown(Key::kPageDown); });
        rig.trainer().KeyDown(Key::kPageDown);
        rig.Wait(1.0);
        QCOMPARE(state.lines.size(), 2);
        QCOMPARE(state.Steps(), start + 1);
        QCOMPARE(state.Last(QStringLiteral("figure")), QStringLiteral("1"));
    }

    // The examination: the marks are said only once the screen shows them.
    void ExaminationLines() {
        StateLines state(true);
        test::WindowRig rig;
        QVERIFY(rig.Show());
        rig.trainer().MenuClick(MenuItem::kExamination);
        rig.Wait(1.0);
        QCOMPARE(state.Last(QStringLiteral("mode")), QStringLiteral("examination"));
        QCOMPARE(state.Last(QStringLiteral("question")), QStringLiteral("1"));
        QCOMPARE(state.Last(QStringLiteral("phase")), QStringLiteral("asking"));
        QCOMPARE(state.Last(QStringLiteral("marks")), QStringLiteral("....."));

        const int right = rig.trainer().Exam().Record().answer_slots[1];
        const int wrong = (right + 1) % kLabelCount;
        rig.trainer().LabelClick(wrong);
        rig.Wait(1.0);
        QCOMPARE(state.Last(QStringLiteral("phase")), QStringLiteral("wrong"));
        QString marks(kLabelCount, QLatin1Char('.'));
        marks[wrong] = QLatin1Char('R');
        marks[right] = QLatin1Char('B');
        QCOMPARE(state.Last(QStringLiteral("marks")), marks);

        rig.trainer().LabelClick(right);
        rig.Wait(1.0);
        QCOMPARE(state.Last(QStringLiteral("question")), QStringLiteral("2"));
        QCOMPARE(state.Last(QStringLiteral("right")), QStringLiteral("0"));
        QCOMPARE(state.Last(QStringLiteral("marks")), QStringLiteral("....."));
    }
};

LUMORA_TEST(TestStateLines)

}  // namespace test_state_lines

#include "test_state_lines.moc"
