// The trainer at work, measured in its own process: CPU while idling on the
// title screen and while showing a purse seiner, PageDown held at the
// keyboard's repeat rate, and the time from a right answer to the next
// question fully shown. Prints table rows.
#include <sys/resource.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "base/Random.h"
#include "window/Dialogs.h"
#include "window/MainWindow.h"
#include "window/Session.h"

using namespace lumora;

namespace {

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void RunFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Share of one core used while the event loop runs for `seconds`.
double CpuShare(double seconds) {
    const double cpu = CpuSeconds();
    QElapsedTimer clock;
    clock.start();
    RunFor(static_cast<int>(seconds * 1000));
    return (CpuSeconds() - cpu) / (clock.elapsed() / 1000.0);
}

class BenchDialogs final : public Dialogs {
public:
    void Message(const QString&, const QString&, BoxIcon) override {}
    QString Input(const QString&, const QString&) override { return QStringLiteral("137"); }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    QTemporaryDir dir;
    SeededRandom random(2026);
    // The jump box answers 137 at once; the result box is closed at once.
    BenchDialogs dialogs;
    Session session(random, dir.path() + QStringLiteral("/Lumora.ini"), SystemClock(), &dialogs);
    MainWindow& window = session.Window();
    session.Load();
    window.show();
    RunFor(500);
    Trainer& trainer = session.GetTrainer();
    // No tone device in a benchmark: the sound stays on, each beep takes its 40 ms.

    const double idle = CpuShare(seconds);
    std::printf("| CPU idling on the title screen, %.0f s | %.2f %% of one core | | goal < 1 %% |\n", seconds,
                idle * 100);

    trainer.PanelClick();
    const double seiner = CpuShare(seconds);
    std::printf(
        "| CPU showing figure 137 (0.25 s wait every tick), %.0f s | %.2f %% of one core | | goal < 1 %% |\n",
        seconds, seiner * 100);

    // PageDown held: a key every 33 ms for `seconds`, posted to the window as
    // the keyboard's auto-repeat would.
    trainer.MenuClick(MenuItem::kPreview);
    int shown = 0;
    int last_figure = trainer.State().current_figure;
    QElapsedTimer clock;
    clock.start();
    qint64 last_change = 0;
    QTimer sampler;
    sampler.setTimerType(Qt::PreciseTimer);
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        if (trainer.State().current_figure != last_figure && trainer.Gate().Depth() == 0) {
            last_figure = trainer.State().current_figure;
            ++shown;
            last_change = clock.elapsed();
        }
    });
    sampler.start(2);
    const int keys = static_cast<int>(seconds * 30);
    int sent = 0;
    qint64 last_key = 0;
    QTimer repeat;
    repeat.setTimerType(Qt::PreciseTimer);
    QObject::connect(&repeat, &QTimer::timeout, [&] {
        if (sent == keys) {
            repeat.stop();
            return;
        }
        QCoreApplication::postEvent(
            &window, new QKeyEvent(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier, QString(), sent > 0));
        ++sent;
        last_key = clock.elapsed();
    });
    const double cpu_before = CpuSeconds();
    repeat.start(33);
    while (sent < keys) {
        RunFor(50);
    }
    RunFor(1000);
    const double storm_cpu = (CpuSeconds() - cpu_before) / (clock.elapsed() / 1000.0);
    std::printf("| PageDown held at 30/s for %.0f s | %d keys, %d figures shown, CPU %.1f %% | | |\n",
                seconds, keys, shown, storm_cpu * 100);
    std::printf("| delay from the last key to the final figure | %lld ms | | goal < 150 ms |\n",
                static_cast<long long>(std::max<qint64>(0, last_change - last_key)));

    // The examination: a right answer to the next question fully shown.
    trainer.MenuClick(MenuItem::kExamination);
    std::vector<double> latencies;
    for (int q = 1; q < 25; ++q) {
        QElapsedTimer answer;
        answer.start();
        trainer.LabelClick(trainer.Exam().Record().answer_slots[trainer.Exam().Record().question_no]);
        latencies.push_back(answer.nsecsElapsed() / 1e6);
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf(
        "| right answer to the next question fully shown (median of 24) | %.1f ms | 100 ms repaint wait "
        "+ 40 ms tone | |\n",
        latencies[latencies.size() / 2]);
    return 0;
}
