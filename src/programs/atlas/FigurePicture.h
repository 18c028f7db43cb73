// One figure as the trainer shows it, painted onto any QPainter (a PDF page):
// the background picture (as an image at 300 dots per inch), the steady lights
// or day shapes through the trainer's own scene, and the flashing lamps through
// its own lamp drawing, all of them lit and each ringed. Everything but the
// background is vector.
#pragma once

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <vector>

namespace lumora {

// The picture area of the trainer's window at its opening size, in logical
// pixels (about 736 x 247): what `DrawFigurePicture` scales into its rectangle.
QSizeF OpeningPictureSize();

// Paints figure `figure` scaled from the window's opening size into `area`, in
// the painter's coordinates; `area` should have the proportions of
// `OpeningPictureSize()`. Returns the centres of the flashing lamps, in the
// painter's coordinates.
std::vector<QPointF> DrawFigurePicture(QPainter& painter, const QRectF& area, int figure);

}  // namespace lumora
