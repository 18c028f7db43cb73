// Her plan from above: the hull, her lamps' arcs in their colours and the
// observer's bearing. A click or a drag on it puts the observer where the
// pointer is.
#pragma once

#include <QWidget>
#include <functional>

#include "aspect/AspectState.h"

namespace lumora {

class PlanView : public QWidget {
    Q_OBJECT
public:
    PlanView(const AspectState& state, QWidget* parent = nullptr);

    // Called with the aspect under the pointer while it is pressed.
    std::function<void(double)> on_aspect;

    QSize sizeHint() const override { return {280, 280}; }
    QSize minimumSizeHint() const override { return {160, 160}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Point(QPointF at);

    const AspectState& state_;
};

}  // namespace lumora
