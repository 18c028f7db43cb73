// The plan widget.
#include "aspectwindow/PlanView.h"

#include <QMouseEvent>
#include <QPainter>

#include "aspect/AspectPicture.h"
#include "paint/PainterSurface.h"

namespace lumora {

// Holds the state by reference, so every paint and click reads it as it is then; the state must
// outlive the view.
PlanView::PlanView(const AspectState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("planView"));
    // The paint fills the whole rectangle first, so Qt need not clear it beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);  // the keys that turn her work on the sea view
}

void PlanView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(kNightGround));
    if (concealed_) {
        return;
    }
    PainterSurface surface(&painter, UserScale(QSizeF(size())), QPointF(0, 0));
    DrawPlan(surface, state_, {double(width()), double(height()), 0.5});
}

void PlanView::SetConcealed(bool concealed) {
    if (concealed != concealed_) {
        concealed_ = concealed;
        update();
    }
}

void PlanView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        Point(event->position());
    }
}

void PlanView::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        Point(event->position());
    }
}

void PlanView::Point(QPointF at) {
    // Nothing is sent without a callback, while concealed, or when the widget has no area.
    if (concealed_ || !on_aspect || width() <= 0 || height() <= 0) {
        return;
    }
    const UserScale scale{QSizeF(size())};
    // Pixels become plan coordinates centred on 0 with y growing upward, in the frame DrawPlan
    // used, so the aspect sent is that of the arc under the pointer.
    const UserPoint point{at.x() / scale.HorizontalUnit() - 50.0, 50.0 - at.y() / scale.VerticalUnit()};
    on_aspect(AspectAtPlanPoint(point, {double(width()), double(height()), 0.5}));
}

}  // namespace lumora
