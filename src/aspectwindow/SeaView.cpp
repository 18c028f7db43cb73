// The sea view widget.
#include "aspectwindow/SeaView.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "aspect/AspectPicture.h"
#include "paint/Pictures.h"

namespace lumora {

namespace {
constexpr double kDragAcrossView = 180.0;  // degrees turned by a drag across the whole width
}  // namespace

SeaView::SeaView(const AspectState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("seaView"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SeaView::SetFlashLit(bool lit) {
    if (lit == flash_lit_) {
        return;
    }
    flash_lit_ = lit;
    if (std::any_of(state_.Seen().begin(), state_.Seen().end(),
                    [](const SeenLamp& lamp) { return lamp.flashing; })) {
        Refresh();
    }
}

QRect SeaView::LampsRect() const {
    const PictureFrame frame{double(width()), double(height()), kHorizonShare};
    const double mark = LampMarkPixels(frame) + 2;  // and the antialiased edge
    QRectF lamps;
    for (const SeenLamp& lamp : state_.Seen()) {
        const UserPoint at = LampPlace(lamp, state_, frame);
        const QPointF centre((at.x + 50) * width() / 100.0, (50 - at.y) * height() / 100.0);
        lamps |= QRectF(centre - QPointF(mark, mark), centre + QPointF(mark, mark));
    }
    return lamps.toAlignedRect() & rect();
}

void SeaView::Refresh() {
    // Only the lamps change between two pictures of the same size: the night
    // sea under them is the same.
    update(drawn_ | LampsRect());
}

void SeaView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    picture_.Paint(painter, size(), state_, flash_lit_);
    drawn_ = LampsRect();
    if (hasFocus()) {  // where the arrow keys go
        painter.setPen(QPen(palette().highlight(), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void SeaView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    drag_x_ = event->position().x();
}

void SeaView::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || width() <= 0) {
        return;
    }
    const double x = event->position().x();
    const double degrees = (x - drag_x_) * kDragAcrossView / width();
    drag_x_ = x;
    if (on_turn && degrees != 0) {
        on_turn(degrees);
    }
}

}  // namespace lumora
