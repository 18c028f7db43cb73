// How long the canvas takes to show a background and to draw the figures:
// filling a plain image once as the floor, a background switch from the kept
// rendering (one copy), a background rendered afresh, and every figure drawn
// from scratch through the scene. Prints medians in milliseconds.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "MedianTime.h"
#include "content/Figures.h"
#include "paint/CanvasSurface.h"
#include "scene/Scene.h"
#include "scene/SceneView.h"

using namespace lumora;

namespace {

// The scene's window, reduced to the canvas; the wait does nothing.
class CanvasView : public SceneView {
public:
    explicit CanvasView(CanvasSurface& canvas) : canvas_(canvas) {}
    DrawingSurface& Surface() override { return canvas_; }
    void ShowPicture(Picture background) override { canvas_.PaintBackground(background); }
    void Delay(double) override {}

private:
    CanvasSurface& canvas_;
};

// A canvas whose picture area is exactly `size` logical pixels.
void ResizeTo(CanvasSurface& canvas, QSize size, qreal dpi = 96) {
    const QSizeF client(size.width() / 0.98, size.height() * 2.0);
    canvas.Resize(client, QRectF(QPointF(0, 0), QSizeF(size)), 1, dpi);
}

void BenchBackgrounds() {
    std::printf("%-12s %12s %14s %16s\n", "size", "fill (ms)", "cached (ms)", "uncached (ms)");
    for (const QSize size : {QSize(1920, 1080), QSize(3840, 2160)}) {
        const int runs = size.width() > 2000 ? 21 : 51;
        QImage plain(size, QImage::Format_ARGB32_Premultiplied);
        const double fill = MedianMs(runs, [&] { plain.fill(QColor(20, 40, 90)); });

        CanvasSurface canvas;
        ResizeTo(canvas, size);
        canvas.PaintBackground(Picture::kNight);  // each is kept from its second time on
        bool night = false;
        const double cached = MedianMs(runs, [&] {
            canvas.PaintBackground(night ? Picture::kNight : Picture::kDay);
            night = !night;
        });

        // A change of resolution drops the kept renderings; the resize itself
        // renders the background shown, so the other one is rendered afresh.
        qreal dpi = 96;
        const double uncached = MedianMs(
            runs,
            [&] {
                canvas.PaintBackground(canvas.Background() == Picture::kDay ? Picture::kNight
                                                                            : Picture::kDay);
            },
            [&] {
                dpi = dpi == 96 ? 97 : 96;
                ResizeTo(canvas, size, dpi);
            });
        std::printf("%-12s %12.3f %14.3f %16.3f\n",
                    qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())), fill, cached,
                    uncached);
    }
}

// Every figure drawn from scratch through the scene, background included, on
// a picture area of `size`, beside one fill of an image of that size.
void BenchFigures(QSize size, bool table) {
    CanvasSurface canvas;
    ResizeTo(canvas, size);
    canvas.PaintBackground(Picture::kNight);
    canvas.PaintBackground(Picture::kDay);
    CanvasView view(canvas);
    Scene scene(view);
    const int runs = size.width() > 2000 ? 7 : 15;
    QImage plain(size, QImage::Format_ARGB32_Premultiplied);
    const double fill = MedianMs(runs * 3, [&] { plain.fill(QColor(20, 40, 90)); });

    std::vector<double> times;
    for (int figure = kFirstFigure; figure <= kLastFigure; ++figure) {
        times.push_back(MedianMs(runs, [&] { scene.DrawFigure(figure); }));
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    const auto slowest = std::max_element(times.begin(), times.end());
    const int slowest_figure = static_cast<int>(slowest - times.begin()) + kFirstFigure;
    const QString name = QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
    if (table) {
        std::printf(
            "| one figure at %s, background included: median / slowest (figure %d) | %.2f / %.2f ms "
            "| fill %.2f ms | ratio %.1f / %.1f%s |\n",
            qPrintable(name), slowest_figure, sorted[sorted.size() / 2], *slowest, fill,
            sorted[sorted.size() / 2] / fill, *slowest / fill,
            size.width() == 1920 ? "; goal every figure < 2 ms" : "");
    } else {
        std::printf(
            "\nfigures at %s, background included: median %.3f ms, slowest %.3f ms (figure %d); "
            "one fill %.3f ms\n",
            qPrintable(name), sorted[sorted.size() / 2], *slowest, slowest_figure, fill);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const bool table = argc > 1 && QByteArray(argv[1]) == "--table";
    if (!table) {
        BenchBackgrounds();
    }
    BenchFigures(QSize(1920, 1080), table);
    BenchFigures(QSize(3840, 2160), table);
    return 0;
}
