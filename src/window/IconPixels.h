// Lumora's window icon as pixels, made from the PNGs in data/icons/png when
// the program is built (tools/icon_pixels.cpp): shown without decoding an
// image at start-up.
#pragma once

#include <cstdint>
#include <span>

namespace lumora {

struct IconPixels {
    int size;                   // width and height in pixels
    const std::uint32_t* argb;  // size × size premultiplied ARGB, row by row
};

// Every size, smallest first.
extern const std::span<const IconPixels> kWindowIcon;

}  // namespace lumora
