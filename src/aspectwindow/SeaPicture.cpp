// The sea view on a QPainter.
#include "aspectwindow/SeaPicture.h"

#include "aspect/AspectPicture.h"
#include "paint/PainterSurface.h"
#include "paint/Pictures.h"

namespace lumora {

void SeaPicture::Paint(QPainter& painter, QSize size, const AspectState& state, bool flash_lit) {
    // An empty size paints nothing and leaves the cached sea as it is.
    if (size.isEmpty()) {
        return;
    }
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    // The sea is redrawn only when the device-pixel size changes, which a new ratio also causes:
    // 640×400 at ratio 2 needs a 1280×800 image.
    if (background_.size() != pixels) {
        background_ = QImage(pixels, QImage::Format_RGB32);
        background_.setDevicePixelRatio(ratio);
        QPainter sea(&background_);
        PaintPicture(sea, Picture::kNight, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    painter.drawImage(QPointF(0, 0), background_);
    // The lamps are drawn anew over the sea on each paint.
    PainterSurface surface(&painter, UserScale(QSizeF(size)), QPointF(0, 0));
    DrawSeaView(surface, state, {double(size.width()), double(size.height()), kHorizonShare}, flash_lit);
}

}  // namespace lumora
