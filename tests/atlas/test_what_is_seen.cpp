// What an observer sees: the reading of a figure's lights or shapes from the
// tables, top to bottom and left to right, and the "what do I see?" index
// built from the readings.
#include <QtTest>
#include <algorithm>
#include <set>
#include <tuple>
#include "TestMain.h"

#include "atlas/WhatIsSeen.h"
#include "content/Figures.h"

namespace test_what_is_seen {

using namespace lumora;

namespace {

std::vector<int> AllFigures() {
    std::vector<int> figures;
    for (int figure = kFirstFigure; figure <= kLastFigure; ++figure) {
        figures.push_back(figure);
    }
    return figures;
}

const IndexGroup* GroupOf(const std::vector<IndexGroup>& index, int figure) {
    for (const IndexGroup& group : index) {
        if (std::find(group.figures.begin(), group.figures.end(), figure) != group.figures.end()) {
            return &group;
        }
    }
    return nullptr;
}

Sighting At(Sight sight, double x, double y, bool flashing = false) {
    return {{sight, flashing}, x, y};
}

}  // namespace

class TestWhatIsSeen : public QObject {
    Q_OBJECT
private slots:
    // The rules of reading, on sightings made up for the purpose.
    void Reading_data() {
        QTest::addColumn<std::vector<Sighting>>("sightings");
        QTest::addColumn<double>("gap");
        QTest::addColumn<QString>("english");
        using S = Sight;
        QTest::newRow("nothing") << std::vector<Sighting>{} << 8.0 << "";
        QTest::newRow("a vertical line, listed bottom first")
            << std::vector<Sighting>{At(S::kWhite, 0, 30), At(S::kRed, 0, 33)} << 8.0 << "red over white";
        QTest::newRow("one height, left to right")
            << std::vector<Sighting>{At(S::kRed, 5, 19), At(S::kGreen, -5, 19)} << 8.0 << "green and red";
        QTest::newRow("within a unit is one height")
            << std::vector<Sighting>{At(S::kGreen, 22, 20), At(S::kGreen, -25, 19)} << 8.0
            << "green and green";
        QTest::newRow("two units is another height")
            << std::vector<Sighting>{At(S::kRed, 0, 21), At(S::kGreen, 3, 19)} << 8.0 << "red; green";
        QTest::newRow("a wide gap breaks the line")
            << std::vector<Sighting>{At(S::kRed, 0, 34), At(S::kWhite, 0, 31), At(S::kWhite, 0, 18)} << 8.0
            << "red over white; white";
        QTest::newRow("shapes keep their line")
            << std::vector<Sighting>{At(S::kBall, 0, 41), At(S::kBall, 0, 9)} << 1000.0 << "ball over ball";
        QTest::newRow("half a unit off is the same line")
            << std::vector<Sighting>{At(S::kBall, 0, 42), At(S::kDiamond, 0.1, 25.5), At(S::kBall, 0, 8)}
            << 1000.0 << "ball over diamond over ball";
        QTest::newRow("flashing") << std::vector<Sighting>{At(S::kYellow, 0, 29, true),
                                                           At(S::kYellow, 0, 26, true)}
                                  << 8.0 << "flashing yellow over flashing yellow";
    }
    void Reading() {
        QFETCH(std::vector<Sighting>, sightings);
        QFETCH(double, gap);
        QFETCH(QString, english);
        QCOMPARE(ReadingText(ReadSightings(sightings, gap), Language::kEnglish), english);
    }

    // The figures as the tables draw them.
    void Figures_data() {
        QTest::addColumn<int>("figure");
        QTest::addColumn<QString>("english");
        QTest::newRow("power-driven, bow") << 1 << "white over white; green and red";
        QTest::newRow("power-driven, starboard") << 2 << "white; white; green";
        QTest::newRow("its port twin") << 3 << "white; white; red";
        QTest::newRow("towing light over the sternlight") << 17 << "yellow over white";
        QTest::newRow("fishing, making no way") << 81 << "red over white";
        QTest::newRow("restricted") << 96 << "red over white over red";
        QTest::newRow("purse seiner") << 136 << "red over white; flashing yellow over flashing yellow";
        QTest::newRow("wing-in-ground, stern") << 150 << "flashing red over white";
        QTest::newRow("anchor ball") << 155 << "ball";
        QTest::newRow("fishing cones") << 157 << "cone point down over cone point up";
        QTest::newRow("outlying gear") << 158 << "cone point down over cone point up; cone point up";
        QTest::newRow("cylinder") << 161 << "cylinder";
        QTest::newRow("mine clearance") << 163 << "ball; ball and ball";
        QTest::newRow("restricted towing") << 165 << "ball over diamond over ball; diamond";
    }
    void Figures() {
        QFETCH(int, figure);
        QFETCH(QString, english);
        const FigureTables tables = TheFigureTables();
        QCOMPARE(ReadingText(ReadFigure(tables, figure), Language::kEnglish), english);
    }

    void Russian() {
        const FigureTables tables = TheFigureTables();
        QCOMPARE(SeenLine(tables, 1, Language::kRussian),
                 QStringLiteral("Огни: белый над белым; зелёный и красный"));
        QCOMPARE(SeenLine(tables, 136, Language::kRussian),
                 QStringLiteral("Огни: красный над белым; проблесковый жёлтый над проблесковым жёлтым"));
        QCOMPARE(SeenLine(tables, 157, Language::kRussian),
                 QStringLiteral("Знаки: два конуса, соединённые вершинами"));
        QCOMPARE(SeenLine(tables, 1, Language::kEnglish),
                 QStringLiteral("Lights: white over white; green and red"));
        QCOMPARE(SeenLine(tables, 160, Language::kEnglish),
                 QStringLiteral("Shapes: two balls in a vertical line"));
    }

    // Every figure is in exactly one entry; night entries come first, in
    // order; an entry's figures show its signals and aspect, or its shapes.
    void IndexCoversEveryFigure() {
        const FigureTables tables = TheFigureTables();
        const std::vector<IndexGroup> index = BuildIndex(tables, AllFigures());
        std::multiset<int> listed;
        std::set<QString> headings;
        bool day_seen = false;
        for (size_t i = 0; i < index.size(); ++i) {
            const IndexGroup& group = index[i];
            QVERIFY(!group.figures.empty());
            day_seen = day_seen || group.day;
            QCOMPARE(group.day, day_seen);
            if (i > 0 && index[i - 1].day == group.day) {
                const IndexGroup& before = index[i - 1];
                QVERIFY(std::tie(before.identity, before.aspect, before.reading) <
                        std::tie(group.identity, group.aspect, group.reading));
            }
            headings.insert(GroupHeading(group, Language::kEnglish));
            for (int figure : group.figures) {
                listed.insert(figure);
                QCOMPARE(IsDayFigure(figure), group.day);
                if (group.day) {
                    QVERIFY(ReadFigure(tables, figure) == group.reading);
                } else {
                    const NightSigns signs = ReadNightSigns(FigureSightings(tables, figure));
                    QVERIFY(signs.identity == group.identity && signs.aspect == group.aspect);
                }
            }
        }
        QCOMPARE(listed.size(), size_t(kLastFigure));
        for (int figure = kFirstFigure; figure <= kLastFigure; ++figure) {
            QCOMPARE(listed.count(figure), size_t(1));
        }
        // A few dozen headings a student can look through.
        QVERIFY2(headings.size() <= 40, qPrintable(QString::number(headings.size())));
        // A student who sees red over white finds the fishing vessels at once.
        QCOMPARE(GroupOf(index, 81)->figures, (std::vector<int>{81, 82}));
        QCOMPARE(GroupOf(index, 119)->figures, std::vector<int>{119});
        QCOMPARE(GroupOf(index, 141)->figures, (std::vector<int>{141, 142}));
        // Mine clearance from astern and at anchor: the same signal, told apart by the aspect.
        QVERIFY(GroupOf(index, 105) != GroupOf(index, 106));
        QCOMPARE(GroupOf(index, 105)->identity, GroupOf(index, 106)->identity);
        QVERIFY(BuildIndex(tables, {1, 0, 167}).size() == 1);
    }

    // Pictures that look alike share an entry, whatever a unit of height
    // between their lamps; pictures that differ by a signal do not.
    void LookAlikesShareAnEntry_data() {
        QTest::addColumn<std::vector<int>>("figures");
        QTest::addColumn<bool>("together");
        using V = std::vector<int>;
        QTest::newRow("towing alongside, towing, pushing: starboard") << V{34, 8, 38} << true;
        QTest::newRow("the same under 50 m") << V{36, 13, 40} << true;
        QTest::newRow("towing alongside, towing, pushing: port") << V{35, 9, 39} << true;
        QTest::newRow("the same under 50 m, port") << V{37, 14, 41} << true;
        QTest::newRow("restricted towing, tow up to and over 200 m") << V{49, 51} << true;
        QTest::newRow("dredging, starboard, under and over 50 m") << V{132, 134} << true;
        QTest::newRow("mine clearance, starboard, under and over 50 m") << V{108, 110} << true;
        QTest::newRow("aground, under and over 50 m") << V{120, 121} << true;
        QTest::newRow("not under command or aground") << V{91, 120} << false;
        QTest::newRow("fishing or trawling") << V{81, 56} << false;
        QTest::newRow("towing or power-driven") << V{8, 2} << false;
        QTest::newRow("constrained by her draught: masthead light over three reds") << V{125, 127} << true;
    }
    void LookAlikesShareAnEntry() {
        QFETCH(std::vector<int>, figures);
        QFETCH(bool, together);
        const std::vector<IndexGroup> index = BuildIndex(TheFigureTables(), AllFigures());
        for (int figure : figures) {
            QCOMPARE(GroupOf(index, figure) == GroupOf(index, figures.front()),
                     together || figure == figures.front());
        }
    }

    // What the rules say each vessel shows, and what the index makes of the
    // figures: the signals that tell what she is, and her aspect.
    void Entries_data() {
        QTest::addColumn<int>("figure");
        QTest::addColumn<QString>("entry");
        // Rule 23(a): masthead light(s) and sidelights.
        QTest::newRow("power-driven, bow") << 1 << "white lights only \u2014 both sidelights";
        // Rule 30(a): anchor lights.
        QTest::newRow("at anchor") << 119 << "white lights only \u2014 at anchor";
        // Rule 27(a)(i): two all-round red lights in a vertical line.
        QTest::newRow("not under command, no way")
            << 91 << "red over red \u2014 neither sidelights nor sternlight";
        // Rule 30(d): the anchor lights and two all-round reds.
        QTest::newRow("aground") << 120 << "red over red \u2014 aground";
        // Rule 27(b)(i): red, white, red.
        QTest::newRow("restricted, stern")
            << 97 << "red, white, red in a vertical line \u2014 sternlight only";
        // Rule 26(b)(i), (c)(i): green over white, red over white.
        QTest::newRow("trawling") << 58 << "green over white \u2014 green sidelight only";
        QTest::newRow("fishing") << 83 << "red over white \u2014 both sidelights";
        // Annex II section 2(a)(ii): hauling nets, white over red.
        QTest::newRow("trawler hauling") << 69 << "green over white; white over red \u2014 sternlight only";
        // Annex II section 2(a)(i): shooting nets, two whites in a vertical line.
        QTest::newRow("trawler shooting") << 62
                                          << "green over white; two or three white lights in a vertical line "
                                             "\u2014 green sidelight only";
        // Rule 29(a)(i), (iii): white over red, and the anchor lights.
        QTest::newRow("pilot at anchor") << 117 << "white over red \u2014 at anchor";
        // Rule 28: three all-round red lights in a vertical line.
        QTest::newRow("constrained, masthead light above")
            << 125 << "three red lights in a vertical line \u2014 green sidelight only";
        // Rule 27(f): three all-round green lights, the foremast head and the yardarms.
        QTest::newRow("mine clearance, not a vertical line")
            << 110 << "three green lights in a triangle \u2014 green sidelight only";
        QTest::newRow("mine clearance at anchor")
            << 106 << "three green lights in a triangle \u2014 at anchor";
        // Rule 27(d): red, white, red; two reds on one side, two greens on the other.
        QTest::newRow("dredging, masthead light apart from the greens")
            << 134
            << "red over red; red, white, red in a vertical line; green over green \u2014 green sidelight "
               "only";
        // Rule 24(a)(i): two masthead lights in a vertical line; 24(a)(iv): towing light over sternlight.
        QTest::newRow("towing, bow") << 7
                                     << "two or three white lights in a vertical line \u2014 both sidelights";
        QTest::newRow("towing, stern") << 17 << "yellow over white \u2014 sternlight only";
        // Rule 23(a): masthead lights seen from ahead are no towing lights.
        QTest::newRow("constrained, two masthead lights from ahead")
            << 123 << "three red lights in a vertical line \u2014 both sidelights";
        // Rule 25(c): red over green.
        QTest::newRow("sailing") << 55 << "red over green \u2014 sternlight only";
        // Rule 23(c), Annex II section 3.
        QTest::newRow("air-cushion") << 141 << "flashing yellow \u2014 both sidelights";
        QTest::newRow("purse seiner") << 136
                                      << "red over white; two yellow lights in a vertical line, flashing "
                                         "alternately \u2014 neither sidelights nor sternlight";
        QTest::newRow("wing-in-ground") << 150 << "flashing red \u2014 sternlight only";
        // Rule 30(a), 26(b), 27(b)(ii), 24(a)(v): the day shapes in the rules' words.
        QTest::newRow("anchor ball") << 155 << "a ball";
        QTest::newRow("fishing cones") << 157 << "two cones with their apexes together";
        QTest::newRow("outlying gear") << 158 << "two cones with their apexes together; a cone, apex upwards";
        QTest::newRow("under sail and power") << 156 << "a cone, apex downwards";
        QTest::newRow("aground, shapes") << 162 << "three balls in a vertical line";
        QTest::newRow("mine clearance, shapes") << 163 << "three balls";
        QTest::newRow("restricted, shapes") << 164 << "ball, diamond, ball in a vertical line";
    }
    void Entries() {
        QFETCH(int, figure);
        QFETCH(QString, entry);
        const std::vector<IndexGroup> index = BuildIndex(TheFigureTables(), AllFigures());
        QCOMPARE(GroupText(*GroupOf(index, figure), Language::kEnglish), entry);
    }

    void RussianEntries() {
        const std::vector<IndexGroup> index = BuildIndex(TheFigureTables(), AllFigures());
        QCOMPARE(GroupText(*GroupOf(index, 120), Language::kRussian),
                 QStringLiteral("красный над красным \u2014 на мели"));
        QCOMPARE(
            GroupText(*GroupOf(index, 136), Language::kRussian),
            QStringLiteral("красный над белым; два жёлтых огня по вертикали, проблескивающие попеременно "
                           "\u2014 ни бортовых, ни кормового огня"));
        QCOMPARE(GroupText(*GroupOf(index, 43), Language::kRussian),
                 QStringLiteral("красный, белый, красный по вертикали; два или три белых огня по вертикали "
                                "\u2014 оба бортовых огня"));
        QCOMPARE(GroupText(*GroupOf(index, 157), Language::kRussian),
                 QStringLiteral("два конуса, соединённые вершинами"));
        QVERIFY(IndexNote(Language::kEnglish)
                    .contains(QStringLiteral("about the same height read as one level")));
        QVERIFY(IndexNote(Language::kRussian).contains(QStringLiteral("примерно на одной высоте")));
    }

    // The reading of lights, on sightings made up for the purpose.
    void Signs_data() {
        QTest::addColumn<std::vector<Sighting>>("sightings");
        QTest::addColumn<QString>("entry");
        using S = Sight;
        using V = std::vector<Sighting>;
        QTest::newRow("a masthead light over three reds")
            << V{At(S::kWhite, 0, 34), At(S::kRed, 0, 31), At(S::kRed, 0, 29), At(S::kRed, 0, 27)}
            << "three red lights in a vertical line \u2014 neither sidelights nor sternlight";
        QTest::newRow("masthead lights three units apart")
            << V{At(S::kWhite, 0, 37), At(S::kWhite, 0, 34), At(S::kRed, 4, 19), At(S::kGreen, -4, 19)}
            << "white lights only \u2014 both sidelights";
        QTest::newRow("towing lights two units apart")
            << V{At(S::kWhite, 0, 34), At(S::kWhite, 0, 32), At(S::kRed, 4, 19), At(S::kGreen, -4, 19)}
            << "two or three white lights in a vertical line \u2014 both sidelights";
        QTest::newRow("masthead lights over red, white, red")
            << V{At(S::kWhite, 0, 37), At(S::kWhite, 0, 35), At(S::kRed, 0, 33),
                 At(S::kWhite, 0, 31), At(S::kRed, 0, 29),   At(S::kWhite, 0, 18)}
            << "red, white, red in a vertical line \u2014 sternlight only";
        QTest::newRow("greens in a triangle")
            << V{At(S::kGreen, 0, 36), At(S::kGreen, -2, 31), At(S::kGreen, 2, 32), At(S::kGreen, -2, 18)}
            << "three green lights in a triangle \u2014 green sidelight only";
        QTest::newRow("a masthead light over greens")
            << V{At(S::kWhite, 14, 30), At(S::kGreen, 14, 27), At(S::kGreen, 14, 25)}
            << "green over green \u2014 neither sidelights nor sternlight";
        QTest::newRow("anchor lights")
            << V{At(S::kWhite, 12, 26), At(S::kWhite, -12, 21)} << "white lights only \u2014 at anchor";
        QTest::newRow("a white beside the signal is no anchor light")
            << V{At(S::kRed, -2, 32), At(S::kWhite, -2, 30), At(S::kWhite, 1, 27)}
            << "red over white \u2014 neither sidelights nor sternlight";
        QTest::newRow("flashing yellows") << V{At(S::kYellow, 0, 29, true), At(S::kYellow, 0, 26, true)}
                                          << "two yellow lights in a vertical line, flashing alternately "
                                             "\u2014 neither sidelights nor sternlight";
    }
    void Signs() {
        QFETCH(std::vector<Sighting>, sightings);
        QFETCH(QString, entry);
        const NightSigns signs = ReadNightSigns(sightings);
        IndexGroup group;
        group.identity = signs.identity;
        group.aspect = signs.aspect;
        QCOMPARE(GroupText(group, Language::kEnglish), entry);
    }

    // The index is computed from the tables: a light that changes colour takes
    // its figure to another group.
    void IndexFollowsTheTables() {
        const FigureTables tables = TheFigureTables();
        FigureTables changed = tables;
        changed.steady_lights = [&tables](int figure) {
            std::vector<NightLight> lights = tables.steady_lights(figure);
            if (figure == 81) {
                for (NightLight& light : lights) {
                    if (light.colour == colour::kRed) {
                        light.colour = colour::kGreen;  // the fishing vessel's red over white turns green
                    }
                }
            }
            return lights;
        };
        const std::vector<IndexGroup> before = BuildIndex(tables, AllFigures());
        const std::vector<IndexGroup> after = BuildIndex(changed, AllFigures());
        QCOMPARE(GroupText(*GroupOf(after, 81), Language::kEnglish),
                 QStringLiteral("green over white \u2014 neither sidelights nor sternlight"));
        QCOMPARE(GroupOf(after, 81)->figures, (std::vector<int>{56, 57, 81}));  // with the trawlers
        QCOMPARE(GroupOf(before, 56)->figures, (std::vector<int>{56, 57}));
        QCOMPARE(GroupOf(before, 81)->figures, (std::vector<int>{81, 82}));
        QCOMPARE(GroupOf(after, 82)->figures, std::vector<int>{82});

        // A sidelight that turns from green to red turns the aspect.
        changed.steady_lights = [&tables](int figure) {
            std::vector<NightLight> lights = tables.steady_lights(figure);
            for (NightLight& light : lights) {
                if (figure == 34 && light.colour == colour::kGreen) {
                    light.colour = colour::kRed;
                }
            }
            return lights;
        };
        const std::vector<IndexGroup> turned = BuildIndex(changed, AllFigures());
        QCOMPARE(GroupOf(turned, 34)->aspect, Aspect::kRedOnly);
        QVERIFY(std::find(GroupOf(turned, 35)->figures.begin(), GroupOf(turned, 35)->figures.end(), 34) !=
                GroupOf(turned, 35)->figures.end());

        // So does a flashing lamp.
        changed = tables;
        changed.flashing_lamps = [](int) { return std::vector<NightLight>{}; };
        QCOMPARE(ReadingText(ReadFigure(changed, 136), Language::kEnglish), QStringLiteral("red over white"));
        const std::vector<IndexGroup> unlit = BuildIndex(changed, AllFigures());
        QVERIFY(GroupOf(unlit, 136) == GroupOf(unlit, 81));
        QVERIFY(GroupOf(unlit, 141) == GroupOf(unlit, 1));  // the air-cushion vessel without her lamp
    }
};

LUMORA_TEST(TestWhatIsSeen)

}  // namespace test_what_is_seen

#include "test_what_is_seen.moc"
