// A day at a classroom PC in seconds: random events (keys, clicks on the
// picture, the labels and the status bar, menu picks, resizes, timer ticks,
// answers to the message and input boxes) drive the trainer through its own
// event calls on a clock of the soak's own, also while the trainer waits, and
// show on a recording screen (tests/support) that keeps only what it shows now.
// The trainer's invariants (tests/support/TrainerInvariants.h, shared with the
// event storms on the real window) are checked in every wait and after every
// event, the result box whenever it opens, and the settings file now and then.
// Prints the resident memory after a warm-up and at the end.
//
// Usage: bench_soak [--events N] [--seed S] [--table]
// (defaults: 1000000 events, seed 1; --table prints one row of the README's
// performance table)
// Exit code 1 when a rule is broken, with the event that broke it.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>

#include "RecordingScreen.h"
#include "TrainerInvariants.h"
#include "base/Random.h"
#include "content/Figures.h"
#include "trainer/Menus.h"
#include "trainer/Trainer.h"

using namespace lumora;

namespace {

// The window's timer period and the waits the soak puts in a dialog.
constexpr double kTickSeconds = 0.25;
constexpr double kDialogSeconds = 1.5;

// Resident memory of this process in KiB (VmRSS of /proc/self/status).
long ResidentKib() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

class Soak;

// The waits, tones and dialogs on the soak's clock.
class SoakInteraction final : public Interaction {
public:
    explicit SoakInteraction(Soak& soak) : soak_(soak) {}
    bool quit = false;

    void Delay(double seconds) override;
    void Beep() override;
    void MessageBox(const QString& text, const QString& title, BoxIcon icon) override;
    QString InputBox(const QString& prompt, const QString& title) override;
    void Quit() override { quit = true; }

private:
    Soak& soak_;
};

class Soak {
public:
    Soak(std::uint64_t seed, QString settings)
        : engine_(seed),
          settings_(std::move(settings)),
          invariants_([this](const QString& rule) { Broken(rule); }) {
        Start();
    }

    // One event at the top, between steps; then the rules.
    void TopEvent() {
        RandomEvent(/*during_wait=*/false);
        ++top_events_;
        if (interaction_.quit) {
            ++restarts_;
            Start();  // Exit ended the program; the next student starts it again
        }
        Check();
    }

    // The clock runs `seconds` on; ticks that fall due meanwhile run, and now
    // and then the user does something. `dialog`: a modal box is open, which
    // takes no keys, clicks or menu picks.
    void Pass(double seconds, bool dialog) {
        // Every wait runs the window's events in a loop of its own.
        deepest_wait_ = std::max(deepest_wait_, trainer_->Gate().Depth());
        if (trainer_->Gate().Depth() > WaitGate::kMaxNesting) {
            Broken("a handler waits nested deeper than a step and a tick");
        }
        invariants_.AnyTime(*trainer_, test::ShownOn(*screen_));
        const double end = now_ + seconds;
        while (next_tick_ <= end && !interaction_.quit) {
            now_ = next_tick_;
            next_tick_ += kTickSeconds;
            trainer_->Tick();
            ++ticks_;
        }
        if (!interaction_.quit && Chance(dialog ? 0.1 : 0.3)) {
            ++wait_events_;
            if (dialog) {
                Resize();
            } else {
                RandomEvent(/*during_wait=*/true);
            }
        }
        now_ = std::max(now_, end);
    }

    QString InputAnswer() {
        static const std::array<QString, 10> kOthers = {QString(),
                                                        QStringLiteral("0"),
                                                        QStringLiteral("167"),
                                                        QStringLiteral("-5"),
                                                        QStringLiteral("5.5"),
                                                        QStringLiteral("abc"),
                                                        QStringLiteral(" 12 "),
                                                        QStringLiteral("1e2"),
                                                        QStringLiteral("99999999999"),
                                                        QStringLiteral("\u0661\u0662")};
        ++dialogs_;
        Pass(kDialogSeconds, /*dialog=*/true);
        if (Chance(0.6)) {
            return QString::number(Uniform(kFirstFigure, kLastFigure));
        }
        return kOthers[Uniform(0, static_cast<int>(kOthers.size()) - 1)];
    }

    void MessageAnswer(const QString& text, const QString& title, BoxIcon icon) {
        ++dialogs_;
        if (test::TrainerInvariants::IsResultBox(text)) {
            ++results_;
            invariants_.ResultBox(*trainer_, text, title, icon);
        }
        Pass(kDialogSeconds, /*dialog=*/true);
    }

    long TopEvents() const { return top_events_; }
    double ClockHours() const { return now_ / 3600; }
    long ResultBoxes() const { return results_; }
    long Restarts() const { return restarts_; }
    void Report(double seconds) const {
        std::printf(
            "%ld events: %ld between steps, %ld during waits and dialogs, %ld ticks; %ld dialogs, "
            "%ld result boxes, %ld restarts; deepest nesting %d (of a wait %d); %.1f h on the clock; %.1f s "
            "(%.0f "
            "events/s)\n",
            top_events_ + wait_events_ + ticks_, top_events_, wait_events_, ticks_, dialogs_, results_,
            restarts_, most_depth_, deepest_wait_, now_ / 3600, seconds,
            (top_events_ + wait_events_ + ticks_) / seconds);
    }

private:
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(engine_) < p; }
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }

    void Start() {
        trainer_.reset();
        screen_ = std::make_unique<test::RecordingScreen>();  // a new window
        screen_->KeepOnlyTheLatest();
        interaction_.quit = false;
        invariants_.ProgramStarted();
        trainer_ = std::make_unique<Trainer>(*screen_, interaction_, random_, settings_);
        trainer_->Load();
        Resize();
    }

    void Resize() {
        // Now and then a degenerate size: the trainer gets what the window has.
        if (Chance(0.05)) {
            trainer_->Resize(Uniform(-100, 200), Uniform(-100, 200));
        } else {
            trainer_->Resize(Uniform(3000, 30000), Uniform(2000, 20000));
        }
    }

    void RandomEvent(bool during_wait) {
        // A student in an examination mostly answers: so that examinations
        // also reach their result box.
        const bool answering = trainer_->State().mode == Mode::kExamination && Chance(0.8);
        const int pick = answering ? 32 : Uniform(0, 99);
        if (pick < 14) {
            trainer_->KeyDown(Key::kPageDown);
        } else if (pick < 22) {
            trainer_->KeyDown(Key::kPageUp);
        } else if (pick < 24) {
            trainer_->KeyDown(Key::kOther);
        } else if (pick < 32) {
            trainer_->PictureClick();
        } else if (pick < 56) {
            // Most clicks in an examination go to the right answer.
            const ExamRecord& e = trainer_->Exam().Record();
            const bool right = trainer_->State().mode == Mode::kExamination && Chance(0.6);
            trainer_->LabelClick(right ? e.answer_slots[e.question_no] : Uniform(0, kLabelCount - 1));
        } else if (pick < 58) {
            trainer_->LabelMouseMove();
        } else if (pick < 62) {
            trainer_->PanelClick();
        } else if (pick < 74) {
            // Exit now and then (1 in 100 of its picks): the program ends and starts again.
            auto item = kMenuTable[Uniform(0, static_cast<int>(kMenuTable.size()) - 1)].item;
            if (item == MenuItem::kExit && !Chance(0.01)) {
                item = MenuItem::kPreview;
            }
            invariants_.LanguagePicked(item);
            trainer_->MenuClick(item);
        } else if (pick < 80) {
            Resize();
        } else if (during_wait) {
            Pass(kTickSeconds / 2, false);
        } else {
            Pass(next_tick_ - now_, false);  // the clock runs to the next tick
        }
    }

    [[noreturn]] void Broken(const QString& rule) const {
        const TrainerState& s = trainer_->State();
        const ExamRecord& e = trainer_->Exam().Record();
        std::fprintf(
            stderr,
            "FAIL after %ld events (seed as given): %s\n  mode %d, figure %d, question %d, right %d, "
            "label 0 '%s'\n",
            top_events_, qPrintable(rule), static_cast<int>(s.mode), s.current_figure, e.question_no,
            e.right_answers, qPrintable(screen_->label_text[0]));
        std::exit(1);
    }

    // The trainer's rules, between steps; now and then the settings file.
    void Check() {
        most_depth_ = std::max(most_depth_, trainer_->Gate().MaxDepth());
        invariants_.BetweenSteps(*trainer_, test::ShownOn(*screen_));
        if (top_events_ % 4096 == 0) {
            invariants_.SettingsFile(settings_, trainer_->State());
        }
    }

    std::mt19937_64 engine_;
    SeededRandom random_{2026};
    QString settings_;
    test::TrainerInvariants invariants_;
    std::unique_ptr<test::RecordingScreen> screen_;
    SoakInteraction interaction_{*this};
    std::unique_ptr<Trainer> trainer_;
    double now_ = 0;
    double next_tick_ = kTickSeconds;
    long top_events_ = 0;
    long wait_events_ = 0;
    long ticks_ = 0;
    long dialogs_ = 0;
    long results_ = 0;
    long restarts_ = 0;
    int most_depth_ = 0;
    int deepest_wait_ = 0;
};

void SoakInteraction::Delay(double seconds) {
    soak_.Pass(seconds, /*dialog=*/false);
}
void SoakInteraction::Beep() {
    soak_.Pass(0.04, /*dialog=*/false);
}
void SoakInteraction::MessageBox(const QString& text, const QString& title, BoxIcon icon) {
    soak_.MessageAnswer(text, title, icon);
}
QString SoakInteraction::InputBox(const QString&, const QString&) {
    return soak_.InputAnswer();
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    long events = 1000000;
    std::uint64_t seed = 1;
    bool table = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--table")) {
            table = true;
        } else if (args[i] == QStringLiteral("--events") && i + 1 < args.size()) {
            events = args[++i].toLong();
        } else if (args[i] == QStringLiteral("--seed") && i + 1 < args.size()) {
            seed = args[++i].toULongLong();
        } else {
            std::fprintf(stderr, "usage: bench_soak [--events N] [--seed S] [--table]\n");
            return 2;
        }
    }
    // The settings file on a memory file system where there is one: every
    // language or sound pick writes it safely, which waits for the disk.
    QTemporaryDir dir(QFile::exists(QStringLiteral("/dev/shm"))
                          ? QStringLiteral("/dev/shm/lumora-soak-XXXXXX")
                          : QString());
    Soak soak(seed, dir.path() + QStringLiteral("/Lumora.ini"));
    const long warm_up = events / 10;
    QElapsedTimer clock;
    clock.start();
    long warm_kib = 0;
    while (soak.TopEvents() < events) {
        soak.TopEvent();
        if (soak.TopEvents() == warm_up) {
            warm_kib = ResidentKib();
        }
    }
    const long end_kib = ResidentKib();
    if (table) {
        std::printf(
            "| soak: %ld random events on the soak's clock: resident memory after %ld of warm-up / at "
            "the end | %ld / %ld KiB | | growth %+ld KiB; %.0f h on the clock, %ld examinations to the "
            "result box, %ld restarts |\n",
            events, warm_up, warm_kib, end_kib, end_kib - warm_kib, soak.ClockHours(), soak.ResultBoxes(),
            soak.Restarts());
        return 0;
    }
    soak.Report(clock.elapsed() / 1000.0);
    std::printf("resident memory: %ld KiB after %ld events of warm-up, %ld KiB at the end, growth %+ld KiB\n",
                warm_kib, warm_up, end_kib, end_kib - warm_kib);
    return 0;
}
