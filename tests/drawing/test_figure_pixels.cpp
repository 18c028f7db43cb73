// Pixel tests of the figures as the scene draws them onto the canvas image:
// the colour and size of every night light, the night sky between lights, the
// day shapes and their lines, the flashing lamps, round discs in a wide window
// and the wipe between figures. Every user point is turned into an image pixel
// through the canvas's own user scale and offset.
#include <QImage>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <vector>
#include "TestMain.h"

#include "content/DayShapes.h"
#include "content/Figures.h"
#include "content/NightLights.h"
#include "paint/CanvasSurface.h"
#include "scene/FlashingLights.h"
#include "scene/Scene.h"
#include "scene/SceneView.h"

namespace lumora::test_figure_pixels {
namespace {

// The window's opening client area at 96 dots per inch.
constexpr QSizeF kOpeningClient(751, 494);

int Difference(QRgb a, QRgb b) {
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

int Difference(QRgb a, Rgb b) {
    return Difference(a, qRgb(b.r, b.g, b.b));
}

QString Describe(QRgb p) {
    return QStringLiteral("rgb(%1,%2,%3)").arg(qRed(p)).arg(qGreen(p)).arg(qBlue(p));
}

bool IsBlack(QRgb p) {
    return Difference(p, colour::kBlack) <= 40;
}

// The night sky or sea: dark and bluish.
bool IsNightSky(QRgb p) {
    return qBlue(p) > qRed(p) && qBlue(p) >= qGreen(p) && std::max({qRed(p), qGreen(p), qBlue(p)}) < 128;
}

bool IsLightColour(QRgb p) {
    for (Rgb c : {colour::kWhite, colour::kRed, colour::kGreen, colour::kYellow}) {
        if (Difference(p, c) <= 60) {
            return true;
        }
    }
    return false;
}

// The window's picture area with the scene drawing into it. Showing a picture
// keeps a copy of the clean background, so that a test can tell what the
// figure painted from what the picture shows.
class Stage : public SceneView {
public:
    explicit Stage(QSizeF client = kOpeningClient) {
        canvas_.Resize(client, DefaultPictureArea(client), 1, 96);
    }

    DrawingSurface& Surface() override { return canvas_; }
    void ShowPicture(Picture background) override {
        canvas_.PaintBackground(background);
        clean_ = canvas_.Image().copy();
    }
    void Delay(double) override {}

    void Draw(int figure) { Scene(*this).DrawFigure(figure); }

    const QImage& Image() const { return canvas_.Image(); }
    const QImage& Clean() const { return clean_; }

    // Pixels per horizontal unit: the unit of radii, cones and screen distances.
    double Unit() const { return canvas_.Scale().HorizontalUnit(); }
    // The user point (x, y) in image coordinates.
    QPointF At(double x, double y) const {
        return canvas_.Scale().ToPixels(x, y) - canvas_.PictureArea().topLeft();
    }
    // The user point at the centre of an image pixel.
    QPointF CentreOf(QPoint pixel) const {
        const QPointF client = QPointF(pixel) + QPointF(0.5, 0.5) + canvas_.PictureArea().topLeft();
        const UserScale& scale = canvas_.Scale();
        return {client.x() / scale.HorizontalUnit() - 50, 50 - client.y() / scale.VerticalUnit()};
    }
    // The pixel at (x, y), moved by (dx, dy) pixels (dy downwards).
    QPoint PixelAt(double x, double y, double dx = 0, double dy = 0) const {
        const QPointF p = At(x, y) + QPointF(dx, dy);
        return QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
    }
    QRgb Pixel(double x, double y, double dx = 0, double dy = 0) const {
        return Image().pixel(PixelAt(x, y, dx, dy));
    }
    QRgb CleanPixel(double x, double y, double dx = 0, double dy = 0) const {
        return clean_.pixel(PixelAt(x, y, dx, dy));
    }
    // Whether the figure left the picture untouched at (x, y).
    bool Untouched(double x, double y, double dx = 0, double dy = 0) const {
        return Difference(Pixel(x, y, dx, dy), CleanPixel(x, y, dx, dy)) <= 2;
    }

    // How many pixels in a row (horizontal) or column through the pixel of
    // (x, y) belong to the disc there: those that differ from the clean
    // picture by at least half as much as the dark grey outline does, so that
    // the count spans the disc to the middle of its outline's outer edge.
    int DiscExtent(double x, double y, bool horizontal) const {
        const QPoint centre = PixelAt(x, y);
        const QPoint step = horizontal ? QPoint(1, 0) : QPoint(0, 1);
        auto inside = [&](QPoint p) {
            if (!Image().valid(p)) {
                return false;
            }
            const QRgb clean = clean_.pixel(p);
            const int threshold = std::max(4, Difference(clean, colour::kDarkGrey) / 2);
            return Difference(Image().pixel(p), clean) >= threshold;
        };
        int count = 1;
        for (QPoint p = centre + step; inside(p); p += step) {
            ++count;
        }
        for (QPoint p = centre - step; inside(p); p -= step) {
            ++count;
        }
        return count;
    }

    // How many pixels in a row (horizontal) or column through the pixel of
    // (x, y) show more of the colour `fill` than of the dark grey outline
    // around it.
    int FillRun(double x, double y, Rgb fill, bool horizontal) const {
        const QPoint centre = PixelAt(x, y);
        const QPoint step = horizontal ? QPoint(1, 0) : QPoint(0, 1);
        auto filled = [&](QPoint p) {
            return Image().valid(p) &&
                   2 * Difference(Image().pixel(p), fill) < Difference(qRgb(64, 64, 64), fill);
        };
        int count = 1;
        for (QPoint p = centre + step; filled(p); p += step) {
            ++count;
        }
        for (QPoint p = centre - step; filled(p); p -= step) {
            ++count;
        }
        return count;
    }

    // How many pixels in a row (horizontal) or column through the pixel of
    // (x, y) are nearer black than the clean picture there: the extent of a
    // black shape.
    int DarkRun(double x, double y, bool horizontal) const {
        const QPoint centre = PixelAt(x, y);
        const QPoint step = horizontal ? QPoint(1, 0) : QPoint(0, 1);
        auto dark = [&](QPoint p) {
            return Image().valid(p) && 2 * Difference(Image().pixel(p), colour::kBlack) <
                                           Difference(clean_.pixel(p), colour::kBlack);
        };
        int count = 1;
        for (QPoint p = centre + step; dark(p); p += step) {
            ++count;
        }
        for (QPoint p = centre - step; dark(p); p -= step) {
            ++count;
        }
        return count;
    }

    // How many pixels across, in the row through (x, y), the light grey line
    // near x covers: each pixel counts with the share of the way it has moved
    // from the clean picture towards light grey.
    double LineWidth(double x, double y) const {
        const QPoint centre = PixelAt(x, y);
        double width = 0;
        for (int dx = -6; dx <= 6; ++dx) {
            const QPoint p = centre + QPoint(dx, 0);
            const QRgb clean = clean_.pixel(p);
            const QRgb now = Image().pixel(p);
            // The channel in which light grey stands out most from the sky.
            const int channels[3][2] = {
                {qRed(clean), qRed(now)}, {qGreen(clean), qGreen(now)}, {qBlue(clean), qBlue(now)}};
            int best = 0;
            for (int c = 1; c < 3; ++c) {
                if (std::abs(192 - channels[c][0]) > std::abs(192 - channels[best][0])) {
                    best = c;
                }
            }
            const double contrast = 192 - channels[best][0];
            width += (channels[best][1] - channels[best][0]) / contrast;
        }
        return width;
    }

private:
    CanvasSurface canvas_;
    QImage clean_;
};

// The colour a light's centre shows: that of the last light in drawing order
// whose disc, outline included, reaches the centre.
Rgb ExpectedAtCentre(std::span<const NightLight> lights, size_t index, const Stage& stage) {
    const QPointF centre = stage.At(lights[index].x, lights[index].y);
    Rgb colour = lights[index].colour;
    for (size_t later = index + 1; later < lights.size(); ++later) {
        const QPointF other = stage.At(lights[later].x, lights[later].y);
        const double reach = lights[later].radius * stage.Unit() + 1.5;
        if (std::hypot(other.x() - centre.x(), other.y() - centre.y()) < reach) {
            colour = lights[later].colour;
        }
    }
    return colour;
}

// Whether (x, y) lies clear of every light's disc by a few pixels.
bool ClearOfLights(std::span<const NightLight> lights, double x, double y, const Stage& stage) {
    const QPointF p = stage.At(x, y);
    for (const NightLight& light : lights) {
        const QPointF c = stage.At(light.x, light.y);
        if (std::hypot(c.x() - p.x(), c.y() - p.y()) < light.radius * stage.Unit() + 3) {
            return false;
        }
    }
    return true;
}

// Lights written as "W(0,38) R(5,19) G(12,29)/0.5": colour letter, centre and
// a radius other than 0.58 after a slash.
std::vector<NightLight> ParseLights(const QString& text) {
    static const QRegularExpression kLight(QStringLiteral(R"(([WRGY])\((-?\d+),(-?\d+)\)(?:/([\d.]+))?)"));
    std::vector<NightLight> lights;
    for (const QRegularExpressionMatch& m : kLight.globalMatch(text)) {
        NightLight light;
        const QChar letter = m.captured(1).at(0);
        light.colour = letter == 'W'   ? colour::kWhite
                       : letter == 'R' ? colour::kRed
                       : letter == 'G' ? colour::kGreen
                                       : colour::kYellow;
        light.x = m.captured(2).toInt();
        light.y = m.captured(3).toInt();
        if (m.hasCaptured(4)) {
            light.radius = m.captured(4).toDouble();
        }
        lights.push_back(light);
    }
    return lights;
}

QString LightText(int figure, size_t index, const NightLight& light) {
    return QStringLiteral("figure %1, light %2 at (%3,%4)")
        .arg(figure)
        .arg(index + 1)
        .arg(light.x)
        .arg(light.y);
}

}  // namespace

class TestFigurePixels : public QObject {
    Q_OBJECT

private slots:
    void nightLightsAndDarkBetween_data();
    void nightLightsAndDarkBetween();
    void everyNightLightShowsItsColour_data();
    void everyNightLightShowsItsColour();

    void everyDayFigureShowsItsShapes_data();
    void everyDayFigureShowsItsShapes();
    void ballOf155();
    void conesOf157MeetApexToApex();
    void diamondOf159();
    void cylinderOf161IsSolid();
    void hangingLinesAreLightGreyAtPenWidth_data();
    void hangingLinesAreLightGreyAtPenWidth();

    void flashingLampsFollowThePhase_data();
    void flashingLampsFollowThePhase();

    void discsStayRound_data();
    void discsStayRound();
    void laterDiscCoversEarlierInWideWindow();

    void newFigureWipesTheOld_data();
    void newFigureWipesTheOld();
};

// A few figures looked at closely: every light shows its colour at its centre
// and fills a disc of its own radius, and the sky between the lights and away
// from them is the untouched dark night picture.
void TestFigurePixels::nightLightsAndDarkBetween_data() {
    QTest::addColumn<int>("figure");
    QTest::addColumn<QString>("expected");  // the lights as the figure shows them
    QTest::newRow("bow view 1") << 1 << "W(0,38) W(0,32) R(5,19) G(-5,19)";
    QTest::newRow("port twin 3") << 3 << "W(17,35) W(-17,28) R(9,20)";
    QTest::newRow("port view 67 listed in full")
        << 67 << "R(-8,20) R(-12,25) G(-14,30) W(-14,28) W(14,36) W(-12,27)";
    QTest::newRow("mine clearance 110, radius 0.5")
        << 110 << "G(10,32) G(8,27) G(12,29)/0.5 G(2,18) W(10,28) W(-12,34)";
    QTest::newRow("port twin 111, radius 0.5")
        << 111 << "G(-10,32) G(-8,27) G(-12,29)/0.5 R(-2,18) W(-10,28) W(12,34)";
    QTest::newRow("dredger 132, radius 0.38")
        << 132 << "W(1,36) W(1,31) R(1,33) R(1,29) R(4,29)/0.38 R(4,27)/0.38 G(3,28) G(3,26) G(-1,19)";
    QTest::newRow("dredger 134, radius 0.38") << 134
                                              << "W(-14,36) W(14,30) W(-13,30) R(-13,32) R(-13,28) "
                                                 "R(15,28)/0.38 R(15,26)/0.38 G(14,27) G(14,25) G(-6,19)";
}

void TestFigurePixels::nightLightsAndDarkBetween() {
    QFETCH(int, figure);
    QFETCH(QString, expected);
    Stage stage;
    stage.Draw(figure);
    const std::vector<NightLight> lights = ParseLights(expected);
    QVERIFY(!lights.empty());
    QCOMPARE(NightFigures(figure).size(), lights.size());

    for (size_t i = 0; i < lights.size(); ++i) {
        const NightLight& light = lights[i];
        const QString where = LightText(figure, i, light);
        const QRgb centre = stage.Pixel(light.x, light.y);
        QVERIFY2(Difference(centre, light.colour) <= 3, qPrintable(where + " shows " + Describe(centre)));
    }

    // The filled inside of each disc spans its diameter less the outline's
    // pixel; measured at twice the opening size, where the three radii lie
    // more than two pixels apart.
    Stage large(kOpeningClient * 2);
    large.Draw(figure);
    for (size_t i = 0; i < lights.size(); ++i) {
        const NightLight& light = lights[i];
        const double fill = 2 * light.radius * large.Unit() - 1;
        for (bool horizontal : {true, false}) {
            const int run = large.FillRun(light.x, light.y, light.colour, horizontal);
            QVERIFY2(std::abs(run - fill) <= 1.0,
                     qPrintable(QStringLiteral("%1: filled %2 pixels %3, expected %4")
                                    .arg(LightText(figure, i, light))
                                    .arg(run)
                                    .arg(horizontal ? "across" : "down")
                                    .arg(fill)));
        }
    }

    // Half way between two lights far apart, and two spots away from all.
    std::vector<QPointF> gaps = {{-30, 30}, {30, 36}};
    for (size_t i = 0; i < lights.size(); ++i) {
        for (size_t j = i + 1; j < lights.size(); ++j) {
            const double x = (lights[i].x + lights[j].x) / 2.0;
            const double y = (lights[i].y + lights[j].y) / 2.0;
            if (ClearOfLights(lights, x, y, stage)) {
                gaps.emplace_back(x, y);
            }
        }
    }
    QVERIFY(gaps.size() > 2);
    for (const QPointF& gap : gaps) {
        const QRgb p = stage.Pixel(gap.x(), gap.y());
        const QString where = QStringLiteral("figure %1 at (%2,%3) shows %4")
                                  .arg(figure)
                                  .arg(gap.x())
                                  .arg(gap.y())
                                  .arg(Describe(p));
        QVERIFY2(stage.Untouched(gap.x(), gap.y()), qPrintable(where));
        QVERIFY2(IsNightSky(p) && !IsLightColour(p), qPrintable(where));
    }
}

// Every light of all 154 night figures, at three window shapes: its centre
// shows its colour (or that of a later light covering it), the midpoints of
// pairs of lights that lie clear of all discs show the untouched picture, and
// the flashing lamps' spots stay empty until the timer draws them.
void TestFigurePixels::everyNightLightShowsItsColour_data() {
    QTest::addColumn<QSizeF>("client");
    QTest::newRow("opening size 751 x 494") << kOpeningClient;
    QTest::newRow("wide 1400 x 494") << QSizeF(1400, 494);
    QTest::newRow("tall 600 x 900") << QSizeF(600, 900);
}

void TestFigurePixels::everyNightLightShowsItsColour() {
    QFETCH(QSizeF, client);
    Stage stage(client);
    int lights_seen = 0;
    for (int figure = kFirstFigure; figure <= kLastNightFigure; ++figure) {
        stage.Draw(figure);
        const auto lights = NightFigures(figure);
        QVERIFY2(!lights.empty(), qPrintable(QStringLiteral("figure %1 has no lights").arg(figure)));
        for (size_t i = 0; i < lights.size(); ++i) {
            const QRgb centre = stage.Pixel(lights[i].x, lights[i].y);
            const Rgb expected = ExpectedAtCentre(lights, i, stage);
            QVERIFY2(Difference(centre, expected) <= 3,
                     qPrintable(LightText(figure, i, lights[i]) + " shows " + Describe(centre)));
            ++lights_seen;
        }
        for (size_t i = 0; i < lights.size(); ++i) {
            for (size_t j = i + 1; j < lights.size(); ++j) {
                const double x = (lights[i].x + lights[j].x) / 2.0;
                const double y = (lights[i].y + lights[j].y) / 2.0;
                if (ClearOfLights(lights, x, y, stage)) {
                    QVERIFY2(stage.Untouched(x, y),
                             qPrintable(QStringLiteral("figure %1 painted (%2,%3) between lights %4 and %5")
                                            .arg(figure)
                                            .arg(x)
                                            .arg(y)
                                            .arg(i + 1)
                                            .arg(j + 1)));
                }
            }
        }
        if (figure >= 136) {
            const std::vector<double> lamps =
                figure <= 140 ? std::vector<double>{29, 26} : std::vector<double>{24};
            for (double lamp_y : lamps) {
                QVERIFY2(stage.Untouched(0, lamp_y),
                         qPrintable(QStringLiteral("figure %1 shows a lamp at (0,%2) before the first tick")
                                        .arg(figure)
                                        .arg(lamp_y)));
            }
        }
    }
    QCOMPARE(lights_seen, 744);
}

// Each primitive of every day figure where it shows: balls, cones and diamonds
// black with the balls' right edge at their radius, the cylinder black, the
// lines light grey where no shape hangs over them, the posts and yards painted,
// and the sky well away from the figure untouched.
void TestFigurePixels::everyDayFigureShowsItsShapes_data() {
    QTest::addColumn<int>("figure");
    for (int figure = kFirstDayFigure; figure <= kLastFigure; ++figure) {
        QTest::newRow(qPrintable(QString::number(figure))) << figure;
    }
}

void TestFigurePixels::everyDayFigureShowsItsShapes() {
    QFETCH(int, figure);
    Stage stage;
    stage.Draw(figure);
    const auto shapes = DayFigures(figure);
    QVERIFY(!shapes.empty());
    const double unit = stage.Unit();
    const double cone_height = 9.95 * unit;  // in pixels, apex to base

    // Whether the point (x, y) lies under a shape (bounding boxes, in pixels,
    // with a margin) drawn after primitive `from`.
    auto covered = [&](size_t from, double x, double y) {
        const QPointF p = stage.At(x, y);
        for (size_t k = from + 1; k < shapes.size(); ++k) {
            const DayPrimitive& s = shapes[k];
            QRectF box;
            switch (s.kind) {
                case DayPrimitive::Kind::kBall: {
                    const double r = s.c * unit;
                    box = QRectF(stage.At(s.a, s.b) - QPointF(r, r), QSizeF(2 * r, 2 * r));
                    break;
                }
                case DayPrimitive::Kind::kConeDown:
                    box = QRectF(stage.At(s.a, s.b) - QPointF(5.1 * unit, cone_height),
                                 QSizeF(10.2 * unit, cone_height));
                    break;
                case DayPrimitive::Kind::kConeUp:
                    box =
                        QRectF(stage.At(s.a, s.b) - QPointF(5.1 * unit, 0), QSizeF(10.2 * unit, cone_height));
                    break;
                case DayPrimitive::Kind::kDiamond:
                    box = QRectF(stage.At(s.a, s.b + s.d), stage.At(s.a + s.c, s.b)).normalized();
                    break;
                case DayPrimitive::Kind::kCylinder:
                case DayPrimitive::Kind::kGreyBox:
                    box = QRectF(stage.At(s.a, s.b), stage.At(s.c, s.d)).normalized();
                    break;
                default:
                    continue;
            }
            if (box.adjusted(-4, -4, 4, 4).contains(p)) {
                return true;
            }
        }
        return false;
    };

    for (size_t i = 0; i < shapes.size(); ++i) {
        const DayPrimitive& s = shapes[i];
        const QString what = QStringLiteral("figure %1, primitive %2").arg(figure).arg(i + 1);
        switch (s.kind) {
            case DayPrimitive::Kind::kBall: {
                const double r = s.c * unit;
                QVERIFY2(IsBlack(stage.Pixel(s.a, s.b)), qPrintable(what + ": ball centre"));
                QVERIFY2(IsBlack(stage.Pixel(s.a, s.b, 0.8 * r)),
                         qPrintable(what + ": inside the ball's edge"));
                QVERIFY2(!IsBlack(stage.Pixel(s.a, s.b, r + 3)),
                         qPrintable(what + ": outside the ball's edge"));
                break;
            }
            case DayPrimitive::Kind::kConeDown:
                QVERIFY2(IsBlack(stage.Pixel(s.a, s.b, 0, -cone_height / 2)),
                         qPrintable(what + ": cone down"));
                QVERIFY2(!IsBlack(stage.Pixel(s.a, s.b, 0, cone_height / 2)) || covered(i, s.a, s.b - 1),
                         qPrintable(what + ": below a cone down"));
                break;
            case DayPrimitive::Kind::kConeUp:
                QVERIFY2(IsBlack(stage.Pixel(s.a, s.b, 0, cone_height / 2)), qPrintable(what + ": cone up"));
                break;
            case DayPrimitive::Kind::kDiamond:
                QVERIFY2(IsBlack(stage.Pixel(s.a + s.c / 2, s.b + s.d / 2)), qPrintable(what + ": diamond"));
                break;
            case DayPrimitive::Kind::kCylinder:
                QVERIFY2(IsBlack(stage.Pixel((s.a + s.c) / 2, (s.b + s.d) / 2)),
                         qPrintable(what + ": cylinder"));
                break;
            case DayPrimitive::Kind::kLine: {
                // The first point down the line that no later shape covers.
                bool seen = false;
                for (int k = 1; k < 20 && !seen; ++k) {
                    const double x = s.a + (s.c - s.a) * k / 20.0;
                    const double y = s.b + (s.d - s.b) * k / 20.0;
                    if (covered(i, x, y)) {
                        continue;
                    }
                    seen = true;
                    bool grey = false;
                    for (int dx = -2; dx <= 2; ++dx) {
                        grey = grey || Difference(stage.Pixel(x, y, dx), colour::kLightGrey) <= 6;
                    }
                    QVERIFY2(
                        grey,
                        qPrintable(what + QStringLiteral(": no light grey line at (%1,%2)").arg(x).arg(y)));
                }
                QVERIFY2(seen, qPrintable(what + ": the line is hidden everywhere"));
                break;
            }
            case DayPrimitive::Kind::kGreyBox: {
                // Light grey edges; the inside black or light grey.
                const QPointF mid((s.a + s.c) / 2, (s.b + s.d) / 2);
                const QRgb inside = stage.Pixel(mid.x(), mid.y());
                QVERIFY2(IsBlack(inside) || Difference(inside, colour::kLightGrey) <= 40,
                         qPrintable(what + ": grey box shows " + Describe(inside)));
                bool edge = false;
                const QPoint a = stage.PixelAt(std::min(s.a, s.c), mid.y());
                const QPoint b = stage.PixelAt(std::max(s.a, s.c), mid.y());
                for (int x = a.x() - 2; x <= b.x() + 2; ++x) {
                    edge = edge || Difference(stage.Image().pixel(x, a.y()), colour::kLightGrey) <= 6;
                }
                QVERIFY2(edge, qPrintable(what + ": no light grey edge"));
                break;
            }
            case DayPrimitive::Kind::kPen1:
                break;
        }
    }
    for (QPointF sky : {QPointF(-30, 25), QPointF(30, 25), QPointF(-25, 45), QPointF(30, 5)}) {
        QVERIFY2(stage.Untouched(sky.x(), sky.y()),
                 qPrintable(QStringLiteral("figure %1 painted the sky at (%2,%3)")
                                .arg(figure)
                                .arg(sky.x())
                                .arg(sky.y())));
    }
}

// The single ball: solid black at (0, 39), its edge 5 horizontal units from
// the centre across and, being round, the same screen distance up and down.
void TestFigurePixels::ballOf155() {
    Stage stage;
    stage.Draw(155);
    const double r = 5 * stage.Unit();
    QVERIFY(IsBlack(stage.Pixel(0, 39)));
    for (double side : {-1.0, 1.0}) {
        QVERIFY(IsBlack(stage.Pixel(0, 39, side * 0.9 * r)));
        QVERIFY(IsBlack(stage.Pixel(0, 39, 0, side * 0.9 * r)));
        QVERIFY(!IsBlack(stage.Pixel(0, 39, side * 1.1 * r)));
        QVERIFY(stage.Untouched(0, 39, side * 1.1 * r));
        QVERIFY(!IsBlack(stage.Pixel(0, 39, 0, side * 1.1 * r)));  // the line
    }
}

// Two cones apex to apex at (0, 29): black just above and below the meeting
// point, the bases about 10 horizontal units (screen distance) above and below
// and about 10 units across, and sky on both sides of the apexes.
void TestFigurePixels::conesOf157MeetApexToApex() {
    Stage stage;
    stage.Draw(157);
    const double unit = stage.Unit();
    const double height = 9.95 * unit;
    for (double down : {-1.0, 1.0}) {  // -1: the upper cone, 1: the lower
        QVERIFY(IsBlack(stage.Pixel(0, 29, 0, down * 6)));
        QVERIFY(IsBlack(stage.Pixel(0, 29, 0, down * 0.9 * height)));
        QVERIFY(!IsBlack(stage.Pixel(0, 29, 0, down * 1.1 * height)));
        for (double side : {-1.0, 1.0}) {
            QVERIFY(IsBlack(stage.Pixel(0, 29, side * 3.5 * unit, down * 0.9 * height)));
            QVERIFY(stage.Untouched(0, 29, side * 6 * unit, down * 0.9 * height));
        }
    }
    for (double side : {-2.0, 2.0}) {
        QVERIFY(stage.Untouched(side, 29));
        QVERIFY(!IsBlack(stage.Pixel(side, 29)));
    }
}

// The diamond in x -5..5, y 10..40: black at the centre, sky just inside the
// rectangle's corners, and its own corners at about (0, 39.52), (4.69, 25),
// (0, 10.48) and (-4.69, 25).
void TestFigurePixels::diamondOf159() {
    Stage stage;
    stage.Draw(159);
    QVERIFY(IsBlack(stage.Pixel(0, 25)));
    for (QPointF corner :
         {QPointF(-4.6, 39.6), QPointF(4.6, 39.6), QPointF(-4.6, 10.4), QPointF(4.6, 10.4)}) {
        QVERIFY2(stage.Untouched(corner.x(), corner.y()),
                 qPrintable(QStringLiteral("(%1,%2)").arg(corner.x()).arg(corner.y())));
    }
    struct Corner {
        QPointF inside;
        QPointF outside;
    };
    const Corner corners[] = {
        {{0, 38.5}, {0, 40.3}},    // top: above it the line shows
        {{4.2, 25}, {5.2, 25}},    // right
        {{0, 11.5}, {0, 9.7}},     // bottom
        {{-4.2, 25}, {-5.2, 25}},  // left
    };
    for (const Corner& c : corners) {
        QVERIFY2(IsBlack(stage.Pixel(c.inside.x(), c.inside.y())),
                 qPrintable(QStringLiteral("(%1,%2)").arg(c.inside.x()).arg(c.inside.y())));
        QVERIFY2(!IsBlack(stage.Pixel(c.outside.x(), c.outside.y())),
                 qPrintable(QStringLiteral("(%1,%2)").arg(c.outside.x()).arg(c.outside.y())));
    }
    // Beside the side corners lies sky, not the line.
    QVERIFY(stage.Untouched(5.2, 25));
    QVERIFY(stage.Untouched(-5.2, 25));

    // The width of the rhombus across rows and its height down columns away
    // from the line, at the centres of the pixels measured: the straight
    // sides through those four corners.
    const double unit = stage.Unit();
    const double vertical_unit = kOpeningClient.height() / 100;
    for (double y : {25.0, 32.0, 17.0}) {
        const double row_y = stage.CentreOf(stage.PixelAt(0, y)).y();
        const double expected = 2 * 4.69 * (1 - std::abs(row_y - 25) / 14.52) * unit;
        const int measured = stage.DarkRun(0, y, true);
        QVERIFY2(std::abs(measured - expected) <= 1.5,
                 qPrintable(QStringLiteral("across at y %1: %2 pixels, expected %3")
                                .arg(row_y)
                                .arg(measured)
                                .arg(expected)));
    }
    for (double x : {-2.0, -1.0, 1.0, 2.0}) {
        const double column_x = stage.CentreOf(stage.PixelAt(x, 25)).x();
        const double expected = 2 * 14.52 * (1 - std::abs(column_x) / 4.69) * vertical_unit;
        const int measured = stage.DarkRun(x, 25, false);
        QVERIFY2(std::abs(measured - expected) <= 1.5,
                 qPrintable(QStringLiteral("down at x %1: %2 pixels, expected %3")
                                .arg(column_x)
                                .arg(measured)
                                .arg(expected)));
    }
}

// The cylinder, a box with no colour of its own, is solid black over the
// whole of (-3, 45)-(3, 27).
void TestFigurePixels::cylinderOf161IsSolid() {
    Stage stage;
    stage.Draw(161);
    for (double x : {-2.8, -1.5, 0.0, 1.5, 2.8}) {
        for (double y : {44.7, 40.0, 36.0, 31.0, 27.3}) {
            QVERIFY2(IsBlack(stage.Pixel(x, y)),
                     qPrintable(
                         QStringLiteral("(%1,%2) shows %3").arg(x).arg(y).arg(Describe(stage.Pixel(x, y)))));
        }
    }
    QVERIFY(stage.Untouched(-3.7, 36));
    QVERIFY(stage.Untouched(3.7, 36));
    QVERIFY(!IsBlack(stage.Pixel(0, 46)));  // the line above
    QVERIFY(!IsBlack(stage.Pixel(0, 26)));  // and below
}

// The lines keep the day pen's width 2 in 155 to 161 and are 1 pixel wide
// once a figure sets pen 1, at spans where no shape hangs.
void TestFigurePixels::hangingLinesAreLightGreyAtPenWidth_data() {
    QTest::addColumn<int>("figure");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("width");
    QTest::newRow("155 under the ball") << 155 << 0.0 << 20.0 << 2.0;
    QTest::newRow("158 right line under the cones") << 158 << 10.0 << 8.0 << 2.0;
    QTest::newRow("158 left line above the cone") << 158 << -10.0 << 40.0 << 2.0;
    QTest::newRow("161 under the cylinder") << 161 << 0.0 << 15.0 << 2.0;
    QTest::newRow("162 between the lower balls") << 162 << 0.0 << 17.0 << 1.0;
    QTest::newRow("163 right line from the yard") << 163 << 11.0 << 10.0 << 1.0;
    QTest::newRow("164 between ball and diamond") << 164 << 0.0 << 15.0 << 1.0;
    QTest::newRow("165 line from the yard") << 165 << -6.0 << 10.0 << 1.0;
    QTest::newRow("166 right line between the diamonds") << 166 << 12.0 << 20.0 << 1.0;
}

void TestFigurePixels::hangingLinesAreLightGreyAtPenWidth() {
    QFETCH(int, figure);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, width);
    Stage stage;
    stage.Draw(figure);
    const double measured = stage.LineWidth(x, y);
    QVERIFY2(std::abs(measured - width) <= 0.35, qPrintable(QStringLiteral("%1 pixels wide").arg(measured)));
    bool grey = false;
    for (int dx = -2; dx <= 2; ++dx) {
        grey = grey || Difference(stage.Pixel(x, y, dx), colour::kLightGrey) <= 6;
    }
    QVERIFY(grey);
}

// The lamps show nothing until the first tick; then each tick inverts the
// phase before it draws: phase false lights the upper purse-seiner lamp
// (0, 29) and the single lamp (0, 24), phase true the lower purse-seiner lamp
// (0, 26), the other dark grey. The steady lights stay as they are.
void TestFigurePixels::flashingLampsFollowThePhase_data() {
    QTest::addColumn<int>("figure");
    QTest::addColumn<bool>("phase");
    QTest::addColumn<QRgb>("lit");
    const QRgb yellow = qRgb(255, 255, 0);
    const QRgb red = qRgb(255, 0, 0);
    QTest::newRow("purse seiner 137, phase true before the tick") << 137 << true << yellow;
    QTest::newRow("purse seiner 137, phase false before the tick") << 137 << false << yellow;
    QTest::newRow("air-cushion 145") << 145 << true << yellow;
    QTest::newRow("wing-in-ground 150") << 150 << true << red;
}

void TestFigurePixels::flashingLampsFollowThePhase() {
    QFETCH(int, figure);
    QFETCH(bool, phase);
    QFETCH(QRgb, lit);
    const QRgb dark = qRgb(64, 64, 64);
    Stage stage;
    stage.Draw(figure);
    const bool seiner = figure <= 140;
    const std::vector<double> spots = seiner ? std::vector<double>{29, 26} : std::vector<double>{24};
    for (double y : spots) {
        QVERIFY(stage.Untouched(0, y));
    }
    FlashingLamps lamps(stage, phase);
    for (int tick = 1; tick <= 3; ++tick) {
        const bool before = phase;
        lamps.Tick(figure);
        phase = lamps.Phase();
        QCOMPARE(phase, !before);
        const QString when = QStringLiteral("tick %1, phase %2").arg(tick).arg(phase);
        if (seiner) {
            const QRgb upper = stage.Pixel(0, 29);
            const QRgb lower = stage.Pixel(0, 26);
            QVERIFY2(Difference(upper, phase ? dark : lit) <= 3,
                     qPrintable(when + ", upper " + Describe(upper)));
            QVERIFY2(Difference(lower, phase ? lit : dark) <= 3,
                     qPrintable(when + ", lower " + Describe(lower)));
        } else {
            const QRgb lamp = stage.Pixel(0, 24);
            QVERIFY2(Difference(lamp, phase ? dark : lit) <= 3,
                     qPrintable(when + ", lamp " + Describe(lamp)));
        }
        const auto lights = NightFigures(figure);
        for (size_t i = 0; i < lights.size(); ++i) {
            QVERIFY2(Difference(stage.Pixel(lights[i].x, lights[i].y), lights[i].colour) <= 3,
                     qPrintable(when + ", " + LightText(figure, i, lights[i])));
        }
    }

    // Lit or dark, a lamp is a disc of the steady lights' radius 0.58;
    // measured at twice the opening size.
    Stage large(kOpeningClient * 2);
    large.Draw(figure);
    FlashingLamps(large, phase).Tick(figure);
    const double extent = 2 * 0.58 * large.Unit() + 1;
    for (double y : spots) {
        for (bool horizontal : {true, false}) {
            const int measured = large.DiscExtent(0, y, horizontal);
            QVERIFY2(std::abs(measured - extent) <= 1.5,
                     qPrintable(QStringLiteral("lamp at (0,%1): %2 pixels, expected %3")
                                    .arg(y)
                                    .arg(measured)
                                    .arg(extent)));
        }
    }
}

// A disc is round whatever the window's proportions: across and down it spans
// 2 r W / 100 pixels, plus the outline's pixel (half on each side).
void TestFigurePixels::discsStayRound_data() {
    QTest::addColumn<QSizeF>("client");
    QTest::addColumn<int>("figure");
    QTest::addColumn<int>("light");  // index in the figure's list
    QTest::newRow("wide 1400 x 494, white W(0,38)") << QSizeF(1400, 494) << 1 << 0;
    QTest::newRow("wide 1400 x 494, red R(5,19)") << QSizeF(1400, 494) << 1 << 2;
    QTest::newRow("wide 1400 x 494, G(12,29)/0.5") << QSizeF(1400, 494) << 110 << 2;
    QTest::newRow("opening size, R(4,29)/0.38") << kOpeningClient << 132 << 4;
    QTest::newRow("opening size, white W(0,38)") << kOpeningClient << 1 << 0;
    QTest::newRow("tall 600 x 900, green G(-5,19)") << QSizeF(600, 900) << 1 << 3;
}

void TestFigurePixels::discsStayRound() {
    QFETCH(QSizeF, client);
    QFETCH(int, figure);
    QFETCH(int, light);
    Stage stage(client);
    stage.Draw(figure);
    const NightLight& l = NightFigures(figure)[static_cast<size_t>(light)];
    const int across = stage.DiscExtent(l.x, l.y, true);
    const int down = stage.DiscExtent(l.x, l.y, false);
    const double diameter = 2 * l.radius * client.width() / 100;
    const QString text =
        QStringLiteral("across %1, down %2, diameter %3").arg(across).arg(down).arg(diameter);
    QVERIFY2(std::abs(across - down) <= 1, qPrintable(text));
    QVERIFY2(std::abs(across - (diameter + 1)) <= 1.5, qPrintable(text));
    QVERIFY2(std::abs(down - (diameter + 1)) <= 1.5, qPrintable(text));
}

// Once the window is more than about 1.7 times as wide as it is high, the
// discs of a vertical line overlap and the later one covers the earlier: in
// figure 96 the white (0, 32), drawn last, covers the edges of the reds.
void TestFigurePixels::laterDiscCoversEarlierInWideWindow() {
    Stage stage(QSizeF(1400, 494));
    stage.Draw(96);
    QCOMPARE(Difference(stage.Pixel(0, 33), colour::kWhite), 0);
    QCOMPARE(Difference(stage.Pixel(0, 31), colour::kWhite), 0);
    QCOMPARE(Difference(stage.Pixel(0, 34), colour::kRed), 0);
    QCOMPARE(Difference(stage.Pixel(0, 30), colour::kRed), 0);
}

// Drawing a figure starts on a fresh background: nothing of the figure before
// it, lamps of a flashing light included, remains, and the picture is the
// same as the new figure drawn on its own.
void TestFigurePixels::newFigureWipesTheOld_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QPointF>("spot");  // painted by the first figure only
    QTest::newRow("night 1, then night 2") << 1 << 2 << QPointF(0, 38);
    QTest::newRow("purse seiner 137 with its lamps, then 136") << 137 << 136 << QPointF(0, 29);
    QTest::newRow("air-cushion 141 with its lamp, then 143") << 141 << 143 << QPointF(0, 24);
    QTest::newRow("day 161, then night 1") << 161 << 1 << QPointF(0, 36);
    QTest::newRow("night 1, then day 155") << 1 << 155 << QPointF(5, 19);
    QTest::newRow("day 155, then day 156") << 155 << 156 << QPointF(3.5, 35);
}

void TestFigurePixels::newFigureWipesTheOld() {
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QPointF, spot);
    Stage stage;
    stage.Draw(first);
    FlashingLamps(stage, /*phase=*/true).Tick(first);
    const QRgb before = stage.Pixel(spot.x(), spot.y());
    QVERIFY(!stage.Untouched(spot.x(), spot.y()));  // the first figure painted it
    stage.Draw(second);
    QVERIFY2(stage.Untouched(spot.x(), spot.y()), qPrintable(Describe(stage.Pixel(spot.x(), spot.y()))));
    QVERIFY(Difference(stage.Pixel(spot.x(), spot.y()), before) > 40);

    Stage fresh;
    fresh.Draw(second);
    QVERIFY(stage.Image() == fresh.Image());
}

}  // namespace lumora::test_figure_pixels

using lumora::test_figure_pixels::TestFigurePixels;
LUMORA_TEST(TestFigurePixels)
#include "test_figure_pixels.moc"
