// The drawing operations painted with a QPainter.
#include "paint/PainterSurface.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "paint/Pictures.h"

namespace lumora {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// The counter-clockwise sweep from `start` to `end`, within (0, 2 pi]; equal
// angles sweep nothing.
double Sweep(double start, double end) {
    const double sweep = end - start;
    if (sweep == 0 || !std::isfinite(sweep)) {
        return 0;
    }
    const double wrapped = std::fmod(sweep, kTwoPi);
    if (wrapped == 0) {
        return kTwoPi;
    }
    return wrapped < 0 ? wrapped + kTwoPi : wrapped;
}

}  // namespace

QFont NamedFont(const QString& family, double points, bool bold) {
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

PainterSurface::PainterSurface(QPainter* painter, const UserScale& scale, QPointF offset)
    : painter_(painter), scale_(scale), offset_(offset) {}

QFont PainterSurface::InitialFont() {
    return NamedFont(QStringLiteral("MS Sans Serif"), 9.75, false);
}

bool PainterSurface::Ready() const {
    return painter_ != nullptr && painter_->isActive();
}

QPen PainterSurface::OutlinePen(Rgb colour) const {
    QPen pen(ToQColor(colour), pen_width_);
    pen.setCosmetic(false);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

double PainterSurface::Snap(double pixels) const {
    // Only where the painter maps straight onto the device's pixels.
    if (painter_->worldMatrixEnabled() && !painter_->worldTransform().isIdentity()) {
        return pixels;
    }
    const QPaintDevice* device = painter_->device();
    const double ratio =
        device != nullptr && device->devicePixelRatioF() > 0 ? device->devicePixelRatioF() : 1.0;
    const double device_width = pen_width_ * ratio;
    // One side of the line on a pixel boundary: whole widths cover whole
    // pixels, and a width such as 1.5 one whole pixel and a half.
    const double snapped = std::round(pixels * ratio - device_width / 2) + device_width / 2;
    return snapped / ratio;
}

void PainterSurface::DrawDisc(double x, double y, double r) {
    const double radius = r * scale_.HorizontalUnit();
    if (!Ready() || !(radius > 0) || !std::isfinite(radius)) {
        return;
    }
    painter_->setRenderHint(QPainter::Antialiasing, true);
    painter_->setPen(OutlinePen(fore_colour_));
    painter_->setBrush(ToQColor(fill_colour_));
    painter_->drawEllipse(Map(x, y), radius, radius);
}

void PainterSurface::DrawWedge(double x, double y, double r, double start, double end, double aspect) {
    const double unit = scale_.HorizontalUnit();
    const double rx = r * unit;
    const double ry = aspect * r * unit;
    if (!Ready() || !std::isfinite(rx) || !std::isfinite(ry) || !std::isfinite(start)) {
        return;
    }
    const double sweep = Sweep(start, end);
    // Straight pieces that stray at most a quarter of a device pixel from the
    // arc: a chord of angle a on radius R strays R * (1 - cos(a / 2)).
    const double radius = std::max(std::abs(rx), std::abs(ry)) * painter_->device()->devicePixelRatioF();
    const double tolerance = 0.25;
    const double step = radius > tolerance ? 2 * std::acos(1 - tolerance / radius) : sweep;
    const int pieces = std::clamp(static_cast<int>(std::ceil(sweep / step)), 4, 4000);
    const QPointF centre = Map(x, y);
    QPainterPath slice(centre);
    for (int i = 0; i <= pieces; ++i) {
        const double t = start + sweep * i / pieces;
        // y grows downwards on the device, upwards in the user scale.
        slice.lineTo(centre.x() + rx * std::cos(t), centre.y() - ry * std::sin(t));
    }
    slice.closeSubpath();
    painter_->setRenderHint(QPainter::Antialiasing, true);
    painter_->setPen(OutlinePen(fore_colour_));
    painter_->setBrush(ToQColor(fill_colour_));
    painter_->drawPath(slice);
}

void PainterSurface::DrawLine(double x1, double y1, double x2, double y2, Rgb colour) {
    if (!Ready()) {
        return;
    }
    const QPointF from = Map(x1, y1);
    const QPointF to = Map(x2, y2);
    painter_->setRenderHint(QPainter::Antialiasing, true);
    painter_->setPen(OutlinePen(colour));
    painter_->drawLine(QPointF(Snap(from.x()), Snap(from.y())), QPointF(Snap(to.x()), Snap(to.y())));
}

void PainterSurface::DrawBox(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) {
    if (!Ready()) {
        return;
    }
    const QPointF a = Map(x1, y1);
    const QPointF b = Map(x2, y2);
    const QRectF box = QRectF(QPointF(Snap(std::min(a.x(), b.x())), Snap(std::min(a.y(), b.y()))),
                              QPointF(Snap(std::max(a.x(), b.x())), Snap(std::max(a.y(), b.y()))));
    painter_->setRenderHint(QPainter::Antialiasing, true);
    painter_->setPen(OutlinePen(colour.value_or(fore_colour_)));
    painter_->setBrush(ToQColor(fill_colour_));
    painter_->drawRect(box);
}

void PainterSurface::DrawPicture(Picture picture, double x, double y, double w, double h) {
    if (!Ready()) {
        return;
    }
    // With positive w and h the rectangle lies right of x and above y.
    PaintPicture(*painter_, picture, QRectF(Map(x, y + h), Map(x + w, y)).normalized());
}

void PainterSurface::SetFont(const QString& name, double points, bool bold) {
    // A size that is not a positive number keeps the current one.
    font_ = NamedFont(name, points > 0 && std::isfinite(points) ? points : font_.pointSizeF(), bold);
}

void PainterSurface::PrintText(const QString& text) {
    if (!Ready() || text.isEmpty()) {
        return;
    }
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
    painter_->setFont(font_);
    painter_->setPen(ToQColor(fore_colour_));
    painter_->setBackgroundMode(Qt::TransparentMode);
    const QFontMetricsF metrics(painter_->font(), painter_->device());
    const QPointF top_left = Map(text_position_.x(), text_position_.y());
    painter_->drawText(QPointF(top_left.x(), top_left.y() + metrics.ascent()), text);
}

}  // namespace lumora
