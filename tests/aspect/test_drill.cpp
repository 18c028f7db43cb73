// The exercise of lumora-aspect against the Regulations. This file states
// Rules 13 to 18 a second time (which kind stands where, the order of the
// rules, the head-on zone), the geometry of a collision course, the bands of
// Annex I section 9 and the ranges of Rule 22, and what makes two pictures of
// lights the same; then it holds every question the drill draws to them: a
// steady bearing with the range closing, the answer the rules give, no
// question in a band between two answers, a kind no other kind's lights could
// be, four aspects with four different sets of lamps, and over a hundred seeds
// every action and every kind that lights can tell.
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include "TestMain.h"
#include "Verify.h"

#include "aspect/AspectView.h"
#include "aspect/Drill.h"
#include "aspect/DrillReport.h"
#include "aspect/Encounter.h"
#include "content/Vessels.h"

namespace test_drill {

using namespace lumora;

namespace {

// --- Rules 13 to 18, stated again ---------------------------------------------

enum class Stand {
    kNotUnderway,  // Rule 3(i): at anchor or aground
    kPrivileged,   // Rule 18(a): not under command, restricted, fishing, sailing
    kConstrained,  // Rule 18(d)(i)
    kPower,        // Rules 14, 15: power-driven
};

struct KindRule {
    const char* id;
    Stand stand;
    bool making_way;
};

// Rule 3 and the lights of each kind: where she stands, and whether she moves.
// A vessel towing and restricted is restricted (Rule 3(g)(vi)); a vessel being
// towed follows her towing vessel, a power-driven vessel.
constexpr KindRule kKindRules[] = {
    {"power", Stand::kPower, true},
    {"air-cushion", Stand::kPower, true},
    {"sailing", Stand::kPrivileged, true},
    {"towing", Stand::kPower, true},
    {"towing-long", Stand::kPower, true},
    {"pushing", Stand::kPower, true},
    {"towed", Stand::kPower, true},
    {"towing-restricted", Stand::kPrivileged, true},
    {"nuc", Stand::kPrivileged, false},
    {"nuc-making-way", Stand::kPrivileged, true},
    {"ram", Stand::kPrivileged, false},
    {"ram-making-way", Stand::kPrivileged, true},
    {"constrained", Stand::kConstrained, true},
    {"trawling", Stand::kPrivileged, false},
    {"trawling-making-way", Stand::kPrivileged, true},
    {"fishing", Stand::kPrivileged, false},
    {"fishing-making-way", Stand::kPrivileged, true},
    {"pilot", Stand::kPower, true},
    {"anchored", Stand::kNotUnderway, false},
    {"aground", Stand::kNotUnderway, false},
};

const KindRule& RuleOf(VesselKind kind) {
    for (const KindRule& rule : kKindRules) {
        if (KindInfo(kind).id == rule.id) {
            return rule;
        }
    }
    qFatal("no rule for a kind");
}

// An angle off the bow, 0..180.
double Off(double degrees) {
    const double d = std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0);
    return d > 180 ? 360 - d : d;
}
bool Starboard(double degrees) {
    const double d = std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0);
    return d > 0 && d < 180;
}

constexpr double kAbaft = 112.5;  // Rule 13(b): 22.5 degrees abaft the beam
constexpr double kHeadOn = 6.0;   // Rule 14(b): "nearly ahead", the program's stated convention

// The action by Rules 13 to 18, in their order.
const char* Expected(VesselKind kind, double bearing, double aspect) {
    const KindRule& rule = RuleOf(kind);
    if (rule.stand == Stand::kNotUnderway) {
        return "keep-clear-not-underway";  // Rules 2(a), 7, 8
    }
    if (rule.making_way && Off(aspect) > kAbaft) {
        return "overtaking-keep-clear";  // 13(a), (b): whatever she is
    }
    if (rule.making_way && Off(bearing) > kAbaft) {
        return "overtaken-stand-on";  // 13, 17
    }
    if (rule.stand == Stand::kPrivileged) {
        return "keep-out-of-her-way";  // 18(a)
    }
    if (rule.stand == Stand::kConstrained) {
        return "avoid-impeding";  // 18(d)(i)
    }
    if (Off(bearing) <= kHeadOn && Off(aspect) <= kHeadOn) {
        return "head-on-alter-to-starboard";  // 14
    }
    return Starboard(bearing) ? "crossing-give-way" : "crossing-stand-on";  // 15, 16, 17
}

// --- Annex I section 9 and Rule 22, stated again -------------------------------

// The bands where a lamp may or may not show: 5 degrees either side of an
// after limit (9(a)(ii)), 1 to 3 degrees outside a sidelight's forward limit
// (9(a)(i)). `bearing`: the observer from the lamp, degrees from her bow.
bool InBand(const Lamp& lamp, double bearing) {
    const double off = Off(bearing);
    switch (lamp.role) {
        case LampRole::kMasthead:
        case LampRole::kSternlight:
        case LampRole::kTowing:
            return std::abs(off - kAbaft) < 5;
        case LampRole::kSidelight: {
            const bool own_side = (lamp.colour == LampColour::kGreen) == Starboard(bearing);
            if (std::abs(off - kAbaft) < 5) {
                return true;
            }
            return !own_side && off >= 1 && off <= 3;
        }
        case LampRole::kAllRound:
        case LampRole::kDeck:
            return false;
    }
    return false;
}

// Rule 22: the least range of the lamps of a vessel, nautical miles.
double LeastRange(const Vessel& vessel) {
    double least = 100;
    for (const Lamp& lamp : vessel.lamps) {
        const bool masthead = lamp.role == LampRole::kMasthead;
        const bool side = lamp.role == LampRole::kSidelight;
        double range = 0;
        if (vessel.length >= 50) {
            range = masthead ? 6 : 3;  // 22(a)
        } else if (vessel.length >= 12) {
            range = masthead ? (vessel.length >= 20 ? 5 : 3) : 2;  // 22(b)
        } else {
            range = side ? 1 : 2;  // 22(c)
        }
        least = std::min(least, range);
    }
    return least;
}

// The observer's bearing from one lamp of hers (degrees from her bow).
double BearingFromLamp(const Vessel& vessel, const Lamp& lamp, const Encounter& e) {
    const double a = e.aspect * std::numbers::pi / 180;
    const double r = e.range * 1852.0;
    const double ahead = r * std::cos(a) - (vessel.length / 2 - lamp.aft);
    const double starboard = r * std::sin(a) - lamp.out;
    return std::atan2(starboard, ahead) * 180 / std::numbers::pi;
}

// --- Pictures, stated again -----------------------------------------------------

// Two views are the same picture when their lamps, top to bottom (lamps within
// 0.1 m of height counted as one level, in any order), have the same colours,
// flashing or not, and the same of them stand in a vertical line: masthead,
// all-round, towing and stern lamps less than 1 m apart across the line of sight.
struct Level {
    std::multiset<std::pair<int, bool>> lamps;
    bool operator==(const Level&) const = default;
};
struct Look {
    std::vector<Level> levels;
    std::multiset<std::pair<std::pair<int, bool>, std::pair<int, bool>>> lines;
    bool operator==(const Look&) const = default;
};

Look LookOf(std::vector<SeenLamp> seen) {
    std::sort(seen.begin(), seen.end(), [](const SeenLamp& a, const SeenLamp& b) { return a.y > b.y; });
    Look look;
    double top = 1e9;
    for (const SeenLamp& lamp : seen) {
        if (look.levels.empty() || top - lamp.y >= 0.1) {
            look.levels.emplace_back();
            top = lamp.y;
        }
        look.levels.back().lamps.insert({static_cast<int>(lamp.colour), lamp.flashing});
    }
    auto mast = [](LampRole role) { return role != LampRole::kSidelight && role != LampRole::kDeck; };
    for (std::size_t i = 0; i < seen.size(); ++i) {
        for (std::size_t j = i + 1; j < seen.size(); ++j) {
            if (mast(seen[i].role) && mast(seen[j].role) && std::abs(seen[i].x - seen[j].x) < 1.0) {
                look.lines.insert({{static_cast<int>(seen[i].colour), seen[i].flashing},
                                   {static_cast<int>(seen[j].colour), seen[j].flashing}});
            }
        }
    }
    return look;
}

// Every length of a kind a metre apart, and just under each length where
// the lights change (12, 20, 50, 100 m).
std::vector<double> EveryLength(const VesselKindInfo& kind) {
    std::vector<double> lengths;
    for (double length = kind.shortest; length < kind.longest; length += 1.0) {
        lengths.push_back(length);
    }
    lengths.push_back(kind.longest);
    for (double change : {12.0, 20.0, 50.0, 100.0}) {
        if (change > kind.shortest && change <= kind.longest) {
            lengths.push_back(change - 0.01);
        }
    }
    return lengths;
}

// A kind (other than `kind`) and length that shows `look` from `observer`, as
// "id length", or empty.
QString ShownBy(VesselKind kind, const Look& look, const Observer& observer, std::size_t lamps) {
    for (const VesselKindInfo& other : VesselKinds()) {
        if (other.kind == kind) {
            continue;
        }
        for (double length : EveryLength(other)) {
            if (observer.range * 1852.0 < length) {
                continue;
            }
            const std::vector<SeenLamp> seen =
                ViewFrom(BuildVessel(other.kind, length, BreadthForLength(length)), observer);
            if (seen.size() == lamps && LookOf(seen) == look) {
                return QStringLiteral("%1 %2")
                    .arg(QLatin1String(other.id.data(), other.id.size()))
                    .arg(length);
            }
        }
    }
    return {};
}

QString Id(VesselKind kind) {
    return QString::fromLatin1(KindInfo(kind).id.data(), static_cast<qsizetype>(KindInfo(kind).id.size()));
}

QString Describe(const Encounter& e) {
    return QStringLiteral("%1 %2 m, bearing %3, aspect %4, range %5, speeds %6/%7")
        .arg(Id(e.kind))
        .arg(e.length)
        .arg(e.bearing)
        .arg(e.aspect)
        .arg(e.range)
        .arg(e.own_speed)
        .arg(e.speed);
}

// The questions of seeds 0..count-1, ten each.
std::vector<DrillQuestion> Questions(int seeds) {
    std::vector<DrillQuestion> questions;
    for (int seed = 0; seed < seeds; ++seed) {
        for (DrillQuestion& question : MakeDrill(static_cast<std::uint64_t>(seed)).questions) {
            questions.push_back(std::move(question));
        }
    }
    return questions;
}

const std::vector<DrillQuestion>& HundredSeeds() {
    static const std::vector<DrillQuestion> questions = Questions(100);
    return questions;
}

}  // namespace

class TestDrill : public QObject {
    Q_OBJECT

private slots:
    // Situations and the action they ask, with the order of the rules.
    void decide_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("bearing");
        QTest::addColumn<double>("aspect");
        QTest::addColumn<QString>("action");
        const struct {
            const char* kind;
            double bearing, aspect;
            const char* action;
        } kRows[] = {
            // Not underway comes first, even right ahead heading for her.
            {"anchored", 0, 0, "keep-clear-not-underway"},
            {"anchored", 0, 180, "keep-clear-not-underway"},
            {"aground", 0, 90, "keep-clear-not-underway"},
            // Overtaking, whatever she is (Rule 18 gives way to Rule 13).
            {"nuc-making-way", 10, 190, "overtaking-keep-clear"},
            {"fishing-making-way", 350, 160, "overtaking-keep-clear"},
            {"constrained", 5, 200, "overtaking-keep-clear"},
            {"sailing", 20, 220, "overtaking-keep-clear"},
            {"power", 0, 180, "overtaking-keep-clear"},
            // Overtaken, whatever she is.
            {"ram-making-way", 150, 340, "overtaken-stand-on"},
            {"power", 200, 10, "overtaken-stand-on"},
            // A vessel making no way is neither: Rule 18(a) holds.
            {"nuc", 0, 180, "keep-out-of-her-way"},
            {"trawling", 0, 150, "keep-out-of-her-way"},
            {"fishing", 0, 0, "keep-out-of-her-way"},
            {"ram", 0, 90, "keep-out-of-her-way"},
            // Rule 18(a) before the head-on and crossing rules.
            {"sailing", 0, 0, "keep-out-of-her-way"},
            {"sailing", 300, 40, "keep-out-of-her-way"},
            {"towing-restricted", 40, 300, "keep-out-of-her-way"},
            {"trawling-making-way", 2, 358, "keep-out-of-her-way"},
            // Rule 18(d)(i).
            {"constrained", 1, 359, "avoid-impeding"},
            {"constrained", 300, 60, "avoid-impeding"},
            // Power-driven: head-on inside the zone, crossing outside it.
            {"power", 0, 0, "head-on-alter-to-starboard"},
            {"pilot", 3, 357, "head-on-alter-to-starboard"},
            {"towing", 354, 6, "head-on-alter-to-starboard"},
            {"air-cushion", 7, 355, "crossing-give-way"},
            {"power", 30, 300, "crossing-give-way"},
            {"pushing", 330, 60, "crossing-stand-on"},
            {"power", 1, 340, "crossing-give-way"},
            {"power", 359, 20, "crossing-stand-on"},
            // 22.5 degrees abaft the beam is the line.
            {"power", 40, 247.5, "crossing-give-way"},
            {"power", 40, 247.0, "overtaking-keep-clear"},
            {"power", 112.5, 300, "crossing-give-way"},
            {"power", 113, 300, "overtaken-stand-on"},
        };
        for (const auto& row : kRows) {
            QTest::addRow("%s %g %g", row.kind, row.bearing, row.aspect)
                << QString::fromLatin1(row.kind) << row.bearing << row.aspect
                << QString::fromLatin1(row.action);
        }
    }
    void decide() {
        QFETCH(QString, kind);
        QFETCH(double, bearing);
        QFETCH(double, aspect);
        QFETCH(QString, action);
        const VesselKindInfo* info = FindVesselKind(kind.toStdString());
        QVERIFY(info != nullptr);
        const Encounter e{info->kind, info->usual, bearing, aspect, 2, 10, 10};
        QCOMPARE(QString::fromLatin1(ActionId(Decide(e, Language::kEnglish).action)), action);
        QCOMPARE(QString::fromLatin1(Expected(info->kind, bearing, aspect)), action);
    }

    // Every kind at bearings and aspects all round: the rules above.
    void decideSweep() {
        for (const VesselKindInfo& kind : VesselKinds()) {
            for (double bearing = 0; bearing < 360; bearing += 2.5) {
                for (double aspect = 0; aspect < 360; aspect += 2.5) {
                    const Encounter e{kind.kind, kind.usual, bearing, aspect, 2, 10, 10};
                    const std::string_view got = ActionId(Decide(e, Language::kEnglish).action);
                    if (got != Expected(kind.kind, bearing, aspect)) {
                        QFAIL(
                            qPrintable(Describe(e) + QStringLiteral(": ") +
                                       QString::fromLatin1(got.data(), static_cast<qsizetype>(got.size()))));
                    }
                }
            }
        }
    }

    // The rule and what it asks next, in both languages: the paragraphs the
    // rules name, and the warning of Rule 7(d)(ii) with a large vessel, a tow
    // or close range.
    void rulingTexts() {
        const std::map<std::string_view, std::vector<const char*>> kNext{
            {"keep-clear-not-underway", {}},
            {"overtaking-keep-clear", {"13(c)"}},
            {"overtaken-stand-on", {"17(a)(ii)", "17(b)"}},
            {"keep-out-of-her-way", {"(16)"}},
            {"avoid-impeding", {"8(f)"}},
            {"head-on-alter-to-starboard", {"14(c)"}},
            {"crossing-give-way", {"(16)"}},
            {"crossing-stand-on", {"17(a)(ii)", "17(b)", "17(c)"}},
        };
        const std::map<std::string_view, const char*> kRule{
            {"keep-clear-not-underway", "2(a), 7, 8"},
            {"overtaking-keep-clear", "13(a)"},
            {"overtaken-stand-on", "13, 17"},
            {"keep-out-of-her-way", "18(a)"},
            {"avoid-impeding", "18(d)(i)"},
            {"head-on-alter-to-starboard", "14(a)"},
            {"crossing-give-way", "15, 16"},
            {"crossing-stand-on", "15, 17"},
        };
        std::set<std::string_view> seen_actions;
        for (const DrillQuestion& q : HundredSeeds()) {
            for (Language language : {Language::kEnglish, Language::kRussian}) {
                const Ruling ruling = Decide(q.encounter, language);
                const std::string_view id = ActionId(ruling.action);
                seen_actions.insert(id);
                QVERIFY(ruling.rule.find(kRule.at(id)) != std::string_view::npos);
                for (const char* paragraph : kNext.at(id)) {
                    LUMORA_VERIFY2(ruling.next.find(paragraph) != std::string_view::npos, paragraph);
                }
                const Encounter& e = q.encounter;
                const bool tow =
                    Id(e.kind).startsWith(QStringLiteral("tow")) || e.kind == VesselKind::kPushing;
                QCOMPARE(!ruling.warning.empty(), e.length >= 100 || tow || e.range <= 1.0);
                QVERIFY(ruling.warning.empty() || ruling.warning.find("7(d)(ii)") != std::string_view::npos);
            }
            const Ruling english = Decide(q.encounter, Language::kEnglish);
            const Ruling russian = Decide(q.encounter, Language::kRussian);
            QVERIFY(english.next != russian.next && english.rule != russian.rule);
            QCOMPARE(QString::fromUtf8(english.next).contains(QStringLiteral("shoal")),
                     q.encounter.kind == VesselKind::kAground);
        }
        QCOMPARE(seen_actions.size(), kRule.size());
    }

    // Every question: a steady bearing with the range closing, at speeds a
    // vessel makes; her lights within their Rule 22 range; the answer the
    // rules give; no band between two answers.
    void encountersAreCollisionCourses() {
        for (const DrillQuestion& q : HundredSeeds()) {
            const Encounter& e = q.encounter;
            auto what = [&] { return Describe(e); };
            // Own ship at the origin heading north (y), she at the bearing;
            // her heading: the line from her to own ship, less the aspect.
            const double b = e.bearing * std::numbers::pi / 180;
            const double heading = (e.bearing + 180 - e.aspect) * std::numbers::pi / 180;
            const double r = e.range;
            auto at = [&](double hours) {
                const double x = r * std::sin(b) + e.speed * std::sin(heading) * hours;
                const double y = r * std::cos(b) + e.speed * std::cos(heading) * hours - e.own_speed * hours;
                return std::pair(std::atan2(x, y) * 180 / std::numbers::pi, std::hypot(x, y));
            };
            // Halfway to the time she would reach own ship at the speed the
            // two close.
            const double closing =
                std::hypot(e.speed * std::sin(heading), e.speed * std::cos(heading) - e.own_speed);
            const auto [bearing_later, range_later] = at(0.5 * r / closing);
            LUMORA_VERIFY2(std::abs(std::remainder(bearing_later - e.bearing, 360.0)) < 1e-6,
                           qPrintable(what()));
            LUMORA_VERIFY2(range_later < r && range_later > 0, qPrintable(what()));
            LUMORA_VERIFY2(e.own_speed >= kSlowest && e.own_speed <= kFastest, qPrintable(what()));
            if (RuleOf(e.kind).making_way) {
                LUMORA_VERIFY2(e.speed >= kSlowest - 1e-9 && e.speed <= kFastest + 1e-9, qPrintable(what()));
            } else {
                LUMORA_VERIFY2(e.speed == 0 && e.bearing == 0, qPrintable(what()));
            }
            LUMORA_VERIFY2(e.range <= LeastRange(q.vessel) && e.range * 1852 >= e.length, qPrintable(what()));
            LUMORA_VERIFY2(!q.seen.empty(), qPrintable(what()));
            const std::string_view action =
                ActionId(q.action.options[static_cast<std::size_t>(q.action.answer)]);
            QCOMPARE(action, std::string_view(Expected(e.kind, e.bearing, e.aspect)));

            // No band between two answers: 22.5 degrees abaft her beam and
            // own beam for a vessel making way; the head-on zone's edge and
            // right ahead for a power-driven vessel.
            const KindRule& rule = RuleOf(e.kind);
            if (rule.making_way) {
                LUMORA_VERIFY2(
                    std::abs(Off(e.aspect) - kAbaft) >= 5 && std::abs(Off(e.bearing) - kAbaft) >= 5,
                    qPrintable(what()));
            }
            if (rule.stand == Stand::kPower && Off(e.aspect) <= kAbaft && Off(e.bearing) <= kAbaft) {
                const double off = std::max(Off(e.bearing), Off(e.aspect));
                LUMORA_VERIFY2(std::abs(off - kHeadOn) >= 3, qPrintable(what()));
                LUMORA_VERIFY2(off <= kHeadOn || Off(e.bearing) >= 3, qPrintable(what()));
            }
            // No lamp in a band of Annex I section 9, each at its own bearing.
            for (const Lamp& lamp : q.vessel.lamps) {
                LUMORA_VERIFY2(!InBand(lamp, BearingFromLamp(q.vessel, lamp, e)), qPrintable(what()));
            }
        }
    }

    // What is she: no other kind, at any length it accepts, shows the same
    // picture; her options are five different kinds, hers among them.
    void whatIsSheIsTold() {
        for (const DrillQuestion& q : Questions(20)) {
            const Encounter& e = q.encounter;
            QCOMPARE(q.what.options.size(), std::size_t(kWhatOptions));
            QCOMPARE(q.what.options[static_cast<std::size_t>(q.what.answer)], e.kind);
            QCOMPARE(std::set(q.what.options.begin(), q.what.options.end()).size(), q.what.options.size());
            const Observer observer{e.aspect, e.range, kUsualEye};
            QCOMPARE(LookOf(ViewFrom(q.vessel, observer)), LookOf(q.seen));
            const QString twin = ShownBy(e.kind, LookOf(q.seen), observer, q.seen.size());
            LUMORA_VERIFY2(twin.isEmpty(), qPrintable(Describe(e) + QStringLiteral(" looks like ") + twin));
        }
    }

    // Her aspect: four options showing four different sets of her lamps, the
    // right one the set she shows; not asked where her lights are all round
    // only, nor of a trawler of 50 m or more making no way.
    void aspectOptionsShowDifferentSets() {
        int asked = 0;
        for (const DrillQuestion& q : HundredSeeds()) {
            const Encounter& e = q.encounter;
            bool all_round = true;
            for (const Lamp& lamp : q.vessel.lamps) {
                all_round = all_round && (lamp.role == LampRole::kAllRound || lamp.role == LampRole::kDeck);
            }
            const bool big_trawler = e.kind == VesselKind::kTrawling && e.length >= 50;
            if (all_round || big_trawler) {
                LUMORA_VERIFY2(!q.aspect, qPrintable(Describe(e)));
                continue;
            }
            if (!q.aspect) {
                continue;  // at long range four sets may not exist: checked below
            }
            ++asked;
            QCOMPARE(q.aspect->options.size(), std::size_t(kAspectOptions));
            std::set<std::vector<int>> sets;
            for (double option : q.aspect->options) {
                const std::vector<SeenLamp> seen = ViewFrom(q.vessel, {option, e.range, kUsualEye});
                std::vector<int> set;
                for (const SeenLamp& lamp : seen) {
                    set.push_back(lamp.lamp);
                }
                std::sort(set.begin(), set.end());
                sets.insert(set);
            }
            LUMORA_VERIFY2(sets.size() == std::size_t(kAspectOptions), qPrintable(Describe(e)));
            const double right = q.aspect->options[static_cast<std::size_t>(q.aspect->answer)];
            QCOMPARE(LampSet(ViewFrom(q.vessel, {right, e.range, kUsualEye})), LampSet(q.seen));
        }
        QVERIFY(asked > 500);
        // Where the question is left out of a kind that has sets, fewer than
        // four exist at that range.
        for (const DrillQuestion& q : HundredSeeds()) {
            if (!q.aspect) {
                QVERIFY(!AspectTellable(q.vessel, q.encounter.range));
            }
        }
    }

    void actionOptions() {
        for (const DrillQuestion& q : HundredSeeds()) {
            QCOMPARE(q.action.options.size(), std::size_t(kActionOptions));
            QCOMPARE(std::set(q.action.options.begin(), q.action.options.end()).size(),
                     q.action.options.size());
            QCOMPARE(q.action.options[static_cast<std::size_t>(q.action.answer)],
                     Decide(q.encounter, Language::kEnglish).action);
        }
    }

    // The same seed gives the same drill; another seed another; K questions.
    void seedsReproduce() {
        QCOMPARE(DrillJson(MakeDrill(7)), DrillJson(MakeDrill(7)));
        QCOMPARE(DrillText(MakeDrill(7), Language::kRussian), DrillText(MakeDrill(7), Language::kRussian));
        QVERIFY(DrillJson(MakeDrill(7)) != DrillJson(MakeDrill(8)));
        QCOMPARE(MakeDrill(3).questions.size(), std::size_t(kUsualQuestions));
        QCOMPARE(MakeDrill(3, 1).questions.size(), std::size_t(1));
        QCOMPARE(MakeDrill(3, kMostQuestions).questions.size(), std::size_t(kMostQuestions));
        // The first questions of a longer drill are the shorter drill's.
        QCOMPARE(DrillJson(MakeDrill(5, 3)).left(200), DrillJson(MakeDrill(5, 10)).left(200));
    }

    // Over a hundred seeds every action comes up, crossings and targets
    // under Rule 18 from either side, overtaking on either side, and every
    // kind but those whose lights another kind shows alike at every aspect.
    void coverage() {
        std::map<std::string_view, int> actions;
        std::set<VesselKind> kinds;
        std::set<std::pair<std::string_view, bool>> sides;
        for (const DrillQuestion& q : HundredSeeds()) {
            const std::string_view action = ActionId(Decide(q.encounter, Language::kEnglish).action);
            ++actions[action];
            kinds.insert(q.encounter.kind);
            if (q.encounter.bearing != 0) {
                sides.insert({action, Starboard(q.encounter.bearing)});
            }
        }
        QCOMPARE(actions.size(), DrillActions().size());
        for (const auto& [action, count] : actions) {
            LUMORA_VERIFY2(count >= 20, action.data());
        }
        for (const char* action :
             {"keep-out-of-her-way", "avoid-impeding", "overtaking-keep-clear", "overtaken-stand-on"}) {
            LUMORA_VERIFY2(sides.count({action, true}) && sides.count({action, false}), action);
        }
        QVERIFY(sides.count({"crossing-give-way", true}) && sides.count({"crossing-stand-on", false}));

        for (const VesselKindInfo& kind : VesselKinds()) {
            if (kinds.count(kind.kind)) {
                continue;
            }
            // A kind that never came up: at every aspect (out of the bands
            // of Annex I section 9) and at ranges out to her lamps' least,
            // another kind at some length shows her picture.
            for (double length : {kind.shortest, kind.longest}) {
                const Vessel vessel = BuildVessel(kind.kind, length, BreadthForLength(length));
                for (double range : {0.5, LeastRange(vessel) * 0.9}) {
                    for (double aspect = 0; aspect < 360; aspect += 10) {
                        const Encounter e{kind.kind, length, 0, aspect, range, 0, 0};
                        if (std::any_of(vessel.lamps.begin(), vessel.lamps.end(), [&](const Lamp& lamp) {
                                return InBand(lamp, BearingFromLamp(vessel, lamp, e));
                            })) {
                            continue;  // never asked
                        }
                        const Observer observer{aspect, range, kUsualEye};
                        const std::vector<SeenLamp> seen = ViewFrom(vessel, observer);
                        LUMORA_VERIFY2(!ShownBy(kind.kind, LookOf(seen), observer, seen.size()).isEmpty(),
                                       qPrintable(QStringLiteral("%1 %2 m at %3, %4 nm never came up")
                                                      .arg(Id(kind.kind))
                                                      .arg(length)
                                                      .arg(aspect)
                                                      .arg(range)));
                    }
                }
            }
        }
    }

    void score() {
        DrillScore score;
        score.Record(QuestionKind::kWhat, true);
        score.Record(QuestionKind::kWhat, false);
        score.Record(QuestionKind::kAction, true);
        QCOMPARE(ScoreText(score, Language::kEnglish),
                 QStringLiteral("What is she? 1 of 2; Her aspect? 0 of 0; What do you do? 1 of 1"));
        QVERIFY(ScoreText(score, Language::kRussian).contains(QStringLiteral("1 из 2")));
    }
};

LUMORA_TEST(TestDrill)

}  // namespace test_drill

#include "test_drill.moc"
