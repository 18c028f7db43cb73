// Text and pages in millimetres on a PDF.
#include "atlas/PrintPage.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <algorithm>

#include "paint/PainterSurface.h"

namespace lumora {

namespace {
// Setting this resolution on the writer makes one painter unit one dot, so Dots turns millimetres
// into painter coordinates: 25.4 mm is 600 units.
constexpr int kResolution = 600;  // dots per inch of the PDF's coordinates
constexpr double kMmPerInch = 25.4;
constexpr int kParagraphFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
}  // namespace

// For example, 10 mm gives 10 × 600 / 25.4, about 236.2 dots.
double Dots(double mm) {
    return mm * kResolution / kMmPerInch;
}

QRectF Dots(const QRectF& mm) {
    return {Dots(mm.x()), Dots(mm.y()), Dots(mm.width()), Dots(mm.height())};
}

QFont TextFont(double points, bool bold) {
    return NamedFont(QStringLiteral("Arial"), points, bold);
}

// The writer draws onto device, which must outlive the returned writer. Zero margins put the
// painter's origin at the page's top left corner, so millimetres measured from the page edge map
// straight through Dots.
std::unique_ptr<QPdfWriter> NewPdfWriter(QIODevice& device, const QString& title) {
    auto writer = std::make_unique<QPdfWriter>(&device);
    writer->setResolution(kResolution);
    writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                      QPageLayout::Millimeter));
    writer->setTitle(title);
    return writer;
}

// Tries sizes from points downward in half-point steps and stops at the first size whose wrapped
// height fits. If no size fits, the text is drawn at the last size tried and overflows rect, and
// the returned height is capped at rect's height. Word wrap is always added to the caller's flags.
double DrawFittedText(QPainter& painter, const QRectF& rect, const QString& text, double points,
                      double smallest, int flags) {
    flags |= Qt::TextWordWrap;
    QFont font = TextFont(points);
    double height = 0;
    for (double size = points; size >= smallest; size -= 0.5) {
        font.setPointSizeF(size);
        const QFontMetricsF metrics(font, painter.device());
        height = metrics.boundingRect(rect, flags, text).height();
        if (height <= rect.height()) {
            break;
        }
    }
    painter.setFont(font);
    painter.drawText(rect, flags, text);
    return std::min(height, rect.height());
}

void DrawLine(QPainter& painter, double baseline_mm, const QString& text, const QFont& font,
              const QColor& colour, Qt::Alignment alignment) {
    painter.setFont(font);
    painter.setPen(colour);
    const QFontMetricsF metrics(font, painter.device());
    // The box starts one ascent above the baseline, so the text, drawn top-aligned, has its
    // baseline on baseline_mm; the box spans the content width from the left margin.
    const QRectF line(Dots(kMarginLeft), Dots(baseline_mm) - metrics.ascent(), Dots(kContentWidth),
                      metrics.height());
    painter.drawText(line, static_cast<int>(alignment | Qt::AlignTop), text);
}

double TextHeightMm(const QPainter& painter, const QString& text, const QFont& font, double width_mm) {
    const QFontMetricsF metrics(font, painter.device());
    // The near-unbounded height makes the wrapping depend on the width alone. Dividing by Dots(1),
    // about 23.6 dots, turns the measured height back into millimetres.
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, Dots(width_mm), 1e9), kParagraphFlags, text);
    return bounds.height() / Dots(1);
}

double DrawParagraph(QPainter& painter, double left_mm, double top_mm, double width_mm, const QString& text,
                     const QFont& font, const QColor& colour) {
    const double height = TextHeightMm(painter, text, font, width_mm);
    painter.setFont(font);
    painter.setPen(colour);
    // The extra millimetre keeps rounding in the measured height from clipping the last line.
    painter.drawText(Dots(QRectF(left_mm, top_mm, width_mm, height + 1)), kParagraphFlags, text);
    return height;
}

}  // namespace lumora
