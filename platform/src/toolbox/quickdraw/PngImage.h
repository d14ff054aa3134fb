// Pictures and icons are PNG images in handles: decoding one, with a small cache keyed by the
// block's address and size so that a picture drawn at every update is decoded once.
#pragma once

#include "platform/Types.h"

#include <QImage>

namespace toolbox {

class PngImage {
public:
    // The image in the handle's block; a null image when it holds no PNG.
    static QImage FromHandle(Handle h);
    static bool IsPng(Handle h);
};

} // namespace toolbox
