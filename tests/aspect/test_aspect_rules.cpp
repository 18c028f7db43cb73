// The aspect model against the Regulations. This file states the rules a
// second time, in its own words and tables, and shares none with the program:
// the arcs of Rule 21, the edges of Annex I section 9, the ranges of Rule 22
// and the law of Annex I section 8, the places of Annex I sections 2 and 3,
// and the lights each kind must show (Rules 23 to 30). Every kind is swept
// over every aspect in half degrees and her lengths from the shortest to the
// longest; the mirror of a view and the trainer's own figures are checked too.
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include "TestMain.h"
#include "Verify.h"

#include "aspect/AspectView.h"
#include "content/Figures.h"
#include "content/NightLights.h"
#include "content/Vessels.h"

namespace test_aspect_rules {

using namespace lumora;

namespace {

// --- The rules, stated again -------------------------------------------------

// Rule 21: the arcs by role and colour, as angles measured from right ahead
// (0..180) on one side or both. `side`: +1 starboard only, -1 port only, 0 both.
struct ArcRule {
    double from_ahead;  // the arc covers angles off the bow from this ...
    double to_ahead;    // ... to this, on its side(s)
    int side;
    bool all_round;
};

ArcRule ArcFor(LampRole role, LampColour colour) {
    switch (role) {
        case LampRole::kMasthead:
            return {0, 112.5, 0, false};  // 21(a): 225 degrees, right ahead to 22.5 abaft the beam
        case LampRole::kSidelight:
            return {0, 112.5, colour == LampColour::kGreen ? +1 : -1, false};  // 21(b): 112.5 each
        case LampRole::kSternlight:
        case LampRole::kTowing:
            return {112.5, 180, 0, false};  // 21(c), 21(d): 135 degrees centred astern
        case LampRole::kAllRound:
        case LampRole::kDeck:
            break;
    }
    return {0, 180, 0, true};  // 21(e)
}

// Annex I section 9(a), as the rule gives it: what intensity a lamp may show
// at an angle relative to an edge of its arc.
enum class Band {
    kFull,        // inside, 5 degrees or more from an after limit: full intensity
    kHalfOrMore,  // inside, within 5 degrees of an after limit: at least half, at most full
    kFading,      // outside an after limit by up to 5 degrees: at most half, may be cut off
    kStillLit,    // outside a sidelight's forward limit by under 1 degree: still lit
    kCutOffBand,  // outside a sidelight's forward limit by 1 to 3 degrees: cut off somewhere here
    kDark,        // beyond every band: nothing
};

// The band of `bearing` (degrees clockwise from her bow, of the observer seen
// from the lamp) for a lamp of this role and colour.
Band BandOf(LampRole role, LampColour colour, double bearing) {
    const ArcRule arc = ArcFor(role, colour);
    if (arc.all_round) {
        return Band::kFull;
    }
    bearing = std::fmod(std::fmod(bearing, 360.0) + 360.0, 360.0);
    const int side = bearing <= 180 ? +1 : -1;
    const double off = side > 0 ? bearing : 360.0 - bearing;  // off the bow, 0..180
    if (arc.side != 0 && side != arc.side) {
        // A sidelight seen from the other side: past its forward limit by
        // `off` degrees, or past its after limit by 180 - off + 67.5 ...
        // which is never within the after band's 5 degrees.
        if (off < 1) {
            return Band::kStillLit;
        }
        return off <= 3 ? Band::kCutOffBand : Band::kDark;
    }
    // Degrees inside the after limit (negative: outside). The masthead arc's
    // after limit is at to_ahead; the stern arc's at from_ahead.
    const double inside = role == LampRole::kSternlight || role == LampRole::kTowing ? off - arc.from_ahead
                                                                                     : arc.to_ahead - off;
    if (inside >= 5) {
        return Band::kFull;
    }
    if (inside >= 0) {
        return Band::kHalfOrMore;
    }
    if (inside > -5) {
        return Band::kFading;
    }
    return Band::kDark;
}

// The least and greatest fraction of full intensity a band allows.
std::pair<double, double> Allowed(Band band) {
    switch (band) {
        case Band::kFull:
            return {1, 1};
        case Band::kHalfOrMore:
            return {0.5, 1};
        case Band::kFading:
            return {0, 0.5};
        case Band::kStillLit:
            return {1e-6, 1};
        case Band::kCutOffBand:
            return {0, 1};
        case Band::kDark:
            break;
    }
    return {0, 0};
}

// Rule 22: minimum ranges in nautical miles, by the vessel's length.
struct RangeRow {
    double from_length;
    double masthead;
    double sidelight;
    double other;  // sternlight, towing light, all-round light
};
constexpr RangeRow kRule22[] = {
    {50, 6, 3, 3},  // 22(a)
    {20, 5, 2, 2},  // 22(b)
    {12, 3, 2, 2},  // 22(b): a masthead light 3 miles under 20 m
    {0, 2, 1, 2},   // 22(c)
};

double Rule22(LampRole role, double length) {
    for (const RangeRow& row : kRule22) {
        if (length >= row.from_length) {
            return role == LampRole::kMasthead    ? row.masthead
                   : role == LampRole::kSidelight ? row.sidelight
                                                  : row.other;
        }
    }
    return 0;
}

// Annex I section 8: the illuminance at the eye from a lamp built for
// `range` miles shown at `fraction` of its intensity, `distance` miles off,
// over the threshold T (seen when at least 1).
double OverThreshold(double range, double fraction, double distance) {
    const double t = 2e-7;
    const double k = 0.8;
    const double candela = 3.43e6 * t * range * range * std::pow(k, -range);
    const double metres = 1852.0 * distance;
    return fraction * candela * std::pow(k, distance) / (metres * metres) / t;
}

// --- The observer ------------------------------------------------------------

struct Look {
    double bearing;   // of the observer from the lamp, clockwise from her bow
    double distance;  // miles
    double x;         // in the picture: across, to his right
    double y;         // in the picture: height
};

// The geometry, done again: the observer `range` miles from her midship at
// `aspect` degrees from her bow, his eye `eye` metres up.
Look LookAt(const Vessel& vessel, const Lamp& lamp, double aspect, double range, double eye) {
    const double a = aspect * std::numbers::pi / 180;
    const double r = range * 1852;
    const double fore = vessel.length / 2 - lamp.aft;  // ahead of midship
    const double stbd = lamp.out;
    const double dx = r * std::sin(a) - stbd;  // observer from lamp, to starboard
    const double dy = r * std::cos(a) - fore;  // ... and ahead
    Look look;
    look.bearing = std::fmod(std::atan2(dx, dy) * 180 / std::numbers::pi + 360.0, 360.0);
    look.distance = std::hypot(dx, dy) / 1852;
    // His right-hand direction in her frame is (ahead sin a, to port cos a).
    const double across = fore * std::sin(a) - stbd * std::cos(a);
    const double towards = fore * std::cos(a) + stbd * std::sin(a);
    const double scale = r / (r - towards);
    look.x = across * scale;
    look.y = eye + (lamp.height - eye) * scale;
    return look;
}

// --- What each kind must show ------------------------------------------------

// "role colour" of every lamp she must carry, flashing ones marked.
QStringList MustShow(const QString& kind, double length) {
    const bool from50 = length >= 50;
    QStringList lamps;
    auto add = [&lamps](const char* lamp, int count = 1) {
        for (int i = 0; i < count; ++i) {
            lamps << QString::fromLatin1(lamp);
        }
    };
    auto sides_and_stern = [&] {
        add("sidelight green");
        add("sidelight red");
        add("sternlight white");
    };
    auto power = [&](int forward) {  // 23(a), 24(a)(i), 24(c)(i), 24(d)
        add("masthead white", forward + (from50 ? 1 : 0));
        sides_and_stern();
    };
    if (kind == "power") {
        power(1);
    } else if (kind == "air-cushion") {
        power(1);
        add("all-round yellow flashing");  // 23(b)
    } else if (kind == "sailing" || kind == "towed") {
        sides_and_stern();  // 25(a), 24(e)
    } else if (kind == "towing" || kind == "towing-long") {
        power(kind == "towing" ? 2 : 3);
        add("towing yellow");  // 24(a)(iv)
    } else if (kind == "pushing") {
        power(2);
    } else if (kind == "towing-restricted") {
        power(2);
        add("towing yellow");
        add("all-round red", 2);  // 27(b)(i)
        add("all-round white");
    } else if (kind.startsWith("nuc")) {
        add("all-round red", 2);  // 27(a)(i)
        if (kind.endsWith("making-way")) {
            sides_and_stern();  // 27(a)(iii)
        }
    } else if (kind.startsWith("ram")) {
        add("all-round red", 2);  // 27(b)(i)
        add("all-round white");
        if (kind.endsWith("making-way")) {
            power(1);  // 27(b)(iii)
        }
    } else if (kind == "constrained") {
        power(1);
        add("all-round red", 3);  // 28
    } else if (kind.startsWith("trawling")) {
        add("all-round green");  // 26(b)(i)
        add("all-round white");
        if (from50) {
            add("masthead white");  // 26(b)(ii)
        }
        if (kind.endsWith("making-way")) {
            sides_and_stern();  // 26(b)(iii)
        }
    } else if (kind.startsWith("fishing")) {
        add("all-round red");  // 26(c)(i)
        add("all-round white");
        if (kind.endsWith("making-way")) {
            sides_and_stern();  // 26(c)(iii)
        }
    } else if (kind == "pilot") {
        add("all-round white");  // 29(a)(i)
        add("all-round red");
        sides_and_stern();  // 29(a)(ii)
    } else if (kind == "anchored" || kind == "aground") {
        add("all-round white", from50 ? 2 : 1);  // 30(a), 30(b)
        if (kind == "anchored" && length >= 100) {
            add("deck white", 3);  // 30(c): her deck lights (three in this model)
        }
        if (kind == "aground") {
            add("all-round red", 2);  // 30(d)(i)
        }
    }
    lamps.sort();
    return lamps;
}

QString Describe(const Lamp& lamp) {
    static const char* const kRoles[] = {"masthead", "sidelight", "sternlight",
                                         "towing",   "all-round", "deck"};
    static const char* const kColours[] = {"white", "red", "green", "yellow"};
    QString text = QStringLiteral("%1 %2").arg(QLatin1String(kRoles[static_cast<int>(lamp.role)]),
                                               QLatin1String(kColours[static_cast<int>(lamp.colour)]));
    return lamp.flashing ? text + QStringLiteral(" flashing") : text;
}

bool PowerDriven(const QString& kind) {
    static const QStringList kKinds{"power",   "air-cushion",       "towing",         "towing-long",
                                    "pushing", "towing-restricted", "ram-making-way", "constrained"};
    return kKinds.contains(kind);
}

// The lengths a kind is swept over: its ends and both sides of every length
// at which the Rules change.
QList<double> SweepLengths(const VesselKindInfo& kind) {
    QList<double> lengths{kind.shortest, kind.longest};
    for (double edge : {12.0, 20.0, 50.0, 100.0, 200.0}) {
        for (double length : {edge - 0.1, edge}) {
            if (length > kind.shortest && length < kind.longest) {
                lengths << length;
            }
        }
    }
    return lengths;
}

QString Id(const VesselKindInfo& kind) {
    return QString::fromLatin1(kind.id.data(), kind.id.size());
}

}  // namespace

class TestAspectRules : public QObject {
    Q_OBJECT

private slots:
    // The program's chosen cut-offs lie inside Annex I section 9's bands,
    // and its edges behave as the rule asks, probed every 0.05 degrees.
    void edgesKeepAnnexISection9() {
        const struct {
            LampArc arc;
            LampRole role;
            LampColour colour;
        } kArcs[] = {
            {LampArc::kMasthead, LampRole::kMasthead, LampColour::kWhite},
            {LampArc::kStarboardSide, LampRole::kSidelight, LampColour::kGreen},
            {LampArc::kPortSide, LampRole::kSidelight, LampColour::kRed},
            {LampArc::kStern, LampRole::kSternlight, LampColour::kWhite},
            {LampArc::kAllRound, LampRole::kAllRound, LampColour::kWhite},
        };
        for (const auto& row : kArcs) {
            for (int step = 0; step < 7200; ++step) {
                const double bearing = step * 0.05;
                const double fraction = EdgeIntensity(SectorOf(row.arc), bearing);
                const auto [least, most] = Allowed(BandOf(row.role, row.colour, bearing));
                if (fraction < least - 1e-9 || fraction > most + 1e-9) {
                    QFAIL(qPrintable(
                        QStringLiteral("arc %1 at %2 degrees: intensity %3, the rule allows %4 to %5")
                            .arg(static_cast<int>(row.arc))
                            .arg(bearing)
                            .arg(fraction)
                            .arg(least)
                            .arg(most)));
                }
            }
        }
        // The stated cut-offs lie in the bands and are the ones the program
        // keeps: dark just beyond, lit just inside.
        QVERIFY(kAfterCutOff > 0 && kAfterCutOff <= 5);                         // 9(a)(ii)
        QVERIFY(kSidelightForwardCutOff >= 1 && kSidelightForwardCutOff <= 3);  // 9(a)(i)
        QVERIFY(kFullInsideAfterLimit <= 5 && kHalfAtAfterLimit >= 0.5);        // 9(a)(ii)
        const Sector masthead = SectorOf(LampArc::kMasthead);
        QCOMPARE(EdgeIntensity(masthead, 112.5 + kAfterCutOff + 0.01), 0.0);
        QVERIFY(EdgeIntensity(masthead, 112.5 + kAfterCutOff - 0.01) > 0);
        const Sector green = SectorOf(LampArc::kStarboardSide);
        QCOMPARE(EdgeIntensity(green, 360 - kSidelightForwardCutOff - 0.01), 0.0);
        QVERIFY(EdgeIntensity(green, 360 - kSidelightForwardCutOff + 0.01) > 0);
    }

    // Rule 22 through the law of Annex I section 8: a lamp at full intensity
    // is seen out to its range and not beyond.
    void rangesKeepRule22() {
        for (double length : {7.0, 11.9, 12.0, 19.9, 20.0, 49.9, 50.0, 400.0}) {
            for (LampRole role : {LampRole::kMasthead, LampRole::kSidelight, LampRole::kSternlight,
                                  LampRole::kTowing, LampRole::kAllRound}) {
                const double range = Rule22(role, length);
                QCOMPARE(Rule22Range(role, length), range);
                const double candela = IntensityForRange(range);
                QVERIFY(SeenAtDistance(candela, range * 0.999));
                QVERIFY(SeenAtDistance(candela, range));
                QVERIFY(!SeenAtDistance(candela, range * 1.001));
                QVERIFY(std::abs(OverThreshold(range, 1, range) - 1) < 1e-3);
            }
        }
    }

    // Every kind carries the lamps its rule asks, with the arc of each
    // lamp's role and colour, at the places of Annex I sections 2 and 3.
    void lampsAndPlacesKeepTheRules_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("length");
        for (const VesselKindInfo& kind : VesselKinds()) {
            for (double length : SweepLengths(kind)) {
                QTest::addRow("%s %g", kind.id.data(), length) << Id(kind) << length;
            }
        }
    }
    void lampsAndPlacesKeepTheRules() {
        QFETCH(QString, kind);
        QFETCH(double, length);
        const double breadth = BreadthForLength(length);
        const Vessel vessel = FindVesselKind(kind.toStdString())->build(length, breadth);
        const bool large = length >= 20;
        const double spacing = large ? 2 : 1;  // Annex I 2(i)(i), (ii)
        const double lowest = large ? 4 : 2;   // 2(i)(i), (ii), above the hull
        const double hull = HullHeight(length);
        const double eps = 1e-9;

        QStringList shown;
        for (const Lamp& lamp : vessel.lamps) {
            shown << Describe(lamp);
            QVERIFY(lamp.aft >= 0 && lamp.aft <= length);
            QVERIFY(std::abs(lamp.out) <= breadth / 2 + eps);
            QVERIFY(lamp.height > hull);
            // Each lamp's arc is the one of its role and colour (Rule 21).
            const ArcRule arc = ArcFor(lamp.role, lamp.colour);
            const Sector sector = SectorOf(lamp.arc);
            QCOMPARE(sector.all_round, arc.all_round);
            for (double bearing = 0; bearing < 360; bearing += 0.5) {
                const Band band = BandOf(lamp.role, lamp.colour, bearing);
                const double fraction = EdgeIntensity(sector, bearing);
                LUMORA_VERIFY2(band != Band::kFull || fraction == 1.0, qPrintable(Describe(lamp)));
                LUMORA_VERIFY2(band != Band::kDark || fraction == 0.0, qPrintable(Describe(lamp)));
            }
        }
        shown.sort();
        QCOMPARE(shown, MustShow(kind, length));

        auto all = [&](LampRole role, LampColour colour) {
            QList<Lamp> found;
            for (const Lamp& lamp : vessel.lamps) {
                if (lamp.role == role && lamp.colour == colour) {
                    found << lamp;
                }
            }
            return found;
        };
        const QList<Lamp> mastheads = all(LampRole::kMasthead, LampColour::kWhite);
        const QList<Lamp> greens = all(LampRole::kSidelight, LampColour::kGreen);
        const QList<Lamp> reds = all(LampRole::kSidelight, LampColour::kRed);

        // Sidelights: one each side, at or near her side, the same place
        // mirrored (3(b)).
        if (!greens.isEmpty()) {
            QCOMPARE(greens.size(), 1);
            QCOMPARE(reds.size(), 1);
            QVERIFY(greens[0].out >= 0.4 * breadth && greens[0].out <= 0.5 * breadth + eps);
            QCOMPARE(reds[0].out, -greens[0].out);
            QCOMPARE(reds[0].aft, greens[0].aft);
            QCOMPARE(reds[0].height, greens[0].height);
        }
        // Sternlight at or near the stern (21(c)); a towing light in a
        // vertical line above it (24(a)(iv), 2(i)).
        for (const Lamp& stern : all(LampRole::kSternlight, LampColour::kWhite)) {
            QVERIFY(stern.aft >= 0.95 * length && stern.out == 0);
            for (const Lamp& towing : all(LampRole::kTowing, LampColour::kYellow)) {
                QCOMPARE(towing.aft, stern.aft);
                QCOMPARE(towing.out, stern.out);
                QVERIFY(towing.height >= stern.height + spacing - eps);
            }
        }

        if (PowerDriven(kind) && !mastheads.isEmpty()) {
            double forward_aft = length;
            double forward_low = 1e9;
            double forward_high = 0;
            double after_aft = 0;
            double after_low = 1e9;
            for (const Lamp& lamp : mastheads) {
                forward_aft = std::min(forward_aft, lamp.aft);
            }
            for (const Lamp& lamp : mastheads) {
                if (lamp.aft == forward_aft) {
                    forward_low = std::min(forward_low, lamp.height);
                    forward_high = std::max(forward_high, lamp.height);
                } else {
                    after_aft = lamp.aft;
                    after_low = std::min(after_low, lamp.height);
                }
            }
            const double above_hull = forward_low - hull;
            if (large) {
                // 2(a)(i): 6 m, or her breadth over 6 m, but not over 12 m needed.
                QVERIFY(above_hull >= std::min(std::max(6.0, breadth), 12.0) - eps);
            } else if (length >= 12) {
                QVERIFY(above_hull >= 2.5 - eps);  // 2(c)
            }
            QVERIFY(forward_aft <= length / 4);  // 3(a)
            if (length >= 50) {
                QVERIFY(after_aft > 0);                                           // 23(a)(ii), 24(d)
                QVERIFY(after_aft - forward_aft >= std::min(length / 2, 100.0));  // 3(a)
                QVERIFY(after_low >= forward_low + 4.5 - eps);                    // 2(a)(ii), 2(e)
            } else {
                QCOMPARE(after_aft, 0.0);
                if (large) {
                    QVERIFY(forward_aft < length / 2);  // 3(d)
                }
            }
            // 2(f)(i): the masthead lights above and clear of all others.
            for (const Lamp& lamp : vessel.lamps) {
                if (lamp.role != LampRole::kMasthead) {
                    LUMORA_VERIFY2(lamp.height < forward_low, qPrintable(Describe(lamp)));
                }
            }
            if (!greens.isEmpty()) {
                if (large) {
                    QVERIFY(greens[0].aft >= forward_aft);                        // 3(b)
                    QVERIFY(greens[0].height - hull <= 0.75 * above_hull + eps);  // 2(g)
                } else {
                    QVERIFY(forward_low >= greens[0].height + 1 - eps);  // 2(d), 2(h)
                }
            }
            Q_UNUSED(forward_high);
        }

        // Lights in a vertical line (the same place, two or more): spaced as
        // 2(i) asks, three equally, the lowest high enough (except the
        // sternlight and towing light, 2(i)).
        std::map<std::pair<double, double>, QList<double>> lines;
        for (const Lamp& lamp : vessel.lamps) {
            if (lamp.role == LampRole::kAllRound || lamp.role == LampRole::kMasthead) {
                lines[{lamp.aft, lamp.out}] << lamp.height;
            }
        }
        for (auto& [place, heights] : lines) {
            if (heights.size() < 2) {
                continue;
            }
            std::sort(heights.begin(), heights.end());
            QVERIFY(heights.front() - hull >= lowest - eps);
            for (qsizetype i = 1; i < heights.size(); ++i) {
                QVERIFY(heights[i] - heights[i - 1] >= spacing - eps);
                QVERIFY(std::abs((heights[i] - heights[i - 1]) - (heights[1] - heights[0])) < 1e-9);
            }
        }

        // 2(j): fishing, the lower all-round light above the sidelights by at
        // least twice the spacing of the two.
        if (kind.startsWith("fishing") || kind.startsWith("trawling")) {
            QList<double> heights;
            for (const Lamp& lamp : vessel.lamps) {
                if (lamp.role == LampRole::kAllRound) {
                    heights << lamp.height;
                }
            }
            std::sort(heights.begin(), heights.end());
            QCOMPARE(heights.size(), 2);
            if (!greens.isEmpty()) {
                QVERIFY(heights[0] - greens[0].height >= 2 * (heights[1] - heights[0]) - eps);
            }
            // 26(b)(ii): the trawler's masthead light abaft of and higher than the green.
            for (const Lamp& masthead : mastheads) {
                const Lamp green = all(LampRole::kAllRound, LampColour::kGreen).front();
                QVERIFY(masthead.aft > green.aft && masthead.height > green.height);
            }
        }

        // 30(a), 2(k): from 50 m the forward anchor light in the fore part, at
        // least 6 m above the hull and 4.5 m above the after one at the stern.
        if ((kind == "anchored" || kind == "aground") && length >= 50) {
            QList<Lamp> anchor = all(LampRole::kAllRound, LampColour::kWhite);
            std::sort(anchor.begin(), anchor.end(),
                      [](const Lamp& a, const Lamp& b) { return a.aft < b.aft; });
            QVERIFY(anchor[0].aft < length / 2);
            QVERIFY(anchor[1].aft >= 0.95 * length);
            QVERIFY(anchor[0].height - hull >= 6 - eps);
            QVERIFY(anchor[0].height >= anchor[1].height + 4.5 - eps);
        }
    }

    // The sweep: every kind, her lengths, every aspect in half degrees, at
    // ranges inside and across the Rule 22 ranges. Each lamp she carries is
    // seen or not as the rules say, with an intensity its band allows, at the
    // place the observer's eye puts it, top to bottom.
    void sweepAgreesWithTheRules() {
        int views = 0;
        for (const VesselKindInfo& kind : VesselKinds()) {
            for (double length : SweepLengths(kind)) {
                const Vessel vessel = kind.build(length, BreadthForLength(length));
                for (double range : {std::max(0.3, 2 * length / 1852), 1.9, 2.05, 5.5}) {
                    for (int step = 0; step < 720; ++step) {
                        const double aspect = step * 0.5;
                        const double eye = 15;
                        const std::vector<SeenLamp> seen = ViewFrom(vessel, {aspect, range, eye});
                        ++views;
                        std::vector<const SeenLamp*> by_lamp(vessel.lamps.size(), nullptr);
                        for (std::size_t i = 0; i < seen.size(); ++i) {
                            by_lamp[static_cast<std::size_t>(seen[i].lamp)] = &seen[i];
                            if (i > 0) {
                                QVERIFY(seen[i].y <= seen[i - 1].y);
                            }
                        }
                        for (std::size_t i = 0; i < vessel.lamps.size(); ++i) {
                            const Lamp& lamp = vessel.lamps[i];
                            const Look look = LookAt(vessel, lamp, aspect, range, eye);
                            const Band band = BandOf(lamp.role, lamp.colour, look.bearing);
                            const auto [least, most] = Allowed(band);
                            const double reach = Rule22(lamp.role, length);
                            const SeenLamp* s = by_lamp[i];
                            auto where = [&] {
                                return QStringLiteral("%1 %2 m, %3 at %4 degrees, %5 miles")
                                    .arg(Id(kind))
                                    .arg(length)
                                    .arg(Describe(lamp))
                                    .arg(aspect)
                                    .arg(range);
                            };
                            if (s == nullptr) {
                                // Not seen: dark, or too far at the least it may show.
                                LUMORA_VERIFY2(
                                    least == 0 || OverThreshold(reach, least, look.distance) < 1 + 1e-9,
                                    qPrintable(where() + QStringLiteral(" is not seen")));
                                continue;
                            }
                            LUMORA_VERIFY2(
                                s->intensity >= least - 1e-9 && s->intensity <= most + 1e-9 && most > 0,
                                qPrintable(where() + QStringLiteral(": intensity %1").arg(s->intensity)));
                            LUMORA_VERIFY2(OverThreshold(reach, s->intensity, look.distance) >= 1 - 1e-9,
                                           qPrintable(where() + QStringLiteral(" is seen beyond its range")));
                            LUMORA_VERIFY2(
                                std::abs(s->x - look.x) < 1e-6 && std::abs(s->y - look.y) < 1e-6,
                                qPrintable(where() + QStringLiteral(" stands at %1, %2, not %3, %4")
                                                         .arg(s->x)
                                                         .arg(s->y)
                                                         .arg(look.x)
                                                         .arg(look.y)));
                            QCOMPARE(s->role, lamp.role);
                            QCOMPARE(s->colour, lamp.colour);
                            QCOMPARE(s->flashing, lamp.flashing);
                        }
                    }
                }
            }
        }
        qInfo("%d views", views);
    }

    // Honest projection: seen from her starboard beam her bow is to the
    // observer's right, so the forward masthead light is right of the after
    // one; from ahead her green sidelight is on his left, the red on his right.
    void projectionIsHonest() {
        const Vessel power = BuildPower(60, BreadthForLength(60));
        auto x_of = [](const std::vector<SeenLamp>& seen, LampRole role, bool highest) {
            double x = 0;
            double y = highest ? -1e9 : 1e9;
            for (const SeenLamp& lamp : seen) {
                if (lamp.role == role && (highest ? lamp.y > y : lamp.y < y)) {
                    x = lamp.x;
                    y = lamp.y;
                }
            }
            return x;
        };
        const std::vector<SeenLamp> abeam = ViewFrom(power, {90, 1, 15});
        QVERIFY(x_of(abeam, LampRole::kMasthead, false) > x_of(abeam, LampRole::kMasthead, true));
        const std::vector<SeenLamp> port_beam = ViewFrom(power, {270, 1, 15});
        QVERIFY(x_of(port_beam, LampRole::kMasthead, false) < x_of(port_beam, LampRole::kMasthead, true));
        for (const SeenLamp& lamp : ViewFrom(power, {0, 1, 15})) {
            if (lamp.role == LampRole::kSidelight) {
                QVERIFY(lamp.colour == LampColour::kGreen ? lamp.x < 0 : lamp.x > 0);
            }
        }
    }

    // A vessel symmetric about her centreline seen from 360 - θ is the mirror
    // of θ: every x negated, and only the sidelights exchange colours.
    void mirrorOfTheOtherSide() {
        auto mirrored = [](SeenLamp lamp) {
            lamp.x = -lamp.x;
            if (lamp.role == LampRole::kSidelight) {
                lamp.colour = lamp.colour == LampColour::kGreen ? LampColour::kRed : LampColour::kGreen;
            }
            return lamp;
        };
        for (const VesselKindInfo& kind : VesselKinds()) {
            for (double length : SweepLengths(kind)) {
                const Vessel vessel = kind.build(length, BreadthForLength(length));
                for (int step = 0; step < 720; ++step) {
                    const double aspect = step * 0.5;
                    const std::vector<SeenLamp> one = ViewFrom(vessel, {aspect, 1.5, 12});
                    std::vector<SeenLamp> other = ViewFrom(vessel, {360 - aspect, 1.5, 12});
                    LUMORA_VERIFY2(
                        one.size() == other.size(),
                        qPrintable(QStringLiteral("%1 %2 m at %3").arg(Id(kind)).arg(length).arg(aspect)));
                    for (const SeenLamp& lamp : one) {
                        const SeenLamp twin = mirrored(lamp);
                        auto match = std::find_if(other.begin(), other.end(), [&](const SeenLamp& o) {
                            return o.role == twin.role && o.colour == twin.colour &&
                                   o.flashing == twin.flashing && std::abs(o.x - twin.x) < 1e-6 &&
                                   std::abs(o.y - twin.y) < 1e-6 &&
                                   std::abs(o.intensity - twin.intensity) < 1e-6;
                        });
                        LUMORA_VERIFY2(
                            match != other.end(),
                            qPrintable(
                                QStringLiteral("%1 %2 m at %3").arg(Id(kind)).arg(length).arg(aspect)));
                        other.erase(match);
                    }
                }
            }
        }
    }

    // The four cardinal views agree with the trainer's figures of the same
    // vessels: the same colours top to bottom (lamps the figure draws at one
    // height in any order). The flashing lamps, which the trainer draws on
    // its timer and not in the figure, are left out.
    void cardinalViewsAgreeWithTheTrainer_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("aspect");
        QTest::addColumn<int>("figure");
        const struct {
            const char* kind;
            double length;
            double aspect;
            int figure;
        } kRows[] = {
            {"power", 60, 0, 1},
            {"power", 60, 90, 2},
            {"power", 60, 270, 3},
            {"power", 30, 0, 4},
            {"power", 30, 90, 5},
            {"power", 30, 270, 6},
            {"towing", 60, 0, 7},
            {"towing-long", 60, 0, 10},
            {"towing", 60, 180, 17},
            {"towing", 30, 180, 17},
            {"towing-restricted", 60, 0, 42},
            {"towing-restricted", 60, 180, 102},
            {"trawling", 30, 0, 56},
            {"trawling", 30, 90, 56},
            {"trawling", 30, 180, 56},
            {"trawling", 60, 90, 57},
            {"trawling", 60, 270, 57},
            {"trawling-making-way", 60, 90, 58},
            {"trawling-making-way", 60, 270, 59},
            {"trawling-making-way", 60, 0, 60},
            {"trawling-making-way", 60, 180, 61},
            {"trawling-making-way", 30, 90, 70},
            {"trawling-making-way", 30, 270, 71},
            {"trawling-making-way", 30, 0, 72},
            {"fishing", 25, 0, 81},
            {"fishing", 25, 135, 81},
            {"fishing-making-way", 25, 0, 83},
            {"fishing-making-way", 25, 90, 85},
            {"fishing-making-way", 25, 270, 86},
            {"fishing-making-way", 25, 180, 89},
            {"nuc", 60, 0, 91},
            {"nuc", 60, 200, 91},
            {"nuc-making-way", 60, 0, 92},
            {"nuc-making-way", 60, 180, 93},
            {"nuc-making-way", 60, 90, 94},
            {"nuc-making-way", 60, 270, 95},
            {"ram", 60, 0, 96},
            {"ram", 60, 300, 96},
            {"ram-making-way", 60, 180, 97},
            {"pilot", 20, 180, 113},
            {"pilot", 20, 90, 114},
            {"pilot", 20, 270, 115},
            {"pilot", 20, 0, 116},
            {"anchored", 60, 90, 119},
            {"anchored", 60, 0, 119},
            {"aground", 60, 90, 120},
            {"aground", 30, 0, 121},
            {"aground", 30, 180, 121},
            {"constrained", 30, 0, 122},
            {"constrained", 200, 0, 123},
            {"constrained", 200, 180, 124},
            {"constrained", 30, 90, 125},
            {"constrained", 30, 270, 126},
            {"air-cushion", 30, 0, 141},
            {"air-cushion", 60, 0, 142},
            {"air-cushion", 60, 180, 143},
            {"air-cushion", 30, 90, 144},
            {"air-cushion", 30, 270, 145},
            {"air-cushion", 60, 90, 146},
            {"air-cushion", 60, 270, 147},
        };
        // Not compared: the figures that draw a tow, a pushed vessel or the
        // optional lights of Rule 25(c) beside the vessel (8, 9, 11-16, 18-41,
        // 44-51, 52-55); and 98-101, 127 and 128, which draw the
        // all-round lights between the masthead lights' heights, as Annex I
        // 2(f)(ii) allows where they cannot be carried below them, while this
        // model carries them below (2(f)(i)), as figures 42, 122 and 123 do.
        for (const auto& row : kRows) {
            QTest::addRow("%s %g m at %g: figure %d", row.kind, row.length, row.aspect, row.figure)
                << QString::fromLatin1(row.kind) << row.length << row.aspect << row.figure;
        }
    }
    void cardinalViewsAgreeWithTheTrainer() {
        QFETCH(QString, kind);
        QFETCH(double, length);
        QFETCH(double, aspect);
        QFETCH(int, figure);
        const Vessel vessel = FindVesselKind(kind.toStdString())->build(length, BreadthForLength(length));
        QList<LampColour> model;
        for (const SeenLamp& lamp : ViewFrom(vessel, {aspect, 0.5, 15})) {
            if (!lamp.flashing) {
                model << lamp.colour;
            }
        }
        std::vector<NightLight> drawn(NightFigures(figure).begin(), NightFigures(figure).end());
        std::stable_sort(drawn.begin(), drawn.end(),
                         [](const NightLight& a, const NightLight& b) { return a.y > b.y; });
        auto colour_of = [](Rgb rgb) {
            return rgb == colour::kWhite   ? LampColour::kWhite
                   : rgb == colour::kRed   ? LampColour::kRed
                   : rgb == colour::kGreen ? LampColour::kGreen
                                           : LampColour::kYellow;
        };
        QCOMPARE(model.size(), static_cast<qsizetype>(drawn.size()));
        // Group by height in the figure; the model's lamps in the same places
        // must be the same colours.
        std::size_t i = 0;
        while (i < drawn.size()) {
            std::size_t end = i;
            QList<LampColour> figure_colours;
            QList<LampColour> model_colours;
            while (end < drawn.size() && drawn[end].y == drawn[i].y) {
                figure_colours << colour_of(drawn[end].colour);
                model_colours << model[static_cast<qsizetype>(end)];
                ++end;
            }
            std::sort(figure_colours.begin(), figure_colours.end());
            std::sort(model_colours.begin(), model_colours.end());
            LUMORA_VERIFY2(
                figure_colours == model_colours,
                qPrintable(QStringLiteral("the lamps at figure height %1 differ").arg(drawn[i].y)));
            i = end;
        }
    }
};

LUMORA_TEST(TestAspectRules)

}  // namespace test_aspect_rules

#include "test_aspect_rules.moc"
