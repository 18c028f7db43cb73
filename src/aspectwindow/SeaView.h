// The sea view widget: her lamps as the observer sees them. It takes the
// keyboard focus when the window opens; the window handles its keys. Dragging
// across it turns her (a drag across its whole width turns her 180 degrees).
#pragma once

#include <QWidget>
#include <functional>

#include "aspect/AspectState.h"
#include "aspectwindow/SeaPicture.h"

namespace lumora {

class SeaView : public QWidget {
    Q_OBJECT
public:
    SeaView(const AspectState& state, QWidget* parent = nullptr);

    // Repaints what changed: the places of the lamps drawn last and of the
    // lamps seen now.
    void Refresh();

    // Whether flashing lamps show (the lit half of a flash); the view repaints
    // when a flashing lamp is seen.
    void SetFlashLit(bool lit);
    bool FlashLit() const { return flash_lit_; }

    // Called with the degrees to turn her by while the picture is dragged.
    std::function<void(double)> on_turn;

    QSize sizeHint() const override { return {640, 400}; }
    QSize minimumSizeHint() const override { return {240, 160}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The rectangle that holds every lamp's mark as the state places them.
    QRect LampsRect() const;

    const AspectState& state_;
    QRect drawn_;  // the lamps' rectangle when last painted
    SeaPicture picture_;
    bool flash_lit_ = true;
    double drag_x_ = 0;
};

}  // namespace lumora
