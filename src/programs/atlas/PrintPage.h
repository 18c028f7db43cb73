// What the atlas and the examination papers share on paper: the A4 page and
// its margins in millimetres, the PDF writer's resolution, fonts, and lines
// and paragraphs of text placed in millimetres.
#pragma once

#include <QColor>
#include <QFont>
#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <QString>
#include <memory>

namespace lumora {

// The page, portrait A4, in millimetres from its top left corner.
inline constexpr double kAtlasPageWidthMm = 210;
inline constexpr double kAtlasPageHeightMm = 297;
inline constexpr double kMarginLeft = 15;
inline constexpr double kMarginRight = 15;
inline constexpr double kMarginTop = 15;
inline constexpr double kMarginBottom = 20;
inline constexpr double kHeaderBaseline = 10;
inline constexpr double kPageNumberBaseline = kAtlasPageHeightMm - 10;
inline constexpr double kContentWidth = kAtlasPageWidthMm - kMarginLeft - kMarginRight;
inline constexpr double kContentBottom = kAtlasPageHeightMm - kMarginBottom;

inline const QColor kInk(0, 0, 0);
inline const QColor kQuietInk(90, 90, 90);
inline const QColor kTitleBlue(0, 0, 255);

// Millimetres in the PDF's coordinates.
double Dots(double mm);
QRectF Dots(const QRectF& mm);

QFont TextFont(double points, bool bold = false);

// A PDF writer onto `device` with A4 portrait pages and no margins.
std::unique_ptr<QPdfWriter> NewPdfWriter(QIODevice& device, const QString& title);

// Draws `text` word-wrapped into `rect` (in the painter's coordinates), in the
// largest size from `points` down to `smallest` at which it fits. Returns the
// height the text takes, in the painter's coordinates.
double DrawFittedText(QPainter& painter, const QRectF& rect, const QString& text, double points,
                      double smallest, int flags = Qt::AlignLeft | Qt::AlignTop);

// One line across the content width with its baseline at `baseline_mm`.
void DrawLine(QPainter& painter, double baseline_mm, const QString& text, const QFont& font,
              const QColor& colour, Qt::Alignment alignment = Qt::AlignLeft);

// The height in millimetres that `text` takes word-wrapped to `width_mm`.
double TextHeightMm(const QPainter& painter, const QString& text, const QFont& font, double width_mm);

// Draws `text` word-wrapped from the top left corner (`left_mm`, `top_mm`) to
// `width_mm`; returns its height in millimetres.
double DrawParagraph(QPainter& painter, double left_mm, double top_mm, double width_mm, const QString& text,
                     const QFont& font, const QColor& colour);

}  // namespace lumora
