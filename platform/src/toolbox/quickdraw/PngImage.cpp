#include "toolbox/quickdraw/PngImage.h"

#include "platform/Memory.h"

#include <cstring>

namespace toolbox {
namespace {

struct CacheEntry {
    const void* block = nullptr;
    Size size = 0;
    QByteArray head;
    QImage image;
};

} // namespace

bool PngImage::IsPng(Handle h)
{
    static const char kSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    return h && *h && GetHandleSize(h) >= 8 && std::memcmp(*h, kSignature, 8) == 0;
}

QImage PngImage::FromHandle(Handle h)
{
    if (!IsPng(h))
        return QImage();
    static CacheEntry cache;
    const Size size = GetHandleSize(h);
    const QByteArray head(*h, int(std::min<Size>(size, 64)));
    if (cache.block == *h && cache.size == size && cache.head == head)
        return cache.image;
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(*h), int(size), "PNG"))
        return QImage();
    cache = CacheEntry{*h, size, head, image};
    return image;
}

} // namespace toolbox
