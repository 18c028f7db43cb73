// Tests of the day shapes: what each day figure must show by its description
// (the shapes on each line from top to bottom), that every shape hangs on a
// line drawn before it, that nothing leaves the picture area or overlaps on
// a line, how each primitive is drawn, and where the thin pen comes.
#include <QtTest>
#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <optional>
#include <vector>
#include "TestMain.h"

#include "RecordingSurface.h"
#include "content/DayShapes.h"
#include "content/Figures.h"
#include "scene/FigureDrawing.h"
#include "scene/Twips.h"
#include "scene/UserScale.h"

namespace lumora::test_day_figures {
namespace {

using Kind = DayPrimitive::Kind;

QStringList Draw(int figure) {
    test::RecordingSurface surface;
    DrawDayShapes(figure, surface);
    return surface.ops;
}

// A cone is about 10 horizontal units (9.7 to 10) across its base and as high, both as
// screen distances; balls are round on the screen. At the opening size one
// horizontal unit is this many vertical units.
constexpr double kConeWidth = 10;
constexpr double kConeHeight = 10;
constexpr double kVerticalPerHorizontal =
    static_cast<double>(kOpeningClientWidthTwips) / kOpeningClientHeightTwips;
constexpr double kSlack = 1e-9;

// One of the shapes a vessel shows (ball, cone, cylinder, diamond), with its
// place in user units: the middle of its width, its lowest and highest y.
struct Shape {
    int index;  // in the figure's drawing order
    QString name;
    double x;
    double bottom;
    double top;
    double apex = 0;  // cones only
};

// A line or a grey box: what shapes hang on and what carries the lines.
struct Rigging {
    int index;
    Kind kind;
    double left, right, bottom, top;
    bool Upright() const { return top - bottom > right - left; }
};

std::optional<Shape> ShapeOf(int index, const DayPrimitive& p) {
    switch (p.kind) {
        case Kind::kBall: {
            const double half_height = p.c * kVerticalPerHorizontal;
            return Shape{index, "ball", p.a, p.b - half_height, p.b + half_height};
        }
        case Kind::kConeDown:
            return Shape{index, "cone-down", p.a, p.b, p.b + kConeHeight * kVerticalPerHorizontal, p.b};
        case Kind::kConeUp:
            return Shape{index, "cone-up", p.a, p.b - kConeHeight * kVerticalPerHorizontal, p.b, p.b};
        case Kind::kCylinder:
            return Shape{index, "cylinder", (p.a + p.c) / 2, std::min(p.b, p.d), std::max(p.b, p.d)};
        case Kind::kDiamond:
            return Shape{index, "diamond", p.a + p.c / 2, p.b, p.b + p.d};
        default:
            return std::nullopt;
    }
}

std::optional<Rigging> RiggingOf(int index, const DayPrimitive& p) {
    if (p.kind != Kind::kLine && p.kind != Kind::kGreyBox) {
        return std::nullopt;
    }
    return Rigging{
        index, p.kind, std::min(p.a, p.c), std::max(p.a, p.c), std::min(p.b, p.d), std::max(p.b, p.d)};
}

// The left and right edges of a shape in horizontal units.
std::pair<double, double> Width(const DayPrimitive& p) {
    switch (p.kind) {
        case Kind::kBall:
            return {p.a - p.c, p.a + p.c};
        case Kind::kConeDown:
        case Kind::kConeUp:
            return {p.a - kConeWidth / 2, p.a + kConeWidth / 2};
        case Kind::kDiamond:
            return {p.a, p.a + p.c};
        default:
            return {std::min(p.a, p.c), std::max(p.a, p.c)};
    }
}

struct Analysis {
    std::vector<Shape> shapes;
    std::vector<Rigging> rigging;
};

Analysis Analyse(int figure) {
    Analysis a;
    const auto primitives = DayFigures(figure);
    for (int i = 0; i < static_cast<int>(primitives.size()); ++i) {
        if (auto shape = ShapeOf(i, primitives[i])) {
            a.shapes.push_back(*shape);
        }
        if (auto rig = RiggingOf(i, primitives[i])) {
            a.rigging.push_back(*rig);
        }
    }
    return a;
}

// The upright line or post that a shape hangs on: the one through the middle
// of the shape whose height reaches the shape's middle.
const Rigging* Support(const Analysis& a, const Shape& s) {
    const double middle = (s.bottom + s.top) / 2;
    for (const Rigging& r : a.rigging) {
        const bool through = r.kind == Kind::kLine ? std::abs(r.left - s.x) < 0.15
                                                   : r.left - kSlack <= s.x && s.x <= r.right + kSlack;
        if (r.Upright() && through && r.bottom <= middle && middle <= r.top) {
            return &r;
        }
    }
    return nullptr;
}

// Each line's shapes from top to bottom, the lines from left to right:
// "-10: cone-up | 10: cone-down cone-up".
QString Signal(const Analysis& a) {
    std::map<double, std::vector<const Shape*>> lines;
    for (const Shape& s : a.shapes) {
        const Rigging* r = Support(a, s);
        lines[r ? (r->left + r->right) / 2 : qQNaN()].push_back(&s);
    }
    QStringList out;
    for (auto& [x, shapes] : lines) {
        std::sort(shapes.begin(), shapes.end(),
                  [](const Shape* p, const Shape* q) { return p->bottom + p->top > q->bottom + q->top; });
        QStringList names;
        for (const Shape* s : shapes) {
            names << s->name;
        }
        out << QStringLiteral("%1: %2").arg(std::isnan(x) ? QStringLiteral("loose") : QString::number(x),
                                            names.join(' '));
    }
    return out.join(" | ");
}

}  // namespace

class TestDayFigures : public QObject {
    Q_OBJECT

private slots:
    // What each figure shows by its description: the shapes hanging on each
    // line or post, top to bottom, the lines from left to right.
    void ShowsItsSignal_data() {
        QTest::addColumn<int>("figure");
        QTest::addColumn<QString>("signal");
        QTest::newRow("155 at anchor: one ball") << 155 << "0: ball";
        QTest::newRow("156 sail and machinery: cone apex down") << 156 << "0: cone-down";
        QTest::newRow("157 fishing: two cones, apexes together") << 157 << "0: cone-down cone-up";
        QTest::newRow("158 outlying gear: and a cone apex up beside")
            << 158 << "-10: cone-up | 10: cone-down cone-up";
        QTest::newRow("159 long tow: one diamond") << 159 << "0: diamond";
        QTest::newRow("160 not under command: two balls") << 160 << "0: ball ball";
        QTest::newRow("161 constrained by draught: one cylinder") << 161 << "0: cylinder";
        QTest::newRow("162 aground: three balls") << 162 << "0: ball ball ball";
        QTest::newRow("163 mine clearance: masthead and yard ends")
            << 163 << "-11: ball | 0: ball | 11: ball";
        QTest::newRow("164 restricted: ball, diamond, ball") << 164 << "0: ball diamond ball";
        QTest::newRow("165 towing, restricted: and a diamond from a yard")
            << 165 << "-6: diamond | 10: ball diamond ball";
        QTest::newRow("166 dredging: balls left, diamonds right")
            << 166 << "-14: ball ball | 0: ball diamond ball | 12: diamond diamond";
    }

    void ShowsItsSignal() {
        QFETCH(int, figure);
        QFETCH(QString, signal);
        QCOMPARE(Signal(Analyse(figure)), signal);
    }

    // Every day figure by its rules: lines upright from the bottom of the day
    // picture to its top or to a yard, drawn before what hangs on them; the
    // shapes of one line apart (cones of a pair apex to apex); everything
    // inside the picture area.
    void HangsOnItsLinesInsideThePicture() {
        const double left = kPictureRect.left;
        const double right = kPictureRect.left + kPictureRect.width;
        const double top = kPictureRect.top;
        const double bottom = kPictureRect.top - kPictureRect.height;
        for (int figure = kFirstDayFigure; figure <= kLastFigure; ++figure) {
            const Analysis a = Analyse(figure);
            QVERIFY2(!a.shapes.empty(), qPrintable(QString::number(figure)));
            for (const DayPrimitive& p : DayFigures(figure)) {
                if (p.kind == Kind::kPen1) {
                    continue;
                }
                const auto [l, r] = Width(p);
                QVERIFY2(l >= left && r <= right,
                         qPrintable(QStringLiteral("%1: x %2..%3").arg(figure).arg(l).arg(r)));
            }
            for (const Rigging& r : a.rigging) {
                const QString where = QStringLiteral("%1: rigging %2").arg(figure).arg(r.index);
                QVERIFY2(r.bottom >= bottom && r.top <= top, qPrintable(where));
                if (r.kind == Kind::kLine) {
                    QVERIFY2(r.Upright() && r.left == r.right, qPrintable(where));
                }
                if (!r.Upright()) {
                    continue;  // a yard
                }
                QCOMPARE(r.bottom, 1.0);
                // Up to the top of the picture less one unit, or to a yard.
                const bool from_yard = std::any_of(a.rigging.begin(), a.rigging.end(), [&](const Rigging& y) {
                    return !y.Upright() && y.left <= r.left && r.right <= y.right &&
                           y.bottom - kSlack <= r.top && r.top <= y.top + kSlack;
                });
                const bool post_with_yard =
                    r.kind == Kind::kGreyBox &&
                    std::any_of(a.rigging.begin(), a.rigging.end(), [&](const Rigging& y) {
                        return !y.Upright() && y.left <= r.right && r.left <= y.right && y.top <= r.top;
                    });
                QVERIFY2(r.top == 49 || from_yard || post_with_yard, qPrintable(where));
            }
            std::map<const Rigging*, std::vector<const Shape*>> on_line;
            for (const Shape& s : a.shapes) {
                const QString where = QStringLiteral("%1: %2 (%3)").arg(figure).arg(s.name).arg(s.index);
                QVERIFY2(s.bottom >= bottom && s.top <= top, qPrintable(where));
                const Rigging* line = Support(a, s);
                QVERIFY2(line, qPrintable(where + " hangs on nothing"));
                QVERIFY2(line->index < s.index, qPrintable(where + " is drawn before its line"));
                on_line[line].push_back(&s);
            }
            for (auto& [line, shapes] : on_line) {
                std::sort(shapes.begin(), shapes.end(),
                          [](const Shape* p, const Shape* q) { return p->top > q->top; });
                for (std::size_t i = 1; i < shapes.size(); ++i) {
                    const Shape& upper = *shapes[i - 1];
                    const Shape& lower = *shapes[i];
                    const QString where =
                        QStringLiteral("%1: %2 over %3").arg(figure).arg(upper.name, lower.name);
                    QVERIFY2(lower.top <= upper.bottom + kSlack, qPrintable(where + " overlap"));
                    if (upper.name == "cone-down" && lower.name == "cone-up") {
                        QVERIFY2(std::abs(upper.apex - lower.apex) < kSlack, qPrintable(where + " apart"));
                    }
                }
            }
        }
    }

    // How each primitive reaches the surface: lines and grey boxes in light
    // grey, the cylinder in the fore colour, balls as discs, diamonds as the
    // diamond picture, and cones as wedges about 10 units wide and high on the
    // screen, the base above the apex for a cone pointing down.
    void DrawsEachPrimitive() {
        static const QRegularExpression wedge(
            QStringLiteral("^wedge ([-\\d.]+),([-\\d.]+) r([\\d.]+) ([\\d.]+)\\.\\.([\\d.]+) a([\\d.]+)$"));
        const QString grey = test::RecordingSurface::Col(colour::kLightGrey);
        const QString diamond = QStringLiteral("picture %1 ").arg(static_cast<int>(Picture::kDiamond));
        for (int figure = kFirstDayFigure; figure <= kLastFigure; ++figure) {
            const QStringList ops = Draw(figure);
            const auto primitives = DayFigures(figure);
            QCOMPARE(ops.size(), static_cast<qsizetype>(primitives.size()));
            for (int i = 0; i < ops.size(); ++i) {
                const DayPrimitive& p = primitives[i];
                const QString& op = ops[i];
                const QString where = QStringLiteral("%1: %2").arg(figure).arg(op);
                switch (p.kind) {
                    case Kind::kPen1:
                        QCOMPARE(op, QStringLiteral("pen 1"));
                        break;
                    case Kind::kLine:
                        QVERIFY2(op.startsWith("line ") && op.endsWith(grey), qPrintable(where));
                        break;
                    case Kind::kGreyBox:
                        QVERIFY2(op.startsWith("box ") && op.endsWith(grey), qPrintable(where));
                        break;
                    case Kind::kCylinder:
                        QVERIFY2(op.startsWith("box ") && op.endsWith(" fore"), qPrintable(where));
                        break;
                    case Kind::kBall:
                        QVERIFY2(op.startsWith("disc "), qPrintable(where));
                        break;
                    case Kind::kDiamond:
                        QVERIFY2(op.startsWith(diamond), qPrintable(where));
                        break;
                    case Kind::kConeDown:
                    case Kind::kConeUp: {
                        const auto m = wedge.match(op);
                        QVERIFY2(m.hasMatch(), qPrintable(where));
                        QCOMPARE(m.captured(1).toDouble(), p.a);
                        QCOMPARE(m.captured(2).toDouble(), p.b);
                        const double r = m.captured(3).toDouble();
                        const double start = m.captured(4).toDouble();
                        const double end = m.captured(5).toDouble();
                        const double aspect = m.captured(6).toDouble();
                        const double base = r * std::abs(std::cos(start) - std::cos(end));
                        const double height = aspect * r * std::sin((start + end) / 2);
                        QVERIFY2(std::abs(base - kConeWidth) < 0.3, qPrintable(where));
                        QVERIFY2(std::abs(std::abs(height) - kConeHeight) < 0.3, qPrintable(where));
                        QCOMPARE(height > 0, p.kind == Kind::kConeDown);
                        break;
                    }
                }
            }
        }
    }

    void NothingOutsideTheDayFigures_data() {
        QTest::addColumn<int>("figure");
        for (int figure : {INT_MIN, -1, 0, 1, kFirstDayFigure - 1, kLastFigure + 1, INT_MAX}) {
            QTest::addRow("%d", figure) << figure;
        }
    }

    void NothingOutsideTheDayFigures() {
        QFETCH(int, figure);
        QVERIFY(DayFigures(figure).empty());
        QCOMPARE(Draw(figure), QStringList());
    }

    // The caller sets the day pen; the shapes change nothing but the pen width,
    // and only figure 161's cylinder takes the fore colour.
    void SetsNoColourAndOnlyTheCylinderTakesTheForeColour() {
        for (int figure = kFirstDayFigure; figure <= kLastFigure; ++figure) {
            for (const QString& op : Draw(figure)) {
                QVERIFY2(!op.startsWith("fill") && !op.startsWith("fore"), qPrintable(op));
                if (op.startsWith("box")) {
                    QCOMPARE(op.endsWith(" fore"), figure == 161);
                }
            }
        }
    }

    void ThinPenComesWhereTheFigureNeedsIt_data() {
        QTest::addColumn<int>("figure");
        QTest::addColumn<int>("position");  // of "pen 1" among the calls; -1 for none
        for (int figure = kFirstDayFigure; figure <= 161; ++figure) {
            QTest::addRow("%d", figure) << figure << -1;
        }
        QTest::newRow("162") << 162 << 0;
        QTest::newRow("163 after the mast and yard") << 163 << 2;
        QTest::newRow("164") << 164 << 0;
        QTest::newRow("165") << 165 << 0;
        QTest::newRow("166") << 166 << 0;
    }

    void ThinPenComesWhereTheFigureNeedsIt() {
        QFETCH(int, figure);
        QFETCH(int, position);
        const QStringList ops = Draw(figure);
        QCOMPARE(ops.indexOf("pen 1"), position);
        QCOMPARE(ops.count("pen 1"), position < 0 ? 0 : 1);
        for (const QString& op : ops) {
            QVERIFY2(!op.startsWith("pen") || op == "pen 1", qPrintable(op));
        }
    }
};

}  // namespace lumora::test_day_figures

using lumora::test_day_figures::TestDayFigures;
LUMORA_TEST(TestDayFigures)
#include "test_day_figures.moc"
