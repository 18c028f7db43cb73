// Every night figure against the Regulations: what the figure's description
// says (the vessel, her length, making way or not, the side she is seen from)
// fixes through a short table of the rules which lights she shows from that
// side, and the figure must show exactly those, its all-round signals in their
// vertical lines. The table states the rules; it knows nothing of where the
// figures place their lamps.
#include <QStringList>
#include <QtTest>
#include <algorithm>
#include <map>
#include <vector>
#include "TestMain.h"

#include "RecordingWindow.h"
#include "content/Descriptions.h"
#include "content/Figures.h"
#include "content/PrintedText.h"
#include "scene/FigureDrawing.h"
#include "scene/FlashingLights.h"

namespace lumora::test_lights_by_the_rules {
namespace {

// ---------------------------------------------------------------------------
// What a figure shows: its lamps, read from the drawing (the steady lamps and
// the flashing ones over two ticks of the timer).

struct Lamp {
    QChar colour;  // W, R, G, Y
    double x = 0;
    double y = 0;
    bool flashing = false;
};

// The lamps in the drawing operations of a recording surface ("fill 255,0,0",
// "disc 5,19 r0.58"); an unlit flashing lamp (dark grey) is no lamp.
void ReadLamps(const QStringList& ops, bool flashing, std::vector<Lamp>& lamps) {
    static const std::map<QString, QChar> kLetters = {
        {QStringLiteral("255,255,255"), u'W'},
        {QStringLiteral("255,0,0"), u'R'},
        {QStringLiteral("0,255,0"), u'G'},
        {QStringLiteral("255,255,0"), u'Y'},
    };
    QChar colour;
    for (const QString& op : ops) {
        const QStringList words = op.split(u' ');
        if (words.front() == QLatin1String("fill")) {
            const auto letter = kLetters.find(words.at(1));
            colour = letter == kLetters.end() ? QChar() : letter->second;
        } else if (words.front() == QLatin1String("disc") && !colour.isNull()) {
            const QStringList at = words.at(1).split(u',');
            const Lamp lamp{colour, at.at(0).toDouble(), at.at(1).toDouble(), flashing};
            if (std::none_of(lamps.begin(), lamps.end(),
                             [&](const Lamp& other) { return other.x == lamp.x && other.y == lamp.y; })) {
                lamps.push_back(lamp);
            }
        }
    }
}

// The steady lamps, then the flashing ones over two ticks of the timer.
std::vector<Lamp> LampsOf(int figure) {
    std::vector<Lamp> lamps;
    test::RecordingWindow window;
    DrawNightLights(figure, window.surface);
    ReadLamps(window.surface.ops, false, lamps);
    for (const bool phase : {false, true}) {
        window.surface.ops.clear();
        DrawFlashingLights(figure, phase, window.scene_view);
        ReadLamps(window.surface.ops, true, lamps);
    }
    return lamps;
}

// "W", "R", ... for steady lamps, "Y~" for a flashing yellow one.
QString Key(QChar colour, bool flashing) {
    return flashing ? QString(colour) + u'~' : QString(colour);
}

using Counts = std::map<QString, int>;

Counts CountsOf(const std::vector<Lamp>& lamps) {
    Counts counts;
    for (const Lamp& lamp : lamps) {
        ++counts[Key(lamp.colour, lamp.flashing)];
    }
    return counts;
}

// The colours, top to bottom, of a run of lamps one above the other: lamps at
// the same x with no other lamp of that x between them.
bool ShowsVerticalLine(const std::vector<Lamp>& lamps, const QString& colours) {
    std::map<double, std::vector<Lamp>> columns;
    for (const Lamp& lamp : lamps) {
        columns[lamp.x].push_back(lamp);
    }
    for (auto& [x, column] : columns) {
        std::sort(column.begin(), column.end(), [](const Lamp& a, const Lamp& b) { return a.y > b.y; });
        QString top_down;
        for (const Lamp& lamp : column) {
            top_down += lamp.colour;
        }
        if (top_down.contains(colours)) {
            return true;
        }
    }
    return false;
}

QString Describe(const std::vector<Lamp>& lamps) {
    QStringList parts;
    for (const Lamp& lamp : lamps) {
        parts << QStringLiteral("%1(%2,%3)").arg(Key(lamp.colour, lamp.flashing)).arg(lamp.x).arg(lamp.y);
    }
    return parts.join(u' ');
}

QString Describe(const Counts& counts) {
    QStringList parts;
    for (const auto& [key, count] : counts) {
        if (count != 0) {
            parts << QStringLiteral("%1x%2").arg(count).arg(key);
        }
    }
    return parts.join(u' ');
}

// ---------------------------------------------------------------------------
// The rules. Where the observer stands: the description names the side, or
// names none (a vessel making no way, at anchor or aground, seen from where
// her masthead lights show).

enum class View { kAhead, kAstern, kStarboard, kPort, kUnnamed };

View ViewOf(const QString& text) {
    if (text.contains(QLatin1String("Bow vie"))) {
        return View::kAhead;
    }
    if (text.contains(QLatin1String("Stern vie"))) {
        return View::kAstern;
    }
    if (text.contains(QLatin1String("Starboard vie"))) {
        return View::kStarboard;
    }
    if (text.contains(QLatin1String("Port vie"))) {
        return View::kPort;
    }
    return View::kUnnamed;
}

// A vessel of less than 50 metres need not show a second masthead light
// (Rules 23(a)(ii), 24(d)), the trawler's masthead light (26(b)(ii)) or a
// second anchor light (30(b)).
bool Small(const QString& text) {
    return text.contains(QLatin1String("less then 50")) || text.contains(QLatin1String("less than 50"));
}

enum class Shows {
    kMastheads,        // `count` masthead lights (`small` under 50 m), seen from ahead and abeam (Rule 21(a))
    kSideAndStern,     // sidelights from ahead and abeam, the sternlight from astern (21(b), (c))
    kTowingLight,      // yellow, seen from astern (21(d))
    kTowSidelight,     // the sidelight of the tow astern (24(e)), drawn in the side views
    kOtherSidelights,  // of the vessel alongside or pushed ahead (24(f)), seen from ahead and abeam
    kAllRound,         // all-round lights of `colours`, top to bottom when `vertical`, seen from all sides
    kAnchorLights,     // two all-round white lights, one under 50 m (30(a), (b))
};

struct Light {
    Shows shows;
    int count = 0;
    int small = 0;
    QString colours{};
    bool vertical = false;
    bool flashing = false;
    bool optional = false;  // "may": the figure may show it or not
};

Light Mastheads(int count, int small) {
    return {.shows = Shows::kMastheads, .count = count, .small = small};
}
Light AllRound(const QString& colours, bool vertical) {
    return {.shows = Shows::kAllRound, .colours = colours, .vertical = vertical};
}
Light Flashing(const QString& colours) {
    return {.shows = Shows::kAllRound, .colours = colours, .vertical = colours.size() > 1, .flashing = true};
}
Light Optional(Light light) {
    light.optional = true;
    return light;
}
// Towing masthead lights in a vertical line; seen, as masthead lights, from ahead and abeam.
Light TowingMastheads(int count) {
    return {.shows = Shows::kMastheads,
            .count = count,
            .small = count,
            .colours = QString(count, u'W'),
            .vertical = true};
}
const Light kSideAndStern{.shows = Shows::kSideAndStern};
const Light kTowingLight{.shows = Shows::kTowingLight};
const Light kTowSidelight{.shows = Shows::kTowSidelight};
const Light kOtherSidelights{.shows = Shows::kOtherSidelights};
const Light kAnchorLights{.shows = Shows::kAnchorLights};

// A night figure whose description says every one of `says` ("a|b": either)
// and none of `unless` shows `light`.
struct Rule {
    QStringList says;
    QStringList unless;
    Light light;
};

const QString kTowsAstern = QStringLiteral("tows other vessel|when towing|inconspicuous|towing operation");

// The words are those of the window's descriptions, their spelling included.
// clang-format off
const Rule kRules[] = {
    // Underway and seen from a named side: sidelights and sternlight (Rules 23(a)(iii)-(iv),
    // 24(a)(ii)-(iii), 24(c)(ii)-(iii), 25(a), 26(b)(iii), 26(c)(iii), 27(a)(iii), 27(b)(iii), 28
    // with 23, 29(a)(ii)). A pilot vessel shows them whenever she is underway, making way or not.
    {{"Bow vie|Stern vie|Starboard vie|Port vie"}, {}, kSideAndStern},
    {{"pilotage duty"}, {"anchor"}, kSideAndStern},
    // Masthead lights: two, one under 50 metres (23(a)(i)-(ii)); the air-cushion vessel and the
    // wing-in-ground craft (23(b), (c)), mine clearance underway (27(f)) and a vessel constrained by
    // her draught (28) in addition to those of 23(a); restricted in her ability to manoeuvre and
    // dredging, when making way (27(b)(iii), 27(d)(i)); a trawler, one abaft the green (26(b)(ii)).
    {{"power-driven vessel", "underway"}, {}, Mastheads(2, 1)},
    {{"air-cushion|Wing-In-Ground"}, {}, Mastheads(2, 1)},
    {{"mineclearance", "underway"}, {}, Mastheads(2, 1)},
    {{"constrained"}, {}, Mastheads(2, 1)},
    {{"restricted in her ability to manoeuvre|dredging", "Making way"}, {}, Mastheads(2, 1)},
    {{"trawling"}, {}, Mastheads(1, 0)},
    // Towing astern: two masthead lights in a vertical line, three when the tow exceeds 200 metres
    // (24(a)(i)), a towing light above the sternlight (24(a)(iv)); the tow's sidelights (24(e)(i));
    // an inconspicuous object, a white light at each end, more between when it exceeds 100 metres
    // (24(g)(i), (iii)). Alongside or pushing: two masthead lights in a vertical line (24(c)(i)),
    // the sidelights of the other vessel (24(f)). Fifty metres or more, the after masthead light of
    // 23(a)(ii) as well (24(d)).
    {{kTowsAstern}, {"exceeds"}, TowingMastheads(2)},
    {{kTowsAstern, "exceeds"}, {}, TowingMastheads(3)},
    {{kTowsAstern}, {}, kTowingLight},
    {{"tows other vessel|towing operation"}, {}, kTowSidelight},
    {{"inconspicuous", "less then 100"}, {}, AllRound("WW", false)},
    {{"inconspicuous", "more then 100"}, {}, AllRound("WWW", false)},
    {{"tows alongside|pushing ahead"}, {}, TowingMastheads(2)},
    {{"tows alongside|pushing ahead"}, {}, kOtherSidelights},
    {{"tows|when towing|pushing ahead|towing operation"}, {}, Mastheads(1, 0)},
    // A sailing vessel may show red over green (25(c)); a vessel under oars, the same (25(d)(ii)).
    {{"Sailing vessel"}, {}, Optional(AllRound("RG", true))},
    // Fishing: trawling, green over white (26(b)(i)); otherwise red over white (26(c)(i)) and a
    // white light towards gear extending more than 150 metres (26(c)(ii)). Annex II, section 2:
    // shooting, two whites; hauling, white over red; the net fast, two reds, each in a vertical
    // line; section 3: two yellow lights in a vertical line, flashing alternately.
    {{"trawling"}, {}, AllRound("GW", true)},
    {{"shooting"}, {}, AllRound("WW", true)},
    {{"hauling"}, {}, AllRound("WR", true)},
    {{"net has come fast"}, {}, AllRound("RR", true)},
    {{"engaged in fishing"}, {}, AllRound("RW", true)},
    {{"more then 150"}, {}, AllRound("W", false)},
    {{"purse seine"}, {}, Flashing("YY")},
    // Not under command: two reds in a vertical line (27(a)(i)). Restricted in her ability to
    // manoeuvre, and so the restricting towing operation and the dredger: red, white, red
    // (27(b)(i), 27(c), 27(d)(i)); the dredger's two reds on the obstructed side, two greens on the
    // side to pass (27(d)(i)-(ii)). Mine clearance: three all-round greens (27(f)).
    {{"not under command"}, {}, AllRound("RR", true)},
    {{"restricted in her ability to manoeuvre|towing operation|dredging"}, {}, AllRound("RWR", true)},
    {{"dredging"}, {}, AllRound("RR", true)},
    {{"dredging"}, {}, AllRound("GG", true)},
    {{"mineclearance"}, {}, AllRound("GGG", false)},
    // Constrained by her draught: three reds in a vertical line (28). Pilot: white over red
    // (29(a)(i)); at anchor the anchor lights too (29(a)(iii)). At anchor (30(a), (b)); aground, the
    // anchor lights and two reds in a vertical line (30(d)).
    {{"constrained"}, {}, AllRound("RRR", true)},
    {{"pilotage duty"}, {}, AllRound("WR", true)},
    {{"at anchor|aground"}, {}, kAnchorLights},
    {{"aground"}, {}, AllRound("RR", true)},
    // Air-cushion vessel: an all-round flashing yellow light (23(b)); wing-in-ground craft, a
    // flashing red one (23(c)).
    {{"air-cushion"}, {}, Flashing("Y")},
    {{"Wing-In-Ground"}, {}, Flashing("R")},
};
// clang-format on

bool SaysOne(const QString& text, const QString& alternatives) {
    const QStringList words = alternatives.split(u'|');
    return std::any_of(words.begin(), words.end(),
                       [&text](const QString& word) { return text.contains(word, Qt::CaseInsensitive); });
}

bool Applies(const Rule& rule, const QString& text) {
    return std::all_of(rule.says.begin(), rule.says.end(),
                       [&text](const QString& word) { return SaysOne(text, word); }) &&
           std::none_of(rule.unless.begin(), rule.unless.end(),
                        [&text](const QString& word) { return SaysOne(text, word); });
}

// One way the figure may rightly look: the lamps by colour and the vertical
// lines it must show.
struct Expected {
    Counts counts;
    QStringList vertical;
    bool side_and_stern = false;
};

// The sidelights and sternlight seen from `view`.
void AddSideAndStern(Expected& expected, View view) {
    switch (view) {
        case View::kAhead:
            ++expected.counts[QStringLiteral("R")];
            ++expected.counts[QStringLiteral("G")];
            break;
        case View::kAstern:
            ++expected.counts[QStringLiteral("W")];
            break;
        case View::kStarboard:
            ++expected.counts[QStringLiteral("G")];
            break;
        case View::kPort:
            ++expected.counts[QStringLiteral("R")];
            break;
        case View::kUnnamed:
            break;
    }
}

// Every way the figure of `text` may rightly look.
std::vector<Expected> ExpectedLooks(const QString& text) {
    const View view = ViewOf(text);
    const bool small = Small(text);
    const bool ahead_or_abeam = view != View::kAstern;
    const bool abeam = view == View::kStarboard || view == View::kPort;
    std::vector<Expected> looks(1);
    for (const Rule& rule : kRules) {
        if (!Applies(rule, text)) {
            continue;
        }
        const Light& light = rule.light;
        std::vector<Expected> next;
        for (Expected look : looks) {
            if (light.optional) {
                next.push_back(look);
            }
            switch (light.shows) {
                case Shows::kMastheads:
                    if (ahead_or_abeam) {
                        look.counts[QStringLiteral("W")] += small ? light.small : light.count;
                        if (light.vertical) {
                            look.vertical << light.colours;
                        }
                    }
                    break;
                case Shows::kSideAndStern:
                    if (look.side_and_stern) {
                        break;
                    }
                    look.side_and_stern = true;
                    if (view == View::kUnnamed) {
                        // Underway but no side named: from wherever she is seen, one of them shows.
                        for (View side : {View::kAhead, View::kAstern, View::kStarboard, View::kPort}) {
                            Expected seen = look;
                            AddSideAndStern(seen, side);
                            next.push_back(seen);
                        }
                        continue;
                    }
                    AddSideAndStern(look, view);
                    break;
                case Shows::kTowingLight:
                    if (view == View::kAstern) {
                        ++look.counts[QStringLiteral("Y")];
                    }
                    break;
                case Shows::kTowSidelight:
                    if (abeam) {
                        AddSideAndStern(look, view);
                    }
                    break;
                case Shows::kOtherSidelights:
                    if (view == View::kAhead || abeam) {
                        AddSideAndStern(look, view);
                    }
                    break;
                case Shows::kAllRound:
                    for (QChar colour : light.colours) {
                        ++look.counts[Key(colour, light.flashing)];
                    }
                    if (light.vertical) {
                        look.vertical << light.colours;
                    }
                    break;
                case Shows::kAnchorLights:
                    look.counts[QStringLiteral("W")] += small ? 1 : 2;
                    break;
            }
            next.push_back(look);
        }
        looks = next;
    }
    return looks;
}

// Figures whose picture shows less than the Regulations ask, each kept as the
// trainer draws it for a reason; the printed editions say so under it.
const std::map<int, QString> kDrawnShort = {
    {112, QStringLiteral("the pilot vessel making no way shows her pilot lights alone: from any side she "
                         "would show a sidelight or her sternlight as well, and the picture would be that "
                         "of 113, 114, 115 or 116, which the examination must tell apart")},
};

// Why `lamps` cannot be the figure of `text`, or nothing when they can.
QString Misfit(const std::vector<Lamp>& lamps, const QString& text) {
    const Counts seen = CountsOf(lamps);
    QStringList faults;
    for (const Expected& look : ExpectedLooks(text)) {
        Counts wanted;
        for (const auto& [key, count] : look.counts) {
            if (count != 0) {
                wanted[key] = count;
            }
        }
        QString fault;
        if (wanted != seen) {
            fault = QStringLiteral("the rules ask for %1").arg(Describe(wanted));
        }
        for (const QString& line : look.vertical) {
            if (!ShowsVerticalLine(lamps, line)) {
                fault += QStringLiteral("; no vertical line %1").arg(line);
            }
        }
        if (fault.isEmpty()) {
            return {};
        }
        faults << fault;
    }
    return QStringLiteral("%1 shows %2: %3")
        .arg(text.trimmed(), Describe(lamps), faults.join(QStringLiteral(" or ")));
}

}  // namespace

class TestLightsByTheRules : public QObject {
    Q_OBJECT

private slots:
    void EveryNightFigureShowsWhatItsRulesAsk_data() {
        QTest::addColumn<int>("figure");
        for (int figure = kFirstFigure; figure <= kLastNightFigure; ++figure) {
            QTest::addRow("%d", figure) << figure;
        }
    }
    void EveryNightFigureShowsWhatItsRulesAsk() {
        QFETCH(int, figure);
        const QString text = FigureText(figure, Language::kEnglish);
        QVERIFY2(std::any_of(std::begin(kRules), std::end(kRules),
                             [&text](const Rule& rule) { return Applies(rule, text); }),
                 qPrintable(QStringLiteral("no rule for figure %1 (%2)").arg(figure).arg(text)));
        const QString fault = Misfit(LampsOf(figure), text);
        if (kDrawnShort.count(figure) != 0) {
            // Still short, and said so in print in both languages.
            QVERIFY2(!fault.isEmpty(), qPrintable(QString::number(figure)));
            QVERIFY(!PrintedFigureNote(figure, Language::kEnglish).isEmpty());
            QVERIFY(!PrintedFigureNote(figure, Language::kRussian).isEmpty());
            return;
        }
        QVERIFY2(fault.isEmpty(), qPrintable(QString::number(figure) + QStringLiteral(": ") + fault));
        QVERIFY(PrintedFigureNote(figure, Language::kEnglish).isEmpty());
    }

    // The rules catch a missing lamp, a lamp of the wrong colour, an extra
    // lamp and a broken vertical line; each fault made here on a copy of a
    // correct figure's lamps.
    void TheRulesCatchFaults() {
        // Figure 100, restricted in her ability to manoeuvre, making way, seen from starboard.
        const QString text = FigureText(100, Language::kEnglish);
        const std::vector<Lamp> right = LampsOf(100);
        auto fits = [&text](const std::vector<Lamp>& lamps) { return Misfit(lamps, text).isEmpty(); };
        QVERIFY(fits(right));
        for (size_t i = 0; i < right.size(); ++i) {
            std::vector<Lamp> missing = right;
            missing.erase(missing.begin() + static_cast<std::ptrdiff_t>(i));
            QVERIFY2(!fits(missing), qPrintable(Describe(missing)));
            std::vector<Lamp> recoloured = right;
            recoloured[i].colour = right[i].colour == u'W' ? u'R' : u'W';
            QVERIFY2(!fits(recoloured), qPrintable(Describe(recoloured)));
        }
        std::vector<Lamp> extra = right;
        extra.push_back({.colour = u'W', .x = 30, .y = 20});
        QVERIFY(!fits(extra));
        std::vector<Lamp> apart = right;
        for (Lamp& lamp : apart) {
            if (lamp.colour == u'W' && lamp.x == apart.front().x) {
                lamp.x += 5;  // the white leaves the red-white-red line
            }
        }
        QVERIFY(!fits(apart));
    }
};

}  // namespace lumora::test_lights_by_the_rules

using lumora::test_lights_by_the_rules::TestLightsByTheRules;
LUMORA_TEST(TestLightsByTheRules)
#include "test_lights_by_the_rules.moc"
