// One figure on paper, painted onto any QPainter (a PDF page), in one of two
// styles:
//   - paper: white ground with the horizon as a line, day shapes black on
//     white, each lamp a disc in its colour with its colour's letter beside
//     it, so that a grey printer or a photocopier loses nothing;
//   - night: as the trainer shows it, the background picture (as an image at
//     300 dots per inch) with the lights or day shapes over it.
// Both draw through the trainer's own scene and lamp drawing, from the light
// and shape tables; flashing lamps are drawn lit, each ringed.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

#include "atlas/AtlasOptions.h"
#include "content/Colour.h"
#include "content/Language.h"
#include "scene/DrawingSurface.h"

namespace lumora {

// The picture area of the trainer's window at its opening size, in logical
// pixels (about 736 x 247): the night style's picture has its proportions.
QSizeF OpeningPictureSize();

// The letter that marks a lamp of `colour` on paper: W, R, G, Y in English;
// Б, Кр, Зл, Ж in Russian, as Russian charts and textbooks mark them.
QString LampLetter(Rgb colour, Language language);

// The legend of the letters and the ring, one line in `language`.
QString LampLegend(Language language);

// A lamp as printed, in the painter's coordinates.
struct PrintedLamp {
    Rgb colour;
    bool flashing = false;
    QPointF centre;
    double radius = 0;  // of the disc (paper) or the ring's middle (night)
    QString letter;     // paper only
    QRectF label;       // where the letter stands; paper only
};

// What a picture shows: in the paper style every lamp, in the night style the
// flashing lamps.
struct PrintedFigure {
    std::vector<PrintedLamp> lamps;
};

// The sizes that keep a paper picture readable at arm's length, in millimetres
// and points.
inline constexpr double kPaperLampDiameterMm = 3;  // a lamp of the tables' usual size
inline constexpr double kPaperLetterPoints = 9;    // bold

// Draws figures for one document. In the night style it keeps each background
// rendered once per size, so that a PDF embeds it once.
class FigurePrinter {
public:
    // `letters` is the language of the lamps' letters.
    FigurePrinter(PrintStyle style, Language letters);

    PrintStyle Style() const { return style_; }

    // Paints figure `figure` into `area`, in the painter's coordinates. A night
    // picture is scaled from the window's opening size and should have the
    // proportions of OpeningPictureSize(); a paper picture fills any area.
    PrintedFigure Draw(QPainter& painter, const QRectF& area, int figure);

private:
    PrintedFigure DrawNight(QPainter& painter, const QRectF& area, int figure);
    PrintedFigure DrawPaper(QPainter& painter, const QRectF& area, int figure);
    const QImage& Background(Picture background, QSize pixels);

    struct Rendered {
        Picture picture;
        QImage image;
    };

    PrintStyle style_;
    Language letters_;
    std::vector<Rendered> backgrounds_;
};

}  // namespace lumora
