// Layouts of 'PICT' and 'icns': PNG images carried in resources.
#include "RezEncoders.h"

#include "platform/BigEndian.h"

#include <cstring>

namespace mlrez {

namespace {

// The width and height from a PNG file's header chunk; false when it is no PNG.
bool PngSize(const Bytes& png, UInt32& width, UInt32& height)
{
    // An 8-byte signature must be followed by an IHDR chunk: its length at bytes 8..11, its type
    // at 12..15, then width at 16..19 and height at 20..23, all big-endian. That layout is why at
    // least 24 bytes are needed.
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (png.size() < 24 || std::memcmp(png.data(), kSignature, 8) != 0
        || std::memcmp(png.data() + 12, "IHDR", 4) != 0)
        return false;
    width = platform::GetBig32(png.data() + 16);
    height = platform::GetBig32(png.data() + 20);
    // A zero width or height is treated as not a PNG.
    return width > 0 && height > 0;
}

bool ReadPng(RezReader& reader, Bytes& png, UInt32& width, UInt32& height)
{
    std::string name = reader.String();
    // ReadFile records its own failure; only the size check adds a message here.
    if (!reader.ReadFile(name, png))
        return false;
    if (!PngSize(png, width, height)) {
        reader.Fail(name + " is not a PNG image");
        return false;
    }
    return true;
}

// Maps a square size to an element type, e.g. 128x128 gives 'ic07'. A non-square image or an
// unlisted size gives 0, which the caller rejects.
ResType IconElementType(UInt32 width, UInt32 height)
{
    if (width != height)
        return 0;
    switch (width) {
    case 16: return FOUR_CHAR("icp4");
    case 32: return FOUR_CHAR("icp5");
    case 64: return FOUR_CHAR("icp6");
    case 128: return FOUR_CHAR("ic07");
    case 256: return FOUR_CHAR("ic08");
    case 512: return FOUR_CHAR("ic09");
    case 1024: return FOUR_CHAR("ic10");
    default: return 0;
    }
}

} // namespace

void EncodePicture(RezReader& reader, Bytes& out)
{
    Bytes png;
    UInt32 width = 0, height = 0;
    bool have = false;
    // A picture takes exactly one png statement; a second one, or any other word, fails.
    while (!reader.Failed() && !reader.AtBodyEnd()) {
        std::string key = reader.Word();
        if (key == "png" && !have) {
            have = ReadPng(reader, png, width, height);
            // The limit keeps both sizes within the signed 16-bit coordinates of the frame
            // rectangle.
            if (have && (width > 32767 || height > 32767))
                reader.Fail("a picture is at most 32767 pixels wide and high");
        } else if (!reader.Failed()) {
            reader.Fail(key == "png" ? "a picture holds one PNG image" : "unknown statement '" + key + "' in 'PICT'");
        }
    }
    if (!reader.Failed() && !have)
        reader.Fail("'PICT' needs: png \"file.png\"");
    // The picture is a 10-byte header followed by the PNG bytes. The header holds a 16-bit size
    // and then the frame top 0, left 0, bottom height and right width. A 70000-byte PNG stores
    // 70010 minus 65536 = 4474.
    platform::AppendBig16(out, UInt16(10 + png.size()));  // the size's low 16 bits
    for (UInt32 v : {0u, 0u, height, width})
        platform::AppendBig16(out, UInt16(v));
    out.insert(out.end(), png.begin(), png.end());
}

void EncodeIconFamily(RezReader& reader, Bytes& out)
{
    Bytes elements;
    // seen holds each element type written so far, so a repeated size can be detected.
    std::vector<ResType> seen;
    while (!reader.Failed() && !reader.AtBodyEnd()) {
        std::string key = reader.Word();
        if (key != "png") {
            if (!reader.Failed())
                reader.Fail("unknown statement '" + key + "' in 'icns'");
            break;
        }
        Bytes png;
        UInt32 width = 0, height = 0;
        if (!ReadPng(reader, png, width, height))
            break;
        ResType type = IconElementType(width, height);
        if (!type) {
            reader.Fail("icon images are square: 16, 32, 64, 128, 256, 512 or 1024 pixels");
            break;
        }
        // A duplicate records a failure but is still appended; the while condition then ends the
        // loop.
        for (ResType t : seen) {
            if (t == type)
                reader.Fail("two icon images of the same size");
        }
        seen.push_back(type);
        // Each element is a 4-byte type, then a 4-byte length counting those 8 bytes, then the PNG
        // data.
        platform::AppendBig32(elements, type);
        platform::AppendBig32(elements, UInt32(8 + png.size()));
        elements.insert(elements.end(), png.begin(), png.end());
        if (elements.size() > kMaxResourceSize)
            reader.Fail("resource larger than 16 MiB");
    }
    // The family header is 'icns' plus a total length that includes its own 8 bytes. It is written
    // even with no images, which gives just those 8 bytes.
    platform::AppendBig32(out, FOUR_CHAR("icns"));
    platform::AppendBig32(out, UInt32(8 + elements.size()));
    out.insert(out.end(), elements.begin(), elements.end());
}

} // namespace mlrez
