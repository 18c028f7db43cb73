// The window's picture area as an image: the background picture with the
// figures painted over it at once. The window shows Image() at PictureArea().
#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <vector>

#include "paint/PainterSurface.h"
#include "scene/DrawingSurface.h"
#include "scene/UserScale.h"

namespace lumora {

// Where the background pictures lie in the client area, in logical pixels:
// left -49, top 50, width 98, height 50 in the user scale, i.e. x -49..49 and
// y 50..0.
QRectF DefaultPictureArea(QSizeF client_size);

class CanvasSurface : public DrawingSurface {
public:
    CanvasSurface() = default;

    // Sets the user scale from the client area's size and places the canvas
    // over `picture_area` (both in logical pixels). The image gets
    // `device_pixel_ratio` device pixels per logical pixel and the resolution
    // `logical_dpi`, which font sizes in points follow. When the image's size
    // changes it shows the current background afresh; otherwise what is drawn
    // stays. Empty sizes give an empty image, on which every operation
    // does nothing.
    void Resize(QSizeF client_size, QRectF picture_area, qreal device_pixel_ratio, qreal logical_dpi);

    // Repaints the whole canvas with `background`, wiping everything drawn
    // over it. A background needed a second time at a size is rendered once
    // more and kept; the first time it is rendered into the canvas alone, so
    // a size that shows one background holds one image, not two.
    void PaintBackground(Picture background);

    const QImage& Image() const { return image_; }
    QRectF PictureArea() const { return picture_area_; }
    Picture Background() const { return background_; }
    const UserScale& Scale() const { return surface_.Scale(); }
    // The pen state: fill and fore colours, pen width, text position, font.
    const PainterSurface& Pen() const { return surface_; }

    void SetFillColour(Rgb colour) override { surface_.SetFillColour(colour); }
    void SetForeColour(Rgb colour) override { surface_.SetForeColour(colour); }
    void SetPenWidth(int pixels) override { surface_.SetPenWidth(pixels); }
    void DrawDisc(double x, double y, double r) override;
    void DrawWedge(double x, double y, double r, double start, double end, double aspect) override;
    void DrawLine(double x1, double y1, double x2, double y2, Rgb colour) override;
    void DrawBox(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) override;
    void DrawPicture(Picture picture, double x, double y, double w, double h) override;
    void SetTextPosition(double x, double y) override { surface_.SetTextPosition(x, y); }
    void SetFont(const QString& name, double points, bool bold) override {
        surface_.SetFont(name, points, bold);
    }
    void PrintText(const QString& text) override;

private:
    // Runs `draw` on the pen-state surface with a painter open on the image.
    template <typename Draw>
    void Paint(Draw&& draw);
    QImage NewImage() const;
    static void Render(QImage& image, Picture background);

    struct Rendered {
        Picture picture;
        QImage image;  // null until the background is needed a second time
    };

    QImage image_;
    PainterSurface surface_;
    QRectF picture_area_;
    qreal device_pixel_ratio_ = 1;
    qreal logical_dpi_ = 96;
    Picture background_ = Picture::kDay;  // the day sky is shown at start
    std::vector<Rendered> rendered_;      // backgrounds rendered at the image's size
    bool clean_ = false;                  // the image shows background_ with nothing over it
};

}  // namespace lumora
