// The drawing surface painted into the window's canvas image: the user scale,
// round discs, the cones, the diamond, transparent text, the background wipe,
// boxes and lines, high-density screens and degenerate window sizes.
#include <QFontInfo>
#include <QImage>
#include <QtTest>
#include <cmath>
#include "TestMain.h"

#include "paint/CanvasSurface.h"
#include "paint/PainterSurface.h"
#include "scene/UserScale.h"

namespace test_surface {

using namespace lumora;

namespace {

// A canvas over the usual picture area (x -49..49, y 50..0) of a client area.
struct Canvas {
    // Resizes the surface to the client size with the same picture area that DefaultPictureArea
    // gives, passing the device pixel ratio and dpi through, so each test starts from the image
    // the window would show.
    Canvas(double width, double height, double ratio = 1, double dpi = 96) : w(width), h(height), dpr(ratio) {
        const QSizeF client(width, height);
        surface.Resize(client, DefaultPictureArea(client), ratio, dpi);
    }
    // Device pixels of the image for a user point, worked out independently of
    // the scale under test: the canvas starts one horizontal unit right of the
    // client's left edge and at its top edge.
    double X(double x) const { return (x + 49) * w / 100 * dpr; }
    // User y grows upwards, so the top edge y = 50 is device row 0; at 751 x 494 and ratio 1,
    // Y(25) = 25 * 4.94 = 123.5 and X(0) = 49 * 7.51 = 367.99.
    double Y(double y) const { return (50 - y) * h / 100 * dpr; }
    double Unit() const { return w / 100 * dpr; }  // a horizontal unit in device pixels

    // Plain public fields, so a test that resizes the surface can set them to the new client size
    // and keep X, Y and Unit in step with it.
    double w;
    double h;
    double dpr;
    CanvasSurface surface;
};

// Largest absolute difference over red, green and blue, ignoring alpha; for (10, 200, 30) against
// (20, 180, 30) it gives 20.
int ChannelDifference(QRgb a, QRgb b) {
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The smallest rectangle holding every pixel that changed by more than
// `threshold` in some channel.
QRect ChangedBounds(const QImage& before, const QImage& after, int threshold = 24) {
    // Starts as a null rectangle, and uniting a null rectangle with a pixel gives just that pixel,
    // so the result stays empty when nothing changed. The loops read `before` at the size of
    // `after`, so `before` must be at least as large. Changes of at most `threshold` in every
    // channel do not count.
    QRect bounds;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (ChannelDifference(before.pixel(x, y), after.pixel(x, y)) > threshold) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

// Number of changed pixels on row `y`.
int ChangedInRow(const QImage& before, const QImage& after, int y, int threshold = 24) {
    // Counts pixels, not the span between the outermost ones, so unchanged gaps inside the row are
    // left out.
    int count = 0;
    for (int x = 0; x < after.width(); ++x) {
        count += ChannelDifference(before.pixel(x, y), after.pixel(x, y)) > threshold ? 1 : 0;
    }
    return count;
}

// The tolerance is inclusive: a pixel exactly `tolerance` away in its worst channel still counts
// as near.
bool Near(QRgb pixel, QColor colour, int tolerance) {
    return ChannelDifference(pixel, colour.rgb()) <= tolerance;
}

}  // namespace

// Each private slot is one QtTest test; a slot ending in _data supplies the named rows that the
// slot of the same name fetches with QFETCH.
class TestSurface : public QObject {
    Q_OBJECT

private slots:
    void userScaleMapsPoints_data();
    void userScaleMapsPoints();
    void userScaleRectangleAndUnits();
    void userScaleSurvivesEmptyAndBadSizes();

    void penStateAtStart();

    void discIsRound_data();
    void discIsRound();

    void wedgeIsCone_data();
    void wedgeIsCone();

    void diamondIsRhombusWithoutOutline_data();
    void diamondIsRhombusWithoutOutline();

    void textPaintsOnlyLetters_data();
    void textPaintsOnlyLetters();
    void textKeepsLeadingBlank();

    void backgroundWipesDrawing();
    void resizeShowsCurrentBackgroundAtNewSize();

    void boxWithoutColourIsSolidFore();
    void greyBoxHasLightEdgesAndFilledInside();

    void linesHaveThePenWidth_data();
    void linesHaveThePenWidth();

    void highDensityImageIsSharp();

    void tinySizesDrawNothingAndNeverFail_data();
    void tinySizesDrawNothingAndNeverFail();
};

void TestSurface::userScaleMapsPoints_data() {
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QPointF>("pixels");
    // User coordinates run from -50 to 50 in both directions over the whole client area, with y
    // upwards, so (-50, 50) is the top-left corner and the centre of 751 x 494 falls on (375.5,
    // 247).
    QTest::newRow("top left") << 751.0 << 494.0 << -50.0 << 50.0 << QPointF(0, 0);
    QTest::newRow("bottom right") << 751.0 << 494.0 << 50.0 << -50.0 << QPointF(751, 494);
    QTest::newRow("centre") << 751.0 << 494.0 << 0.0 << 0.0 << QPointF(375.5, 247);
    // At 800 x 400: x = (-43 + 50) * 8 = 56 and y = (50 - 16) * 4 = 136.
    QTest::newRow("light") << 800.0 << 400.0 << -43.0 << 16.0 << QPointF(56, 136);
    // Points outside the -50..50 range are not clamped: (60 + 50) * 2 = 220 and (50 + 70) * 1 =
    // 120.
    QTest::newRow("outside") << 200.0 << 100.0 << 60.0 << -70.0 << QPointF(220, 120);
}

void TestSurface::userScaleMapsPoints() {
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QPointF, pixels);
    const QPointF mapped = UserScale(w, h).ToPixels(x, y);
    // Compares each coordinate within 1e-9 and prints the mapped point when it fails.
    QVERIFY2(std::abs(mapped.x() - pixels.x()) < 1e-9 && std::abs(mapped.y() - pixels.y()) < 1e-9,
             qPrintable(QStringLiteral("(%1, %2)").arg(mapped.x()).arg(mapped.y())));
}

void TestSurface::userScaleRectangleAndUnits() {
    const UserScale scale(751, 494);
    // A unit is a hundredth of the client size: 751 / 100 and 494 / 100.
    QCOMPARE(scale.HorizontalUnit(), 7.51);
    QCOMPARE(scale.VerticalUnit(), 4.94);
    // Placed like a control: top-left corner, height downwards.
    const QRectF area = scale.Rect(-49, 50, 98, 50);
    // Left = (-49 + 50) * 7.51, top = (50 - 50) * 4.94 = 0, width = 98 * 7.51 = 735.98 and height
    // = 50 * 4.94 = 247.
    QCOMPARE(area.left(), 7.51);
    QCOMPARE(area.top(), 0.0);
    QCOMPARE(area.width(), 735.98);
    QCOMPARE(area.height(), 247.0);
    // Canvas hands this same rectangle to Resize, so the image covers exactly this area.
    QCOMPARE(DefaultPictureArea(QSizeF(751, 494)), area);
}

void TestSurface::userScaleSurvivesEmptyAndBadSizes() {
    // A default scale, a zero size, a negative width and NaN with infinity must all still give
    // finite points and rectangles and units that are not negative.
    for (const UserScale& scale :
         {UserScale(), UserScale(0, 0), UserScale(-10, 5), UserScale(NAN, INFINITY)}) {
        const QPointF p = scale.ToPixels(37, -12);
        QVERIFY(std::isfinite(p.x()) && std::isfinite(p.y()));
        QVERIFY(scale.HorizontalUnit() >= 0 && scale.VerticalUnit() >= 0);
        const QRectF r = scale.Rect(-49, 50, 98, 50);
        QVERIFY(std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) &&
                std::isfinite(r.height()));
    }
    // With a 1 x 1 client, the bottom-right user corner (50, -50) lands on pixel (1, 1).
    QCOMPARE(UserScale(1, 1).ToPixels(50, -50), QPointF(1, 1));
}

void TestSurface::penStateAtStart() {
    Canvas canvas(751, 494);
    const PainterSurface& pen = canvas.surface.Pen();
    // The pen a surface starts with: white fill, width 1, a 9.75 point MS Sans Serif that is not
    // bold.
    QCOMPARE(pen.FillColour(), colour::kWhite);
    QCOMPARE(pen.PenWidth(), 1);
    QCOMPARE(pen.Font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(pen.Font().pointSizeF(), 9.75);
    QVERIFY(!pen.Font().bold());
    // A width of 0 is refused and the width stays 1.
    canvas.surface.SetPenWidth(0);
    QCOMPARE(pen.PenWidth(), 1);
    canvas.surface.SetFont(QStringLiteral("Arial"), 40, true);
    canvas.surface.SetFont(QStringLiteral("Arial"), 0, true);  // not a size: keeps 40
    QCOMPARE(pen.Font().pointSizeF(), 40.0);
    // The refused size still lets bold take effect, since the second call asked for it too.
    QVERIFY(pen.Font().bold());
}

void TestSurface::discIsRound_data() {
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("r");
    // Wide and tall rows keep the same radius, so any stretch from the uneven client aspect would
    // show up as a difference between width and height.
    QTest::newRow("lamp, opening size") << 751.0 << 494.0 << 0.58;
    QTest::newRow("lamp, wide") << 1400.0 << 494.0 << 0.58;
    QTest::newRow("lamp, tall") << 751.0 << 1200.0 << 0.58;
    QTest::newRow("ball, opening size") << 751.0 << 494.0 << 5.0;
    QTest::newRow("ball, wide") << 1400.0 << 494.0 << 5.0;
}

void TestSurface::discIsRound() {
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(double, r);
    Canvas canvas(w, h);
    const QImage before = canvas.surface.Image();
    canvas.surface.SetFillColour(colour::kRed);
    canvas.surface.SetForeColour(colour::kGreen);
    // Red fill with a green outline lets the fill and the outline be told apart below.
    canvas.surface.DrawDisc(0, 25, r);
    const QImage& after = canvas.surface.Image();

    const QRect bounds = ChangedBounds(before, after);
    QVERIFY(!bounds.isEmpty());
    // Radius in horizontal units both ways, so the height does not matter.
    const double diameter = 2 * r * canvas.Unit() + 1;  // plus the outline's width
    // At 751 wide with r = 5, the expected diameter is 2 * 5 * 7.51 + 1 = 76.1 pixels, with 2
    // pixels of slack and at most 1 pixel between width and height.
    QVERIFY2(std::abs(bounds.width() - bounds.height()) <= 1,
             qPrintable(QStringLiteral("%1 x %2").arg(bounds.width()).arg(bounds.height())));
    QVERIFY2(std::abs(bounds.width() - diameter) <= 2,
             qPrintable(QStringLiteral("width %1, expected %2").arg(bounds.width()).arg(diameter)));
    // The centre must fall within 1.5 pixels of X(0) = 367.99 and Y(25) = 123.5 at the opening
    // size.
    QVERIFY(std::abs(bounds.center().x() - canvas.X(0)) <= 1.5);
    QVERIFY(std::abs(bounds.center().y() - canvas.Y(25)) <= 1.5);

    // Fill inside, outline on the edge.
    const int cx = static_cast<int>(canvas.X(0));
    const int cy = static_cast<int>(canvas.Y(25));
    // The pixel at the centre must be pure red fill.
    QCOMPARE(after.pixelColor(cx, cy), QColor(255, 0, 0));
    bool outline_found = false;
    // Looks at five pixels around the right edge at cx + r units. A pixel counts as outline when
    // green is over 150 and red is under half of green, which still allows some blending with the
    // red fill.
    for (int dx = -2; dx <= 2; ++dx) {
        const QColor edge = after.pixelColor(cx + static_cast<int>(r * canvas.Unit()) + dx, cy);
        outline_found = outline_found || (edge.green() > 150 && edge.red() < edge.green() / 2);
    }
    QVERIFY(outline_found);
}

void TestSurface::wedgeIsCone_data() {
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<bool>("down");
    // Base ends, in horizontal units left and right of the apex.
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    // In "down" rows the base lies above the apex on the screen (base_y = apex_y - height), and in
    // "up" rows below it. The left and right columns give the base's ends in horizontal units.
    QTest::newRow("down, opening size") << 751.0 << 494.0 << 1.47 << 1.67 << true << 4.95 << 5.03;
    QTest::newRow("down, wide") << 1000.0 << 494.0 << 1.47 << 1.67 << true << 4.95 << 5.03;
    QTest::newRow("up, opening size") << 751.0 << 494.0 << 4.615 << 4.81 << false << 4.86 << 4.87;
    QTest::newRow("up, wide") << 1000.0 << 494.0 << 4.615 << 4.81 << false << 4.86 << 4.87;
    QTest::newRow("up, tall") << 751.0 << 1000.0 << 4.615 << 4.81 << false << 4.86 << 4.87;
}

void TestSurface::wedgeIsCone() {
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(bool, down);
    QFETCH(double, left);
    QFETCH(double, right);
    Canvas canvas(w, h);
    const QImage before = canvas.surface.Image();
    // The day pen.
    canvas.surface.SetFillColour(colour::kBlack);
    canvas.surface.SetForeColour(colour::kBlack);
    // A pen 2 pixels wide with black fill and black outline.
    canvas.surface.SetPenWidth(2);
    canvas.surface.DrawWedge(0, 27, 50, start, end, 0.2);
    const QImage& after = canvas.surface.Image();

    const QRect bounds = ChangedBounds(before, after);
    const double apex_x = canvas.X(0);
    const double apex_y = canvas.Y(27);
    const double height = 9.95 * canvas.Unit();  // as high as wide, on the screen
    // At 751 x 494: apex_y = Y(27) = 23 * 4.94 = 113.62, the height is 9.95 * 7.51 = 74.72, so a
    // downward cone has its base at row 38.90.
    const double base_y = down ? apex_y - height : apex_y + height;
    // The outline (2 pixels wide) reaches a little further at the sharp apex.
    constexpr double kSlack = 2.5;
    // The extra slack goes on the pointed end: the bottom edge when the cone points down, the top
    // edge when it points up.
    const double apex_slack = 3.5;
    const double top_slack = down ? kSlack : apex_slack;
    const double bottom_slack = down ? apex_slack : kSlack;
    QVERIFY2(std::abs(bounds.left() - (apex_x - left * canvas.Unit())) <= kSlack,
             qPrintable(QString::number(bounds.left())));
    // QRect's right() is the last pixel inside, so right() + 1 is the edge to compare with a
    // continuous coordinate; the same holds for bottom() + 1 below.
    QVERIFY2(std::abs(bounds.right() + 1 - (apex_x + right * canvas.Unit())) <= kSlack,
             qPrintable(QString::number(bounds.right())));
    QVERIFY2(std::abs(bounds.top() - std::min(apex_y, base_y)) <= top_slack,
             qPrintable(QString::number(bounds.top())));
    QVERIFY2(std::abs(bounds.bottom() + 1 - std::max(apex_y, base_y)) <= bottom_slack,
             qPrintable(QString::number(bounds.bottom())));

    // Wide at the base, narrow at the apex, straight sides between.
    const int step = down ? -1 : 1;
    const double base_width = (left + right) * canvas.Unit();
    const int near_base = static_cast<int>(base_y) - 3 * step;
    const int near_apex = static_cast<int>(apex_y) + 3 * step;
    const int middle = static_cast<int>((apex_y + base_y) / 2);
    // Straight sides give about half the base width on the middle row, hence the 38% to 62%
    // window; the base row must be over 80% and the apex row under 25%.
    QVERIFY(ChangedInRow(before, after, near_base) > 0.8 * base_width);
    QVERIFY(ChangedInRow(before, after, near_apex) < 0.25 * base_width);
    const int middle_width = ChangedInRow(before, after, middle);
    QVERIFY2(middle_width > 0.38 * base_width && middle_width < 0.62 * base_width,
             qPrintable(QString::number(middle_width)));
    // Solid black inside.
    for (double share : {0.3, 0.5, 0.8}) {
        // Samples on the apex's column at 30%, 50% and 80% of the way from apex to base, and each
        // must be pure black.
        const int y = static_cast<int>(apex_y + (base_y - apex_y) * share);
        QCOMPARE(after.pixelColor(static_cast<int>(apex_x), y), QColor(0, 0, 0));
    }
}

void TestSurface::diamondIsRhombusWithoutOutline_data() {
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::newRow("opening size") << 751.0 << 494.0;
    QTest::newRow("wide") << 1400.0 << 494.0;
}

void TestSurface::diamondIsRhombusWithoutOutline() {
    QFETCH(double, w);
    QFETCH(double, h);
    Canvas canvas(w, h);
    const QImage before = canvas.surface.Image();
    canvas.surface.SetForeColour(colour::kRed);  // must not show: no outline
    canvas.surface.SetPenWidth(2);
    // The rectangle spans x from -5 to 5 and y from 10 to 40. The expected edges lie 0.31
    // horizontal and 0.48 vertical units inside it, about 2.3 pixels each way at 751 x 494.
    canvas.surface.DrawPicture(Picture::kDiamond, -5, 10, 10, 30);
    const QImage after = canvas.surface.Image();

    const QRect bounds = ChangedBounds(before, after);
    constexpr double kSlack = 1.5;
    QVERIFY2(std::abs(bounds.top() - canvas.Y(39.52)) <= kSlack, qPrintable(QString::number(bounds.top())));
    QVERIFY2(std::abs(bounds.bottom() + 1 - canvas.Y(10.48)) <= kSlack,
             qPrintable(QString::number(bounds.bottom())));
    QVERIFY2(std::abs(bounds.left() - canvas.X(-4.69)) <= kSlack, qPrintable(QString::number(bounds.left())));
    QVERIFY2(std::abs(bounds.right() + 1 - canvas.X(4.69)) <= kSlack,
             qPrintable(QString::number(bounds.right())));
    // A rhombus: full width in the middle, half width halfway to a corner.
    const double full = 9.375 * canvas.Unit();
    const int at_middle = ChangedInRow(before, after, static_cast<int>(canvas.Y(25)));
    const int at_quarter = ChangedInRow(before, after, static_cast<int>(canvas.Y(32.26)));
    QVERIFY2(std::abs(at_middle - full) <= 3, qPrintable(QString::number(at_middle)));
    QVERIFY2(std::abs(at_quarter - full / 2) <= 3, qPrintable(QString::number(at_quarter)));
    // The centre is black even though the fill colour was left at its starting white.
    QCOMPARE(after.pixelColor(static_cast<int>(canvas.X(0)), static_cast<int>(canvas.Y(25))),
             QColor(0, 0, 0));
    // Only black blended with the bluish sky: no trace of the red fore colour.
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        for (int x = bounds.left(); x <= bounds.right(); ++x) {
            const QRgb p = after.pixel(x, y);
            QVERIFY2(qRed(p) <= qBlue(p), qPrintable(QStringLiteral("red at %1,%2").arg(x).arg(y)));
        }
    }

    // Negative sizes span the same rectangle from the other corner.
    canvas.surface.PaintBackground(Picture::kDay);
    canvas.surface.DrawPicture(Picture::kDiamond, 5, 40, -10, -30);
    QCOMPARE(canvas.surface.Image(), after);
}

void TestSurface::textPaintsOnlyLetters_data() {
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("dpr");
    QTest::newRow("96 dpi") << 96.0 << 1.0;
    QTest::newRow("144 dpi") << 144.0 << 1.0;
    QTest::newRow("96 dpi, ratio 2") << 96.0 << 2.0;
}

void TestSurface::textPaintsOnlyLetters() {
    QFETCH(double, dpi);
    QFETCH(double, dpr);
    // Both the dpi and the device pixel ratio change how large 40 points come out in device
    // pixels.
    Canvas canvas(751, 494, dpr, dpi);
    const QImage before = canvas.surface.Image();
    canvas.surface.SetTextPosition(-45, 45);
    canvas.surface.SetFont(QStringLiteral("Arial"), 40, true);
    canvas.surface.SetForeColour(colour::kWhite);
    canvas.surface.PrintText(QStringLiteral("Lumora"));
    const QImage& after = canvas.surface.Image();

    const QRect bounds = ChangedBounds(before, after);
    QVERIFY(!bounds.isEmpty());
    // 40 points at the screen's logical resolution, in device pixels.
    const double em = 40.0 * dpi / 72.0 * dpr;
    // The text cell's top-left corner is the text position: the capital L
    // starts a little below and right of it; "Lumora" has no descenders, so
    // the letters are about a capital's height high.
    QVERIFY2(bounds.top() >= canvas.Y(45) - 1 && bounds.top() <= canvas.Y(45) + 0.35 * em,
             qPrintable(QString::number(bounds.top())));
    QVERIFY2(bounds.left() >= canvas.X(-45) - 1 && bounds.left() <= canvas.X(-45) + 0.15 * em,
             qPrintable(QString::number(bounds.left())));
    // Without descenders the ink should be 60% to 85% of the em high.
    QVERIFY2(bounds.height() > 0.6 * em && bounds.height() < 0.85 * em,
             qPrintable(QString::number(bounds.height())));
    // QFontInfo checks the font that was actually resolved, not only the one requested.
    QVERIFY(QFontInfo(canvas.surface.Pen().Font()).bold());

    int white = 0;
    // `white` counts pixels that are exactly white, while `changed` counts any difference at all
    // with no threshold, so antialiased edges count too.
    int changed = 0;
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        for (int x = bounds.left(); x <= bounds.right(); ++x) {
            white += after.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
            changed += after.pixel(x, y) != before.pixel(x, y) ? 1 : 0;
        }
    }
    QVERIFY2(white > 50, qPrintable(QString::number(white)));
    // The sky shows between the letters: no box is painted behind them.
    const double share = double(changed) / (bounds.width() * bounds.height());
    QVERIFY2(share > 0.15 && share < 0.75, qPrintable(QString::number(share)));
}

void TestSurface::textKeepsLeadingBlank() {
    auto left_of = [](const QString& text) {
        // Each call draws on a fresh canvas, so the two texts do not overlap.
        Canvas canvas(751, 494);
        const QImage before = canvas.surface.Image();
        canvas.surface.SetTextPosition(-45, 45);
        canvas.surface.SetFont(QStringLiteral("Arial"), 40, true);
        canvas.surface.SetForeColour(colour::kBlue);
        canvas.surface.PrintText(text);
        return ChangedBounds(before, canvas.surface.Image()).left();
    };
    // 40 points at 96 dpi: a blank is some 15 pixels wide.
    QVERIFY(left_of(QStringLiteral(" Lumora")) >= left_of(QStringLiteral("Lumora")) + 8);
}

void TestSurface::backgroundWipesDrawing() {
    Canvas canvas(751, 494);
    canvas.surface.PaintBackground(Picture::kNight);
    // copy() keeps its own pixels, so drawing afterwards cannot change `night`.
    const QImage night = canvas.surface.Image().copy();
    canvas.surface.SetFillColour(colour::kRed);
    canvas.surface.DrawDisc(10, 30, 0.58);
    canvas.surface.DrawLine(0, 49, 0, 1, colour::kLightGrey);
    canvas.surface.SetTextPosition(-45, 45);
    canvas.surface.PrintText(QStringLiteral("Lumora"));
    // The disc, the line and the text must leave some mark before the wipe.
    QVERIFY(canvas.surface.Image() != night);

    // Painting the background again must remove every mark and give back the very same pixels.
    canvas.surface.PaintBackground(Picture::kNight);
    QCOMPARE(canvas.surface.Image(), night);
    // Switching to day and back again must reproduce night exactly, not just something close to
    // it.
    canvas.surface.PaintBackground(Picture::kDay);
    const QImage day = canvas.surface.Image().copy();
    QVERIFY(day != night);
    canvas.surface.PaintBackground(Picture::kNight);
    QCOMPARE(canvas.surface.Image(), night);

    // A kept background is the same as one rendered afresh.
    Canvas fresh(751, 494);
    // A new canvas starts with the day background.
    QCOMPARE(fresh.surface.Image(), day);
    fresh.surface.PaintBackground(Picture::kNight);
    QCOMPARE(fresh.surface.Image(), night);
}

void TestSurface::resizeShowsCurrentBackgroundAtNewSize() {
    Canvas canvas(751, 494);
    canvas.surface.PaintBackground(Picture::kNight);
    canvas.surface.DrawDisc(0, 25, 5);
    const QSizeF client(1000, 700);
    // At 1000 x 700 the picture area is 98 * 10 = 980 wide, 50 * 7 = 350 high and starts 1 * 10 =
    // 10 pixels from the left, and the image is that size at ratio 1.
    canvas.surface.Resize(client, DefaultPictureArea(client), 1, 96);
    QCOMPARE(canvas.surface.Image().size(), QSize(980, 350));
    QCOMPARE(canvas.surface.PictureArea(), QRectF(10, 0, 980, 350));

    Canvas fresh(1000, 700);
    fresh.surface.PaintBackground(Picture::kNight);
    // The disc drawn before the resize is gone: the image matches a fresh night canvas at the new
    // size.
    QCOMPARE(canvas.surface.Image(), fresh.surface.Image());
    // The scale follows the new client area.
    canvas.w = 1000;
    canvas.h = 700;
    const QImage before = canvas.surface.Image().copy();
    canvas.surface.SetFillColour(colour::kYellow);
    canvas.surface.DrawDisc(20, 10, 1);
    const QRect bounds = ChangedBounds(before, canvas.surface.Image());
    QVERIFY(std::abs(bounds.center().x() - canvas.X(20)) <= 1.5);
    QVERIFY(std::abs(bounds.center().y() - canvas.Y(10)) <= 1.5);
}

void TestSurface::boxWithoutColourIsSolidFore() {
    Canvas canvas(751, 494);
    canvas.surface.SetFillColour(colour::kBlack);
    canvas.surface.SetForeColour(colour::kBlack);
    canvas.surface.SetPenWidth(2);
    const QImage before = canvas.surface.Image();
    // Two corner points and no colour of its own; the box must come out solid in the fore colour.
    canvas.surface.DrawBox(-3, 45, 3, 27, std::nullopt);
    const QImage cylinder = canvas.surface.Image().copy();

    const QRect bounds = ChangedBounds(before, cylinder);
    QVERIFY(std::abs(bounds.left() - canvas.X(-3)) <= 1.5 &&
            std::abs(bounds.right() + 1 - canvas.X(3)) <= 1.5);
    QVERIFY(std::abs(bounds.top() - canvas.Y(45)) <= 1.5 &&
            std::abs(bounds.bottom() + 1 - canvas.Y(27)) <= 1.5);
    // Leaves out the outermost row and column on each side, where edge pixels may be blended, and
    // requires pure black everywhere inside.
    for (int y = bounds.top() + 1; y < bounds.bottom(); ++y) {
        for (int x = bounds.left() + 1; x < bounds.right(); ++x) {
            QVERIFY2(cylinder.pixel(x, y) == qRgb(0, 0, 0),
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
    // Corners may come in any order.
    canvas.surface.PaintBackground(Picture::kDay);
    // Giving the opposite corners first must give an identical image.
    canvas.surface.DrawBox(3, 27, -3, 45, std::nullopt);
    QCOMPARE(canvas.surface.Image(), cylinder);
}

void TestSurface::greyBoxHasLightEdgesAndFilledInside() {
    Canvas canvas(751, 494);
    canvas.surface.SetFillColour(colour::kBlack);
    canvas.surface.SetForeColour(colour::kRed);  // not used: the box has its own colour
    canvas.surface.SetPenWidth(1);
    const QImage before = canvas.surface.Image();
    // With a colour of its own, the box is filled with the fill colour and edged in its given
    // colour, within 8 per channel of light grey.
    canvas.surface.DrawBox(-5, 40, 5, 20, colour::kLightGrey);
    const QImage& after = canvas.surface.Image();
    const QRect bounds = ChangedBounds(before, after);
    const QPoint centre = bounds.center();
    QCOMPARE(after.pixelColor(centre), QColor(0, 0, 0));
    const QColor grey = ToQColor(colour::kLightGrey);
    QVERIFY(Near(after.pixel(bounds.left(), centre.y()), grey, 8));
    QVERIFY(Near(after.pixel(bounds.right(), centre.y()), grey, 8));
    QVERIFY(Near(after.pixel(centre.x(), bounds.top()), grey, 8));
    QVERIFY(Near(after.pixel(centre.x(), bounds.bottom()), grey, 8));
}

void TestSurface::linesHaveThePenWidth_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("dpr");
    QTest::addColumn<bool>("vertical");
    QTest::newRow("1 px, vertical") << 1 << 1.0 << true;
    QTest::newRow("2 px, vertical") << 2 << 1.0 << true;
    QTest::newRow("1 px, horizontal") << 1 << 1.0 << false;
    QTest::newRow("2 px, horizontal") << 2 << 1.0 << false;
    QTest::newRow("1 px, vertical, ratio 2") << 1 << 2.0 << true;
    QTest::newRow("2 px, vertical, ratio 2") << 2 << 2.0 << true;
    QTest::newRow("1 px, horizontal, ratio 1.5") << 1 << 1.5 << false;
}

void TestSurface::linesHaveThePenWidth() {
    QFETCH(int, width);
    QFETCH(double, dpr);
    QFETCH(bool, vertical);
    Canvas canvas(751, 494, dpr);
    canvas.surface.SetPenWidth(width);
    const QImage before = canvas.surface.Image();
    if (vertical) {
        // A vertical line from y 49 down to 1 at x 0, or a horizontal one from x -40 to 40 at y
        // 25; both cross the centre point that is sampled.
        canvas.surface.DrawLine(0, 49, 0, 1, colour::kBlack);
    } else {
        canvas.surface.DrawLine(-40, 25, 40, 25, colour::kBlack);
    }
    const QImage& after = canvas.surface.Image();

    // How much of each pixel across the line is covered, summed: the line's
    // width in device pixels.
    double coverage = 0;
    double densest = 0;
    // Samples 13 pixels across the line, centred on it, at the point halfway along it.
    const int across = static_cast<int>(vertical ? canvas.X(0) : canvas.Y(25));
    const int along = static_cast<int>(vertical ? canvas.Y(25) : canvas.X(0));
    for (int i = across - 6; i <= across + 6; ++i) {
        const QRgb was = vertical ? before.pixel(i, along) : before.pixel(along, i);
        const QRgb is = vertical ? after.pixel(i, along) : after.pixel(along, i);
        // A black line takes blue away, so the share of the background's blue that is lost
        // measures how much of the pixel is covered.
        const double share = double(qBlue(was) - qBlue(is)) / qBlue(was);
        coverage += share;
        densest = std::max(densest, share);
    }
    // The width is in logical pixels: 2 at ratio 2 should cover 4 device pixels, and 1 at ratio
    // 1.5 should cover 1.5, within 0.35.
    const double expected = width * dpr;
    QVERIFY2(std::abs(coverage - expected) < 0.35, qPrintable(QString::number(coverage)));
    QVERIFY2(densest > 0.95, qPrintable(QString::number(densest)));  // crisp, not smeared
}

void TestSurface::highDensityImageIsSharp() {
    Canvas single(751, 494, 1);
    Canvas dense(751, 494, 2);
    // At ratio 2 the image has twice as many pixels each way and carries a device pixel ratio of
    // 2.0.
    QCOMPARE(dense.surface.Image().size(), single.surface.Image().size() * 2);
    QCOMPARE(dense.surface.Image().devicePixelRatio(), 2.0);

    const QImage before = dense.surface.Image();
    dense.surface.SetFillColour(colour::kRed);
    dense.surface.SetForeColour(colour::kRed);
    dense.surface.DrawDisc(0, 25, 5);
    const QImage& after = dense.surface.Image();
    const QRect bounds = ChangedBounds(before, after);
    // At ratio 2 a unit is 15.02 device pixels, so the expected width is 2 * 5 * 15.02 + 2 =
    // 152.2, with the outline taking two device pixels.
    QVERIFY(std::abs(bounds.width() - (2 * 5 * dense.Unit() + 2)) <= 2);

    // From the centre outwards: solid red, then at most two blended pixels,
    // then the untouched sky.
    const int cy = static_cast<int>(dense.Y(25));
    int blended = 0;
    // Walks right from the centre until the first pixel that still matches the background. The
    // fore colour is red too, so every other pixel that is not pure red counts as blended.
    for (int x = static_cast<int>(dense.X(0)); x < after.width(); ++x) {
        const QRgb p = after.pixel(x, cy);
        if (p == before.pixel(x, cy)) {
            break;
        }
        blended += p != qRgb(255, 0, 0) ? 1 : 0;
    }
    QVERIFY2(blended <= 2, qPrintable(QString::number(blended)));
}

void TestSurface::tinySizesDrawNothingAndNeverFail_data() {
    QTest::addColumn<QSizeF>("client");
    QTest::addColumn<double>("dpr");
    QTest::addColumn<bool>("empty");
    // A size with a zero or negative dimension gives a null image. A 1 x 1 size gives an image
    // even at a ratio of 2.5, and so does a ratio of 0.
    QTest::newRow("0 x 0") << QSizeF(0, 0) << 1.0 << true;
    QTest::newRow("1 x 1") << QSizeF(1, 1) << 1.0 << false;
    QTest::newRow("1 x 1, ratio 2.5") << QSizeF(1, 1) << 2.5 << false;
    QTest::newRow("1 x 300") << QSizeF(1, 300) << 1.0 << false;
    QTest::newRow("300 x 0") << QSizeF(300, 0) << 1.0 << true;
    QTest::newRow("negative") << QSizeF(-20, -20) << 1.0 << true;
    QTest::newRow("no ratio") << QSizeF(2, 2) << 0.0 << false;
}

void TestSurface::tinySizesDrawNothingAndNeverFail() {
    QFETCH(QSizeF, client);
    QFETCH(double, dpr);
    QFETCH(bool, empty);
    CanvasSurface surface;
    surface.Resize(client, DefaultPictureArea(client), dpr, 96);
    // The image is null exactly for the rows marked empty.
    QCOMPARE(surface.Image().isNull(), empty);
    // Every drawing call runs on the tiny or null image; the test only needs them to return
    // without failing.
    surface.PaintBackground(Picture::kNight);
    surface.SetPenWidth(2);
    surface.DrawDisc(0, 25, 0.58);
    surface.DrawWedge(0, 27, 50, 1.47, 1.67, 0.2);
    surface.DrawWedge(0, 27, 50, 1.67, 1.47, 0.2);  // the long way round
    surface.DrawLine(0, 49, 0, 1, colour::kLightGrey);
    surface.DrawBox(-3, 45, 3, 27, std::nullopt);
    surface.DrawPicture(Picture::kDiamond, -5, 10, 10, 30);
    surface.DrawPicture(Picture::kDay, -49, 50, 98, 50);
    surface.SetTextPosition(-45, 45);
    surface.SetFont(QStringLiteral("Arial"), 40, true);
    surface.PrintText(QStringLiteral("Lumora"));
    surface.PaintBackground(Picture::kDay);
    // Growing from nothing gives a whole picture.
    surface.Resize(QSizeF(200, 100), DefaultPictureArea(QSizeF(200, 100)), 1, 96);
    QCOMPARE(surface.Image().size(), QSize(196, 50));
}

LUMORA_TEST(TestSurface)

}  // namespace test_surface

#include "test_surface.moc"
