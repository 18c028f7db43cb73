// Tests of the rule reference table: every figure has its references in both
// languages, and they agree with what the descriptions say, checked through a
// short table of the regulations (what a description says -> which rule).
#include <QSet>
#include <QStringList>
#include <QTest>

#include "content/Descriptions.h"
#include "content/Figures.h"
#include "content/RuleReferences.h"

namespace lumora {
namespace {

constexpr RuleReference kAnnex{kAnnexII, 0};

// A description holding every one of `says` (and none of `unless`) must cite
// `rule`; as its principal reference when `principal` is set.
struct Requirement {
    QStringList says;
    QString unless;
    RuleReference rule;
    bool principal;
};

// clang-format off
const Requirement kRequirements[] = {
    {{"power-driven vessel", "underway"}, {}, {23, 'a'}, true},
    {{"air-cushion"}, {}, {23, 'b'}, true},
    {{"air-cushion"}, {}, {23, 'a'}, false},
    {{"Wing-In-Ground"}, {}, {23, 'c'}, true},
    {{"Wing-In-Ground"}, {}, {23, 'a'}, false},
    {{"tows other vessel"}, {}, {24, 'a'}, true},
    {{"when towing"}, {}, {24, 'a'}, true},
    {{"being towed"}, {}, {24, 'e'}, false},
    {{"inconspicuous, partly submerged"}, {}, {24, 'a'}, true},
    {{"inconspicuous, partly submerged"}, {}, {24, 'g'}, false},
    {{"tows alongside"}, {}, {24, 'c'}, true},
    {{"pushing ahead"}, {}, {24, 'c'}, true},
    {{"towing operation such as severely restricts"}, {}, {24, 'a'}, true},
    {{"towing operation such as severely restricts"}, {}, {27, 'c'}, false},
    {{"Sailing vessel underway"}, {}, {25, 'a'}, true},
    {{"under oars"}, {}, {25, 'd'}, false},
    {{"under sail when also being propelled by machinery"}, {}, {25, 'e'}, true},
    {{"trawling"}, {}, {26, 'b'}, true},
    {{"trawling", "shooting"}, {}, kAnnex, false},
    {{"trawling", "hauling"}, {}, kAnnex, false},
    {{"net has come fast"}, {}, kAnnex, false},
    {{"engaged in fishing"}, {}, {26, 'c'}, true},
    {{"purse seine"}, {}, kAnnex, false},
    {{"not under command"}, {}, {27, 'a'}, true},
    {{"restricted in her ability to manoeuvre"}, {}, {27, 'b'}, true},
    {{"dredging or underwater operations"}, {}, {27, 'd'}, true},
    {{"dredging or underwater operations"}, {}, {27, 'b'}, false},
    {{"mineclearance"}, {}, {27, 'f'}, true},
    {{"mineclearance", "underway"}, {}, {23, 'a'}, false},
    {{"constrained"}, {}, {28, 0}, true},
    {{"constrained", "underway"}, {}, {23, 'a'}, false},
    {{"pilotage duty"}, {}, {29, 'a'}, true},
    {{"vessel at anchor"}, {}, {30, 'a'}, true},
    {{"at anchor"}, "less then 50 metres", {30, 'a'}, false},
    {{"at anchor", "less then 50 metres"}, {}, {30, 'b'}, false},
    {{"aground"}, {}, {30, 'd'}, true},
};
// clang-format on

QString English(int figure) {
    return FigureText(figure, Language::kEnglish);
}

bool Says(const QString& text, const QStringList& words) {
    for (const QString& word : words) {
        if (!text.contains(word, Qt::CaseInsensitive)) {
            return false;
        }
    }
    return true;
}

}  // namespace

class TestRuleReferences : public QObject {
    Q_OBJECT
private slots:
    // 166 figures, each with one to three distinct, well-formed references.
    void EveryFigureHasReferences() {
        QCOMPARE(FigureRuleReferences(kNoFigure).size(), size_t(0));
        QCOMPARE(FigureRuleReferences(kLastFigure + 1).size(), size_t(0));
        QCOMPARE(FigureRuleLine(kNoFigure, Language::kEnglish), QString());
        for (int figure = kFirstFigure; figure <= kLastFigure; ++figure) {
            const auto references = FigureRuleReferences(figure);
            QVERIFY2(!references.empty() && references.size() <= 3, qPrintable(QString::number(figure)));
            QSet<QString> seen;
            for (RuleReference reference : references) {
                const bool rule = reference.rule >= 23 && reference.rule <= 31;
                QVERIFY2(rule || reference == kAnnex, qPrintable(QString::number(figure)));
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
        QTest::newRow("two rules") << 102 << "Rule 24(a); Rule 27(c)"
                                   << "Правило 24(a); Правило 27(c)";
        QTest::newRow("annex") << 79 << "Rule 26(b); Annex II"
                               << "Правило 26(b); Приложение II";
    }
    void Texts() {
        QFETCH(int, figure);
        QFETCH(QString, english);
        QFETCH(QString, russian);
        QCOMPARE(FigureRuleLine(figure, Language::kEnglish), english);
        QCOMPARE(FigureRuleLine(figure, Language::kRussian), russian);
    }

    // What the descriptions say, the references cite; and every figure's
    // principal reference is fixed by one of the requirements.
    void AgreeWithTheDescriptions() {
        std::vector<bool> principal_checked(kLastFigure + 1, false);
        for (const Requirement& requirement : kRequirements) {
            int matched = 0;
            for (int figure = kFirstFigure; figure <= kLastFigure; ++figure) {
                const QString text = English(figure);
                if (!Says(text, requirement.says) ||
                    (!requirement.unless.isEmpty() && text.contains(requirement.unless))) {
                    continue;
                }
                ++matched;
                const auto references = FigureRuleReferences(figure);
                const QString why = QStringLiteral("figure %1 (%2) does not cite %3")
                                        .arg(figure)
                                        .arg(text, RuleReferenceText(requirement.rule, Language::kEnglish));
                if (requirement.principal) {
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
        }
    }
};

}  // namespace lumora

QTEST_MAIN(lumora::TestRuleReferences)
#include "test_rule_references.moc"
