// Examination papers and the text edition: papers drawn by the trainer's
// rules, reproducible from their seed; the text edition's layout, read back
// from the text itself.
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QtTest>
#include "TestMain.h"

#include "atlas/AtlasTexts.h"
#include "atlas/PaperExamination.h"
#include "atlas/TextEdition.h"
#include "atlas/WhatIsSeen.h"
#include "content/Descriptions.h"
#include "content/Figures.h"
#include "content/PrintedText.h"
#include "content/RuleReferences.h"

namespace test_paper_examination {

using namespace lumora;

namespace {

// Two figures share a class only when they agree on both flags, so a figure that is neither night
// nor day matches only figures that are also neither.
bool SameClass(int a, int b) {
    return IsNightFigure(a) == IsNightFigure(b) && IsDayFigure(a) == IsDayFigure(b);
}

// Text that ends in a newline gives a last, empty entry, so the line just after the final line of
// text still exists.
QStringList Lines(const QString& text) {
    return text.split(QLatin1Char('\n'));
}

}  // namespace

// Each slot is one Qt Test case; a slot ending in _data supplies rows that QFETCH reads in the
// slot of the same name without the suffix.
class TestPaperExamination : public QObject {
    Q_OBJECT
private slots:
    // Every paper of several sets: 25 questions, 20 night then 5 day figures,
    // no figure twice, five figures of the question's class with five distinct
    // descriptions, the right one where the key says.
    void PapersFollowTheExaminationRules_data() {
        QTest::addColumn<quint64>("seed");
        // Seeds 0 and the largest quint64 cover both ends of the seed range.
        QTest::newRow("0") << quint64(0);
        QTest::newRow("1") << quint64(1);
        QTest::newRow("2024") << quint64(2024);
        QTest::newRow("largest") << std::numeric_limits<quint64>::max();
    }
    void PapersFollowTheExaminationRules() {
        QFETCH(quint64, seed);
        // Each seed is tried with variants 1 to 5, and every paper must echo back the seed and
        // variant it was drawn with.
        for (int variant = 1; variant <= 5; ++variant) {
            const ExamPaper paper = DrawExamPaper(seed, variant);
            QCOMPARE(paper.seed, seed);
            QCOMPARE(paper.variant, variant);
            QCOMPARE(int(paper.questions.size()), kQuestionCount);
            QSet<int> asked;
            // Questions are counted from 1, so the first kNightQuestionCount questions must be
            // night figures and the rest day figures; with 20 night questions, question 20 is
            // night and question 21 is day.
            for (int q = 1; q <= kQuestionCount; ++q) {
                const PaperQuestion& question = paper.questions[q - 1];
                QCOMPARE(IsNightFigure(question.figure), q <= kNightQuestionCount);
                QCOMPARE(IsDayFigure(question.figure), q > kNightQuestionCount);
                // The message names the repeated figure's number.
                QVERIFY2(!asked.contains(question.figure), qPrintable(QString::number(question.figure)));
                asked.insert(question.figure);
                QVERIFY(question.right >= 0 && question.right < kAnswerCount);
                // The key's index must point at the question's own figure; the count check below
                // then makes sure that figure appears only once among the candidates.
                QCOMPARE(question.candidates[question.right], question.figure);
                QSet<QString> english;
                QSet<QString> russian;
                // One set takes the printed texts of both languages, so ten distinct entries from
                // five candidates also means no English text equals a Russian one.
                QSet<QString> printed;
                for (int candidate : question.candidates) {
                    QVERIFY(SameClass(candidate, question.figure));
                    english.insert(FigureText(candidate, Language::kEnglish));
                    russian.insert(FigureText(candidate, Language::kRussian));
                    printed.insert(PrintedFigureText(candidate, Language::kEnglish));
                    printed.insert(PrintedFigureText(candidate, Language::kRussian));
                }
                QCOMPARE(int(english.size()), kAnswerCount);
                QCOMPARE(int(russian.size()), kAnswerCount);
                QCOMPARE(int(printed.size()), 2 * kAnswerCount);
                QCOMPARE(std::count(question.candidates.begin(), question.candidates.end(), question.figure),
                         1);
            }
        }
    }

    // A seed gives its papers again; the variants of a set differ.
    void SeedsReproducePapers() {
        // The tables are built once and passed to every ExamText call, so both renderings below
        // read the same data.
        const FigureTables tables = TheFigureTables();
        std::vector<ExamPaper> set;
        for (int variant = 1; variant <= 3; ++variant) {
            set.push_back(DrawExamPaper(77, variant));
        }
        const QString text = ExamText(set, AtlasLanguages::kBoth, tables);
        std::vector<ExamPaper> again;
        for (int variant = 1; variant <= 3; ++variant) {
            again.push_back(DrawExamPaper(77, variant));
        }
        // The texts are compared as UTF-8 bytes, so the redrawn set must match exactly, down to
        // each character.
        QCOMPARE(ExamText(again, AtlasLanguages::kBoth, tables).toUtf8(), text.toUtf8());
        QSet<QString> papers;
        for (const ExamPaper& paper : set) {
            // Only the text from the first question onward is kept, so anything printed before it
            // does not count; three distinct entries mean the three variants ask different
            // questions.
            papers.insert(ExamText({paper}, AtlasLanguages::kEnglish, tables)
                              .section(QStringLiteral("Question 1\n"), 1));
        }
        QCOMPARE(papers.size(), 3);
        // A neighbouring seed must give a different first paper.
        QVERIFY(ExamText({DrawExamPaper(78, 1)}, AtlasLanguages::kEnglish, tables) !=
                ExamText({set.front()}, AtlasLanguages::kEnglish, tables));
    }

    // The text edition of a paper, read back line by line: every question's
    // heading, what is seen and five lettered answers; the key's letter names
    // the answer that describes the pictured figure.
    void ExamTextLayout_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("figure");
        // Each row gives the words that head a question, the key and a figure in that language.
        QTest::newRow("en") << int(Language::kEnglish) << "Question"
                            << "Key"
                            << "Figure";
        QTest::newRow("ru") << int(Language::kRussian) << "Вопрос"
                            << "Ключ"
                            << "Рисунок";
    }
    void ExamTextLayout() {
        QFETCH(int, language);
        QFETCH(QString, question);
        QFETCH(QString, key);
        QFETCH(QString, figure);
        const Language in = Language(language);
        const FigureTables tables = TheFigureTables();
        const ExamPaper paper = DrawExamPaper(5, 2);
        const QStringList lines = Lines(ExamText(
            {paper}, in == Language::kRussian ? AtlasLanguages::kRussian : AtlasLanguages::kEnglish, tables));

        // Maps each question number to its answer letters and the text after each letter.
        std::map<int, std::map<QChar, QString>> answers;  // question -> letter -> text
        int next = 1;
        int i = 0;
        // The scan stops at the key heading; a question heading is recognised only when it is the
        // next number expected, so headings must appear in order, and all other lines are skipped.
        for (; i < lines.size() && lines[i] != key; ++i) {
            if (lines[i] != QStringLiteral("%1 %2").arg(question).arg(next)) {
                continue;
            }
            // The heading is followed by the seen line, then five answer lines such as "A) text";
            // mid(3) drops the letter, the parenthesis and the space.
            QCOMPARE(lines[i + 1], SeenLine(tables, paper.questions[next - 1].figure, in));
            for (int k = 0; k < kAnswerCount; ++k) {
                const QString& line = lines[i + 2 + k];
                QCOMPARE(line.left(3), QString(AnswerLetter(k)) + QStringLiteral(") "));
                answers[next][AnswerLetter(k)] = line.mid(3);
            }
            ++next;
        }
        // All questions must be found before the key, and the key heading itself must be present.
        QCOMPARE(next, kQuestionCount + 1);
        QVERIFY(i < lines.size());
        // A key line reads, for example, "3. C — Figure 117": the question number, a letter from A
        // to E, an em dash, the figure word and the pictured figure's number.
        const QRegularExpression key_line(QStringLiteral("^(\\d+)\\. ([A-E]) \u2014 %1 (\\d+)$").arg(figure));
        for (int q = 1; q <= kQuestionCount; ++q) {
            const QRegularExpressionMatch match = key_line.match(lines[i + q]);
            QVERIFY2(match.hasMatch(), qPrintable(lines[i + q]));
            QCOMPARE(match.captured(1).toInt(), q);
            const int pictured = match.captured(3).toInt();
            QCOMPARE(pictured, paper.questions[q - 1].figure);
            // The answer under the key's letter must be the printed text of the pictured figure,
            // trimmed.
            QCOMPARE(answers[q][match.captured(2).at(0)], PrintedFigureText(pictured, in).trimmed());
        }
    }

    // The atlas in text: a block for each figure in each language, then the
    // index, in which every figure is found.
    void AtlasTextLayout() {
        const FigureTables tables = TheFigureTables();
        AtlasOptions options;
        options.languages = AtlasLanguages::kBoth;
        // The figures are given out of numeric order: 1, 136, 155, 81.
        options.figures = {1, 136, 155, 81};
        const QString text = AtlasText(options, tables);
        // A figure's block is its heading, its description, its rules and its lights, then a blank
        // line; the Russian block of the same figure follows straight after.
        QVERIFY(text.contains(
            QStringLiteral("\nFigure 1\nA power-driven vessel underway. Bow view.\nRule 23(a)\n"
                           "Lights: white over white; green and red\n\nРисунок 1\n"
                           "Судно с механическим двигателем на ходу. Вид с носа.\nПравило 23(a)\n"
                           "Огни: белый над белым; зелёный и красный\n\n")));
        QVERIFY(text.contains(QStringLiteral("\nFigure 136\n")));
        QVERIFY(text.contains(QStringLiteral("Rule 26(c); Rule 26(d); Annex II, section 3\n")));
        const QStringList lines = Lines(text);
        // Each language has exactly one index heading.
        QCOMPARE(lines.count(QStringLiteral("Index")), 1);
        QCOMPARE(lines.count(QStringLiteral("Указатель")), 1);
        // The index starts at its heading, and the line after it is the "Lights" section heading.
        const QStringList index = lines.mid(lines.indexOf(QStringLiteral("Index")));
        QCOMPARE(index[1], QStringLiteral("Lights"));
        QVERIFY(
            index.contains(QStringLiteral("red over white \u2014 neither sidelights nor sternlight: 81")));
        QVERIFY(index.contains(QStringLiteral("white lights only \u2014 both sidelights: 1")));
        QVERIFY(index.contains(QStringLiteral("Shapes")));
        QVERIFY(index.contains(QStringLiteral("a ball: 155")));
        // The Russian index comes last and ends with a blank line.
        QVERIFY(text.endsWith(QStringLiteral("шар: 155\n\n")));
        // A second rendering with the same options must match the first.
        QCOMPARE(AtlasText(options, tables), text);
    }

    // Figure 112 shows a pilot vessel's pilot lights alone: in each language
    // the text edition says so on a line after what is seen, and says nothing
    // of the kind under the figures that show all she shows.
    void NoteUnderAFigureDrawnShort() {
        const FigureTables tables = TheFigureTables();
        AtlasOptions options;
        options.languages = AtlasLanguages::kBoth;
        options.figures = {112, 113};
        const QStringList lines = Lines(AtlasText(options, tables));
        // In each language the heading is followed by the description, the rule, the lights line,
        // the note citing 29(a)(ii) and then a blank line.
        for (const QString& heading : {QStringLiteral("Figure 112"), QStringLiteral("Рисунок 112")}) {
            const qsizetype at = lines.indexOf(heading);
            QVERIFY2(at >= 0, qPrintable(heading));
            QVERIFY(lines[at + 3].startsWith(QStringLiteral("Lights: ")) ||
                    lines[at + 3].startsWith(QStringLiteral("Огни: ")));
            QVERIFY2(lines[at + 4].contains(QStringLiteral("29(a)(ii)")), qPrintable(lines[at + 4]));
            QCOMPARE(lines[at + 5], QString());
        }
        QVERIFY(lines[lines.indexOf(QStringLiteral("Figure 112")) + 4].contains(
            QStringLiteral("pilot lights alone")));
        QVERIFY(lines[lines.indexOf(QStringLiteral("Рисунок 112")) + 4].contains(
            QStringLiteral("лоцманские огни")));
        for (const QString& heading : {QStringLiteral("Figure 113"), QStringLiteral("Рисунок 113")}) {
            // For figure 113 the line after the lights is blank, so no note appears.
            QCOMPARE(lines[lines.indexOf(heading) + 4], QString());
        }
    }
};

LUMORA_TEST(TestPaperExamination)

}  // namespace test_paper_examination

#include "test_paper_examination.moc"
