// Start-up subject of bench_startup: the trainer started exactly as the
// program starts, or with --bare a plain Qt window started the same way, or
// with --bare-text that window with one line of text, which loads the font
// stack (fontconfig, FreeType, HarfBuzz) as any window with text does, or
// with --bare-widgets that window under the standard widgets the trainer's
// window is made of: its menu bar with its menus and a status bar with its
// two panels and their opening texts, in a plain Qt program; or with --aspect
// lumora-aspect's window started as that program starts it.
// It prints "painted <peak RSS kB>" on stdout at its first painted frame (the
// trainer's picture area, Im; lumora-aspect's sea view; the bare window itself) and, half a second
// later, "settled <peak RSS kB>", and exits.
#include <sys/resource.h>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>

#include "aspectwindow/AspectApplication.h"
#include "trainer/Menus.h"
#include "trainer/Status.h"
#include "window/Application.h"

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
             watched->objectName() == QLatin1String("seaView") ||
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

// The bare window below a menu bar with the trainer's menus and items and
// above a status bar with two sunken panels showing the opening texts.
void AddStandardWidgets(QWidget& window, QWidget* client) {
    auto* bar = new QMenuBar(&window);
    QMenu* menu = nullptr;
    for (const lumora::MenuRow& row : lumora::kMenuTable) {
        const QString caption = lumora::MenuCaption(row.item, lumora::Language::kEnglish);
        if (lumora::IsMenu(row.item)) {
            menu = bar->addMenu(caption);
        } else if (row.item == lumora::MenuItem::kSeparator) {
            menu->addSeparator();
        } else {
            menu->addAction(caption);
        }
    }
    auto* status = new QStatusBar;
    status->setSizeGripEnabled(false);
    const QString texts[2] = {lumora::FigurePanelText(0, lumora::Language::kEnglish),
                              lumora::ModePanelText(lumora::Mode::kIdle, lumora::Language::kEnglish, 0, 0)};
    for (const QString& text : texts) {
        auto* panel = new QLabel(text);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        status->addWidget(panel);
    }
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(bar);
    layout->addWidget(client, 1);
    layout->addWidget(status);
}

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
    if (mode == "--bare-widgets") {
        QApplication app(argc, argv);
        QWidget window;
        AddStandardWidgets(window, new BareWindow(false));
        window.resize(751, 520);
        window.show();
        return QApplication::exec();
    }
    // The programs' own start-up, without the benchmark's argument.
    int trainer_argc = 1;
    if (mode == "--aspect") {
        return lumora::RunAspectWindow(trainer_argc, argv);
    }
    return lumora::RunApplication(trainer_argc, argv);
}
