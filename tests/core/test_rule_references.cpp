// Tests of the rule reference table: every figure has its references in both
// languages, and they agree with what the descriptions say, checked through a
// short table of the regulations (what a description says -> which rule), both
// ways: what the table asks is cited, and nothing is cited that it does not ask.
#include <QSet>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <vector>
#include "TestMain.h"

#include "content/Descriptions.h"
#include "content/Figures.h"
#include "content/RuleReferences.h"

namespace lumora::test_rule_references {
namespace {

constexpr RuleReference kAnnexTrawlers{kAnnexII, 0, 2};      // Annex II section 2
constexpr RuleReference kAnnexPurseSeiners{kAnnexII, 0, 3};  // Annex II section 3

enum class Among { kAll, kNight, kDay };
enum class Must { kLead, kCite };

// A description (of a figure among `among`) that says every one of `says`
// and none of `unless` must cite `rule`; as its principal reference when
// `must` is kLead. An entry "a|b" of `says` is said when either is.
struct Requirement {
    QStringList says;
    QStringList unless;
    Among among;
    RuleReference rule;
    Must must;
};

constexpr Among kAll = Among::kAll;
constexpr Among kNight = Among::kNight;
constexpr Among kDay = Among::kDay;
constexpr Must kLead = Must::kLead;
constexpr Must kCite = Must::kCite;

// The words are those of the window's descriptions, their spelling included.
// clang-format off
const Requirement kRequirements[] = {
    {{"power-driven vessel", "underway"}, {}, kAll, {23, 'a'}, kLead},
    {{"air-cushion"}, {}, kAll, {23, 'b'}, kLead},
    {{"air-cushion"}, {}, kAll, {23, 'a'}, kCite},
    {{"Wing-In-Ground"}, {}, kAll, {23, 'c'}, kLead},
    {{"Wing-In-Ground"}, {}, kAll, {23, 'a'}, kCite},
    {{"tows other vessel"}, {}, kAll, {24, 'a'}, kLead},
    {{"when towing"}, {}, kAll, {24, 'a'}, kLead},
    {{"being towed"}, {}, kAll, {24, 'e'}, kCite},
    {{"inconspicuous, partly submerged"}, {}, kAll, {24, 'a'}, kLead},
    {{"inconspicuous, partly submerged"}, {}, kAll, {24, 'g'}, kCite},
    {{"tows alongside"}, {}, kAll, {24, 'c'}, kLead},
    {{"pushing ahead"}, {}, kAll, {24, 'c'}, kLead},
    // Rule 24(f): the sidelights of the vessel alongside or pushed.
    {{"tows alongside|pushing ahead"}, {}, kAll, {24, 'f'}, kCite},
    // Rule 27(c): "in addition to the lights or shapes prescribed in Rule 24(a)".
    {{"towing operation such as severely restricts"}, {}, kAll, {27, 'c'}, kLead},
    {{"towing operation such as severely restricts"}, {}, kAll, {24, 'a'}, kCite},
    // Rule 24(d): a towing or pushing vessel of 50 metres or more shows the after masthead light
    // of Rule 23(a)(ii), seen from ahead and abeam.
    {{"tows|when towing|pushing ahead|towing operation", "view"}, {"less then 50", "Stern view"}, kNight,
     {24, 'd'}, kCite},
    // Rule 24(e): the sidelight of the tow astern, seen abeam.
    {{"tows other vessel|towing operation", "Starboard view|Port view"}, {}, kNight, {24, 'e'}, kCite},
    {{"Sailing vessel underway"}, {}, kAll, {25, 'a'}, kLead},
    {{"Sailing vessel underway"}, {}, kAll, {25, 'c'}, kCite},
    {{"under oars"}, {}, kAll, {25, 'd'}, kCite},
    {{"under sail when also being propelled by machinery"}, {}, kAll, {25, 'e'}, kLead},
    {{"trawling"}, {}, kAll, {26, 'b'}, kLead},
    // The additional signals of Annex II apply through Rule 26(d): section 2 for trawlers,
    // section 3 for purse seiners.
    {{"trawling", "shooting|hauling|net has come fast"}, {}, kAll, {26, 'd'}, kCite},
    {{"trawling", "shooting|hauling|net has come fast"}, {}, kAll, kAnnexTrawlers, kCite},
    {{"engaged in fishing"}, {}, kAll, {26, 'c'}, kLead},
    // Two cones with their apexes together are the shape of Rule 26(b)(i) as of 26(c)(i).
    {{"engaged in fishing"}, {"outlying"}, kDay, {26, 'b'}, kCite},
    {{"purse seine"}, {}, kAll, {26, 'd'}, kCite},
    {{"purse seine"}, {}, kAll, kAnnexPurseSeiners, kCite},
    {{"not under command"}, {}, kAll, {27, 'a'}, kLead},
    {{"restricted in her ability to manoeuvre"}, {}, kAll, {27, 'b'}, kLead},
    {{"dredging or underwater operations"}, {}, kAll, {27, 'd'}, kLead},
    {{"dredging or underwater operations"}, {}, kAll, {27, 'b'}, kCite},
    {{"mineclearance"}, {}, kAll, {27, 'f'}, kLead},
    {{"mineclearance", "underway"}, {}, kAll, {23, 'a'}, kCite},
    {{"constrained"}, {}, kAll, {28, 0}, kLead},
    {{"constrained", "underway"}, {}, kAll, {23, 'a'}, kCite},
    {{"pilotage duty"}, {}, kAll, {29, 'a'}, kLead},
    {{"vessel at anchor"}, {}, kAll, {30, 'a'}, kLead},
    {{"at anchor"}, {"less then 50 metres"}, kAll, {30, 'a'}, kCite},
    {{"at anchor", "less then 50 metres"}, {}, kAll, {30, 'b'}, kCite},
    {{"aground"}, {}, kAll, {30, 'd'}, kLead},
    // Rule 30(d): aground, the lights of 30(a) or (b) as well; by day the balls alone.
    {{"aground"}, {"less then 50 metres"}, kNight, {30, 'a'}, kCite},
    {{"aground", "less then 50 metres"}, {}, kNight, {30, 'b'}, kCite},
};
// clang-format on

QString English(int figure) {
    return FigureText(figure, Language::kEnglish);
}

bool SaysOne(const QString& text, const QString& alternatives) {
    const QStringList words = alternatives.split(QLatin1Char('|'));
    return std::any_of(words.begin(), words.end(),
                       [&text](const QString& word) { return text.contains(word, Qt::CaseInsensitive); });
}

bool Applies(const Requirement& requirement, int figure) {
    if ((requirement.among == kNight && !IsNightFigure(figure)) ||
        (requirement.among == kDay && !IsDayFigure(figure))) {
        return false;
    }
    const QString text = English(figure);
    return std::all_of(requirement.says.begin(), requirement.says.end(),
                       [&text](const QString& word) { return SaysOne(text, word); }) &&
           std::none_of(requirement.unless.begin(), requirement.unless.end(),
                        [&text](const QString& word) { return SaysOne(text, word); });
}

}  // namespace

class TestRuleReferences : public QObject {
    Q_OBJECT
private slots:
    // 166 figures, each with one to four distinct, well-formed references.
    void EveryFigureHasReferences() {
        QCOMPARE(FigureRuleReferences(kNoFigure).size(), size_t(0));
        QCOMPARE(FigureRuleReferences(kLastFigure + 1).size(), size_t(0));
        QCOMPARE(FigureRuleLine(kNoFigure, Language::kEnglish), QString());
        for (int figure = kFirstFigure; figure <= kLastFigure; ++figure) {
            const auto references = FigureRuleReferences(figure);
            QVERIFY2(!references.empty() && references.size() <= size_t(kMostRuleReferences),
                     qPrintable(QString::number(figure)));
            QSet<QString> seen;
            for (RuleReference reference : references) {
                const bool rule = reference.rule >= 23 && reference.rule <= 31 && reference.section == 0;
                const bool annex = reference == kAnnexTrawlers || reference == kAnnexPurseSeiners;
                QVERIFY2(rule || annex, qPrintable(QString::number(figure)));
                QVERIFY(reference.paragraph == 0 ||
                        (reference.paragraph >= 'a' && reference.paragraph <= 'i'));
                seen.insert(RuleReferenceText(reference, Language::kEnglish));
            }
            QCOMPARE(qsizetype(seen.size()), qsizetype(references.size()));
            QVERIFY(FigureRuleLine(figure, Language::kEnglish).startsWith(QStringLiteral("Rule ")));
            QVERIFY(FigureRuleLine(figure, Language::kRussian).startsWith(QStringLiteral("Правило ")));
        }
    }

    void Texts_data() {
        QTest::addColumn<int>("figure");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("russian");
        QTest::newRow("one") << 1 << "Rule 23(a)"
                             << "Правило 23(a)";
        QTest::newRow("rule without paragraphs") << 161 << "Rule 28"
                                                 << "Правило 28";
        QTest::newRow("two rules") << 102 << "Rule 27(c); Rule 24(a)"
                                   << "Правило 27(c); Правило 24(a)";
        QTest::newRow("four rules") << 48 << "Rule 27(c); Rule 24(a); Rule 24(d); Rule 24(e)"
                                    << "Правило 27(c); Правило 24(a); Правило 24(d); Правило 24(e)";
        QTest::newRow("annex, trawlers") << 79 << "Rule 26(b); Rule 26(d); Annex II, section 2"
                                         << "Правило 26(b); Правило 26(d); Приложение II, пункт 2";
        QTest::newRow("annex, purse seiners") << 136 << "Rule 26(c); Rule 26(d); Annex II, section 3"
                                              << "Правило 26(c); Правило 26(d); Приложение II, пункт 3";
    }
    void Texts() {
        QFETCH(int, figure);
        QFETCH(QString, english);
        QFETCH(QString, russian);
        QCOMPARE(FigureRuleLine(figure, Language::kEnglish), english);
        QCOMPARE(FigureRuleLine(figure, Language::kRussian), russian);
    }

    // What the descriptions say, the references cite: every figure's principal
    // reference is fixed by one of the requirements, and every reference it
    // makes is asked by one.
    void AgreeWithTheDescriptions() {
        std::vector<bool> principal_checked(kLastFigure + 1, false);
        std::vector<std::vector<RuleReference>> asked(kLastFigure + 1);
        for (const Requirement& requirement : kRequirements) {
            int matched = 0;
            for (int figure = kFirstFigure; figure <= kLastFigure; ++figure) {
                if (!Applies(requirement, figure)) {
                    continue;
                }
                ++matched;
                asked[figure].push_back(requirement.rule);
                const auto references = FigureRuleReferences(figure);
                const QString why =
                    QStringLiteral("figure %1 (%2) does not cite %3")
                        .arg(figure)
                        .arg(English(figure), RuleReferenceText(requirement.rule, Language::kEnglish));
                if (requirement.must == kLead) {
                    QVERIFY2(references.front() == requirement.rule, qPrintable(why + " first"));
                    principal_checked[figure] = true;
                } else {
                    QVERIFY2(
                        std::find(references.begin(), references.end(), requirement.rule) != references.end(),
                        qPrintable(why));
                }
            }
            QVERIFY2(matched > 0, qPrintable(requirement.says.join(',')));
        }
        for (int figure = kFirstFigure; figure <= kLastFigure; ++figure) {
            QVERIFY2(principal_checked[figure], qPrintable(QString::number(figure) + English(figure)));
            for (RuleReference reference : FigureRuleReferences(figure)) {
                QVERIFY2(
                    std::find(asked[figure].begin(), asked[figure].end(), reference) != asked[figure].end(),
                    qPrintable(QStringLiteral("figure %1 (%2) cites %3, which no requirement asks")
                                   .arg(figure)
                                   .arg(English(figure), RuleReferenceText(reference, Language::kEnglish))));
            }
        }
    }
};

}  // namespace lumora::test_rule_references

using lumora::test_rule_references::TestRuleReferences;
LUMORA_TEST(TestRuleReferences)
#include "test_rule_references.moc"
