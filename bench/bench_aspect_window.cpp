// lumora-aspect's window: the sea view drawn at 1920x1080 (the night sea kept,
// the lamps drawn over it) and her plan; then the window with an arrow key
// held down, as the keyboard repeats it, for the CPU it takes and how soon
// after the key's release the picture shows the last aspect.
// Usage: bench_aspect_window [seconds the key is held, default 3]
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "MedianTime.h"
#include "aspect/AspectPicture.h"
#include "aspectwindow/AspectWindow.h"
#include "aspectwindow/SeaPicture.h"
#include "aspectwindow/SeaView.h"
#include "paint/PainterSurface.h"

using namespace lumora;

namespace {

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Lets the event loop run for `ms`, asleep while nothing happens.
void RunEvents(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Records when the sea view last painted and the aspect it painted.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(const AspectWindow& window) : window_(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool paint = event->type() == QEvent::Paint;
        const bool result = QObject::eventFilter(watched, event);
        if (paint) {
            ++paints;
            last_paint_ms = clock.nsecsElapsed() / 1e6;
            painted_aspect = window_.State().Aspect();
        }
        return result;
    }
    QElapsedTimer clock;
    int paints = 0;
    double last_paint_ms = 0;
    double painted_aspect = -1;

private:
    const AspectWindow& window_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const double hold_seconds = argc > 1 ? std::max(0.5, std::atof(argv[1])) : 3.0;

    // --- the sea view at 1920x1080 and the plan -------------------------------
    AspectState state;
    state.SetKind(VesselKind::kTowingRestricted);  // many lamps: towing and restricted
    state.SetAspect(30);
    QImage image(1920, 1080, QImage::Format_RGB32);
    SeaPicture sea;
    {
        QPainter painter(&image);
        sea.Paint(painter, image.size(), state, true);  // the night sea rendered once
    }
    const double first_ms = MedianMs(3, [&] {
        SeaPicture fresh;
        QPainter painter(&image);
        fresh.Paint(painter, image.size(), state, true);
    });
    int turn = 0;
    const double view_ms = MedianMs(
        200,
        [&] {
            QPainter painter(&image);
            sea.Paint(painter, image.size(), state, true);
        },
        [&] { state.SetAspect(30 + (turn++ % 20)); });
    QImage plan_image(400, 400, QImage::Format_RGB32);
    const double plan_ms = MedianMs(200, [&] {
        QPainter painter(&plan_image);
        painter.fillRect(plan_image.rect(), ToQColor(kNightGround));
        PainterSurface surface(&painter, UserScale(400, 400), QPointF(0, 0));
        DrawPlan(surface, state, {400, 400, 0.5});
    });
    std::printf(
        "| aspect view drawn at 1920x1080 (median of 200, %zu lamps) | %.3f ms | first, with the night "
        "sea rendered: %.1f ms | goal < 2 ms |\n",
        state.Seen().size(), view_ms, first_ms);
    std::printf("| aspect plan drawn at 400x400 (median of 200) | %.3f ms | | |\n", plan_ms);

    // --- an arrow key held down -----------------------------------------------
    AspectWindow window(SystemClock(), QString());
    window.resize(1920, 1080);
    window.show();
    PaintWatch watch(window);
    window.Sea().installEventFilter(&watch);
    watch.clock.start();
    RunEvents(500);  // the first frames

    // The keyboard's repeat: 33 presses a second (X's usual rate), each with
    // its release, as auto-repeat sends them.
    constexpr int kRepeatMs = 30;
    const int presses = static_cast<int>(hold_seconds * 1000 / kRepeatMs);
    int sent = 0;
    double released_ms = 0;
    const double cpu_start = CpuMs();
    const double wall_start = watch.clock.nsecsElapsed() / 1e6;
    const int paints_start = watch.paints;
    QTimer repeat;
    repeat.setTimerType(Qt::PreciseTimer);
    QObject::connect(&repeat, &QTimer::timeout, [&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), sent > 0);
        QCoreApplication::sendEvent(&window.Sea(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), sent + 1 < presses);
        QCoreApplication::sendEvent(&window.Sea(), &release);
        if (++sent == presses) {
            repeat.stop();
            released_ms = watch.clock.nsecsElapsed() / 1e6;
        }
    });
    repeat.start(kRepeatMs);
    QEventLoop held;
    QObject::connect(&repeat, &QTimer::timeout, &held, [&] {
        if (sent == presses) {
            held.quit();
        }
    });
    held.exec();
    const double cpu_ms = CpuMs() - cpu_start;
    const double wall_ms = released_ms - wall_start;
    RunEvents(500);
    const bool last_shown = watch.painted_aspect == window.State().Aspect();
    std::printf(
        "| aspect window, Right held %.1f s (%d repeats, %d paints) | %.1f%% of a core | | goal < 15%% |\n",
        wall_ms / 1000, presses, watch.paints - paints_start, 100 * cpu_ms / wall_ms);
    std::printf("| aspect window, picture settled after the release | %.1f ms | %s | goal < 150 ms |\n",
                std::max(0.0, watch.last_paint_ms - released_ms),
                last_shown ? "shows the last aspect" : "DOES NOT show the last aspect");
    return 0;
}
