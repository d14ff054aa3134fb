/*
 * Finds PNG data in a handle and decodes it. The data may be a bare PNG file, a PNG after a
 * picture's 10-byte header, or an icon family whose PNG elements are scanned for the width that
 * best suits a requested size. FromHandle keeps the last decoded image in one static entry keyed
 * by block address, size, requested size and the first 64 bytes, so redrawing the same handle
 * skips decoding.
 */
#include "toolbox/quickdraw/PngImage.h"

#include "platform/Memory.h"

#include <cstring>

namespace toolbox {
namespace {

constexpr char kSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
constexpr size_t kPictureHeader = 10;   // picture size (2) and frame (8)
constexpr size_t kIcnsHeader = 8;       // 'icns' and the container's size
constexpr size_t kElementHeader = 8;    // element type and size, the size counting these 8 bytes

struct Bytes {
    const unsigned char* data = nullptr;
    size_t size = 0;
};

// The block pointer and size identify the handle, and the leading bytes show whether its contents
// were rewritten in place.
struct CacheEntry {
    const void* block = nullptr;
    Size size = 0;
    int wantedSize = 0;
    QByteArray head;
    QImage image;
};

bool StartsWithPng(const unsigned char* data, size_t size)
{
    return size >= sizeof kSignature && std::memcmp(data, kSignature, sizeof kSignature) == 0;
}

UInt32 BigEndian32(const unsigned char* p)
{
    return (UInt32(p[0]) << 24) | (UInt32(p[1]) << 16) | (UInt32(p[2]) << 8) | UInt32(p[3]);
}

// The width a PNG file declares in its header chunk (0 when it has none).
UInt32 PngWidth(const Bytes& png)
{
    // The width follows the signature and the header chunk's length and type, at byte 16.
    constexpr size_t kWidthOffset = 16;
    return png.size >= kWidthOffset + 4 ? BigEndian32(png.data + kWidthOffset) : 0;
}

// Prefers the smallest width that is at least wanted, otherwise the largest one below it; with
// wanted 0 the largest wins. For wanted 32 among 16, 64 and 128 in that order, 16 is taken first,
// 64 replaces it, and 128 does not.
bool Better(UInt32 width, UInt32 best, int wanted)
{
    if (best == 0)
        return true;
    if (wanted <= 0)
        return width > best;
    const UInt32 w = UInt32(wanted);
    if ((width >= w) != (best >= w))
        return width >= w;
    return width >= w ? width < best : width > best;
}

// The PNG element of an icon family that suits `wanted`; every length is checked against the
// block, so a damaged container gives nothing rather than a read past its end.
Bytes FromIconFamily(const unsigned char* data, size_t size, int wanted)
{
    Bytes best;
    UInt32 bestWidth = 0;
    // The caller has checked for at least 8 bytes, so this read is in bounds; the declared size
    // limits the walk only when it is below the block's size.
    const size_t declared = BigEndian32(data + 4);
    const size_t end = declared < size ? declared : size;
    for (size_t at = kIcnsHeader; at + kElementHeader <= end;) {
        const size_t length = BigEndian32(data + at + 4);
        // A length under 8 would not move the walk forward and one past the end would read outside
        // the block, so either stops the scan with what was found so far.
        if (length < kElementHeader || length > end - at)
            break;
        const Bytes element{data + at + kElementHeader, length - kElementHeader};
        if (StartsWithPng(element.data, element.size)) {
            const UInt32 width = PngWidth(element);
            if (Better(width, bestWidth, wanted)) {
                best = element;
                bestWidth = width;
            }
        }
        at += length;
    }
    return best;
}

Bytes PngBytes(Handle h, int wanted)
{
    if (!h || !*h)
        return {};
    const auto* data = reinterpret_cast<const unsigned char*>(*h);
    const size_t size = size_t(GetHandleSize(h));
    if (StartsWithPng(data, size))
        return {data, size};
    // A picture resource: the PNG starts after its size and frame.
    if (size > kPictureHeader && StartsWithPng(data + kPictureHeader, size - kPictureHeader))
        return {data + kPictureHeader, size - kPictureHeader};
    // An icon family needs at least its 8-byte header; the element walk checks every length
    // itself.
    if (size >= kIcnsHeader && std::memcmp(data, "icns", 4) == 0)
        return FromIconFamily(data, size, wanted);
    return {};
}

} // namespace

bool PngImage::IsPng(Handle h)
{
    // A wanted size of 0 is enough here, since only whether any PNG is found matters.
    return PngBytes(h, 0).data != nullptr;
}

QImage PngImage::FromHandle(Handle h, int wantedSize)
{
    const Bytes png = PngBytes(h, wantedSize);
    if (!png.data)
        return QImage();
    static CacheEntry cache;
    const Size size = GetHandleSize(h);
    // Up to 64 leading bytes of the block are copied to catch a block rewritten at the same
    // address and size.
    const QByteArray head(*h, int(std::min<Size>(size, 64)));
    if (cache.block == *h && cache.size == size && cache.wantedSize == wantedSize
        && cache.head == head)
        return cache.image;
    QImage image;
    // A failed decode returns a null image and leaves the cache as it was.
    if (!image.loadFromData(png.data, int(png.size), "PNG"))
        return QImage();
    // There is only one entry, so alternating between two handles decodes each time.
    cache = CacheEntry{*h, size, wantedSize, head, image};
    return image;
}

} // namespace toolbox
