// What an observer sees: the reading of a figure's lights or shapes from the
// tables, top to bottom and left to right, and the "what do I see?" index
// built from the readings.
#include <QtTest>
#include <algorithm>
#include <set>

#include "atlas/WhatIsSeen.h"
#include "content/Figures.h"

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

Q_DECLARE_METATYPE(std::vector<Sighting>)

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
                                  << 8.0 << "yellow flashing over yellow flashing";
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
        QTest::newRow("purse seiner") << 136 << "red over white; yellow flashing over yellow flashing";
        QTest::newRow("wing-in-ground, stern") << 150 << "red flashing over white";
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
                 QStringLiteral("Огни: красный над белым; жёлтый проблесковый над жёлтым проблесковым"));
        QCOMPARE(SeenLine(tables, 157, Language::kRussian),
                 QStringLiteral("Знаки: конус вершиной вниз над конусом вершиной вверх"));
        QCOMPARE(SeenLine(tables, 1, Language::kEnglish),
                 QStringLiteral("Lights: white over white; green and red"));
        QCOMPARE(SeenLine(tables, 160, Language::kEnglish), QStringLiteral("Shapes: ball over ball"));
    }

    // Every figure is in exactly one group; night groups come first; a group's
    // figures read alike and the groups are in order.
    void IndexCoversEveryFigure() {
        const FigureTables tables = TheFigureTables();
        const std::vector<IndexGroup> index = BuildIndex(tables, AllFigures());
        std::multiset<int> listed;
        bool day_seen = false;
        for (size_t i = 0; i < index.size(); ++i) {
            const IndexGroup& group = index[i];
            QVERIFY(!group.figures.empty());
            day_seen = day_seen || group.day;
            QCOMPARE(group.day, day_seen);
            if (i > 0 && index[i - 1].day == group.day) {
                QVERIFY(index[i - 1].reading < group.reading);
            }
            for (int figure : group.figures) {
                listed.insert(figure);
                QCOMPARE(IsDayFigure(figure), group.day);
                QVERIFY(ReadFigure(tables, figure) == group.reading);
            }
        }
        QCOMPARE(listed.size(), size_t(kLastFigure));
        for (int figure = kFirstFigure; figure <= kLastFigure; ++figure) {
            QCOMPARE(listed.count(figure), size_t(1));
        }
        // A student who sees red over white finds the fishing vessel at once,
        // and the figures that look alike share a group.
        QCOMPARE(GroupOf(index, 81)->figures, std::vector<int>{81});
        QCOMPARE(GroupOf(index, 119)->figures, std::vector<int>{119});
        QCOMPARE(GroupOf(index, 141)->figures, std::vector<int>{141});
        QVERIFY(GroupOf(index, 105) == GroupOf(index, 106));  // mine clearance: from astern and at anchor
        QVERIFY(BuildIndex(tables, {1, 0, 167}).size() == 1);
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
        QCOMPARE(ReadingText(GroupOf(after, 81)->reading, Language::kEnglish),
                 QStringLiteral("green over white"));
        QCOMPARE(GroupOf(after, 81)->figures, (std::vector<int>{56, 81}));  // with the trawler
        QCOMPARE(GroupOf(before, 56)->figures, std::vector<int>{56});
        QCOMPARE(after.size(), before.size() - 1);

        // So does a flashing lamp.
        changed = tables;
        changed.flashing_lamps = [](int) { return std::vector<NightLight>{}; };
        QCOMPARE(ReadingText(ReadFigure(changed, 136), Language::kEnglish), QStringLiteral("red over white"));
        const std::vector<IndexGroup> unlit = BuildIndex(changed, AllFigures());
        QVERIFY(GroupOf(unlit, 136) == GroupOf(unlit, 81));
    }
};

QTEST_MAIN(TestWhatIsSeen)
#include "test_what_is_seen.moc"
