// Drawing a figure for print with the trainer's scene: a SceneView over a
// painter whose waits return at once. The night style paints what the scene
// draws; the paper style keeps the scene's day shapes and takes its lamps to
// print them as lettered discs.
#include "atlas/FigurePicture.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPen>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

#include "atlas/WhatIsSeen.h"
#include "content/Figures.h"
#include "content/NightLights.h"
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
constexpr double kMmPerInch = 25.4;
// The ring around a flashing lamp at night, in horizontal units and logical pixels.
constexpr double kRingRadius = 1.15;
constexpr double kRingWidth = 0.8;
// The resolution of the background images on paper.
constexpr double kBackgroundDpi = 300;

// The paper style, in millimetres unless said otherwise.
constexpr double kPaperRing = 1.6;            // the ring's radius, in the disc's radii
constexpr double kPaperNeighbourShare = 0.4;  // a disc's radius at most, in distances to the nearest lamp
constexpr double kPaperOutline = 0.2;         // the discs' and the ring's lines
constexpr double kPaperHorizonWidth = 0.25;
constexpr double kPaperHoistWidth = 0.3;  // the lines the day shapes hang on
constexpr double kPaperFrameWidth = 0.15;
constexpr double kLetterGap = 0.35;     // between a disc (or its ring) and its letter
constexpr double kLetterMargin = 0.15;  // kept clear around a letter
const QColor kPaperFrame(150, 150, 150);
const QColor kPaperHorizon(110, 110, 110);
constexpr Rgb kPaperHoist{100, 100, 100};
// The band of the night figures' lamps, in vertical units: every lamp of the
// tables lies between y 16 and 40; a paper picture shows this band, and more
// of the sky and the sea only where it would stretch a vertical unit beyond
// kPaperStretch horizontal units. Lamps one or two units apart in a vertical
// line then stand clear of each other.
constexpr double kLampBandMiddle = 28;
constexpr double kLampBandHeight = 28;
constexpr double kPaperStretch = 2.5;
// Every day shape lies within x -16..16; a paper picture shows at least this width.
constexpr double kDayShapesWidth = 34;

UserScale OpeningScale() {
    return UserScale(TwipsToPixels(kOpeningClientWidthTwips, kOpeningDpi),
                     TwipsToPixels(kOpeningClientHeightTwips, kOpeningDpi));
}

// The picture area of the window at its opening size, where the trainer draws.
QRectF OpeningPictureArea() {
    const UserScale scale = OpeningScale();
    return DefaultPictureArea(QSizeF(scale.Width(), scale.Height()));
}

// The painter's units per millimetre, from its device's resolution.
double PerMm(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    const double dpi = device != nullptr && device->logicalDpiX() > 0 ? device->logicalDpiX() : kOpeningDpi;
    return dpi / kMmPerInch;
}

// The scene's view of a printed night picture: the background fills the
// picture at once, and there is nothing to wait for.
class NightView final : public SceneView {
public:
    NightView(QPainter& painter, QSizeF picture_size, const QImage& background)
        : painter_(painter),
          picture_size_(picture_size),
          background_(background),
          surface_(&painter, OpeningScale(), OpeningPictureArea().topLeft()) {}

    DrawingSurface& Surface() override { return surface_; }
    // The figure's own background, rendered for its size beforehand.
    void ShowPicture(Picture /*background*/) override {
        painter_.drawImage(QRectF(QPointF(0, 0), picture_size_), background_);
    }
    void Delay(double /*seconds*/) override {}

    PainterSurface& Pen() { return surface_; }

private:
    QPainter& painter_;
    QSizeF picture_size_;
    const QImage& background_;
    PainterSurface surface_;
};

// A lamp as the tables place it, in user units.
struct Lamp {
    Rgb colour;
    double x = 0;
    double y = 0;
    double r = 0;
    bool flashing = false;
};

// Passes every drawing on to `pen`, but keeps the lamps of a night figure
// instead of drawing them: a lamp drawn in the unlit colour (the dark phase of
// a flashing lamp) is left out, so that drawing both phases keeps every lamp
// lit, once. `background` paints the picture's ground.
class LampKeeper final : public DrawingSurface, public SceneView {
public:
    LampKeeper(PainterSurface& pen, bool keep_discs, std::function<void(Picture)> background)
        : pen_(pen), keep_discs_(keep_discs), background_(std::move(background)) {}

    std::vector<Lamp> lamps;
    bool flashing = false;  // the lamps drawn now flash
    Rgb hoist_colour = colour::kLightGrey;
    double hoist_width = 0;  // in the painter's units; 0 keeps the pen's

    // SceneView
    DrawingSurface& Surface() override { return *this; }
    void ShowPicture(Picture background) override { background_(background); }
    void Delay(double /*seconds*/) override {}

    // DrawingSurface
    void SetFillColour(Rgb colour) override { pen_.SetFillColour(colour); }
    void SetForeColour(Rgb colour) override { pen_.SetForeColour(colour); }
    void SetPenWidth(int pixels) override { pen_.SetPenWidth(pixels); }
    void DrawDisc(double x, double y, double r) override {
        const Rgb fill = pen_.FillColour();
        if (fill == colour::kDarkGrey) {
            return;  // the lamp between two flashes
        }
        if (!keep_discs_) {
            pen_.DrawDisc(x, y, r);
            if (!flashing) {
                return;
            }
        }
        const bool known = std::any_of(lamps.begin(), lamps.end(), [&](const Lamp& lamp) {
            return lamp.x == x && lamp.y == y && lamp.colour == fill;
        });
        if (!known) {
            lamps.push_back({fill, x, y, r, flashing});
        }
    }
    void DrawWedge(double x, double y, double r, double start, double end, double aspect) override {
        pen_.DrawWedge(x, y, r, start, end, aspect);
    }
    void DrawLine(double x1, double y1, double x2, double y2, Rgb colour) override {
        if (hoist_width <= 0 || pen_.Painter() == nullptr) {
            pen_.DrawLine(x1, y1, x2, y2, colour);
            return;
        }
        QPainter& painter = *pen_.Painter();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(ToQColor(hoist_colour), hoist_width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(pen_.Map(x1, y1), pen_.Map(x2, y2));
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
    bool keep_discs_;
    std::function<void(Picture)> background_;
};

// Draws `figure` through the scene and both phases of its flashing lamps.
void DrawThroughScene(LampKeeper& keeper, int figure) {
    Scene scene(keeper);
    scene.DrawFigure(figure);
    keeper.flashing = true;
    DrawFlashingLights(figure, /*phase=*/true, keeper);
    DrawFlashingLights(figure, /*phase=*/false, keeper);
    keeper.flashing = false;
}

// The user scale of a paper picture: which part of the trainer's picture area
// it shows, and how large, so that its top-left corner lands on `area`'s.
struct PaperFrame {
    UserScale scale;
    QPointF offset;
};

PaperFrame FramePaperPicture(const QRectF& area, bool day) {
    const double w = area.width();
    const double h = area.height();
    const UserRect& full = kPictureRect;
    double unit_x = 0;
    double unit_y = 0;
    double left = full.left;
    double top = full.top;
    if (day) {
        // The whole height, the shapes in the window's proportions, as wide
        // as the picture allows.
        const UserScale window = OpeningScale();
        unit_y = h / full.height;
        unit_x = std::clamp(unit_y * window.HorizontalUnit() / window.VerticalUnit(), w / full.width,
                            w / kDayShapesWidth);
        left = -w / unit_x / 2;
    } else {
        // The whole width; the lamps' band stretched, with more of the sky
        // and the sea where the picture is taller.
        unit_x = w / full.width;
        unit_y = std::min(h / kLampBandHeight, std::max(kPaperStretch * unit_x, h / full.height));
        const double band = h / unit_y;
        top = std::clamp(kLampBandMiddle + band / 2, full.top - full.height + band, full.top);
    }
    PaperFrame frame;
    frame.scale = UserScale(100 * unit_x, 100 * unit_y);
    frame.offset = frame.scale.ToPixels(left, top) - area.topLeft();
    return frame;
}

// The disc of every lamp: the usual size, smaller for the tables' small lamps,
// and never so large that it or its ring touches its nearest neighbour's.
std::vector<PrintedLamp> PlaceDiscs(const std::vector<Lamp>& lamps, const PainterSurface& pen,
                                    double per_mm) {
    std::vector<PrintedLamp> printed;
    for (const Lamp& lamp : lamps) {
        PrintedLamp p;
        p.colour = lamp.colour;
        p.flashing = lamp.flashing;
        p.centre = pen.Map(lamp.x, lamp.y);
        p.radius = kPaperLampDiameterMm / 2 * per_mm * std::min(1.0, lamp.r / kLampRadius);
        printed.push_back(p);
    }
    for (PrintedLamp& p : printed) {
        const double outer = p.flashing ? kPaperRing : 1;
        for (const PrintedLamp& other : printed) {
            if (&other != &p) {
                p.radius = std::min(p.radius,
                                    kPaperNeighbourShare * QLineF(p.centre, other.centre).length() / outer);
            }
        }
    }
    return printed;
}

// The radius a lamp takes with its ring. Two lamps' outer radii together
// stay below their distance: each is at most kPaperNeighbourShare of it.
double OuterRadius(const PrintedLamp& lamp) {
    return lamp.flashing ? lamp.radius * kPaperRing : lamp.radius;
}

bool CircleMeetsRect(QPointF centre, double radius, const QRectF& rect) {
    const double dx = centre.x() - std::clamp(centre.x(), rect.left(), rect.right());
    const double dy = centre.y() - std::clamp(centre.y(), rect.top(), rect.bottom());
    return dx * dx + dy * dy < radius * radius;
}

// The places a lamp's letter may take, the likeliest first: beside the lamp
// at the right or the left, then at its corners, above or below it, then
// between those, and then the same a little further out.
std::vector<QRectF> LetterPlaces(const PrintedLamp& lamp, QSizeF size, double gap) {
    constexpr std::array<double, 16> kDegrees{0,    180,   45,    -45,    135,  -135,  90,    -90,
                                              22.5, -22.5, 157.5, -157.5, 67.5, -67.5, 112.5, -112.5};
    std::vector<QRectF> places;
    for (double further : {0.0, 0.5}) {
        const double reach = OuterRadius(lamp) + gap + further * size.height();
        for (double degrees : kDegrees) {
            const double angle = degrees * std::numbers::pi / 180;
            // y grows downwards: positive angles lie above the lamp.
            const QPointF side(std::cos(angle), -std::sin(angle));
            const QPointF centre = lamp.centre + QPointF(side.x() * (reach + size.width() / 2),
                                                         side.y() * (reach + size.height() / 2));
            places.emplace_back(centre - QPointF(size.width() / 2, size.height() / 2), size);
        }
    }
    return places;
}

// Sets each lamp's letter and the place of it: beside the lamp where it
// covers no lamp and no other letter and stays inside `area`. The lamp with
// the fewest such places is placed first, each at its likeliest free place;
// a lamp left with none takes the place with the fewest conflicts.
void PlaceLetters(std::vector<PrintedLamp>& lamps, const QFontMetricsF& metrics, const QRectF& area,
                  double per_mm, Language language) {
    const double gap = kLetterGap * per_mm;
    const double margin = kLetterMargin * per_mm;
    const QRectF inside = area.adjusted(margin, margin, -margin, -margin);
    std::vector<std::vector<QRectF>> places;
    for (PrintedLamp& lamp : lamps) {
        lamp.letter = LampLetter(lamp.colour, language);
        places.push_back(LetterPlaces(lamp, metrics.tightBoundingRect(lamp.letter).size(), gap));
    }
    std::vector<QRectF> taken;
    auto conflicts = [&](const QRectF& label) {
        const QRectF clear = label.adjusted(-margin, -margin, margin, margin);
        int count = inside.contains(label) ? 0 : 1;
        for (const PrintedLamp& other : lamps) {
            count += CircleMeetsRect(other.centre, OuterRadius(other), clear);
        }
        for (const QRectF& letter : taken) {
            count += letter.intersects(clear);
        }
        return count;
    };
    std::vector<bool> placed(lamps.size(), false);
    for (size_t round = 0; round < lamps.size(); ++round) {
        size_t next = lamps.size();
        size_t fewest_free = std::numeric_limits<size_t>::max();
        for (size_t i = 0; i < lamps.size(); ++i) {
            if (placed[i]) {
                continue;
            }
            const size_t free = static_cast<size_t>(
                std::count_if(places[i].begin(), places[i].end(),
                              [&](const QRectF& label) { return conflicts(label) == 0; }));
            const size_t rank = free == 0 ? std::numeric_limits<size_t>::max() - 1 : free;
            if (rank < fewest_free) {
                fewest_free = rank;
                next = i;
            }
        }
        const std::vector<QRectF>& candidates = places[next];
        lamps[next].label =
            *std::min_element(candidates.begin(), candidates.end(),
                              [&](const QRectF& a, const QRectF& b) { return conflicts(a) < conflicts(b); });
        taken.push_back(lamps[next].label);
        placed[next] = true;
    }
}

}  // namespace

QSizeF OpeningPictureSize() {
    return OpeningPictureArea().size();
}

QString LampLetter(Rgb colour, Language language) {
    switch (LampSight(colour)) {
        case Sight::kRed:
            return ByLanguage(language, QStringLiteral("R"), QStringLiteral("Кр"));
        case Sight::kGreen:
            return ByLanguage(language, QStringLiteral("G"), QStringLiteral("Зл"));
        case Sight::kYellow:
            return ByLanguage(language, QStringLiteral("Y"), QStringLiteral("Ж"));
        default:
            return ByLanguage(language, QStringLiteral("W"), QStringLiteral("Б"));
    }
}

QString LampLegend(Language language) {
    return ByLanguage(
        language, QStringLiteral("Lamps: W white, R red, G green, Y yellow; flashing lamps are ringed."),
        QStringLiteral("Огни: Б белый, Кр красный, Зл зелёный, Ж жёлтый; проблесковые обведены кольцом."));
}

FigurePrinter::FigurePrinter(PrintStyle style, Language letters) : style_(style), letters_(letters) {}

PrintedFigure FigurePrinter::Draw(QPainter& painter, const QRectF& area, int figure) {
    if (area.isEmpty() || !IsFigure(figure)) {
        return {};
    }
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    PrintedFigure printed =
        style_ == PrintStyle::kPaper ? DrawPaper(painter, area, figure) : DrawNight(painter, area, figure);
    painter.restore();
    return printed;
}

const QImage& FigurePrinter::Background(Picture background, QSize pixels) {
    for (const Rendered& r : backgrounds_) {
        if (r.picture == background && r.image.size() == pixels) {
            return r.image;
        }
    }
    // Soft glows and clouds are made of translucent gradients, which PDF
    // viewers show unreliably, so the background goes to paper as an image;
    // the figure over it stays vector.
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        PaintPicture(painter, background, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    backgrounds_.push_back({background, std::move(image)});
    return backgrounds_.back().image;
}

PrintedFigure FigurePrinter::DrawNight(QPainter& painter, const QRectF& area, int figure) {
    const QSizeF picture = OpeningPictureSize();
    if (picture.isEmpty()) {
        return {};
    }
    const double sx = area.width() / picture.width();
    const double sy = area.height() / picture.height();
    painter.translate(area.topLeft());
    painter.scale(sx, sy);

    // The background at kBackgroundDpi on the painter's device.
    const double dots_per_mm = kBackgroundDpi / kMmPerInch;
    const QSize pixels(
        std::max(1, static_cast<int>(std::lround(area.width() / PerMm(painter) * dots_per_mm))),
        std::max(1, static_cast<int>(std::lround(area.height() / PerMm(painter) * dots_per_mm))));
    const Picture background = IsDayFigure(figure) ? Picture::kDay : Picture::kNight;
    NightView view(painter, picture, Background(background, pixels));
    LampKeeper lamps(view.Pen(), false, [&view](Picture shown) { view.ShowPicture(shown); });
    DrawThroughScene(lamps, figure);

    PrintedFigure printed;
    const double ring = kRingRadius * view.Pen().Scale().HorizontalUnit();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::white, kRingWidth));
    painter.setBrush(Qt::NoBrush);
    for (const Lamp& lamp : lamps.lamps) {
        const QPointF at = view.Pen().Map(lamp.x, lamp.y);
        painter.drawEllipse(at, ring, ring);
        PrintedLamp p;
        p.colour = lamp.colour;
        p.flashing = true;
        p.centre = area.topLeft() + QPointF(at.x() * sx, at.y() * sy);
        p.radius = ring * sx;
        printed.lamps.push_back(p);
    }
    return printed;
}

PrintedFigure FigurePrinter::DrawPaper(QPainter& painter, const QRectF& area, int figure) {
    const double per_mm = PerMm(painter);
    const bool day = IsDayFigure(figure);
    const PaperFrame frame = FramePaperPicture(area, day);
    PainterSurface pen(&painter, frame.scale, frame.offset);
    const double horizon = kPictureRect.top - kHorizonShare * kPictureRect.height;

    LampKeeper keeper(pen, !day, [&](Picture) {
        painter.fillRect(area, Qt::white);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(kPaperHorizon, kPaperHorizonWidth * per_mm));
        const double y = pen.Map(0, horizon).y();
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    });
    keeper.hoist_colour = kPaperHoist;
    keeper.hoist_width = kPaperHoistWidth * per_mm;
    DrawThroughScene(keeper, figure);

    PrintedFigure printed;
    printed.lamps = PlaceDiscs(keeper.lamps, pen, per_mm);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const PrintedLamp& lamp : printed.lamps) {
        painter.setPen(QPen(Qt::black, kPaperOutline * per_mm));
        painter.setBrush(ToQColor(lamp.colour));
        painter.drawEllipse(lamp.centre, lamp.radius, lamp.radius);
        if (lamp.flashing) {
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(lamp.centre, OuterRadius(lamp), OuterRadius(lamp));
        }
    }
    const QFont font = NamedFont(QStringLiteral("Arial"), kPaperLetterPoints, true);
    const QFontMetricsF metrics(font, painter.device());
    PlaceLetters(printed.lamps, metrics, area, per_mm, letters_);
    painter.setFont(font);
    for (const PrintedLamp& lamp : printed.lamps) {
        const double margin = kLetterMargin * per_mm;
        painter.fillRect(lamp.label.adjusted(-margin, -margin, margin, margin), Qt::white);
        painter.setPen(Qt::black);
        const QRectF tight = metrics.tightBoundingRect(lamp.letter);
        painter.drawText(lamp.label.topLeft() - tight.topLeft(), lamp.letter);
    }

    // The frame of the picture.
    painter.setPen(QPen(kPaperFrame, kPaperFrameWidth * per_mm));
    painter.setBrush(Qt::NoBrush);
    const double inset = kPaperFrameWidth * per_mm / 2;
    painter.drawRect(area.adjusted(inset, inset, -inset, -inset));
    return printed;
}

}  // namespace lumora
