// Start-up subject of bench_startup: the trainer started exactly as the
// program starts, or with --bare a plain Qt window started the same way, or
// with --bare-text that window with one line of text, which loads the font
// stack (fontconfig, FreeType, HarfBuzz) as any window with text does.
// It prints "painted <peak RSS kB>" on stdout at its first painted frame (the
// trainer's picture area, Im; the bare window itself) and, half a second
// later, "settled <peak RSS kB>", and exits.
#include <sys/resource.h>
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "qt/Application.h"

namespace {

long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Watches every event of the application for the first paint of the widget
// named "Im" or "bare", reports it and ends the program a moment later.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!done_ && event->type() == QEvent::Paint &&
            (watched->objectName() == QLatin1String("Im") ||
             watched->objectName() == QLatin1String("bare"))) {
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

// Installed as each application object is made, the trainer's included.
void WatchFirstPaint() {
    qApp->installEventFilter(new FirstPaint);
}
Q_COREAPP_STARTUP_FUNCTION(WatchFirstPaint)

class BareWindow : public QWidget {
public:
    explicit BareWindow(bool text) : text_(text) { setObjectName(QStringLiteral("bare")); }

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
    if (mode == "--bare" || mode == "--bare-text") {
        QApplication app(argc, argv);
        BareWindow window(mode == "--bare-text");
        window.resize(751, 520);
        window.show();
        return QApplication::exec();
    }
    // The trainer's own start-up, without the benchmark's argument.
    int trainer_argc = 1;
    return lumora::RunApplication(trainer_argc, argv);
}
