// Pictures and icons are PNG images in handles: decoding one, with a small cache keyed by the
// block's address and size so that a picture drawn at every update is decoded once.
//
// A handle may hold a bare PNG file, a picture (the classic 10-byte picture header, then the
// PNG) or an icon family (the 'icns' container, one PNG per size).
#pragma once

#include "platform/Types.h"

#include <QImage>

namespace toolbox {

class PngImage {
public:
    // The image in the handle's block; a null image when it holds no PNG. For an icon family,
    // the element closest to `wantedSize` pixels (the smallest that is at least that large,
    // else the largest); 0 takes the largest.
    static QImage FromHandle(Handle h, int wantedSize = 0);
    static bool IsPng(Handle h);
};

} // namespace toolbox
