// The pages of the examination papers.
#include "atlas/ExamDocument.h"

#include <QPainter>
#include <QStringList>

#include "atlas/AtlasTexts.h"
#include "atlas/FigurePicture.h"
#include "atlas/PrintPage.h"
#include "content/Version.h"

namespace lumora {

namespace {

// A question's block, in millimetres: its heading, the picture at the left and
// the five answers at the right, each answer in the same size.
constexpr double kQuestionHeadingHeight = 6;
constexpr double kQuestionGap = 4;  // under a question's block
// A night picture's height follows the trainer's opening picture (PictureSize), so only its width
// is fixed here.
constexpr double kNightPictureWidth = 70;
// A paper picture, larger: its lamps stand clear of each other and their
// letters read at arm's length.
constexpr double kPaperPictureWidth = 84;
constexpr double kPaperPictureHeight = 42;
constexpr double kAnswerGap = 4;        // between the picture and the answers
constexpr double kAnswerSpacing = 1.2;  // between two answers
constexpr double kAnswerPoints = 9;
// DrawKey moves down by this fixed step for each question instead of measuring each key line.
constexpr double kKeyLineHeight = 6.5;

// The paper's seed and variant, which reproduce it, in the chosen languages.
QString Identity(const ExamPaper& paper, int variants, AtlasLanguages languages) {
    return InLanguages(languages, [&paper, variants](Language language) {
        return PaperIdentity(paper.seed, paper.variant, variants, language);
    });
}

// Paragraphs one under another from `top`, drawn, or only measured when
// there is no painter to draw with.
class Column {
public:
    // measure_ is read only when draw_ is null. Both ways advance top_ by the paragraph's height,
    // so a measured pass and a drawn pass over the same paragraphs end at the same Top().
    Column(const QPainter& measure, QPainter* draw, double top) : measure_(measure), draw_(draw), top_(top) {}

    // DrawParagraph's return value and TextHeightMm's both serve as the paragraph's height;
    // space_after is added below it.
    void Add(const QString& text, const QFont& font, const QColor& colour, double space_after = 0) {
        top_ +=
            (draw_ != nullptr ? DrawParagraph(*draw_, kMarginLeft, top_, kContentWidth, text, font, colour)
                              : TextHeightMm(measure_, text, font, kContentWidth)) +
            space_after;
    }
    double Top() const { return top_; }

private:
    const QPainter& measure_;
    QPainter* draw_;
    double top_;
};

// The page's heading and the paper's identity under it.
void AddHeading(Column& column, QString (*heading)(Language), const ExamPaper& paper, int variants,
                AtlasLanguages languages) {
    column.Add(InLanguages(languages, heading), TextFont(16, true), kTitleBlue);
    column.Add(Identity(paper, variants, languages), TextFont(9), kQuietInk, 4);
}

// Two lines share one baseline: the version and the identity at the left, the page number at the
// right. `page` and `pages` number the whole document rather than the paper, e.g. the first page
// of the second of two three-page papers reads "4 / 6".
void DrawFooter(QPainter& painter, const ExamPaper& paper, int variants, AtlasLanguages languages, int page,
                int pages) {
    DrawLine(painter, kPageNumberBaseline,
             QStringLiteral("Lumora ") + QLatin1String(kVersion) + QStringLiteral(" \u2014 ") +
                 Identity(paper, variants, languages),
             TextFont(8), kQuietInk);
    DrawLine(painter, kPageNumberBaseline, QStringLiteral("%1 / %2").arg(page).arg(pages), TextFont(9), kInk,
             Qt::AlignRight);
}

// The first page's header: the heading, the student's lines, what to do and,
// on paper, what the lamps' letters mean. Returns where the questions begin.
double PaperHeader(const QPainter& measure, QPainter* draw, const ExamPaper& paper, int variants,
                   AtlasLanguages languages, PrintStyle style) {
    // LayOutPaper calls this without a painter to learn where the questions begin, and WriteExam
    // calls it with one to draw. Both passes must therefore add the same paragraphs in the same
    // order, or the drawn questions would not stand where they were laid out.
    Column column(measure, draw, kMarginTop);
    AddHeading(column, ExamTitle, paper, variants, languages);
    // The student's lines are printed once per language, each as its own paragraph, rather than
    // joined by " / ".
    for (Language language : Languages(languages)) {
        column.Add(StudentLines(language), TextFont(11), kInk, 2);
    }
    column.Add(InLanguages(languages, Instruction), TextFont(9), kInk, 1);
    // Only the paper style prints lamps as lettered discs, so only it needs the legend.
    if (style == PrintStyle::kPaper) {
        for (Language language : Languages(languages)) {
            column.Add(LampLegend(language), TextFont(9), kInk);
        }
    }
    return column.Top() + kQuestionGap;
}

QSizeF PictureSize(PrintStyle style) {
    if (style == PrintStyle::kPaper) {
        return {kPaperPictureWidth, kPaperPictureHeight};
    }
    const QSizeF opening = OpeningPictureSize();
    // Keeps the opening picture's proportions: an opening area twice as wide as high gives 70 by
    // 35 mm.
    return {kNightPictureWidth, kNightPictureWidth * opening.height() / opening.width()};
}

void DrawQuestion(QPainter& painter, FigurePrinter& printer, const PaperQuestion& question, int number,
                  const QuestionPlace& place, const PaperLayout& layout, AtlasLanguages languages) {
    // The heading sits at the question's top; the picture and the answers take their rectangles
    // from the layout, so nothing is measured here.
    DrawParagraph(
        painter, kMarginLeft, place.top, kContentWidth,
        InLanguages(languages, [number](Language language) { return QuestionHeading(number, language); }),
        TextFont(10, true), kInk);
    printer.Draw(painter, Dots(place.picture), question.figure);
    for (int k = 0; k < kAnswerCount; ++k) {
        const QRectF& answer = place.answers[k];
        DrawParagraph(painter, answer.left(), answer.top(), answer.width(),
                      AnswerText(question, k, languages), TextFont(layout.answer_points), kInk);
    }
}

void DrawKey(QPainter& painter, const ExamPaper& paper, int variants, AtlasLanguages languages) {
    Column column(painter, &painter, kMarginTop);
    AddHeading(column, KeyHeading, paper, variants, languages);
    double top = column.Top();
    for (size_t q = 0; q < paper.questions.size(); ++q) {
        const PaperQuestion& question = paper.questions[q];
        const int number = static_cast<int>(q) + 1;
        DrawParagraph(painter, kMarginLeft, top, kContentWidth,
                      InLanguages(languages,
                                  [number, &question](Language language) {
                                      return KeyLine(number, question.right, question.figure, language);
                                  }),
                      TextFont(11), kInk);
        top += kKeyLineHeight;
    }
}

}  // namespace

// The letter is written once, in front; each further language's description goes on a line of its
// own, indented four spaces, e.g. "A) <first>\n    <second>".
QString AnswerText(const PaperQuestion& question, int k, AtlasLanguages languages) {
    QStringList texts;
    for (Language language : Languages(languages)) {
        texts << Description(question.candidates[k], language);
    }
    return AnswerLine(k, texts.join(QStringLiteral("\n    ")));
}

PaperLayout LayOutPaper(const QPainter& painter, const ExamPaper& paper, int variants,
                        AtlasLanguages languages, PrintStyle style) {
    PaperLayout layout;
    layout.answer_points = kAnswerPoints;
    const QFont answer_font = TextFont(layout.answer_points);
    const QSizeF picture = PictureSize(style);
    const double answers_left = kMarginLeft + picture.width() + kAnswerGap;
    const double answers_width = kContentWidth - picture.width() - kAnswerGap;
    double top = PaperHeader(painter, nullptr, paper, variants, languages, style);
    int page = 0;
    for (const PaperQuestion& question : paper.questions) {
        // The heights are kept so that the answers' rectangles below take the same measured
        // heights.
        std::array<double, kAnswerCount> heights{};
        double answers = 0;
        for (int k = 0; k < kAnswerCount; ++k) {
            heights[k] =
                TextHeightMm(painter, AnswerText(question, k, languages), answer_font, answers_width);
            answers += heights[k] + (k > 0 ? kAnswerSpacing : 0);
        }
        // A question is as tall as its heading plus the taller of its picture and its answers. For
        // example, a 42 mm paper picture beside five 10 mm answers with four 1.2 mm gaps (54.8 mm)
        // makes 6 + 54.8 = 60.8 mm.
        const double height = kQuestionHeadingHeight + std::max(picture.height(), answers);
        // A question that does not fit goes to the next page, unless it already starts at a page's
        // top; then it stays where it is, because another page would give it no more room.
        if (top + height > kContentBottom && top > kMarginTop) {
            ++page;
            top = kMarginTop;
        }
        QuestionPlace place;
        place.page = page;
        place.top = top;
        const double body = top + kQuestionHeadingHeight;
        place.picture = QRectF(QPointF(kMarginLeft, body), picture);
        double answer_top = body;
        for (int k = 0; k < kAnswerCount; ++k) {
            place.answers[k] = QRectF(answers_left, answer_top, answers_width, heights[k]);
            answer_top += heights[k] + kAnswerSpacing;
        }
        layout.questions.push_back(place);
        top += height + kQuestionGap;
    }
    // `page` is the last question page, counted from 0. Adding one makes it a count and another
    // adds the key's page, e.g. questions on pages 0 and 1 give 3; a paper with no questions still
    // takes 2, the header's page and the key's.
    layout.pages = page + 2;  // and the key's page
    return layout;
}

int WriteExam(const std::vector<ExamPaper>& papers, AtlasLanguages languages, PrintStyle style,
              QIODevice& device, QString& error) {
    if (papers.empty()) {
        error = QStringLiteral("no papers to print");
        return 0;
    }
    const std::unique_ptr<QPdfWriter> writer = NewPdfWriter(device, InLanguages(languages, ExamTitle));
    writer->setCreator(AtlasVersionText());
    QPainter painter;
    if (!painter.begin(writer.get())) {
        error = QStringLiteral("cannot paint the PDF");
        return 0;
    }
    // Every paper is laid out before any is drawn, so the document's page count, which every
    // footer prints, is known from the start.
    std::vector<PaperLayout> layouts;
    int pages = 0;
    for (const ExamPaper& paper : papers) {
        layouts.push_back(LayOutPaper(painter, paper, static_cast<int>(papers.size()), languages, style));
        pages += layouts.back().pages;
    }
    // A picture's lamps take one set of letters, in the first language of print order.
    FigurePrinter printer(style, Languages(languages).front());
    const int variants = static_cast<int>(papers.size());
    int first_page = 1;  // of the paper, in the document
    for (size_t p = 0; p < papers.size(); ++p) {
        const ExamPaper& paper = papers[p];
        const PaperLayout& layout = layouts[p];
        // The first paper begins on the page the writer opens with; each further paper needs a new
        // page.
        if (p > 0) {
            writer->newPage();
        }
        PaperHeader(painter, &painter, paper, variants, languages, style);
        int page = 0;
        for (size_t q = 0; q < paper.questions.size(); ++q) {
            const QuestionPlace& place = layout.questions[q];
            // Before a question on a later page, each page left behind gets its footer and the
            // writer moves on, so `page` follows the layout's page numbers.
            for (; page < place.page; ++page) {
                DrawFooter(painter, paper, variants, languages, first_page + page, pages);
                writer->newPage();
            }
            DrawQuestion(painter, printer, paper.questions[q], static_cast<int>(q) + 1, place, layout,
                         languages);
        }
        DrawFooter(painter, paper, variants, languages, first_page + page, pages);
        writer->newPage();  // the key on a page of its own
        ++page;
        DrawKey(painter, paper, variants, languages);
        DrawFooter(painter, paper, variants, languages, first_page + page, pages);
        // layout.pages counts the question pages and the key's page just drawn, so the next
        // paper's first page number follows on from them.
        first_page += layout.pages;
    }
    if (!painter.end()) {
        error = QStringLiteral("cannot finish the PDF");
        return 0;
    }
    return pages;
}

}  // namespace lumora
