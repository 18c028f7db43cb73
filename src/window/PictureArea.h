// The picture area: shows the canvas on which the backgrounds and figures are
// drawn, and reports clicks on it.
#pragma once

#include <QFrame>
#include <functional>

#include "paint/CanvasSurface.h"

namespace lumora {

class PictureArea : public QFrame {
    Q_OBJECT
public:
    explicit PictureArea(QWidget* parent = nullptr);

    CanvasSurface& Canvas() { return canvas_; }
    // Sizes the canvas for a new client size and picture area; a change of size
    // repaints `background` over the whole canvas.
    void Fit(QSizeF client_size, QRectF picture_area, Picture background);

    std::function<void()> on_click;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CanvasSurface canvas_;
    QSizeF client_size_;
    QRectF picture_area_;
    qreal ratio_ = 0;
};

}  // namespace lumora
