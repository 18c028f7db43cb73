// The three pictures the program carries, drawn in code at the size they are
// shown: the sea at night, the sky by day and the black diamond.
#pragma once

#include <QPainter>
#include <QRectF>

#include "scene/DrawingSurface.h"

namespace lumora {

// Where the sea meets the sky in the night and day pictures, as a share of the
// picture's height from its top.
inline constexpr double kHorizonShare = 0.66;

// Paints `picture` stretched over `rect` (in the painter's coordinates). The
// night and day pictures cover the whole rectangle; the diamond paints only
// its black rhombus. The same picture at the same size always comes out the
// same. An empty rectangle paints nothing.
void PaintPicture(QPainter& painter, Picture picture, const QRectF& rect);

}  // namespace lumora
