// The drawing surface on a QPainter supplied by its owner: the window's canvas
// image, or any other paint device such as a printed page. Keeps the pen state
// between operations and converts the user scale to the painter's pixels.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>

#include "scene/DrawingSurface.h"
#include "scene/UserScale.h"

namespace lumora {

inline QColor ToQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// A font of the named family that falls back to the system's sans-serif face
// where the family is missing (Arial and MS Sans Serif on Linux resolve so).
// Every font of the window and the canvas is made here, with one style hint:
// Qt works out a family's fallback faces once per family and hint, so mixed
// hints would repeat that work (a third of a font's loading) at start-up.
QFont NamedFont(const QString& family, double points, bool bold);

class PainterSurface : public DrawingSurface {
public:
    // `scale` spans the whole client area; `offset` is the client pixel that
    // lies at the painter's origin (the top-left corner of the area painted).
    // The painter's coordinates are logical pixels: a paint device with a
    // device pixel ratio above 1 widens lines and text with it, so a line of
    // pen width 1 stays one logical pixel wide. Font sizes in points follow
    // the logical resolution of the painter's device.
    PainterSurface() = default;
    PainterSurface(QPainter* painter, const UserScale& scale, QPointF offset);

    // The painter the operations paint with; with none they only change the
    // pen state. The painter's pen, brush, font and hints are set as needed.
    void SetPainter(QPainter* painter) { painter_ = painter; }
    QPainter* Painter() const { return painter_; }
    void SetScale(const UserScale& scale) { scale_ = scale; }
    const UserScale& Scale() const { return scale_; }
    void SetOffset(QPointF offset) { offset_ = offset; }

    // The user point (x, y) in the painter's coordinates.
    QPointF Map(double x, double y) const { return scale_.ToPixels(x, y) - offset_; }

    Rgb FillColour() const { return fill_colour_; }
    Rgb ForeColour() const { return fore_colour_; }
    int PenWidth() const { return pen_width_; }
    const QFont& Font() const { return font_; }

    void SetFillColour(Rgb colour) override { fill_colour_ = colour; }
    void SetForeColour(Rgb colour) override { fore_colour_ = colour; }
    // Widths below one pixel count as one.
    void SetPenWidth(int pixels) override { pen_width_ = pixels < 1 ? 1 : pixels; }

    void DrawDisc(double x, double y, double r) override;
    void DrawWedge(double x, double y, double r, double start, double end, double aspect) override;
    void DrawLine(double x1, double y1, double x2, double y2, Rgb colour) override;
    void DrawBox(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) override;
    void DrawPicture(Picture picture, double x, double y, double w, double h) override;

    void SetTextPosition(double x, double y) override { text_position_ = QPointF(x, y); }
    // A size that is not a positive number keeps the previous size.
    void SetFont(const QString& name, double points, bool bold) override;
    void PrintText(const QString& text) override;

private:
    bool Ready() const;
    QPen OutlinePen(Rgb colour) const;
    // Moves a line's or an edge's coordinate onto the device's pixel grid, so
    // that straight lines come out crisp.
    double Snap(double pixels) const;

    QPainter* painter_ = nullptr;
    UserScale scale_;
    QPointF offset_;

    Rgb fill_colour_ = colour::kWhite;
    Rgb fore_colour_ = colour::kBlack;
    int pen_width_ = 1;
    QPointF text_position_;
    QFont font_ = InitialFont();

    static QFont InitialFont();
};

}  // namespace lumora
