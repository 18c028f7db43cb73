// The study atlas as a PDF: where everything lies on an A4 page, and the
// writing of the pages.
#pragma once

#include <QIODevice>
#include <QRectF>
#include <QString>

#include "atlas/AtlasOptions.h"

namespace lumora {

// The page, portrait A4, in millimetres from its top left corner.
inline constexpr double kAtlasPageWidthMm = 210;
inline constexpr double kAtlasPageHeightMm = 297;
inline constexpr int kAtlasColumns = 2;
inline constexpr int kAtlasRows = 3;
inline constexpr int kAtlasFiguresPerPage = kAtlasColumns * kAtlasRows;

// The title page and then one page for every six figures.
int AtlasPageCount(int figure_count);

// The cell of the `slot`-th figure of a page (0..5, left to right, then top to
// bottom), its picture and its description, in millimetres. The picture has
// the proportions of the trainer's picture area at its opening size.
QRectF AtlasCellMm(int slot);
QRectF AtlasPictureMm(int slot);
QRectF AtlasDescriptionMm(int slot);

// Writes the atlas of `options` as a PDF into `device`, which must be open for
// writing. Returns false, with `error` set, when the PDF cannot be painted.
bool WriteAtlas(const AtlasOptions& options, QIODevice& device, QString& error);

// Writes the atlas into options.output: refuses an existing file unless
// options.force is set (exit code kAtlasExitUsage), reports a file it cannot
// write (kAtlasExitWriteFailed). The file is replaced whole or not at all.
// Needs a QGuiApplication. Returns the exit code; `message` says what was
// written, or why nothing was.
int WriteAtlasFile(const AtlasOptions& options, QString& message);

}  // namespace lumora
