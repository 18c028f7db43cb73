// Her plan from above: the hull, her lamps' arcs in their colours and the
// observer's bearing. A click or a drag on it puts the observer where the
// pointer is. While concealed (an exercise question her arcs or her bearing
// would answer) it shows the night ground alone and takes no clicks.
#pragma once

#include <QWidget>
#include <functional>

#include "aspect/AspectState.h"

namespace lumora {

class PlanView : public QWidget {
    Q_OBJECT
public:
    PlanView(const AspectState& state, QWidget* parent = nullptr);

    void SetConcealed(bool concealed);
    bool Concealed() const { return concealed_; }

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
    bool concealed_ = false;
};

}  // namespace lumora
