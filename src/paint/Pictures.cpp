// The night sea, the day sky and the diamond, painted with gradients at the
// size they are shown so that they stay crisp at any window size. Every
// position is fixed, so a picture comes out the same each time.
#include "paint/Pictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <array>

namespace lumora {

namespace {

// A place in the picture: u across from the left edge, v down from the top,
// both as shares of the picture's width and height.
struct Place {
    double u;
    double v;
};

QPointF At(const QRectF& rect, Place p) {
    return {rect.left() + p.u * rect.width(), rect.top() + p.v * rect.height()};
}

// The length that round things (moon, stars, cloud puffs) are measured in: the
// picture's height at its own 3 : 1 proportions, or less when it is squeezed,
// so that they stay round and inside their part of the picture.
double RoundUnit(const QRectF& rect) {
    return std::min(rect.height(), rect.width() / 3.0);
}

// The stars lie in the top sixth of the sky, well above where the lamps of the
// figures are drawn, and they are small and dim so they read as sky.
struct Star {
    Place place;
    double brightness;  // 0..1
};
constexpr std::array<Star, 16> kStars{{
    {{0.035, 0.060}, 0.55},
    {{0.092, 0.128}, 0.35},
    {{0.148, 0.038}, 0.70},
    {{0.205, 0.105}, 0.40},
    {{0.262, 0.052}, 0.50},
    {{0.318, 0.135}, 0.30},
    {{0.371, 0.074}, 0.65},
    {{0.430, 0.030}, 0.45},
    {{0.488, 0.118}, 0.35},
    {{0.541, 0.064}, 0.60},
    {{0.597, 0.140}, 0.30},
    {{0.652, 0.045}, 0.50},
    {{0.706, 0.098}, 0.40},
    {{0.758, 0.030}, 0.55},
    {{0.802, 0.136}, 0.30},
    {{0.855, 0.035}, 0.35},
}};

// The moon sits in the top right corner, above the band of the lamps.
constexpr Place kMoon{0.930, 0.090};
constexpr double kMoonRadius = 0.052;  // in round units

// The moon's glitter on the sea: short horizontal strokes under the moon,
// fading with the distance from the horizon.
struct Glint {
    double v;           // below the horizon, share of the picture's height
    double half_width;  // in round units
    double offset;      // sideways from under the moon, in round units
};
constexpr std::array<Glint, 12> kGlints{{
    {0.675, 0.040, 0.000},
    {0.695, 0.055, -0.006},
    {0.718, 0.048, 0.008},
    {0.742, 0.066, -0.004},
    {0.768, 0.058, 0.010},
    {0.795, 0.078, -0.010},
    {0.824, 0.070, 0.006},
    {0.855, 0.090, -0.008},
    {0.887, 0.082, 0.012},
    {0.920, 0.100, -0.006},
    {0.952, 0.094, 0.004},
    {0.982, 0.110, -0.012},
}};

// Soft white clouds, each a cluster of round puffs.
struct Puff {
    double dx;  // from the cloud's centre, in round units
    double dy;
    double radius;
};
struct Cloud {
    Place centre;
    double scale;
    std::array<Puff, 6> puffs;
};
constexpr std::array<Cloud, 4> kClouds{{
    {{0.47, 0.20},
     1.0,
     {{{-0.16, 0.03, 0.09},
       {-0.07, -0.03, 0.12},
       {0.04, -0.05, 0.13},
       {0.14, 0.00, 0.10},
       {0.22, 0.04, 0.07},
       {0.02, 0.05, 0.10}}}},
    {{0.83, 0.52},
     0.9,
     {{{-0.18, 0.04, 0.08},
       {-0.09, -0.02, 0.11},
       {0.01, -0.06, 0.12},
       {0.11, -0.01, 0.11},
       {0.20, 0.04, 0.08},
       {0.00, 0.05, 0.10}}}},
    {{0.16, 0.70},
     0.75,
     {{{-0.14, 0.03, 0.08},
       {-0.05, -0.03, 0.11},
       {0.06, -0.04, 0.10},
       {0.15, 0.02, 0.08},
       {0.00, 0.05, 0.09},
       {0.09, 0.05, 0.07}}}},
    {{0.62, 0.86},
     0.6,
     {{{-0.12, 0.02, 0.08},
       {-0.03, -0.03, 0.10},
       {0.07, -0.02, 0.10},
       {0.16, 0.03, 0.07},
       {0.02, 0.05, 0.09},
       {-0.08, 0.05, 0.07}}}},
}};

void PaintNight(QPainter& painter, const QRectF& rect) {
    const double unit = RoundUnit(rect);
    const double horizon_y = rect.top() + kHorizonShare * rect.height();
    painter.setPen(Qt::NoPen);

    // The sky darkens from the top towards the horizon.
    QLinearGradient sky(rect.topLeft(), QPointF(rect.left(), horizon_y));
    sky.setColorAt(0.0, QColor(26, 44, 98));
    sky.setColorAt(0.55, QColor(15, 27, 68));
    sky.setColorAt(1.0, QColor(6, 11, 32));
    painter.fillRect(rect, sky);

    // The sea, darker still, with a faint gleam along the horizon.
    QLinearGradient sea(QPointF(rect.left(), horizon_y), rect.bottomLeft());
    sea.setColorAt(0.0, QColor(10, 20, 42));
    sea.setColorAt(0.15, QColor(5, 12, 28));
    sea.setColorAt(1.0, QColor(2, 5, 14));
    painter.fillRect(QRectF(rect.left(), horizon_y, rect.width(), rect.bottom() - horizon_y), sea);
    const double gleam = std::max(1.0, unit * 0.006);
    QLinearGradient line(rect.topLeft(), rect.topRight());
    line.setColorAt(0.0, QColor(60, 78, 120, 40));
    line.setColorAt(kMoon.u, QColor(120, 130, 150, 110));
    line.setColorAt(1.0, QColor(60, 78, 120, 60));
    painter.fillRect(QRectF(rect.left(), horizon_y - gleam / 2, rect.width(), gleam), line);

    // Stars: small, dim points.
    const double star_radius = std::max(0.6, unit * 0.0055);
    for (const Star& star : kStars) {
        const QPointF centre = At(rect, star.place);
        QRadialGradient glow(centre, star_radius * 1.6);
        const int alpha = static_cast<int>(60 + 110 * star.brightness);
        glow.setColorAt(0.0, QColor(215, 222, 245, alpha));
        glow.setColorAt(0.5, QColor(200, 210, 240, alpha / 2));
        glow.setColorAt(1.0, QColor(200, 210, 240, 0));
        painter.setBrush(glow);
        painter.drawEllipse(centre, star_radius * 1.6, star_radius * 1.6);
    }

    // The moon with a soft halo.
    const QPointF moon = At(rect, kMoon);
    const double moon_radius = kMoonRadius * unit;
    QRadialGradient halo(moon, moon_radius * 2.4);
    halo.setColorAt(0.0, QColor(250, 240, 190, 70));
    halo.setColorAt(0.45, QColor(250, 240, 190, 25));
    halo.setColorAt(1.0, QColor(250, 240, 190, 0));
    painter.setBrush(halo);
    painter.drawEllipse(moon, moon_radius * 2.4, moon_radius * 2.4);
    QRadialGradient face(moon - QPointF(moon_radius * 0.3, moon_radius * 0.3), moon_radius * 1.3);
    face.setColorAt(0.0, QColor(255, 252, 222));
    face.setColorAt(1.0, QColor(232, 220, 158));
    painter.setBrush(face);
    painter.drawEllipse(moon, moon_radius, moon_radius);
    painter.setBrush(QColor(200, 188, 130, 45));
    painter.drawEllipse(moon + QPointF(moon_radius * 0.25, -moon_radius * 0.2), moon_radius * 0.28,
                        moon_radius * 0.22);
    painter.drawEllipse(moon + QPointF(-moon_radius * 0.3, moon_radius * 0.35), moon_radius * 0.2,
                        moon_radius * 0.16);

    // Its faint reflection on the sea.
    const double glint_height = std::max(1.0, unit * 0.009);
    for (const Glint& glint : kGlints) {
        const double depth = (glint.v - kHorizonShare) / (1.0 - kHorizonShare);  // 0 at the horizon
        const QPointF centre(moon.x() + glint.offset * unit, rect.top() + glint.v * rect.height());
        const double half_width = glint.half_width * unit;
        QLinearGradient stroke(centre - QPointF(half_width, 0), centre + QPointF(half_width, 0));
        const int alpha = static_cast<int>(70 - 45 * depth);
        stroke.setColorAt(0.0, QColor(240, 228, 170, 0));
        stroke.setColorAt(0.5, QColor(240, 228, 170, alpha));
        stroke.setColorAt(1.0, QColor(240, 228, 170, 0));
        painter.fillRect(
            QRectF(centre.x() - half_width, centre.y() - glint_height / 2, 2 * half_width, glint_height),
            stroke);
    }
}

void PaintDay(QPainter& painter, const QRectF& rect) {
    const double unit = RoundUnit(rect);
    painter.setPen(Qt::NoPen);

    QLinearGradient sky(rect.topLeft(), rect.bottomLeft());
    sky.setColorAt(0.0, QColor(92, 158, 224));
    sky.setColorAt(0.6, QColor(140, 190, 236));
    sky.setColorAt(1.0, QColor(186, 218, 244));
    painter.fillRect(rect, sky);

    // A puff fades to nothing at its rim, so smoothing its edge changes no
    // pixel by more than a shade, while an antialiased edge makes Qt split
    // each fill over its worker threads, which costs more than the fill.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const Cloud& cloud : kClouds) {
        const QPointF centre = At(rect, cloud.centre);
        for (const Puff& puff : cloud.puffs) {
            const QPointF at = centre + QPointF(puff.dx, puff.dy) * cloud.scale * unit;
            const double radius = puff.radius * cloud.scale * unit;
            QRadialGradient soft(at, radius);
            soft.setColorAt(0.0, QColor(255, 255, 255, 190));
            soft.setColorAt(0.55, QColor(250, 252, 255, 130));
            soft.setColorAt(1.0, QColor(245, 248, 255, 0));
            painter.setBrush(soft);
            painter.drawEllipse(at, radius, radius);
        }
    }
}

// A black rhombus in a frame of 640 x 1240 units, y downwards.
void PaintDiamond(QPainter& painter, const QRectF& rect) {
    constexpr double kFrameWidth = 640;
    constexpr double kFrameHeight = 1240;
    constexpr std::array<QPointF, 4> kCorners{{{320, 20}, {620, 620}, {320, 1220}, {20, 620}}};
    QPolygonF polygon;
    for (const QPointF& corner : kCorners) {
        polygon << QPointF(rect.left() + corner.x() / kFrameWidth * rect.width(),
                           rect.top() + corner.y() / kFrameHeight * rect.height());
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(polygon);
}

}  // namespace

void PaintPicture(QPainter& painter, Picture picture, const QRectF& rect) {
    const QRectF area = rect.normalized();
    if (area.isEmpty()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    switch (picture) {
        case Picture::kNight:
            PaintNight(painter, area);
            break;
        case Picture::kDay:
            PaintDay(painter, area);
            break;
        case Picture::kDiamond:
            PaintDiamond(painter, area);
            break;
    }
    painter.restore();
}

}  // namespace lumora
