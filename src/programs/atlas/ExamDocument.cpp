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
// the five answers at the right.
constexpr double kPaperHeaderHeight = 40;
constexpr double kQuestionHeight = 44;           // one language
constexpr double kBilingualQuestionHeight = 64;  // both
constexpr double kQuestionHeadingHeight = 6;
constexpr double kPictureWidth = 70;
constexpr double kAnswerGap = 4;  // between the picture and the answers
constexpr double kAnswerPoints = 8;
constexpr double kSmallestAnswerPoints = 5;
constexpr double kKeyLineHeight = 6.5;

QString Instruction(AtlasLanguages languages) {
    return InLanguages(
        languages,
        QStringLiteral("Circle the letter of the description that names the vessel in the picture."),
        QStringLiteral("Обведите букву описания судна, изображённого на рисунке."));
}

// The paper's seed and variant, which reproduce it, in the chosen languages.
QString Identity(const ExamPaper& paper, int variants, AtlasLanguages languages) {
    return InLanguages(languages, PaperIdentity(paper.seed, paper.variant, variants, Language::kEnglish),
                       PaperIdentity(paper.seed, paper.variant, variants, Language::kRussian));
}

// The identity under a page's heading at `top`; returns the height it takes.
double DrawIdentity(QPainter& painter, double top, const ExamPaper& paper, int variants,
                    AtlasLanguages languages) {
    return DrawParagraph(painter, kMarginLeft, top, kContentWidth, Identity(paper, variants, languages),
                         TextFont(9), kQuietInk) +
           4;
}

void DrawFooter(QPainter& painter, const ExamPaper& paper, int variants, AtlasLanguages languages, int page,
                int pages) {
    DrawLine(painter, kPageNumberBaseline,
             QStringLiteral("Lumora ") + QLatin1String(kVersion) + QStringLiteral(" \u2014 ") +
                 Identity(paper, variants, languages),
             TextFont(8), kQuietInk);
    DrawLine(painter, kPageNumberBaseline, QStringLiteral("%1 / %2").arg(page).arg(pages), TextFont(9), kInk,
             Qt::AlignRight);
}

void DrawPaperHeader(QPainter& painter, const ExamPaper& paper, int variants, AtlasLanguages languages) {
    double top = kMarginTop;
    top += DrawParagraph(painter, kMarginLeft, top, kContentWidth,
                         InLanguages(languages, ExamTitle(Language::kEnglish), ExamTitle(Language::kRussian)),
                         TextFont(16, true), kTitleBlue);
    top += DrawIdentity(painter, top, paper, variants, languages);
    for (Language language : Languages(languages)) {
        top += DrawParagraph(painter, kMarginLeft, top, kContentWidth, StudentLines(language), TextFont(11),
                             kInk) +
               2;
    }
    DrawParagraph(painter, kMarginLeft, top + 1, kContentWidth, Instruction(languages), TextFont(9), kInk);
}

double QuestionHeight(AtlasLanguages languages) {
    return languages == AtlasLanguages::kBoth ? kBilingualQuestionHeight : kQuestionHeight;
}

void DrawQuestion(QPainter& painter, const PaperQuestion& question, int number, double top,
                  AtlasLanguages languages) {
    DrawParagraph(painter, kMarginLeft, top, kContentWidth,
                  InLanguages(languages, QuestionHeading(number, Language::kEnglish),
                              QuestionHeading(number, Language::kRussian)),
                  TextFont(10, true), kInk);
    const QSizeF opening = OpeningPictureSize();
    const double body_top = top + kQuestionHeadingHeight;
    DrawFigurePicture(painter,
                      Dots(QRectF(kMarginLeft, body_top, kPictureWidth,
                                  kPictureWidth * opening.height() / opening.width())),
                      question.figure);
    const double left = kMarginLeft + kPictureWidth + kAnswerGap;
    const double width = kContentWidth - kPictureWidth - kAnswerGap;
    const double height = (QuestionHeight(languages) - kQuestionHeadingHeight - 2) / kAnswerCount;
    painter.setPen(kInk);
    for (int k = 0; k < kAnswerCount; ++k) {
        QStringList texts;
        for (Language language : Languages(languages)) {
            texts << Description(question.candidates[k], language);
        }
        DrawFittedText(painter, Dots(QRectF(left, body_top + k * height, width, height)),
                       AnswerLine(k, texts.join(QStringLiteral("\n    "))), kAnswerPoints,
                       kSmallestAnswerPoints);
    }
}

void DrawKey(QPainter& painter, const ExamPaper& paper, int variants, AtlasLanguages languages) {
    double top = kMarginTop;
    top +=
        DrawParagraph(painter, kMarginLeft, top, kContentWidth,
                      InLanguages(languages, KeyHeading(Language::kEnglish), KeyHeading(Language::kRussian)),
                      TextFont(16, true), kTitleBlue);
    top += DrawIdentity(painter, top, paper, variants, languages);
    for (size_t q = 0; q < paper.questions.size(); ++q) {
        const PaperQuestion& question = paper.questions[q];
        const int number = static_cast<int>(q) + 1;
        DrawParagraph(
            painter, kMarginLeft, top, kContentWidth,
            InLanguages(languages, KeyLine(number, question.right, question.figure, Language::kEnglish),
                        KeyLine(number, question.right, question.figure, Language::kRussian)),
            TextFont(11), kInk);
        top += kKeyLineHeight;
    }
}

}  // namespace

QuestionsPerPage QuestionsOnPages(AtlasLanguages languages) {
    const double height = QuestionHeight(languages);
    return {static_cast<int>((kContentBottom - kMarginTop - kPaperHeaderHeight) / height),
            static_cast<int>((kContentBottom - kMarginTop) / height)};
}

int ExamPaperPageCount(int question_count, AtlasLanguages languages) {
    const QuestionsPerPage per_page = QuestionsOnPages(languages);
    const int after_first = std::max(question_count - per_page.first_page, 0);
    return 1 + (after_first + per_page.other_pages - 1) / per_page.other_pages + 1;
}

int WriteExam(const std::vector<ExamPaper>& papers, AtlasLanguages languages, QIODevice& device,
              QString& error) {
    if (papers.empty()) {
        error = QStringLiteral("no papers to print");
        return 0;
    }
    const std::unique_ptr<QPdfWriter> writer = NewPdfWriter(
        device, InLanguages(languages, ExamTitle(Language::kEnglish), ExamTitle(Language::kRussian)));
    writer->setCreator(AtlasVersionText());
    QPainter painter;
    if (!painter.begin(writer.get())) {
        error = QStringLiteral("cannot paint the PDF");
        return 0;
    }
    int pages = 0;
    for (const ExamPaper& paper : papers) {
        pages += ExamPaperPageCount(static_cast<int>(paper.questions.size()), languages);
    }
    const int variants = static_cast<int>(papers.size());
    const QuestionsPerPage per_page = QuestionsOnPages(languages);
    int page = 0;
    for (const ExamPaper& paper : papers) {
        if (page > 0) {
            writer->newPage();
        }
        ++page;
        DrawPaperHeader(painter, paper, variants, languages);
        double top = kMarginTop + kPaperHeaderHeight;
        int room = per_page.first_page;
        for (size_t q = 0; q < paper.questions.size(); ++q) {
            if (room == 0) {
                DrawFooter(painter, paper, variants, languages, page, pages);
                writer->newPage();
                ++page;
                top = kMarginTop;
                room = per_page.other_pages;
            }
            DrawQuestion(painter, paper.questions[q], static_cast<int>(q) + 1, top, languages);
            top += QuestionHeight(languages);
            --room;
        }
        DrawFooter(painter, paper, variants, languages, page, pages);
        writer->newPage();  // the key on a page of its own
        ++page;
        DrawKey(painter, paper, variants, languages);
        DrawFooter(painter, paper, variants, languages, page, pages);
    }
    if (!painter.end()) {
        error = QStringLiteral("cannot finish the PDF");
        return 0;
    }
    return pages;
}

}  // namespace lumora
