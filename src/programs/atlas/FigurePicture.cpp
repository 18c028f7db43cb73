// Drawing a figure for print with the trainer's scene: a SceneView over a
// painter whose waits return at once, and a surface that lets through only the
// lit phase of each flashing lamp.
#include "atlas/FigurePicture.h"

#include <QImage>
#include <QPaintDevice>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "paint/CanvasSurface.h"
#include "paint/PainterSurface.h"
#include "paint/Pictures.h"
#include "scene/FlashingLights.h"
#include "scene/Scene.h"
#include "scene/SceneView.h"
#include "scene/Twips.h"
#include "scene/UserScale.h"

namespace lumora {

namespace {

constexpr double kOpeningDpi = 96;
// The ring around a flashing lamp, in horizontal units and logical pixels.
constexpr double kRingRadius = 1.15;
constexpr double kRingWidth = 0.8;
// The resolution of the background images on paper.
constexpr double kBackgroundDpi = 300;

UserScale OpeningScale() {
    return UserScale(TwipsToPixels(kOpeningClientWidthTwips, kOpeningDpi),
                     TwipsToPixels(kOpeningClientHeightTwips, kOpeningDpi));
}

// The picture area of the window at its opening size, where the trainer draws.
QRectF OpeningPictureArea() {
    const UserScale scale = OpeningScale();
    return DefaultPictureArea(QSizeF(scale.Width(), scale.Height()));
}

// The background picture rendered into an image of `pixels`, as the window's
// canvas renders it. Soft glows and clouds are made of translucent gradients,
// which PDF viewers show unreliably, so the background goes to paper as an
// image; the figure over it stays vector. The images are kept, so each size is
// rendered and embedded once.
const QImage& BackgroundImage(Picture background, QSize pixels) {
    struct Rendered {
        Picture picture;
        QImage image;
    };
    static std::vector<Rendered> rendered;
    for (const Rendered& r : rendered) {
        if (r.picture == background && r.image.size() == pixels) {
            return r.image;
        }
    }
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        PaintPicture(painter, background, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    rendered.push_back({background, std::move(image)});
    return rendered.back().image;
}

// The scene's view of a printed picture: the background fills the picture at
// once, and there is nothing to wait for.
class PrintView final : public SceneView {
public:
    PrintView(QPainter& painter, QSizeF picture_size, QSize background_pixels)
        : painter_(painter),
          picture_size_(picture_size),
          background_pixels_(background_pixels),
          surface_(&painter, OpeningScale(), OpeningPictureArea().topLeft()) {}

    DrawingSurface& Surface() override { return surface_; }
    void ShowPicture(Picture background) override {
        painter_.drawImage(QRectF(QPointF(0, 0), picture_size_),
                           BackgroundImage(background, background_pixels_));
    }
    void Delay(double /*seconds*/) override {}

    PainterSurface& Pen() { return surface_; }

private:
    QPainter& painter_;
    QSizeF picture_size_;
    QSize background_pixels_;
    PainterSurface surface_;
};

// The lamps' surface: a lamp drawn in the unlit colour is left out, so that
// drawing both phases shows every lamp lit. Remembers where the lit ones are.
class LitLamps final : public DrawingSurface, public SceneView {
public:
    explicit LitLamps(PainterSurface& pen) : pen_(pen) {}

    const std::vector<QPointF>& Centres() const { return centres_; }

    // SceneView
    DrawingSurface& Surface() override { return *this; }
    void ShowPicture(Picture /*background*/) override {}
    void Delay(double /*seconds*/) override {}

    // DrawingSurface
    void SetFillColour(Rgb colour) override { pen_.SetFillColour(colour); }
    void SetForeColour(Rgb colour) override { pen_.SetForeColour(colour); }
    void SetPenWidth(int pixels) override { pen_.SetPenWidth(pixels); }
    void DrawDisc(double x, double y, double r) override {
        if (pen_.FillColour() == colour::kDarkGrey) {
            return;  // the lamp between two flashes
        }
        pen_.DrawDisc(x, y, r);
        const QPointF centre(x, y);
        if (std::find(centres_.begin(), centres_.end(), centre) == centres_.end()) {
            centres_.push_back(centre);
        }
    }
    void DrawWedge(double x, double y, double r, double start, double end, double aspect) override {
        pen_.DrawWedge(x, y, r, start, end, aspect);
    }
    void DrawLine(double x1, double y1, double x2, double y2, Rgb colour) override {
        pen_.DrawLine(x1, y1, x2, y2, colour);
    }
    void DrawBox(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) override {
        pen_.DrawBox(x1, y1, x2, y2, colour);
    }
    void DrawPicture(Picture picture, double x, double y, double w, double h) override {
        pen_.DrawPicture(picture, x, y, w, h);
    }
    void SetTextPosition(double x, double y) override { pen_.SetTextPosition(x, y); }
    void SetFont(const QString& name, double points, bool bold) override { pen_.SetFont(name, points, bold); }
    void PrintText(const QString& text) override { pen_.PrintText(text); }

private:
    PainterSurface& pen_;
    std::vector<QPointF> centres_;  // in user units
};

}  // namespace

QSizeF OpeningPictureSize() {
    return OpeningPictureArea().size();
}

std::vector<QPointF> DrawFigurePicture(QPainter& painter, const QRectF& area, int figure) {
    const QSizeF picture = OpeningPictureSize();
    if (area.isEmpty() || picture.isEmpty()) {
        return {};
    }
    const double sx = area.width() / picture.width();
    const double sy = area.height() / picture.height();
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(sx, sy);
    painter.setClipRect(QRectF(QPointF(0, 0), picture), Qt::IntersectClip);

    // The background at kBackgroundDpi on the painter's device.
    const QPaintDevice* device = painter.device();
    const double dpi =
        device != nullptr && device->logicalDpiX() > 0 ? device->logicalDpiX() : kBackgroundDpi;
    const QSize background_pixels(
        std::max(1, static_cast<int>(std::lround(area.width() * kBackgroundDpi / dpi))),
        std::max(1, static_cast<int>(std::lround(area.height() * kBackgroundDpi / dpi))));
    PrintView view(painter, picture, background_pixels);
    Scene scene(view);
    scene.DrawFigure(figure);

    // Both phases of the flashing lamps, each lamp in its lit phase only.
    LitLamps lamps(view.Pen());
    DrawFlashingLights(figure, /*phase=*/false, lamps);
    DrawFlashingLights(figure, /*phase=*/true, lamps);

    std::vector<QPointF> centres;
    const double ring = kRingRadius * view.Pen().Scale().HorizontalUnit();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::white, kRingWidth));
    painter.setBrush(Qt::NoBrush);
    for (const QPointF& lamp : lamps.Centres()) {
        const QPointF at = view.Pen().Map(lamp.x(), lamp.y());
        painter.drawEllipse(at, ring, ring);
        centres.push_back(area.topLeft() + QPointF(at.x() * sx, at.y() * sy));
    }
    painter.restore();
    return centres;
}

}  // namespace lumora
