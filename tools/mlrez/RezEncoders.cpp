/*
 * Turns the statements of one resource body into bytes. EncodeStructured dispatches on the
 * resource type to a per-type layout encoder, and sends any other type to EncodeRaw. EncodeRaw
 * reads generic statements (integers, strings, hex, files, rectangles, padding) until the body's
 * closing brace. The helpers here write Pascal strings, rectangles and window positions for the
 * layout encoders. All input comes through RezReader, and the loops stop at its first failure.
 */
#include "RezEncoders.h"

#include "platform/BigEndian.h"

#include <utility>

namespace mlrez {

using platform::AppendBig16;

bool HasStructuredLayout(ResType type)
{
    // Each name is read as a big-endian 32-bit value so it compares with a ResType. This list
    // matches the cases of EncodeStructured; note that 'STR ' includes its trailing space.
    for (const char* t : {"STR ", "Estr", "STR#", "vers", "acur", "CURS", "DLOG", "WIND", "ALRT",
             "CNTL", "DITL", "MENU", "PICT", "icns"}) {
        if (type == platform::GetBig32(reinterpret_cast<const UInt8*>(t)))
            return true;
    }
    return false;
}

// The resource id goes only to the layouts that use it: 'DLOG', 'ALRT' and 'MENU'.
void EncodeStructured(ResType type, SInt16 id, RezReader& reader, Bytes& out)
{
    switch (type) {
    case FOUR_CHAR("STR "):
    case FOUR_CHAR("Estr"): return EncodeString(reader, out);
    case FOUR_CHAR("STR#"): return EncodeStringList(reader, out);
    case FOUR_CHAR("vers"): return EncodeVersion(reader, out);
    case FOUR_CHAR("acur"): return EncodeAnimatedCursor(reader, out);
    case FOUR_CHAR("CURS"): return EncodeCursor(reader, out);
    case FOUR_CHAR("DLOG"): return EncodeDialog(reader, id, out);
    case FOUR_CHAR("WIND"): return EncodeWindow(reader, out);
    case FOUR_CHAR("ALRT"): return EncodeAlert(reader, id, out);
    case FOUR_CHAR("CNTL"): return EncodeControl(reader, out);
    case FOUR_CHAR("DITL"): return EncodeItemList(reader, out);
    case FOUR_CHAR("MENU"): return EncodeMenu(reader, id, out);
    case FOUR_CHAR("PICT"): return EncodePicture(reader, out);
    case FOUR_CHAR("icns"): return EncodeIconFamily(reader, out);
    default: return EncodeRaw(reader, out);
    }
}

// The length is one byte, so callers pass strings of at most 255 bytes, such as those from
// RezReader::PString.
void PutPString(Bytes& out, const std::string& s)
{
    out.push_back(static_cast<unsigned char>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
}

std::int64_t ReadInt16(RezReader& reader)
{
    // Only the signed 16-bit range is accepted, so 32768..65535 fail here, unlike int16 in
    // EncodeRaw.
    return reader.Number(-32768, 32767);
}

void PutRect(RezReader& reader, Bytes& out)
{
    // Four signed 16-bit numbers are written big-endian in source order; a negative value keeps
    // its two's-complement form, e.g. -1 gives FF FF.
    for (int i = 0; i < 4; ++i)
        AppendBig16(out, UInt16(ReadInt16(reader)));
}

UInt16 ReadPosition(RezReader& reader)
{
    static const std::pair<const char*, UInt16> kNames[] = {
        {"none", 0x0000},
        {"centerMainScreen", 0x280A},
        {"alertPositionMainScreen", 0x300A},
        {"staggerMainScreen", 0x380A},
        {"centerParentWindow", 0xA80A},
        {"alertPositionParentWindow", 0xB00A},
        {"staggerParentWindow", 0xB80A},
        {"centerParentWindowScreen", 0x680A},
        {"alertPositionParentWindowScreen", 0x700A},
        {"staggerParentWindowScreen", 0x780A},
    };
    // A number, or a four-byte type literal, which PeekNumber also accepts, is taken as is in
    // 0..0xFFFF. Anything else must be one of the names above.
    if (reader.PeekNumber())
        return UInt16(reader.Number(0, 0xFFFF));
    std::string name = reader.Word();
    for (const auto& [n, value] : kNames) {
        if (name == n)
            return value;
    }
    reader.Fail("unknown window position '" + name + "'");
    // Returns 0 after failing so the caller still writes two bytes; the recorded failure ends the
    // body.
    return 0;
}

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

void EncodeRaw(RezReader& reader, Bytes& out)
{
    using platform::AppendBig32;
    // Stops at the closing brace or at the first failure; each statement appends its bytes in
    // source order.
    while (!reader.Failed() && !reader.AtBodyEnd()) {
        std::string key = reader.Word();
        if (key == "int8") {
            // The range -128..255 allows both signed and unsigned spellings; the cast keeps the
            // low byte, so -1 gives 0xFF.
            out.push_back(static_cast<unsigned char>(reader.Number(-128, 255)));
        } else if (key == "int16") {
            AppendBig16(out, UInt16(reader.Number(-32768, 65535)));
        } else if (key == "int32") {
            // As with int8, both signed and unsigned 32-bit ranges are accepted and written as the
            // same bit pattern.
            AppendBig32(out, UInt32(reader.Number(-2147483648LL, 4294967295LL)));
        } else if (key == "pstring") {
            PutPString(out, reader.PString());
        } else if (key == "cstring") {
            std::string s = reader.String();
            out.insert(out.end(), s.begin(), s.end());
            out.push_back(0);
        } else if (key == "string") {
            std::string s = reader.String();
            out.insert(out.end(), s.begin(), s.end());
        } else if (key == "hex") {
            // A hex statement may span several consecutive strings, which is how RawBody splits
            // long data across lines. Spaces and tabs inside the strings are ignored.
            do {
                std::string digits;
                for (char c : reader.String()) {
                    if (c != ' ' && c != '\t')
                        digits += c;
                }
                if (digits.size() % 2 != 0)
                    reader.Fail("hex needs an even number of digits");
                for (size_t i = 0; i + 1 < digits.size() && !reader.Failed(); i += 2) {
                    int hi = HexDigit(digits[i]);
                    int lo = HexDigit(digits[i + 1]);
                    if (hi < 0 || lo < 0)
                        reader.Fail("hex holds a character that is not a hexadecimal digit");
                    out.push_back(static_cast<unsigned char>(hi * 16 + lo));
                }
            } while (!reader.Failed() && reader.PeekString());
        } else if (key == "file") {
            Bytes bytes;
            // ReadFile records its own failure, so nothing is appended when it fails.
            if (reader.ReadFile(reader.String(), bytes))
                out.insert(out.end(), bytes.begin(), bytes.end());
        } else if (key == "rect") {
            PutRect(reader, out);
        } else if (key == "fill") {
            // Appends n zero bytes, with n up to 1 MiB.
            out.insert(out.end(), size_t(reader.Number(0, 1 << 20)), 0);
        } else if (key == "align") {
            std::int64_t n = reader.Number(1, 4096);
            // Pads with zeros until the size so far is a multiple of n; size 5 with align 4 adds 3
            // bytes.
            while (!reader.Failed() && out.size() % size_t(n) != 0)
                out.push_back(0);
        } else if (!reader.Failed()) {
            reader.Fail("unknown statement '" + key + "'");
        }
        // Checked after each statement, so a single statement can pass the limit before this
        // failure is recorded.
        if (out.size() > kMaxResourceSize)
            reader.Fail("resource larger than 16 MiB");
    }
}

} // namespace mlrez
