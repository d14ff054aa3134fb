// Layouts of 'STR ', 'Estr', 'STR#', 'vers', 'acur' and 'CURS'.
#include "RezEncoders.h"

#include "platform/BigEndian.h"

namespace mlrez {

using platform::AppendBig16;

// PString() refuses anything over 255 bytes, so the single length byte that PutPString writes can
// always hold the length.
void EncodeString(RezReader& reader, Bytes& out)
{
    PutPString(out, reader.PString());
}

// Reads strings up to the closing brace. It then writes a 16-bit count and each string with its
// length byte. For "a" "" "bc" the result is 0 3, 1 'a', 0, 2 'b' 'c'.
void EncodeStringList(RezReader& reader, Bytes& out)
{
    std::vector<std::string> strings;
    // The loop stops at the first error as well as at the brace, because after an error the reader
    // only answers defaults.
    while (!reader.Failed() && !reader.AtBodyEnd())
        strings.push_back(reader.PString());
    if (strings.size() > 0xFFFF)
        reader.Fail("more than 65535 strings");
    AppendBig16(out, UInt16(strings.size()));
    for (const std::string& s : strings)
        PutPString(out, s);
}

namespace {

// Packs a value from 0 to 99 as two decimal digits, with the tens in the high nibble: 12 becomes
// 0x12 and 15 becomes 0x15.
unsigned char Bcd(std::int64_t value)
{
    return static_cast<unsigned char>(((value / 10) << 4) | (value % 10));
}

} // namespace

// Statements may come in any order and may repeat; the last one wins. Fields that are never set
// keep the defaults above, so stage stays 0x80. For example, version 12 3 4 stage beta prerelease
// 15 region 2 writes 0x12 0x34 0x60 0x15 0 2, followed by the two strings.
void EncodeVersion(RezReader& reader, Bytes& out)
{
    std::int64_t major = 0, minor = 0, bugfix = 0, prerelease = 0, region = 0;
    unsigned char stage = 0x80;
    std::string shortVersion, longVersion;
    while (!reader.Failed() && !reader.AtBodyEnd()) {
        std::string key = reader.Word();
        if (key == "version") {
            major = reader.Number(0, 99);
            minor = reader.Number(0, 9);
            bugfix = reader.Number(0, 9);
        } else if (key == "stage") {
            // A numeric stage is taken as any byte from 0 to 255, without the check that applies
            // to named stages.
            if (reader.PeekNumber()) {
                stage = static_cast<unsigned char>(reader.Number(0, 255));
                continue;
            }
            std::string name = reader.Word();
            if (name == "development")
                stage = 0x20;
            else if (name == "alpha")
                stage = 0x40;
            else if (name == "beta")
                stage = 0x60;
            else if (name == "final")
                stage = 0x80;
            else
                reader.Fail("the stage is development, alpha, beta or final");
        } else if (key == "prerelease") {
            prerelease = reader.Number(0, 99);
        } else if (key == "region") {
            region = reader.Number(-32768, 32767);
        } else if (key == "short") {
            shortVersion = reader.PString();
        } else if (key == "long") {
            longVersion = reader.PString();
        } else if (!reader.Failed()) {
            reader.Fail("unknown statement '" + key + "' in 'vers'");
        }
    }
    out.push_back(Bcd(major));
    // minor and bugfix are each limited to 0–9, so each fits in one nibble of this byte.
    out.push_back(static_cast<unsigned char>((minor << 4) | bugfix));
    out.push_back(stage);
    out.push_back(Bcd(prerelease));
    AppendBig16(out, UInt16(region));
    PutPString(out, shortVersion);
    PutPString(out, longVersion);
}

// Writes a 16-bit frame count and a zero word, then each frame id followed by a zero word. Frames
// 128 and 129 give 0 2 0 0, 0 128 0 0, 0 129 0 0.
void EncodeAnimatedCursor(RezReader& reader, Bytes& out)
{
    std::vector<std::int64_t> frames;
    while (!reader.Failed() && !reader.AtBodyEnd()) {
        std::string key = reader.Word();
        if (key == "frame")
            frames.push_back(ReadInt16(reader));
        else if (!reader.Failed())
            reader.Fail("unknown statement '" + key + "' in 'acur'");
    }
    if (frames.size() > 0x7FFF)
        reader.Fail("too many frames");
    AppendBig16(out, UInt16(frames.size()));
    AppendBig16(out, 0);  // the frame being shown, set while the cursor spins
    for (std::int64_t id : frames) {
        AppendBig16(out, UInt16(id));
        AppendBig16(out, 0);
    }
}

// Each row sets one bit per column, with the leftmost column in bit 15. The output is 16 image
// words, 16 mask words, then the hotspot as v and h, 68 bytes in all. A first row "#ox..." gives
// image 0xA000 and mask 0xC000.
void EncodeCursor(RezReader& reader, Bytes& out)
{
    UInt16 image[16] = {};
    UInt16 mask[16] = {};
    std::int64_t v = 0, h = 0;
    int rows = 0;
    while (!reader.Failed() && !reader.AtBodyEnd()) {
        std::string key = reader.Word();
        if (key == "hotspot") {
            v = reader.Number(0, 15);
            h = reader.Number(0, 15);
        } else if (key == "row") {
            std::string row = reader.String();
            // A seventeenth row, or a row that is not 16 characters long, fails and leaves the
            // loop at once.
            if (rows == 16 || row.size() != 16) {
                reader.Fail("a cursor has 16 rows of 16 characters");
                break;
            }
            for (int x = 0; x < 16; ++x) {
                UInt16 bit = UInt16(0x8000 >> x);
                switch (row[size_t(x)]) {
                case '.': break;
                case '#': image[rows] |= bit; mask[rows] |= bit; break;
                case 'o': mask[rows] |= bit; break;
                case 'x': image[rows] |= bit; break;
                default: reader.Fail("cursor rows use . # o x");
                }
            }
            ++rows;
        } else if (!reader.Failed()) {
            reader.Fail("unknown statement '" + key + "' in 'CURS'");
        }
    }
    if (!reader.Failed() && rows != 16)
        reader.Fail("a cursor has 16 rows of 16 characters");
    for (UInt16 r : image)
        AppendBig16(out, r);
    for (UInt16 r : mask)
        AppendBig16(out, r);
    AppendBig16(out, UInt16(v));
    AppendBig16(out, UInt16(h));
}

} // namespace mlrez
