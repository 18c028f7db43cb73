// The picture area painted into an image, with the backgrounds kept ready.
#include "paint/CanvasSurface.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "paint/Pictures.h"

namespace lumora {

namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr qreal kDefaultDpi = 96;

qreal PositiveOr(qreal value, qreal fallback) {
    return std::isfinite(value) && value > 0 ? value : fallback;
}

int DevicePixels(qreal logical, qreal ratio) {
    const qreal pixels = std::round(logical * ratio);
    return std::isfinite(pixels) && pixels > 0 ? static_cast<int>(std::min<qreal>(pixels, 1 << 15)) : 0;
}

}  // namespace

QRectF DefaultPictureArea(QSizeF client_size) {
    return UserScale(client_size).Rect(kPictureRect);
}

void CanvasSurface::Resize(QSizeF client_size, QRectF picture_area, qreal device_pixel_ratio,
                           qreal logical_dpi) {
    surface_.SetScale(UserScale(client_size));
    picture_area_ = picture_area.normalized();
    surface_.SetOffset(picture_area_.topLeft());
    const qreal ratio = PositiveOr(device_pixel_ratio, 1);
    const qreal dpi = PositiveOr(logical_dpi, kDefaultDpi);
    const QSize size(DevicePixels(picture_area_.width(), ratio), DevicePixels(picture_area_.height(), ratio));
    if (size == image_.size() && ratio == device_pixel_ratio_ && dpi == logical_dpi_) {
        return;
    }
    device_pixel_ratio_ = ratio;
    logical_dpi_ = dpi;
    rendered_.clear();
    clean_ = false;
    image_ = size.isEmpty() ? QImage() : QImage(size, QImage::Format_ARGB32_Premultiplied);
    if (!image_.isNull()) {
        image_.setDevicePixelRatio(ratio);
        const int dots_per_metre = static_cast<int>(std::lround(dpi / kMetresPerInch));
        image_.setDotsPerMeterX(dots_per_metre);
        image_.setDotsPerMeterY(dots_per_metre);
    }
    PaintBackground(background_);
}

QImage CanvasSurface::NewImage() const {
    QImage image(image_.size(), image_.format());
    image.setDevicePixelRatio(image_.devicePixelRatio());
    image.setDotsPerMeterX(image_.dotsPerMeterX());
    image.setDotsPerMeterY(image_.dotsPerMeterY());
    return image;
}

void CanvasSurface::Render(QImage& image, Picture background) {
    image.fill(Qt::black);
    QPainter painter(&image);
    PaintPicture(painter, background, QRectF(QPointF(0, 0), image.deviceIndependentSize()));
}

// Repaints only when the image exists and is not already showing exactly this background
// untouched. Either way `background_` is recorded, so a later Resize that rebuilds the image
// paints the right one.
void CanvasSurface::PaintBackground(Picture background) {
    if (image_.isNull() || (clean_ && background == background_)) {
        background_ = background;
        return;
    }
    background_ = background;
    clean_ = true;
    auto kept = std::find_if(rendered_.begin(), rendered_.end(),
                             [background](const Rendered& r) { return r.picture == background; });
    if (kept == rendered_.end()) {
        // The first time at this size: straight into the canvas, no copy kept.
        rendered_.push_back({background, QImage()});
        Render(image_, background);
        return;
    }
    if (kept->image.isNull()) {
        kept->image = NewImage();
        Render(kept->image, background);
    }
    // Same size and format: one copy of the pixels.
    std::memcpy(image_.bits(), kept->image.constBits(), static_cast<size_t>(kept->image.sizeInBytes()));
}

template <typename Draw>
void CanvasSurface::Paint(Draw&& draw) {
    if (image_.isNull()) {
        return;
    }
    clean_ = false;
    QPainter painter(&image_);
    surface_.SetPainter(&painter);
    draw(surface_);
    surface_.SetPainter(nullptr);
}

void CanvasSurface::DrawDisc(double x, double y, double r) {
    Paint([&](PainterSurface& s) { s.DrawDisc(x, y, r); });
}

void CanvasSurface::DrawWedge(double x, double y, double r, double start, double end, double aspect) {
    Paint([&](PainterSurface& s) { s.DrawWedge(x, y, r, start, end, aspect); });
}

void CanvasSurface::DrawLine(double x1, double y1, double x2, double y2, Rgb colour) {
    Paint([&](PainterSurface& s) { s.DrawLine(x1, y1, x2, y2, colour); });
}

void CanvasSurface::DrawBox(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) {
    Paint([&](PainterSurface& s) { s.DrawBox(x1, y1, x2, y2, colour); });
}

void CanvasSurface::DrawPicture(Picture picture, double x, double y, double w, double h) {
    Paint([&](PainterSurface& s) { s.DrawPicture(picture, x, y, w, h); });
}

void CanvasSurface::PrintText(const QString& text) {
    Paint([&](PainterSurface& s) { s.PrintText(text); });
}

}  // namespace lumora
