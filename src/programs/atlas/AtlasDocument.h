// The study atlas as a PDF: where everything lies on an A4 page, and the
// writing of the pages; and the writing of any of lumora-atlas's documents
// into its output file.
#pragma once

#include <QIODevice>
#include <QRectF>
#include <QString>

#include "atlas/AtlasOptions.h"
#include "atlas/PrintPage.h"

namespace lumora {

inline constexpr int kAtlasColumns = 2;
inline constexpr int kAtlasRows = 3;
inline constexpr int kAtlasFiguresPerPage = kAtlasColumns * kAtlasRows;
// The title page and the contents come before the figures.
inline constexpr int kAtlasFirstFigurePage = 3;

// The pages that `figure_count` figures take, six to a page.
int AtlasFigurePageCount(int figure_count);

// The cell of the `slot`-th figure of a page (0..5, left to right, then top to
// bottom), its picture, its description and its rule line, in millimetres.
// The picture has the proportions of the trainer's picture area at its
// opening size.
QRectF AtlasCellMm(int slot);
QRectF AtlasPictureMm(int slot);
QRectF AtlasDescriptionMm(int slot);
QRectF AtlasRuleLineMm(int slot);

// Writes the atlas of `options` as a PDF into `device`, which must be open for
// writing: the title page, the contents, the figures and the index. Returns
// the number of pages, or 0 with `error` set when the PDF cannot be painted.
int WriteAtlas(const AtlasOptions& options, QIODevice& device, QString& error);

// Writes what `options` asks for (the atlas or the examination papers, as PDF
// or text) into options.output, as atlas/OutputTarget.h says: "-" is standard
// output, a pipe or device is written through; a regular file that exists is
// refused unless options.force is set (exit code kAtlasExitUsage) and is
// replaced whole or not at all. A write that fails is kAtlasExitWriteFailed.
// Papers without a seed get one chosen at random. Needs a QGuiApplication for
// a PDF.
// Returns the exit code; `message` says what was written, or why nothing was.
int WriteAtlasFile(const AtlasOptions& options, QString& message);

}  // namespace lumora
