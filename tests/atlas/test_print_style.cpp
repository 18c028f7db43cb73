// The printed pictures in the paper style, made for grey printers and
// photocopiers: every lamp a disc large enough to see with its colour's letter
// beside it, clear of the other lamps and letters; red and green told apart in
// grey by their letters; white paper, not a night sky. And the examination
// paper's one type size for all its answers.
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include "TestMain.h"

#include "atlas/AtlasTexts.h"
#include "atlas/ExamDocument.h"
#include "atlas/FigurePicture.h"
#include "atlas/PrintPage.h"
#include "atlas/WhatIsSeen.h"
#include "content/Figures.h"
#include "content/NightLights.h"

namespace test_print_style {

using namespace lumora;

namespace {

constexpr double kDpi = 300;
constexpr double kMmPerInch = 25.4;

// What the regulations' colours are called on paper: one mark per colour,
// in each language; a lone Russian "З" would read as the figure 3.
struct Marked {
    Rgb colour;
    const char* english;
    const char* russian;
};
const Marked kMarks[] = {{colour::kWhite, "W", "Б"},
                         {colour::kRed, "R", "Кр"},
                         {colour::kGreen, "G", "Зл"},
                         {colour::kYellow, "Y", "Ж"}};

// The discs, in millimetres: every one at least the smallest size (the
// crowded signals of the dredgers, lamps a unit apart), and nine in ten at
// least the readable size.
constexpr double kSmallestDisc = 1.3;
constexpr double kReadableDisc = 2;

double Mm(double pixels) {
    return pixels / kDpi * kMmPerInch;
}
double Pixels(double mm) {
    return mm / kMmPerInch * kDpi;
}

// A question's picture on a paper in the paper style, in millimetres.
QSizeF PaperPictureMm() {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const std::unique_ptr<QPdfWriter> writer = NewPdfWriter(buffer, QString());
    QPainter painter(writer.get());
    return LayOutPaper(painter, DrawExamPaper(1, 1), 1, AtlasLanguages::kEnglish, PrintStyle::kPaper)
        .questions.front()
        .picture.size();
}

struct Drawn {
    QImage image;
    PrintedFigure figure;

    Drawn(int number, PrintStyle style, QSizeF mm, Language language = Language::kEnglish) {
        image = QImage(QSize(qRound(Pixels(mm.width())), qRound(Pixels(mm.height()))), QImage::Format_RGB32);
        const int dots_per_metre = qRound(kDpi / kMmPerInch * 1000);
        image.setDotsPerMeterX(dots_per_metre);
        image.setDotsPerMeterY(dots_per_metre);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        FigurePrinter printer(style, language);
        figure = printer.Draw(painter, QRectF(QPointF(0, 0), image.size()), number);
    }
    // The mean grey of the picture, 0 black to 255 white.
    double MeanGrey() const {
        const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
        double sum = 0;
        for (int y = 0; y < grey.height(); ++y) {
            const uchar* line = grey.constScanLine(y);
            for (int x = 0; x < grey.width(); ++x) {
                sum += line[x];
            }
        }
        return sum / (double(grey.width()) * grey.height());
    }
};

bool CircleMeetsRect(QPointF centre, double radius, const QRectF& rect) {
    const double dx = centre.x() - std::clamp(centre.x(), rect.left(), rect.right());
    const double dy = centre.y() - std::clamp(centre.y(), rect.top(), rect.bottom());
    return dx * dx + dy * dy < radius * radius;
}

}  // namespace

class TestPrintStyle : public QObject {
    Q_OBJECT
private slots:
    void LampLetters() {
        for (Language language : {Language::kEnglish, Language::kRussian}) {
            QSet<QString> letters;
            for (const Marked& mark : kMarks) {
                const QString letter = LampLetter(mark.colour, language);
                QCOMPARE(letter,
                         QString::fromUtf8(language == Language::kEnglish ? mark.english : mark.russian));
                letters.insert(letter);
            }
            QCOMPARE(letters.size(), 4);
            QVERIFY(!letters.contains(QStringLiteral("З")) && !letters.contains(QStringLiteral("3")));
        }
        QVERIFY(LampLegend(Language::kEnglish).contains(QStringLiteral("R red, G green")));
        QVERIFY(LampLegend(Language::kRussian).contains(QStringLiteral("Кр красный, Зл зелёный")));
    }

    // Every lamp of every night figure, as a question's picture shows it: all
    // there, each a disc of at least the stated size with its own letter
    // beside it, inside the picture and clear of every other lamp and letter.
    void EveryLampReadable_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("en") << int(Language::kEnglish);
        QTest::newRow("ru") << int(Language::kRussian);
    }
    void EveryLampReadable() {
        QFETCH(int, language);
        const QSizeF picture = PaperPictureMm();
        QVERIFY(picture.width() >= 80 && picture.height() >= 40);
        const FigureTables tables = TheFigureTables();
        int readable = 0;
        int all = 0;
        for (int figure = kFirstFigure; figure <= kLastNightFigure; ++figure) {
            const QString at = QStringLiteral("figure %1").arg(figure);
            const Drawn drawn(figure, PrintStyle::kPaper, picture, Language(language));
            const std::vector<PrintedLamp>& lamps = drawn.figure.lamps;
            const auto steady = NightFigures(figure);
            QCOMPARE(lamps.size(), steady.size() + tables.flashing_lamps(figure).size());
            const QRectF area(QPointF(0, 0), drawn.image.size());
            for (size_t i = 0; i < lamps.size(); ++i) {
                const PrintedLamp& lamp = lamps[i];
                QCOMPARE(lamp.letter, LampLetter(lamp.colour, Language(language)));
                QCOMPARE(lamp.flashing, i >= steady.size());
                QVERIFY2(Mm(2 * lamp.radius) >= kSmallestDisc,
                         qPrintable(at + QStringLiteral(": a disc of %1 mm").arg(Mm(2 * lamp.radius))));
                readable += Mm(2 * lamp.radius) >= kReadableDisc;
                ++all;
                QVERIFY2(area.contains(lamp.label), qPrintable(at));
                // Beside its lamp: within a letter's height of the disc or its ring.
                const double reach = lamp.radius * 1.6 + lamp.label.height() * 2;
                QVERIFY2(CircleMeetsRect(lamp.centre, reach, lamp.label), qPrintable(at));
                for (size_t j = 0; j < lamps.size(); ++j) {
                    if (j == i) {
                        continue;
                    }
                    const PrintedLamp& other = lamps[j];
                    const double outer = other.flashing ? other.radius * 1.6 : other.radius;
                    QVERIFY2(
                        !CircleMeetsRect(other.centre, outer, lamp.label),
                        qPrintable(at +
                                   QStringLiteral(": the letter of lamp %1 covers lamp %2").arg(i).arg(j)));
                    QVERIFY2(!lamp.label.intersects(other.label),
                             qPrintable(at + QStringLiteral(": letters %1 and %2 overlap").arg(i).arg(j)));
                    QVERIFY2(QLineF(lamp.centre, other.centre).length() >= lamp.radius + outer,
                             qPrintable(at + QStringLiteral(": lamps %1 and %2 overlap").arg(i).arg(j)));
                }
            }
        }
        QVERIFY2(readable * 10 >= all * 9, qPrintable(QStringLiteral("%1 of %2").arg(readable).arg(all)));
    }

    // Printed in grey and copied in black and white, a red lamp and a green
    // one look the same; their letters tell them apart.
    void RedAndGreenApartInGrey() {
        const Drawn drawn(1, PrintStyle::kPaper, PaperPictureMm());
        const PrintedLamp* red = nullptr;
        const PrintedLamp* green = nullptr;
        for (const PrintedLamp& lamp : drawn.figure.lamps) {
            red = lamp.colour == colour::kRed ? &lamp : red;
            green = lamp.colour == colour::kGreen ? &lamp : green;
        }
        QVERIFY(red != nullptr && green != nullptr);
        // The photocopy: grey, then black or white.
        QImage copy = drawn.image.convertToFormat(QImage::Format_Grayscale8);
        auto black = [&copy](QPointF at) { return copy.pixelColor(at.toPoint()).lightness() < 128; };
        QCOMPARE(black(red->centre), black(green->centre));  // the discs alone do not tell
        // The letters' pixels, laid over each other from their top left corners.
        const QRect red_label = red->label.toAlignedRect();
        const QRect green_label = green->label.toAlignedRect();
        int differ = 0;
        int inked = 0;
        for (int y = 0; y < std::min(red_label.height(), green_label.height()); ++y) {
            for (int x = 0; x < std::min(red_label.width(), green_label.width()); ++x) {
                const bool r = black(red_label.topLeft() + QPointF(x, y));
                const bool g = black(green_label.topLeft() + QPointF(x, y));
                differ += r != g;
                inked += r || g;
            }
        }
        QVERIFY2(inked > 0 && differ * 4 > inked,
                 qPrintable(QStringLiteral("%1 of %2").arg(differ).arg(inked)));
    }

    // White paper with a few lines and lamps: little toner, where the night
    // style prints a dark sky.
    void PaperSavesToner_data() {
        QTest::addColumn<int>("figure");
        QTest::newRow("night figure") << 50;
        QTest::newRow("day figure") << 166;
    }
    void PaperSavesToner() {
        QFETCH(int, figure);
        const QSizeF picture = PaperPictureMm();
        const Drawn paper(figure, PrintStyle::kPaper, picture);
        QVERIFY2(paper.MeanGrey() > 235, qPrintable(QString::number(paper.MeanGrey())));
        const Drawn night(figure, PrintStyle::kNight, QSizeF(picture.width(), picture.width() / 3));
        QVERIFY2(night.MeanGrey() < paper.MeanGrey() - 40, qPrintable(QString::number(night.MeanGrey())));
    }

    // The day shapes on paper: black on white, inside the picture.
    void DayShapesBlackOnWhite() {
        const Drawn drawn(160, PrintStyle::kPaper, PaperPictureMm());  // ball over ball
        QVERIFY(drawn.figure.lamps.empty());
        const QImage grey = drawn.image.convertToFormat(QImage::Format_Grayscale8);
        int black = 0;
        for (int y = 0; y < grey.height(); ++y) {
            for (int x = 0; x < grey.width(); ++x) {
                black += grey.pixelColor(x, y).lightness() < 40;
            }
        }
        // Two balls of 3.5 units' radius: well over a square centimetre of black.
        QVERIFY2(black > Pixels(10) * Pixels(10), qPrintable(QString::number(black)));
        QCOMPARE(grey.pixelColor(2, grey.height() / 2).lightness(), 255);
    }

    // Every answer of a paper in one size, each whole at that size; the
    // answers stand one under another beside the picture, and no question
    // overlaps another or leaves the page.
    void OneTypeSizeForAllAnswers_data() {
        QTest::addColumn<int>("languages");
        QTest::addColumn<int>("style");
        QTest::newRow("en, paper") << int(AtlasLanguages::kEnglish) << int(PrintStyle::kPaper);
        QTest::newRow("both, paper") << int(AtlasLanguages::kBoth) << int(PrintStyle::kPaper);
        QTest::newRow("ru, night") << int(AtlasLanguages::kRussian) << int(PrintStyle::kNight);
    }
    void OneTypeSizeForAllAnswers() {
        QFETCH(int, languages);
        QFETCH(int, style);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const std::unique_ptr<QPdfWriter> writer = NewPdfWriter(buffer, QString());
        QPainter painter(writer.get());
        for (std::uint64_t seed : {1, 2, 3, 2024}) {
            const ExamPaper paper = DrawExamPaper(seed, 1);
            const PaperLayout layout =
                LayOutPaper(painter, paper, 1, AtlasLanguages(languages), PrintStyle(style));
            QVERIFY(layout.answer_points >= 8);
            QCOMPARE(layout.questions.size(), paper.questions.size());
            const QRectF content(kMarginLeft, kMarginTop, kContentWidth, kContentBottom - kMarginTop);
            for (size_t q = 0; q < layout.questions.size(); ++q) {
                const QuestionPlace& place = layout.questions[q];
                QVERIFY(content.contains(place.picture));
                double below = place.picture.top();
                for (int k = 0; k < kAnswerCount; ++k) {
                    const QRectF& answer = place.answers[k];
                    const QString text = AnswerText(paper.questions[q], k, AtlasLanguages(languages));
                    QVERIFY(content.contains(answer));
                    QVERIFY(answer.left() > place.picture.right());
                    QVERIFY(answer.top() >= below);
                    QVERIFY(answer.height() + 1e-9 >=
                            TextHeightMm(painter, text, TextFont(layout.answer_points), answer.width()));
                    below = answer.bottom();
                }
                if (q > 0 && layout.questions[q - 1].page == place.page) {
                    const QuestionPlace& before = layout.questions[q - 1];
                    QVERIFY(place.top >= std::max(before.picture.bottom(), before.answers.back().bottom()));
                } else if (q > 0) {
                    QCOMPARE(place.page, layout.questions[q - 1].page + 1);
                }
            }
            QCOMPARE(layout.pages, layout.questions.back().page + 2);  // and the key
        }
    }
};

LUMORA_TEST(TestPrintStyle)

}  // namespace test_print_style

#include "test_print_style.moc"
