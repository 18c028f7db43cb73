// The sea view painted on a QPainter: the trainer's night sea, kept once per
// size, with the lamps drawn over it through the painting library. The window
// paints with it; the benchmark times it.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>

#include "aspect/AspectState.h"

namespace lumora {

class SeaPicture {
public:
    // Paints the view over the rectangle (0, 0, size) of `painter`'s device, in
    // logical pixels; flashing lamps only when `flash_lit`.
    void Paint(QPainter& painter, QSize size, const AspectState& state, bool flash_lit);

private:
    QImage background_;  // the night sea at the last size painted, in device pixels
};

}  // namespace lumora
