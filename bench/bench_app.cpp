// Start-up subject of bench_startup: the trainer's window exactly as the
// program builds it, or with --bare a plain Qt window started the same way,
// or with --bare-text that window with one line of text, which loads the
// font stack (fontconfig, FreeType, HarfBuzz) as any window with text does.
// It prints "painted <peak RSS kB>" on stdout at its first painted frame and
// exits a moment later.
#include <sys/resource.h>
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "qt/MainWindow.h"
#include "trainer/Random.h"

namespace {

long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Reports the first paint of `watched` and ends the program after it.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, [] {
                std::printf("painted %ld\n", PeakRssKb());
                std::fflush(stdout);
                QTimer::singleShot(500, [] {
                    std::printf("settled %ld\n", PeakRssKb());
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                });
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done_ = false;
};

class BareWindow : public QWidget {
public:
    explicit BareWindow(bool text) : text_(text) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::darkBlue);
        if (text_) {
            painter.setPen(Qt::white);
            painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Lumora"));
        }
    }

private:
    bool text_;
};

}  // namespace

int main(int argc, char* argv[]) {
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    QApplication app(argc, argv);
    FirstPaint first_paint;
    if (mode == "--bare" || mode == "--bare-text") {
        BareWindow window(mode == "--bare-text");
        window.resize(751, 520);
        window.installEventFilter(&first_paint);
        window.show();
        return QApplication::exec();
    }
    lumora::SeededRandom random(1);
    lumora::MainWindow window(random, QStringLiteral("/nonexistent/Lumora.ini"));
    window.Load();
    window.findChild<QWidget*>(QStringLiteral("Im"))->installEventFilter(&first_paint);
    window.show();
    return QApplication::exec();
}
