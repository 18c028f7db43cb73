// The desktop's own widget style, with one change: the standard icons that
// Qt's widgets ask for while they are built but show only now and then are
// loaded when they are first drawn.
//
// The menu bar asks for its extension arrow (the button that appears when
// the menus do not fit) as it is made. Loading that arrow reads image files
// through every image plugin Qt has, with their libraries (GIF, ICO, JPEG,
// SVG): a tenth of the instructions before the first frame and some 0.4 MB,
// for an arrow most sessions never show. With this style the arrow is the
// same picture, read the first time it is painted.
#pragma once

#include <QProxyStyle>

namespace lumora {

class DesktopStyle : public QProxyStyle {
public:
    // Over the style the desktop or the -style option chooses.
    DesktopStyle() = default;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace lumora
