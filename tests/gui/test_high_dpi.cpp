// The window at a device pixel ratio of 2 (QT_SCALE_FACTOR=2, set before the
// application starts): the canvas holds twice the logical pixels, the picture
// area shows it pixel for pixel, and the edges of lights and letters are as
// sharp as the device's pixels allow rather than upscaled from a 1x image.
#include <QtTest>
#include <cmath>
#include "TestMain.h"

#include "WindowRig.h"
#include "paint/CanvasSurface.h"
#include "scene/Scene.h"
#include "window/MainWindow.h"
#include "window/PictureArea.h"

namespace test_high_dpi {

using namespace lumora;

namespace {

constexpr qreal kRatio = 2;

struct Window {
    test::WindowRig rig{11};
    MainWindow& window = rig.window();

    Window() {
        if (!rig.Show()) {
            qFatal("the window was not exposed");
        }
    }
    PictureArea* Picture() { return window.findChild<PictureArea*>(QStringLiteral("Im")); }
    const CanvasSurface& Canvas() { return Picture()->Canvas(); }
    // The whole window as the screen would show it, in device pixels.
    QImage Grab() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Where the canvas's top-left pixel lies in Grab(), in device pixels.
    QPoint CanvasOrigin() {
        return (Picture()->mapTo(&window, QPointF(0, 0)) * window.devicePixelRatio()).toPoint();
    }
};

// A SceneView straight onto a canvas, for reference pictures drawn at other ratios.
class CanvasView final : public SceneView {
public:
    explicit CanvasView(CanvasSurface& canvas) : canvas_(canvas) {}
    DrawingSurface& Surface() override { return canvas_; }
    void ShowPicture(Picture background) override { canvas_.PaintBackground(background); }
    void Delay(double /*seconds*/) override {}

private:
    CanvasSurface& canvas_;
};

int Distance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// How many pixels the edge of a light spans, along the row through its centre
// to the right: from the last pixel in the light's own colour to the first
// in the background's (taken three radii out), the dark outline included.
int EdgeWidth(const QImage& image, QPoint centre, double radius, QRgb light) {
    const QRgb background = image.pixel(centre.x() + static_cast<int>(3 * radius), centre.y());
    int x = centre.x();
    while (x < image.width() - 1 && Distance(image.pixel(x + 1, centre.y()), light) < 60) {
        ++x;
    }
    const int last_light = x;
    while (x < image.width() - 1 && Distance(image.pixel(x, centre.y()), background) >= 30) {
        ++x;
    }
    return x - last_light - 1;
}

// The share of 2 x 2 blocks on even coordinates that are not of one colour,
// among blocks in `area` that touch an edge (a block differing from its
// neighbour to the right). An image enlarged from half its size pixel by
// pixel has none.
double MixedBlockShare(const QImage& image, const QRect& area) {
    int edge_blocks = 0;
    int mixed = 0;
    for (int y = area.top() & ~1; y + 1 <= area.bottom(); y += 2) {
        for (int x = area.left() & ~1; x + 3 <= area.right(); x += 2) {
            const QRgb a = image.pixel(x, y);
            const QRgb b = image.pixel(x + 1, y);
            const QRgb c = image.pixel(x, y + 1);
            const QRgb d = image.pixel(x + 1, y + 1);
            const bool block_mixed = Distance(a, b) + Distance(a, c) + Distance(a, d) > 30;
            edge_blocks += block_mixed || Distance(a, image.pixel(x + 2, y)) > 30;
            mixed += block_mixed;
        }
    }
    return edge_blocks == 0 ? 0 : double(mixed) / edge_blocks;
}

}  // namespace

class TestHighDpi : public QObject {
    Q_OBJECT
public:
    // The scale factor must be in place before the application is created.
    static void initMain() { qputenv("QT_SCALE_FACTOR", "2"); }

private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), kRatio); }

    // The picture area copies the canvas onto the window pixel for pixel: the
    // title screen, a night figure and a day figure.
    void PictureAreaShowsTheCanvasOneToOne_data() {
        QTest::addColumn<int>("figure");
        QTest::newRow("title") << 0;
        QTest::newRow("night figure 1") << 1;
        QTest::newRow("day figure 166") << 166;
    }
    void PictureAreaShowsTheCanvasOneToOne() {
        QFETCH(int, figure);
        Window w;
        if (figure == 1) {
            QTest::keyClick(&w.window, Qt::Key_PageDown);
        } else if (figure == 166) {
            QTest::keyClick(&w.window, Qt::Key_PageUp);
        }
        QTRY_COMPARE(w.rig.trainer().State().current_figure, figure);
        w.rig.Wait(0.15);

        const QImage canvas = w.Canvas().Image().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(canvas.devicePixelRatio(), kRatio);
        const QSizeF logical = w.Canvas().PictureArea().size();
        QCOMPARE(canvas.size(), QSize(qRound(logical.width() * kRatio), qRound(logical.height() * kRatio)));

        const QImage shot = w.Grab();
        QCOMPARE(shot.size(), w.window.size() * kRatio);
        // Inside the single-line border every pixel is the canvas's own.
        const QPoint origin = w.CanvasOrigin();
        const int border = qCeil(kRatio);
        int differing = 0;
        QPoint first_difference;
        for (int y = border; y < canvas.height() - border; ++y) {
            for (int x = border; x < canvas.width() - border; ++x) {
                if (canvas.pixel(x, y) != shot.pixel(origin.x() + x, origin.y() + y)) {
                    if (differing++ == 0) {
                        first_difference = QPoint(x, y);
                    }
                }
            }
        }
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, the first at %2, %3")
                                                .arg(differing)
                                                .arg(first_difference.x())
                                                .arg(first_difference.y())));
    }

    // The lights of figure 1 have edges as sharp as the device's pixels allow,
    // on the window; an image drawn at 1x and enlarged has wider ones.
    void LightEdgesAreSharp() {
        Window w;
        QTest::keyClick(&w.window, Qt::Key_PageDown);
        QTRY_COMPARE(w.rig.trainer().State().current_figure, 1);
        w.rig.Wait(0.15);
        const QImage shot = w.Grab();
        const UserScale& scale = w.Canvas().Scale();
        const double radius = 0.58 * scale.HorizontalUnit() * kRatio;
        auto centre = [&](double x, double y) {
            return w.CanvasOrigin() + (w.Canvas().Pen().Map(x, y) * kRatio).toPoint();
        };
        QCOMPARE(QColor(shot.pixel(centre(5, 19))), QColor(255, 0, 0));
        const int red_edge = EdgeWidth(shot, centre(5, 19), radius, qRgb(255, 0, 0));
        const int green_edge = EdgeWidth(shot, centre(-5, 19), radius, qRgb(0, 255, 0));
        const int white_edge = EdgeWidth(shot, centre(0, 38), radius, qRgb(255, 255, 255));
        // The outline is one logical pixel, two device pixels, wide; with the
        // anti-aliasing at either side of it that makes three at most. At 1x
        // the outline and its anti-aliasing take two pixels, four when enlarged.
        for (int edge : {red_edge, green_edge, white_edge}) {
            QVERIFY2(edge >= 1 && edge <= 3, qPrintable(QString::number(edge)));
        }

        // Drawn at 2x, the rim of a light is made of device pixels: along it,
        // 2 x 2 blocks of device pixels are not of one colour, as they all
        // would be in a picture drawn at 1x and enlarged.
        const int box = static_cast<int>(std::ceil(2 * radius));
        const QRect around(centre(5, 19) - QPoint(box, box), QSize(2 * box, 2 * box));
        const double share = MixedBlockShare(shot, around);
        const QImage enlarged = shot.copy(around).scaled(around.size() / 2).scaled(around.size());
        const double enlarged_share = MixedBlockShare(enlarged, QRect(QPoint(0, 0), around.size()));
        QVERIFY2(share > 0.3, qPrintable(QString::number(share)));
        QVERIFY2(enlarged_share < 0.05, qPrintable(QString::number(enlarged_share)));
    }

    // The title's letters and the day picture are drawn at 2x as well: along
    // the edges of the letters, 2 x 2 blocks of device pixels are not of one
    // colour, as they all would be in a 1x picture enlarged.
    void TitleAtFullResolution() {
        Window w;
        const QImage shot = w.Grab();
        const QImage canvas = w.Canvas().Image();
        const QRect title(w.CanvasOrigin(), QSize(canvas.width() * 2 / 5, canvas.height() / 3));
        const double share = MixedBlockShare(shot, title);
        const QImage enlarged =
            canvas.scaled(canvas.size() / 2).scaled(canvas.size()).convertToFormat(QImage::Format_RGB32);
        const double enlarged_share = MixedBlockShare(enlarged, QRect(QPoint(0, 0), title.size()));
        QVERIFY2(share > 0.3, qPrintable(QString::number(share)));
        QVERIFY2(enlarged_share < 0.05, qPrintable(QString::number(enlarged_share)));
    }
};

LUMORA_TEST(TestHighDpi)

}  // namespace test_high_dpi

#include "test_high_dpi.moc"
