// lumora-atlas without its main(): the figure list and command line, the page
// layout, the figure pictures drawn with the trainer's scene, and the rules
// for the output file.
#include <sys/stat.h>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <set>
#include "TestMain.h"

#include "atlas/AtlasDocument.h"
#include "atlas/AtlasOptions.h"
#include "atlas/AtlasTexts.h"
#include "atlas/FigurePicture.h"
#include "atlas/FigureSelection.h"
#include "atlas/OutputTarget.h"
#include "content/Version.h"
#include "scene/Twips.h"
#include "scene/UserScale.h"

namespace test_atlas {

using namespace lumora;

namespace {

// Inclusive list from first to last, empty when first is past last; Range(1, 20) gives 20 figures.
std::vector<int> Range(int first, int last) {
    std::vector<int> figures;
    for (int figure = first; figure <= last; ++figure) {
        figures.push_back(figure);
    }
    return figures;
}

// SHA-256 of the whole file, or an empty array when it cannot be opened; digests taken before and
// after a write tell whether the file changed.
QByteArray Digest(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// A figure drawn for print into an image the size of the trainer's picture
// area, so that user units map as they do in the window at its opening size.
struct Drawn {
    // Filled with magenta before drawing, so any pixel the printer leaves unpainted stays magenta
    // for the corner checks.
    QImage image;
    std::vector<PrintedLamp> lamps;
    // The scale is built from the window's opening client area, converted from twips at 96 dots
    // per inch, so user units map here as they do in the window.
    UserScale scale{TwipsToPixels(kOpeningClientWidthTwips, 96),
                    TwipsToPixels(kOpeningClientHeightTwips, 96)};

    explicit Drawn(int figure) {
        const QSizeF size = OpeningPictureSize();
        image = QImage(size.toSize(), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        // Night style with English texts; the night sea is the background the corner checks expect
        // for the earlier figures.
        FigurePrinter printer(PrintStyle::kNight, Language::kEnglish);
        // Only the printed lamps of the result are kept; the picture fills the whole image from
        // its top-left corner.
        lamps = printer.Draw(painter, QRectF(QPointF(0, 0), size), figure).lamps;
    }
    // The user point (x, y) in the image: the picture's top-left corner is (-49, 50).
    QPointF At(double x, double y) const { return scale.ToPixels(x, y) - scale.ToPixels(-49, 50); }
    // toPoint rounds to the nearest pixel, so the colour checked is the one at that rounded point.
    QColor ColourAt(double x, double y) const { return image.pixelColor(At(x, y).toPoint()); }
};

}  // namespace

class TestAtlas : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a list as typed and the figures expected, in the order they are to be
    // printed.
    void FigureLists_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::vector<int>>("figures");
        // A range and a single figure join in order: 1 to 20, then 155, 21 figures in all.
        QTest::newRow("range and single") << "1-20,155" << [] {
            std::vector<int> v = Range(1, 20);
            v.push_back(155);
            return v;
        }();
        QTest::newRow("all") << "1-166" << Range(1, 166);
        QTest::newRow("order kept, blanks allowed") << " 160 , 3-4 ,1" << std::vector<int>{160, 3, 4, 1};
        // A figure asked for twice keeps its first place: 5, then 4 and 6 from the range, the last
        // 5 dropped.
        QTest::newRow("repeats printed once") << "5,4-6,5" << std::vector<int>{5, 4, 6};
        QTest::newRow("one-figure range") << "7-7" << std::vector<int>{7};
        QTest::newRow("leading zero") << "007" << std::vector<int>{7};
        QTest::newRow("last figure") << "166" << std::vector<int>{166};
        // Each number is read by the jump box's own rule.
        QTest::newRow("plus sign, as in the jump box") << "+3" << std::vector<int>{3};
    }
    // A good list leaves the error empty and gives exactly the expected figures.
    void FigureLists() {
        QFETCH(QString, text);
        QFETCH(std::vector<int>, figures);
        const FigureSelection selection = ParseFigureSelection(text);
        QCOMPARE(selection.error, QString());
        QCOMPARE(selection.figures, figures);
    }

    // Each row holds a text and a piece of the error it must give, checked with contains so the
    // whole message may say more.
    void MalformedFigureLists_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("says");
        QTest::newRow("empty") << ""
                               << "no figures";
        QTest::newRow("blank") << "  "
                               << "no figures";
        QTest::newRow("zero") << "0"
                              << "no figure 0";
        QTest::newRow("past the last") << "167"
                                       << "no figure 167";
        QTest::newRow("range past the last") << "150-167"
                                             << "no figure 167";
        QTest::newRow("backwards") << "20-1"
                                   << "runs backwards";
        // An open end reads the missing number as an empty item, hence the quoted empty name.
        QTest::newRow("open end") << "1-"
                                  << "'' is not a figure number";
        // A leading dash is read as a range with an empty start, not as a minus sign; "-3,5" below
        // fails the same way.
        QTest::newRow("open start") << "-5"
                                    << "'' is not a figure number";
        QTest::newRow("two dashes") << "1-2-3"
                                    << "not a figure number or a range";
        QTest::newRow("word") << "all"
                              << "'all' is not a figure number";
        QTest::newRow("minus sign") << "-3,5"
                                    << "'' is not a figure number";
        // A digit from another script is refused; only plain digits name figures.
        QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0663") << "is not a figure number";
        QTest::newRow("fraction") << "1.5"
                                  << "'1.5' is not a figure number";
        QTest::newRow("empty item") << "1,,2"
                                    << "empty item";
        QTest::newRow("trailing comma") << "1,"
                                        << "empty item";
        // A number too big for any figure is still read as a number and named in the error.
        QTest::newRow("huge") << "99999999999"
                              << "no figure 99999999999";
    }
    // Any error leaves the figure list empty, so nothing is printed from a half-read list.
    void MalformedFigureLists() {
        QFETCH(QString, text);
        QFETCH(QString, says);
        const FigureSelection selection = ParseFigureSelection(text);
        QVERIFY2(selection.error.contains(says), qPrintable(selection.error));
        QVERIFY(selection.figures.empty());
    }

    // Runs of consecutive figures become first–last with an en dash, items join with ", " and the
    // given order is kept: 160, 3, 4, 1 gives "160, 3–4, 1".
    void DescribedSelections_data() {
        QTest::addColumn<std::vector<int>>("figures");
        QTest::addColumn<QString>("text");
        QTest::newRow("ranges") << std::vector<int>{1, 2, 3, 155} << QStringLiteral("1\u20133, 155");
        QTest::newRow("single") << std::vector<int>{42} << QStringLiteral("42");
        QTest::newRow("order as given")
            << std::vector<int>{160, 3, 4, 1} << QStringLiteral("160, 3\u20134, 1");
        QTest::newRow("all") << Range(1, 166) << QStringLiteral("1\u2013166");
    }
    void DescribedSelections() {
        QFETCH(std::vector<int>, figures);
        QFETCH(QString, text);
        QCOMPARE(DescribeFigureSelection(figures), text);
    }

    // Each row gives the arguments after the program name and what the parse must yield: action,
    // languages, figure count, output name, force and picture style.
    void CommandLines_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("languages");
        QTest::addColumn<int>("figure_count");
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("force");
        QTest::addColumn<int>("style");
        using A = AtlasCommand::Action;
        const int en = int(AtlasLanguages::kEnglish);
        const int paper = int(PrintStyle::kPaper);
        // With no arguments every one of the 166 figures is written in English to the default PDF
        // name.
        QTest::newRow("defaults") << QStringList{} << int(A::kWrite) << en << 166 << "lumora-atlas.pdf"
                                  << false << paper;
        QTest::newRow("text") << QStringList{"--format", "text"} << int(A::kWrite) << en << 166
                              << "lumora-atlas.txt" << false << paper;
        // An exam takes no figures, and its default output name follows both the exam and the
        // format.
        QTest::newRow("exam") << QStringList{"--exam"} << int(A::kWrite) << en << 0 << "lumora-exam.pdf"
                              << false << paper;
        QTest::newRow("exam as text")
            << QStringList{"--exam", "--format=TEXT", "--lang", "ru"} << int(A::kWrite)
            << int(AtlasLanguages::kRussian) << 0 << "lumora-exam.txt" << false << paper;
        QTest::newRow("version") << QStringList{"--version"} << int(A::kVersion) << en << 0 << "" << false
                                 << paper;
        QTest::newRow("everything") << QStringList{"--lang",   "both",  "--figures", "1-20,155",
                                                   "--output", "a.pdf", "--force"}
                                    << int(A::kWrite) << int(AtlasLanguages::kBoth) << 21 << "a.pdf" << true
                                    << paper;
        // Values after "=" are read without regard to case, and "-o" and "-f" stand for --output
        // and --force.
        QTest::newRow("with equals and short")
            << QStringList{"--lang=RU", "-o", "b.pdf", "-f"} << int(A::kWrite)
            << int(AtlasLanguages::kRussian) << 166 << "b.pdf" << true << paper;
        QTest::newRow("night pictures") << QStringList{"--style", "night"} << int(A::kWrite) << en << 166
                                        << "lumora-atlas.pdf" << false << int(PrintStyle::kNight);
        // "Paper " with a capital and a trailing blank is still read as paper.
        QTest::newRow("paper pictures, as written")
            << QStringList{"--exam", "--style=Paper "} << int(A::kWrite) << en << 0 << "lumora-exam.pdf"
            << false << paper;
        // --help wins even over a figure list that would be refused, and the parse reports no
        // error.
        QTest::newRow("help wins") << QStringList{"--figures", "0", "--help"} << int(A::kHelp) << en << 0
                                   << "" << false << paper;
        QTest::newRow("short help") << QStringList{"-h"} << int(A::kHelp) << en << 0 << "" << false << paper;
    }
    void CommandLines() {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(int, languages);
        QFETCH(int, figure_count);
        QFETCH(QString, output);
        QFETCH(bool, force);
        QFETCH(int, style);
        // The parser takes the program name first, as in argv.
        arguments.prepend(QStringLiteral("lumora-atlas"));
        const AtlasCommand command = ParseAtlasCommand(arguments);
        QCOMPARE(int(command.action), action);
        QCOMPARE(command.error, QString());
        // Options are compared only when the action writes; help and version carry none to check.
        if (command.action == AtlasCommand::Action::kWrite) {
            QCOMPARE(int(command.options.languages), languages);
            QCOMPARE(int(command.options.figures.size()), figure_count);
            QCOMPARE(command.options.output, output);
            QCOMPARE(command.options.force, force);
            QCOMPARE(int(command.options.style), style);
        }
    }

    // `--lang` with each language's code prints that language alone, each a
    // choice of its own; "both" prints every language in the order of the list.
    void LanguageChoices() {
        // Collects each language's choice so that a choice shared by two languages is caught.
        std::set<AtlasLanguages> choices;
        for (Language language : kLanguages) {
            // LanguageCode gives characters and a length, turned into a QString by fromLatin1 with
            // that explicit length.
            const AtlasCommand command =
                ParseAtlasCommand({"lumora-atlas", "--lang",
                                   QString::fromLatin1(LanguageCode(language).data(),
                                                       qsizetype(LanguageCode(language).size()))});
            QCOMPARE(command.action, AtlasCommand::Action::kWrite);
            QVERIFY(command.options.languages == OnlyIn(language));
            // insert reports false for a choice already present, so two languages sharing one fail
            // here.
            QVERIFY(choices.insert(OnlyIn(language)).second);
            QVERIFY(Languages(OnlyIn(language)) == std::vector<Language>{language});
        }
        // "both" is not any single language's choice.
        QVERIFY(!choices.contains(AtlasLanguages::kBoth));
        const std::vector<Language> every(kLanguages.begin(), kLanguages.end());
        QVERIFY(Languages(AtlasLanguages::kBoth) == every);
    }

    // Each row is a command line that must be refused and a piece of the error it gives.
    void RefusedCommandLines_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("says");
        QTest::newRow("bad range") << QStringList{"--figures", "5-"} << "--figures:";
        QTest::newRow("outside") << QStringList{"--figures", "1-20,167"} << "no figure 167";
        QTest::newRow("language") << QStringList{"--lang", "de"} << "--lang: 'de'";
        QTest::newRow("unknown option") << QStringList{"--colour"} << "colour";
        QTest::newRow("missing value") << QStringList{"--output"} << "output";
        QTest::newRow("empty output") << QStringList{"--output="} << "empty file name";
        QTest::newRow("stray argument") << QStringList{"atlas.pdf"} << "unexpected argument 'atlas.pdf'";
        // Variants run from 1 to 100, so 0 and 101 are both refused.
        QTest::newRow("no variants") << QStringList{"--exam", "--variants", "0"} << "--variants: '0'";
        QTest::newRow("too many variants") << QStringList{"--exam", "--variants", "101"} << "from 1 to 100";
        QTest::newRow("variants in words")
            << QStringList{"--exam", "--variants", "ten"} << "--variants: 'ten'";
        QTest::newRow("negative seed") << QStringList{"--exam", "--seed", "-1"} << "--seed: '-1'";
        QTest::newRow("fractional seed") << QStringList{"--exam", "--seed", "1.5"} << "not a whole number";
        // One past the largest unsigned 64-bit value is refused; ExamCommandLines accepts that
        // largest value itself.
        QTest::newRow("seed past 64 bits")
            << QStringList{"--exam", "--seed", "18446744073709551616"} << "--seed:";
        QTest::newRow("empty seed") << QStringList{"--exam", "--seed="} << "--seed: ''";
        QTest::newRow("exam with figures")
            << QStringList{"--exam", "--figures", "1-5"} << "do not go together";
        // Seed and variants belong to the exam and are refused without --exam.
        QTest::newRow("seed without exam") << QStringList{"--seed", "5"} << "add --exam";
        QTest::newRow("variants without exam") << QStringList{"--variants", "5"} << "add --exam";
        QTest::newRow("format") << QStringList{"--format", "docx"} << "--format: 'docx'";
        QTest::newRow("style") << QStringList{"--style", "grey"}
                               << "--style: 'grey' is not one of paper, night";
        QTest::newRow("empty style") << QStringList{"--exam", "--style="} << "--style: ''";
        QTest::newRow("style without a value") << QStringList{"--style"} << "style";
    }
    // Every refusal reports its problem on a single line.
    void RefusedCommandLines() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, says);
        arguments.prepend(QStringLiteral("lumora-atlas"));
        const AtlasCommand command = ParseAtlasCommand(arguments);
        QCOMPARE(command.action, AtlasCommand::Action::kRefuse);
        QVERIFY2(command.error.contains(says), qPrintable(command.error));
        QVERIFY(!command.error.contains(QLatin1Char('\n')));
    }

    void ExamCommandLines() {
        // The seed is the largest unsigned 64-bit value and the variants the highest allowed, both
        // at their limits.
        const AtlasCommand command = ParseAtlasCommand(
            {"lumora-atlas", "--exam", "--seed", "18446744073709551615", "--variants", "100", "-o", "c.txt"});
        QCOMPARE(command.action, AtlasCommand::Action::kWrite);
        QVERIFY(command.options.exam);
        QCOMPARE(command.options.seed.value_or(0), std::numeric_limits<std::uint64_t>::max());
        QCOMPARE(command.options.variants, 100);
        QCOMPARE(command.options.format, AtlasFormat::kPdf);  // the name does not choose the format
        QVERIFY(command.options.figures.empty());
        // Without --seed the seed stays unset, so the writer chooses one, as ChosenSeed checks.
        QVERIFY(!ParseAtlasCommand({"lumora-atlas", "--exam"}).options.seed.has_value());
        QCOMPARE(AtlasVersionText(), QStringLiteral("lumora-atlas ") + QLatin1String(kVersion));
        // The help text must name every option, with --style written together with its choices.
        for (const char* option : {"--lang", "--figures", "--exam", "--seed", "--variants", "--format",
                                   "--style paper|night", "--output", "--force", "--help", "--version"}) {
            QVERIFY2(AtlasHelpText().contains(QLatin1String(option)), option);
        }
    }

    // Six cells to a page, inside the margins, none over another; each picture
    // has the window's proportions and its description lies below it.
    void PageLayout() {
        // Six figures to a page, rounding up: 7 need 2 pages, 21 need 4 (3.5 rounded up), 166 need
        // 28.
        QCOMPARE(AtlasFigurePageCount(1), 1);
        QCOMPARE(AtlasFigurePageCount(6), 1);
        QCOMPARE(AtlasFigurePageCount(7), 2);
        QCOMPARE(AtlasFigurePageCount(21), 4);
        QCOMPARE(AtlasFigurePageCount(166), 28);
        const QRectF page(0, 0, kAtlasPageWidthMm, kAtlasPageHeightMm);
        // The printable area is the page less 10 mm at the left, top and right and 15 mm at the
        // bottom.
        const QRectF printable = page.adjusted(10, 10, -10, -15);
        const QSizeF design = OpeningPictureSize();
        for (int slot = 0; slot < kAtlasFiguresPerPage; ++slot) {
            const QRectF cell = AtlasCellMm(slot);
            const QRectF picture = AtlasPictureMm(slot);
            const QRectF text = AtlasDescriptionMm(slot);
            const QRectF rules = AtlasRuleLineMm(slot);
            QVERIFY(printable.contains(cell));
            QVERIFY(cell.contains(picture) && cell.contains(text) && cell.contains(rules));
            QVERIFY(text.top() > picture.bottom() && text.height() > 20);
            QVERIFY(rules.top() >= text.bottom() && rules.height() >= 3);
            QVERIFY(picture.width() > 80);
            // The proportions are compared to a thousandth, so rounding of millimetre sizes does
            // not fail the check.
            QCOMPARE(qRound(1000 * picture.width() / picture.height()),
                     qRound(1000 * design.width() / design.height()));
            // Comparing each slot with every earlier one covers every pair once.
            for (int other = 0; other < slot; ++other) {
                QVERIFY2(!AtlasCellMm(other).intersects(cell),
                         qPrintable(QStringLiteral("%1 %2").arg(other).arg(slot)));
            }
        }
        QVERIFY(AtlasCellMm(1).left() > AtlasCellMm(0).right());  // left to right,
        QVERIFY(AtlasCellMm(2).top() > AtlasCellMm(0).bottom());  // then downwards
    }

    // The pictures come from the trainer's scene: lights of their colours at
    // their places over the night sea, day shapes over the sky, the flashing
    // lamps lit and reported.
    void Pictures_data() {
        // Each row names a figure, a user point, the exact colour expected there and how many
        // flashing lamps the printer reports.
        QTest::addColumn<int>("figure");
        QTest::addColumn<QPointF>("where");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("lamps");
        // Figure 1 puts red at x = 5 and green at x = −5, one on each side of the centre line.
        QTest::newRow("1 red side light") << 1 << QPointF(5, 19) << QColor(255, 0, 0) << 0;
        QTest::newRow("1 green side light") << 1 << QPointF(-5, 19) << QColor(0, 255, 0) << 0;
        QTest::newRow("1 masthead light") << 1 << QPointF(0, 38) << QColor(255, 255, 255) << 0;
        QTest::newRow("17 towing light") << 17 << QPointF(0, 21) << QColor(255, 255, 0) << 0;
        QTest::newRow("137 upper seiner lamp") << 137 << QPointF(0, 29) << QColor(255, 255, 0) << 2;
        QTest::newRow("137 lower seiner lamp") << 137 << QPointF(0, 26) << QColor(255, 255, 0) << 2;
        QTest::newRow("145 air-cushion lamp") << 145 << QPointF(0, 24) << QColor(255, 255, 0) << 1;
        QTest::newRow("150 wing-in-ground lamp") << 150 << QPointF(0, 24) << QColor(255, 0, 0) << 1;
        QTest::newRow("155 ball") << 155 << QPointF(0, 40) << QColor(0, 0, 0) << 0;
    }
    void Pictures() {
        QFETCH(int, figure);
        QFETCH(QPointF, where);
        QFETCH(QColor, colour);
        QFETCH(int, lamps);
        const Drawn drawn(figure);
        // The colour must match exactly, so the lamp is painted in its pure colour at that point.
        QCOMPARE(drawn.ColourAt(where.x(), where.y()), colour);
        QCOMPARE(int(drawn.lamps.size()), lamps);
        for (const PrintedLamp& lamp : drawn.lamps) {
            // Every reported lamp is a flashing one, so figures with only steady lights report
            // none.
            QVERIFY(lamp.flashing);
            QCOMPARE(lamp.centre.x(), drawn.At(0, 0).x());  // every flashing lamp is on the centre line
        }
        // The background covers the whole picture, as in the window.
        QVERIFY(drawn.image.pixelColor(2, 2) != QColor(Qt::magenta));
        QVERIFY(drawn.image.pixelColor(drawn.image.width() - 2, drawn.image.height() - 2) !=
                QColor(Qt::magenta));
        const QColor corner = drawn.image.pixelColor(2, drawn.image.height() - 2);
        // Figures up to 154 are drawn over the night sea; the later ones show day shapes over the
        // sky.
        if (figure <= 154) {
            QVERIFY2(corner.blue() < 60 && corner.red() < 60, qPrintable(corner.name()));  // the night sea
        } else {
            QVERIFY2(corner.blue() > 150, qPrintable(corner.name()));  // the day sky
        }
    }

    // The output file, whatever is written: refused when it exists unless
    // forced, and written whole or not at all.
    void OutputFile_data() {
        // Each row gives atlas or exam, the format and the bytes the file must start with.
        QTest::addColumn<bool>("exam");
        QTest::addColumn<int>("format");
        QTest::addColumn<QByteArray>("starts");
        QTest::newRow("atlas, pdf") << false << int(AtlasFormat::kPdf) << QByteArray("%PDF-");
        QTest::newRow("atlas, text") << false << int(AtlasFormat::kText)
                                     << QByteArray("Lumora \xe2\x80\x94 study atlas\n");
        QTest::newRow("exam, pdf") << true << int(AtlasFormat::kPdf) << QByteArray("%PDF-");
        QTest::newRow("exam, text") << true << int(AtlasFormat::kText)
                                    << QByteArray("Lumora \xe2\x80\x94 examination\n");
    }
    void OutputFile() {
        QFETCH(bool, exam);
        QFETCH(int, format);
        QFETCH(QByteArray, starts);
        QTemporaryDir dir;
        AtlasOptions options;
        options.exam = exam;
        options.format = AtlasFormat(format);
        // A fixed seed makes the exam paper's content fixed for this first write.
        options.seed = 7;
        if (!exam) {
            options.figures = {1, 155};
        }
        options.output = dir.filePath(QStringLiteral("out"));
        QString message;
        // The first write goes to a new name in an empty folder and succeeds.
        QCOMPARE(WriteAtlasFile(options, message), kAtlasExitOk);
        QFile written(options.output);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.read(starts.size()), starts);
        written.close();
        const QByteArray first = Digest(options.output);

        // Different content for the second write: figure 2 in place of 1 and 155, or seed 8 for
        // the exam.
        options.figures = exam ? std::vector<int>{} : std::vector<int>{2};
        options.seed = 8;
        // The file exists and force is off, so the write is refused with the usage exit, the
        // message names --force, and the digest shows the file untouched.
        QCOMPARE(WriteAtlasFile(options, message), kAtlasExitUsage);
        QVERIFY2(message.contains(QStringLiteral("--force")), qPrintable(message));
        QCOMPARE(Digest(options.output), first);

        options.force = true;
        QCOMPARE(WriteAtlasFile(options, message), kAtlasExitOk);
        // Forced, the file is replaced, and its digest differs because the content does.
        QVERIFY(Digest(options.output) != first);

        options.output = dir.filePath(QStringLiteral("missing/out"));
        // A folder that does not exist fails the write with the write-failed exit.
        QCOMPARE(WriteAtlasFile(options, message), kAtlasExitWriteFailed);
        QVERIFY2(message.contains(QStringLiteral("cannot write")), qPrintable(message));
        // After the failed write the folder holds only "out": no temporary or partial file is left
        // behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("out")});
    }

    // Which outputs are written through and which are replaced: "-" is
    // standard output; an existing pipe or device, or a name of one of the
    // program's descriptors, is written through; a regular file, a new name or
    // a folder is a regular file's place (refused without --force if it
    // exists).
    void OutputKinds() {
        QTemporaryDir dir;
        const QString pipe = dir.filePath(QStringLiteral("pipe"));
        // mkfifo makes a named pipe, readable and writable by its owner, for the write-through
        // case.
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        const QString file = dir.filePath(QStringLiteral("file"));
        // An empty regular file that already exists, for the refused case.
        QFile existing(file);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        const QString missing = dir.filePath(QStringLiteral("missing"));
        struct Case {
            QString path;
            OutputKind kind;
            bool refused;  // without --force
        };
        // "-" alone is standard output, while "./-" names a file called "-"; an existing folder
        // counts as a regular file's place and is refused without force like an existing file.
        const Case cases[] = {
            {QStringLiteral("-"), OutputKind::kStandardOutput, false},
            {pipe, OutputKind::kWriteThrough, false},
            {QStringLiteral("/dev/null"), OutputKind::kWriteThrough, false},
            {QStringLiteral("/dev/stdout"), OutputKind::kWriteThrough, false},
            {QStringLiteral("/dev/fd/2"), OutputKind::kWriteThrough, false},
            {file, OutputKind::kRegularFile, true},
            {missing, OutputKind::kRegularFile, false},
            {dir.path(), OutputKind::kRegularFile, true},
            {QStringLiteral("./-"), OutputKind::kRegularFile, false},
        };
        for (const Case& c : cases) {
            QCOMPARE(OutputKindOf(c.path), c.kind);
            QCOMPARE(OutputRefusal(c.path, false).isEmpty(), !c.refused);
            // With force, no path is refused.
            QVERIFY(OutputRefusal(c.path, true).isEmpty());
        }
        // Standard output is named in words for messages; any other path is named as given.
        QCOMPARE(OutputName(QStringLiteral("-")), QStringLiteral("standard output"));
        QCOMPARE(OutputName(file), file);
    }

    // Papers asked for without a seed get one, and the message names it.
    void ChosenSeed() {
        // No seed is set, so the writer chooses one and must report it.
        QTemporaryDir dir;
        AtlasOptions options;
        options.exam = true;
        options.format = AtlasFormat::kText;
        options.output = dir.filePath(QStringLiteral("exam.txt"));
        QString message;
        QCOMPARE(WriteAtlasFile(options, message), kAtlasExitOk);
        // The message must hold "seed" followed by a number, captured to look for in the paper.
        const QRegularExpression seed(QStringLiteral("seed (\\d+)"));
        const QRegularExpressionMatch match = seed.match(message);
        QVERIFY2(match.hasMatch(), qPrintable(message));
        QFile file(options.output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The paper states the same seed, and with no variants asked for it holds a single one.
        QVERIFY(QString::fromUtf8(file.readAll())
                    .contains(QStringLiteral("Seed %1, variant 1 of 1").arg(match.captured(1))));
    }
};

LUMORA_TEST(TestAtlas)

}  // namespace test_atlas

#include "test_atlas.moc"
