// Tests of the printed descriptions: the spelling mended for print and never
// in the window, every description still told apart from every other, and
// the notes under the pictures.
#include <QCryptographicHash>
#include <QStringList>
#include <QtTest>
#include "TestMain.h"

#include "content/Descriptions.h"
#include "content/Figures.h"
#include "content/PrintedText.h"

namespace lumora::test_printed_text {
namespace {

bool SameClass(int a, int b) {
    return IsNightFigure(a) == IsNightFigure(b);
}

}  // namespace

class TestPrintedText : public QObject {
    Q_OBJECT

private slots:
    // Faults a careful reader finds in the window's texts, none of them left
    // in print; each row a fault and a figure that has it.
    void SpellingIsMended_data() {
        QTest::addColumn<int>("figure");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<QString>("right");
        const int en = int(Language::kEnglish);
        const int ru = int(Language::kRussian);
        QTest::newRow("less then") << 13 << en << "less then 50"
                                   << "less than 50";
        QTest::newRow("more then") << 22 << en << "more then 100"
                                   << "more than 100";
        QTest::newRow("lengt") << 40 << en << "in lengt pushing"
                               << "in length pushing";
        QTest::newRow("viev") << 137 << en << "Bow viev."
                              << "Bow view.";
        QTest::newRow("mineclearance") << 104 << en << "mineclearance"
                                       << "mine clearance";
        QTest::newRow("constrained her") << 123 << en << "constrained her draught"
                                         << "constrained by her draught";
        QTest::newRow("double blank") << 20 << en << "tow  exceeds"
                                      << "tow exceeds";
        QTest::newRow("other vessel") << 8 << en << "tows other vessel"
                                      << "tows another vessel";
        QTest::newRow("tows inconspicuous") << 24 << en << "tows inconspicuous"
                                            << "tows an inconspicuous";
        QTest::newRow("a tow") << 159 << en << "length of a tow"
                               << "length of the tow";
        QTest::newRow("Rule 3(g)(vi)") << 42 << en << "restricts in their ability"
                                       << "restricts the towing vessel and her tow in their ability";
        QTest::newRow("their net") << 73 << en << "hauling their net."
                                   << "hauling her nets.";
        QTest::newRow("at aground") << 121 << en << "length at aground."
                                    << "length aground.";
        QTest::newRow("air-cushion") << 142 << en << "An air-cushion when"
                                     << "An air-cushion vessel when";
        QTest::newRow("Rule 23(c)")
            << 149 << en << "Wing-In-Ground craft when fly up, landing or flies near to the surfase"
            << "A wing-in-ground craft when taking off, landing or in flight near the surface";
        QTest::newRow("sailing vessel") << 52 << en << " Sailing vessel underway or vessel under oars"
                                        << " A sailing vessel underway or a vessel under oars";
        QTest::newRow("обязяанностей") << 112 << ru << "обязяанностей"
                                       << "обязанностей";
        QTest::newRow("бота") << 128 << ru << "левого бота"
                              << "левого борта";
        QTest::newRow("subject, predicate") << 30 << ru << "двигателем, буксирует"
                                            << "двигателем буксирует";
        QTest::newRow("participle") << 146 << ru << "подушке находящееся"
                                    << "подушке, находящееся";
        QTest::newRow("лишённое") << 92 << ru << "лишенное"
                                  << "лишённое";
        QTest::newRow("м.,") << 4 << ru << "50 м., на ходу"
                             << "50 м, на ходу";
        QTest::newRow("м. от") << 158 << ru << "150 м. от судна"
                               << "150 м от судна";
    }
    void SpellingIsMended() {
        QFETCH(int, figure);
        QFETCH(int, language);
        QFETCH(QString, wrong);
        QFETCH(QString, right);
        const Language in = Language(language);
        QVERIFY2(FigureText(figure, in).contains(wrong), "the window keeps its text");
        const QString printed = PrintedFigureText(figure, in);
        QVERIFY2(printed.contains(right), qPrintable(printed));
        for (int other = kFirstFigure; other <= kLastFigure; ++other) {
            QVERIFY2(!PrintedFigureText(other, in).contains(wrong), qPrintable(QString::number(other)));
        }
    }

    // Every printed text keeps the leading blank; a text without faults is
    // printed as the window shows it; no text of another number.
    void PrintedTexts() {
        for (int figure = kFirstFigure; figure <= kLastFigure; ++figure) {
            for (Language language : kLanguages) {
                const QString printed = PrintedFigureText(figure, language);
                QVERIFY(printed.startsWith(u' ') && !printed.startsWith(QStringLiteral("  ")));
                QVERIFY(!printed.contains(QStringLiteral("  ")));
                QVERIFY(printed.endsWith(u'.'));
            }
        }
        QCOMPARE(PrintedFigureText(1, Language::kEnglish), FigureText(1, Language::kEnglish));
        QCOMPARE(PrintedFigureText(119, Language::kRussian), FigureText(119, Language::kRussian));
        for (int figure : {kNoFigure, kLastFigure + 1, -1}) {
            QCOMPARE(PrintedFigureText(figure, Language::kEnglish), QString());
            QCOMPARE(PrintedFigureNote(figure, Language::kRussian), QString());
        }
    }

    // Mending makes no two descriptions alike that the window tells apart:
    // within a class (the five answers of a question come from one class) the
    // printed texts differ wherever the window's do; across the classes two
    // printed texts are alike only where the window already names the two
    // figures alike in one language (a vessel aground by night and by day).
    void EveryMendedDescriptionStillDiffers() {
        for (int a = kFirstFigure; a <= kLastFigure; ++a) {
            for (int b = a + 1; b <= kLastFigure; ++b) {
                bool alike_in_window = false;
                bool alike_in_print = false;
                for (Language language : kLanguages) {
                    const bool window = FigureText(a, language) == FigureText(b, language);
                    const bool print = PrintedFigureText(a, language) == PrintedFigureText(b, language);
                    alike_in_window = alike_in_window || window;
                    alike_in_print = alike_in_print || print;
                    if (SameClass(a, b)) {
                        QVERIFY2(window == print, qPrintable(QStringLiteral("%1 and %2").arg(a).arg(b)));
                    }
                }
                QVERIFY2(!alike_in_print || alike_in_window,
                         qPrintable(QStringLiteral("%1 and %2").arg(a).arg(b)));
            }
        }
    }

    // The window's descriptions are exactly those the examination compares:
    // all 332 texts, as they were, byte for byte.
    void TheWindowsTextsAreUntouched() {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (int figure = kFirstFigure; figure <= kLastFigure; ++figure) {
            for (Language language : kLanguages) {
                hash.addData(FigureText(figure, language).toUtf8());
                hash.addData(QByteArrayView("\n"));
            }
        }
        QCOMPARE(hash.result().toHex(),
                 QByteArray("311c504290cae6670b1650798f7241f0bbfeac5fe5773ef16ed21f9c33e417a2"));
    }

    // The note under figure 112 in both languages: the rule and what the
    // figure shows.
    void NoteUnderThePilotVesselMakingNoWay() {
        QVERIFY(PrintedFigureNote(112, Language::kEnglish).contains(QStringLiteral("Rule 29(a)(ii)")));
        QVERIFY(PrintedFigureNote(112, Language::kEnglish).contains(QStringLiteral("pilot lights alone")));
        QVERIFY(PrintedFigureNote(112, Language::kRussian).contains(QStringLiteral("Правило 29(a)(ii)")));
        QVERIFY(PrintedFigureNote(112, Language::kRussian)
                    .contains(QStringLiteral("только его лоцманские огни")));
        int noted = 0;
        for (int figure = kFirstFigure; figure <= kLastFigure; ++figure) {
            noted += PrintedFigureNote(figure, Language::kEnglish).isEmpty() ? 0 : 1;
        }
        QCOMPARE(noted, 1);
    }
};

}  // namespace lumora::test_printed_text

using lumora::test_printed_text::TestPrintedText;
LUMORA_TEST(TestPrintedText)
#include "test_printed_text.moc"
