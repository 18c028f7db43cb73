// The window's layout arithmetic.
#include "trainer/Layout.h"

namespace lumora {

std::optional<int> LabelFontPoints(int w, int h) {
    std::optional<int> points;
    // The large-font test runs last, so it wins when one side is above its threshold and the other
    // below: 14000 × 8000 gives 12 points. At exactly 13000 × 9000 neither test fires and the
    // result stays empty.
    if (w < kLabelFontWidthTwips || h < kLabelFontHeightTwips) {
        points = kSmallLabelFontPoints;
    }
    if (w > kLabelFontWidthTwips || h > kLabelFontHeightTwips) {
        points = kLargeLabelFontPoints;
    }
    return points;
}

ControlLayout ComputeLayout(int outer_width_twips, int outer_height_twips) {
    constexpr double kLeft = kPictureRect.left;
    constexpr double kWidth = kPictureRect.width;
    constexpr double kLabelHeight = 8;
    constexpr double kLabelPitch = 8.8;

    ControlLayout layout;
    layout.picture = kPictureRect;
    double top = -1;
    // Label tops step down by 8.8 from -1 (-1, -9.8, -18.6, …). Each label is 8 high, leaving 0.8
    // units between labels.
    for (UserRect& label : layout.labels) {
        label = {kLeft, top, kWidth, kLabelHeight};
        top -= kLabelPitch;
    }
    layout.label_font_points = LabelFontPoints(outer_width_twips, outer_height_twips);
    layout.status_bar_height = kLabelHeight / 2;
    return layout;
}

}  // namespace lumora
