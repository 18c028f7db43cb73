// The picture area widget.
#include "window/PictureArea.h"

#include <QMouseEvent>
#include <QPainter>

namespace lumora {

PictureArea::PictureArea(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Im"));
    setFrameShape(QFrame::Box);  // the single-line border of the pictures
    setLineWidth(1);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void PictureArea::Fit(QSizeF client_size, QRectF picture_area, Picture background) {
    const qreal ratio = devicePixelRatioF();
    if (client_size == client_size_ && picture_area == picture_area_ && ratio == ratio_) {
        return;
    }
    client_size_ = client_size;
    picture_area_ = picture_area;
    ratio_ = ratio;
    canvas_.Resize(client_size, picture_area, ratio, logicalDpiY());
    canvas_.PaintBackground(background);
    update();
}

void PictureArea::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QImage& image = canvas_.Image();
    if (image.isNull()) {
        painter.fillRect(rect(), palette().window());
    } else {
        painter.drawImage(QPointF(0, 0), image);  // at its own size: one device pixel for one
    }
    // The border over the picture, as the frame draws it.
    drawFrame(&painter);
}

void PictureArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && on_click) {
        on_click();
    }
}

}  // namespace lumora
