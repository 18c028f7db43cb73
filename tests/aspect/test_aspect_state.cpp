// The aspect window's logic without a window: the steps of its keys and
// controls, the lines under the view, and where the pictures put her lamps
// and arcs, checked against a small statement of the geometry and of Rule 21
// written here.
#include <QtTest>
#include <cmath>
#include <numbers>
#include "TestMain.h"

#include "RecordingSurface.h"
#include "aspect/AspectPicture.h"
#include "aspect/AspectState.h"
#include "aspect/AspectTexts.h"

namespace test_aspect_state {

using namespace lumora;

namespace {

constexpr double kPi = std::numbers::pi;

// Rule 21(b): the starboard sidelight shows from right ahead to 22.5 degrees
// abaft the starboard beam; the port one the same on her port side.
constexpr double kSidelightArc = 112.5;

const SeenLamp* Find(const std::vector<SeenLamp>& seen, LampRole role, LampColour colour) {
    for (const SeenLamp& lamp : seen) {
        if (lamp.role == role && lamp.colour == colour) {
            return &lamp;
        }
    }
    return nullptr;
}

}  // namespace

class TestAspectState : public QObject {
    Q_OBJECT

private slots:
    void opensOnHerStarboardBow() {
        const AspectState state;
        QCOMPARE(state.Kind().kind, VesselKind::kPower);
        QCOMPARE(state.Length(), state.Kind().usual);
        QVERIFY(!state.BreadthSet());
        QCOMPARE(state.Breadth(), BreadthForLength(state.Length()));
        QCOMPARE(state.Aspect(), 45.0);
        QCOMPARE(state.Range(), kUsualRange);
        QCOMPARE(state.Eye(), kUsualEye);
        QCOMPARE(state.Magnification(), 1.0);
        QVERIFY(Find(state.Seen(), LampRole::kSidelight, LampColour::kGreen));
        QVERIFY(!Find(state.Seen(), LampRole::kSidelight, LampColour::kRed));
    }

    void turns_data() {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("turn");
        QTest::addColumn<double>("to");
        QTest::newRow("fine") << 45.0 << kFineTurn << 46.0;
        QTest::newRow("fine back") << 45.0 << -kFineTurn << 44.0;
        QTest::newRow("coarse") << 45.0 << kCoarseTurn << 55.0;
        QTest::newRow("through north") << 359.0 << kFineTurn << 0.0;
        QTest::newRow("back through north") << 0.0 << -kFineTurn << 359.0;
        QTest::newRow("coarse through north") << 355.0 << kCoarseTurn << 5.0;
        QTest::newRow("coarse back through north") << 5.0 << -kCoarseTurn << 355.0;
        QTest::newRow("a tenth kept") << 10.04 << 0.0 << 10.0;
        QTest::newRow("almost 360 is 0") << 359.96 << 0.0 << 0.0;
        QTest::newRow("many turns") << 720.0 + 30.0 << 0.0 << 30.0;
    }
    void turns() {
        QFETCH(double, from);
        QFETCH(double, turn);
        QFETCH(double, to);
        AspectState state;
        state.SetAspect(from);
        state.Turn(turn);
        QCOMPARE(state.Aspect(), to);
    }

    void turningChangesWhatIsSeen() {
        // Her starboard sidelight from her bow to 112.5 on her starboard side,
        // the port one on the other side (Rule 21(b)); aspects within 5 degrees
        // of an after limit, where Annex I section 9(a)(ii) lets the light fade
        // and cut off, are left out.
        AspectState state;
        for (double aspect = 10; aspect < 360; aspect += 10) {
            if (std::abs(aspect - kSidelightArc) < 5 || std::abs(aspect - (360 - kSidelightArc)) < 5) {
                continue;
            }
            state.SetAspect(aspect);
            const bool starboard = aspect < kSidelightArc;
            const bool port = aspect > 360 - kSidelightArc;
            QCOMPARE(Find(state.Seen(), LampRole::kSidelight, LampColour::kGreen) != nullptr, starboard);
            QCOMPARE(Find(state.Seen(), LampRole::kSidelight, LampColour::kRed) != nullptr, port);
        }
    }

    void rangeSteps() {
        AspectState state;
        state.SetRange(0.5);
        state.RangeUp();
        QCOMPARE(state.Range(), 0.75);
        state.RangeDown();
        state.RangeDown();
        QCOMPARE(state.Range(), 0.3);
        state.SetRange(0.6);  // between two steps: to the next one either way
        state.RangeUp();
        QCOMPARE(state.Range(), 0.75);
        state.SetRange(0.6);
        state.RangeDown();
        QCOMPARE(state.Range(), 0.5);
        for (int i = 0; i < 40; ++i) {
            state.RangeUp();
        }
        QCOMPARE(state.Range(), kLongestRange);
        for (int i = 0; i < 40; ++i) {
            state.RangeDown();
        }
        QCOMPARE(state.Range(), kRangeSteps.front());
        state.SetRange(-3);
        QCOMPARE(state.Range(), kRangeSteps.front());
        state.SetRange(std::nan(""));
        QCOMPARE(state.Range(), kUsualRange);
    }

    void nearestRangeKeepsClearOfALongVessel() {
        AspectState state;
        state.SetLength(400);
        const double her_length_in_miles = 400 / 1852.0;
        QCOMPARE(state.NearestRange(), her_length_in_miles);
        state.SetRange(0);
        QCOMPARE(state.Range(), her_length_in_miles);
        state.RangeDown();
        QCOMPARE(state.Range(), her_length_in_miles);
        state.RangeUp();
        QCOMPARE(state.Range(), 0.3);
    }

    void kindLengthAndBreadth() {
        AspectState state;
        state.SetLength(100);
        QVERIFY(state.SetBreadth(20));
        QCOMPARE(state.Breadth(), 20.0);
        QVERIFY(!state.SetBreadth(60));  // more than half her length
        QVERIFY(!state.SetBreadth(0));
        QVERIFY(!state.SetBreadth(std::nan("")));
        QCOMPARE(state.Breadth(), 20.0);
        QCOMPARE(state.Built().breadth, 20.0);

        // A kind that takes her length keeps it; one that does not takes its
        // usual length, and a breadth that no longer fits goes.
        state.SetKind(VesselKind::kTrawling);  // 7 to 150 m
        QCOMPARE(state.Length(), 100.0);
        QCOMPARE(state.Breadth(), 20.0);
        state.SetKind(VesselKind::kPilot);  // 7 to 100 m
        QCOMPARE(state.Length(), 100.0);
        state.SetKind(VesselKind::kPower);
        state.SetLength(300);
        state.SetKind(VesselKind::kPilot);
        QCOMPARE(state.Length(), state.Kind().usual);
        QVERIFY(!state.BreadthSet());
        QCOMPARE(state.Breadth(), BreadthForLength(state.Length()));

        state.SetLength(1);  // below the kind's least
        QCOMPARE(state.Length(), state.Kind().shortest);
        state.SetLength(1e9);
        QCOMPARE(state.Length(), state.Kind().longest);
        QVERIFY(state.SetBreadth(std::nullopt));
        QCOMPARE(state.Built().length, state.Kind().longest);
    }

    void eyeAndBinoculars() {
        AspectState state;
        state.SetEye(0);
        QCOMPARE(state.Eye(), kLowestEye);
        state.SetEye(1000);
        QCOMPARE(state.Eye(), kHighestEye);
        state.SetBinoculars(true);
        QCOMPARE(state.Magnification(), 7.0);
    }

    // Which way she heads across the view: an observer on her starboard side
    // sees her bow on his right.
    void headingWords_data() {
        QTest::addColumn<double>("aspect");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("russian");
        QTest::newRow("ahead") << 0.0 << "straight towards you"
                               << "прямо на вас";
        QTest::newRow("starboard bow") << 45.0 << "from left to right, towards you"
                                       << "слева направо, приближаясь";
        QTest::newRow("starboard beam") << 90.0 << "from left to right, square across your line of sight"
                                        << "слева направо, поперёк линии взгляда";
        QTest::newRow("starboard quarter") << 135.0 << "from left to right, away from you"
                                           << "слева направо, удаляясь";
        QTest::newRow("astern") << 180.0 << "straight away from you"
                                << "прямо от вас";
        QTest::newRow("port quarter") << 200.0 << "from right to left, away from you"
                                      << "справа налево, удаляясь";
        QTest::newRow("port bow") << 350.0 << "from right to left, towards you"
                                  << "справа налево, приближаясь";
        QTest::newRow("a tenth off ahead") << 359.9 << "from right to left, towards you"
                                           << "справа налево, приближаясь";
    }
    void headingWords() {
        QFETCH(double, aspect);
        QFETCH(QString, english);
        QFETCH(QString, russian);
        QCOMPARE(HeadingWords(aspect, Language::kEnglish), english);
        QCOMPARE(HeadingWords(aspect, Language::kRussian), russian);
    }

    void rulesOfWhatIsSeen() {
        AspectState state;
        state.SetAspect(45);  // masthead lights and the green sidelight
        QCOMPARE(SeenRulesWords(state.Kind(), state.Seen(), Language::kEnglish),
                 QStringLiteral("Rule 23(a); arcs: Rule 21(a), (b); ranges: Rule 22"));
        QCOMPARE(
            SeenRulesWords(state.Kind(), state.Seen(), Language::kRussian),
            QStringLiteral("Правило 23(a); секторы: Правило 21(a), (b); дальность видимости: Правило 22"));
        state.SetAspect(180);  // the sternlight alone
        QCOMPARE(SeenRulesWords(state.Kind(), state.Seen(), Language::kEnglish),
                 QStringLiteral("Rule 23(a); arcs: Rule 21(c); ranges: Rule 22"));
        state.SetKind(VesselKind::kAirCushion);  // and her flashing yellow all-round light
        QCOMPARE(SeenRulesWords(state.Kind(), state.Seen(), Language::kEnglish),
                 QStringLiteral("Rule 23(b); arcs: Rule 21(c), (e), (f); ranges: Rule 22"));
        state.SetKind(VesselKind::kPower);
        state.SetRange(kLongestRange);  // beyond every lamp's range
        QVERIFY(state.Seen().empty());
        QVERIFY(SeenRulesWords(state.Kind(), state.Seen(), Language::kEnglish).contains("nothing"));
    }

    void everyCaptionInBothLanguages() {
        for (int i = 0; i <= static_cast<int>(AspectCaption::kKeysHint); ++i) {
            const auto caption = static_cast<AspectCaption>(i);
            const QString english = CaptionText(caption, Language::kEnglish);
            const QString russian = CaptionText(caption, Language::kRussian);
            QVERIFY2(!english.isEmpty() && !russian.isEmpty(), qPrintable(QString::number(i)));
            QVERIFY2(english != russian, qPrintable(english));
        }
        QCOMPARE(CaptionedLine(AspectCaption::kAspectLine, "Green 45", Language::kEnglish),
                 QStringLiteral("Aspect: Green 45"));
    }

    // Where the sea view puts a lamp: its angle across the line of sight and
    // above the horizon, kNakedEyeField degrees over the view's width.
    void lampPlaces() {
        AspectState state;
        state.SetAspect(90);  // abeam to starboard: her bow on the observer's right
        const PictureFrame frame{1000, 500, 0.66};
        const std::vector<SeenLamp>& seen = state.Seen();
        std::vector<const SeenLamp*> masthead;
        for (const SeenLamp& lamp : seen) {
            if (lamp.role == LampRole::kMasthead) {
                masthead.push_back(&lamp);
            }
        }
        QCOMPARE(masthead.size(), std::size_t{2});
        // The forward masthead light is the lower one (Annex I section 2(a)(ii)),
        // and stands right of the after one seen from her starboard side.
        const SeenLamp* forward = masthead[0]->y < masthead[1]->y ? masthead[0] : masthead[1];
        const SeenLamp* after = forward == masthead[0] ? masthead[1] : masthead[0];
        QVERIFY(LampPlace(*forward, state, frame).x > LampPlace(*after, state, frame).x);
        QVERIFY(LampPlace(*forward, state, frame).y < LampPlace(*after, state, frame).y);

        // x: the angle across the view, 20 degrees to the view's width of 100
        // units.
        const double range = state.Range() * 1852.0;
        const double angle = std::atan2(forward->x, range) * 180 / kPi;
        QCOMPARE(LampPlace(*forward, state, frame).x, 100 * angle / kNakedEyeField);
        // y: a lamp at the eye's height stands the horizon's dip above the
        // horizon line; units are vertical ones, half as many pixels here.
        SeenLamp at_eye = *forward;
        at_eye.y = state.Eye();
        const double dip_units = 100 * (HorizonDip(state.Eye()) * 180 / kPi) / kNakedEyeField * 2;
        QCOMPARE(LampPlace(at_eye, state, frame).y, 50 - 66 + dip_units);
        QVERIFY(HorizonDip(15) > 0.11 * kPi / 180 && HorizonDip(15) < 0.12 * kPi / 180);  // 6.8'

        // Binoculars magnify every angle seven times, about the view's centre
        // and the horizon line.
        const UserPoint naked = LampPlace(*after, state, frame);
        state.SetBinoculars(true);
        const UserPoint glass = LampPlace(*after, state, frame);
        QCOMPARE(glass.x, 7 * naked.x);
        QCOMPARE(glass.y - (50 - 66), 7 * (naked.y - (50 - 66)));
    }

    // Every lamp seen is a halo and a core; a flashing one only in the lit half
    // of its flash.
    void seaViewDrawsEachLampSeen() {
        AspectState state;
        state.SetKind(VesselKind::kAirCushion);
        state.SetAspect(30);
        const PictureFrame frame{800, 450, 0.66};
        int flashing = 0;
        for (const SeenLamp& lamp : state.Seen()) {
            flashing += lamp.flashing ? 1 : 0;
        }
        QCOMPARE(flashing, 1);
        auto discs = [&](bool lit) {
            test::RecordingSurface surface;
            DrawSeaView(surface, state, frame, lit);
            return static_cast<int>(surface.ops.filter(QStringLiteral("disc ")).size());
        };
        const int seen = static_cast<int>(state.Seen().size());
        QCOMPARE(discs(true), 2 * seen);
        QCOMPARE(discs(false), 2 * (seen - flashing));

        test::RecordingSurface empty;
        DrawSeaView(empty, state, {0, 0, 0.66}, true);
        QVERIFY(empty.ops.isEmpty());
    }

    // The plan: the sidelights' arcs as Rule 21(b) gives them, bow up, and the
    // observer's line at his aspect.
    void planArcsAndBearing() {
        AspectState state;
        state.SetAspect(90);
        const PictureFrame frame{400, 400, 0.5};
        test::RecordingSurface surface;
        DrawPlan(surface, state, frame);
        // The surface's angles run counter-clockwise from the right: her bow
        // (up) is pi/2, her starboard beam 0.
        auto wedge_after_fill = [&](Rgb fill_like) {
            for (int i = 0; i + 2 < surface.ops.size(); ++i) {
                if (surface.ops[i].startsWith("fill ") && surface.ops[i + 2].startsWith("wedge ")) {
                    const QStringList rgb = surface.ops[i].mid(5).split(',');
                    const bool match = (rgb[0].toInt() > rgb[1].toInt()) == (fill_like.r > fill_like.g);
                    if (match && rgb[2].toInt() < 100 && std::abs(rgb[0].toInt() - rgb[1].toInt()) > 50) {
                        return surface.ops[i + 2];
                    }
                }
            }
            return QString();
        };
        auto angles = [](const QString& wedge) {
            const QStringList parts = wedge.split(' ');
            const QStringList range = parts[3].split("..");
            return std::pair{range[0].toDouble(), range[1].toDouble()};
        };
        const auto green = angles(wedge_after_fill(colour::kGreen));
        auto same = [](double a, double b) { return std::abs(a - b) < 1e-9; };
        QVERIFY(same(green.first, kPi / 2 - kSidelightArc * kPi / 180));
        QVERIFY(same(green.second, kPi / 2));
        const auto red = angles(wedge_after_fill(colour::kRed));
        QVERIFY(same(red.first, kPi / 2 - 360 * kPi / 180));
        QVERIFY(same(red.second, kPi / 2 - (360 - kSidelightArc) * kPi / 180));

        // The observer's line runs from her midship to his side: at aspect 90
        // straight to the right.
        const QStringList lines = surface.ops.filter(QStringLiteral("line 0,0 "));
        QCOMPARE(lines.size(), 1);
        const QStringList end = lines[0].split(' ')[2].split(',');
        QVERIFY(end[0].toDouble() > 40);
        QVERIFY(std::abs(end[1].toDouble()) < 1e-9);

        // A point on the plan gives the aspect of an observer there.
        QCOMPARE(AspectAtPlanPoint({0, 10}, frame), 0.0);
        QCOMPARE(AspectAtPlanPoint({10, 0}, frame), 90.0);
        QCOMPARE(AspectAtPlanPoint({0, -10}, frame), 180.0);
        QCOMPARE(AspectAtPlanPoint({-10, 0}, frame), 270.0);
    }
};

LUMORA_TEST(TestAspectState)

}  // namespace test_aspect_state

#include "test_aspect_state.moc"
