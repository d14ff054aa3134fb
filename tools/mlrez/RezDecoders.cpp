/*
 * Turns the bytes of known resource types back into body lines of source text. DecodeStructured
 * picks a decoder by type, and each decoder reads fields in order through one ByteReader, pushing
 * a line per field or element. A decode succeeds only when the reader hit no error and consumed
 * every byte, so trailing or missing data rejects the resource. body is replaced only on success,
 * each line indented by four spaces.
 */
#include "RezDecoders.h"

#include "RezText.h"

#include <utility>

namespace mlrez {

namespace {

using Lines = std::vector<std::string>;

// Reads four signed 16-bit values and joins them with single spaces, e.g. "10 20 110 220".
std::string Rect(ByteReader& r)
{
    std::string s;
    for (int i = 0; i < 4; ++i)
        s += (i ? " " : "") + std::to_string(r.S16());
    return s;
}

std::string Bool(unsigned byte)
{
    return byte ? "true" : "false";
}

bool DecodeString(ByteReader& r, Lines& lines)
{
    lines.push_back(Quote(r.PString()));
    // Nothing may follow the string.
    return r.Ok() && r.AtEnd();
}

bool DecodeStringList(ByteReader& r, Lines& lines)
{
    // A 16-bit count comes before the strings; the loop stops early once a read fails.
    unsigned count = r.U16();
    for (unsigned i = 0; i < count && r.Ok(); ++i)
        lines.push_back(Quote(r.PString()));
    return r.Ok() && r.AtEnd();
}

unsigned FromBcd(unsigned v)
{
    // Reads one byte as two decimal digits, e.g. 0x12 gives 12.
    return (v >> 4) * 10 + (v & 0xF);
}

bool DecodeVersion(ByteReader& r, Lines& lines)
{
    unsigned major = r.U8(), minorBug = r.U8(), stage = r.U8(), prerelease = r.U8();
    // The major byte is BCD, while the second byte packs the minor and bug-fix numbers into
    // nibbles: 0x23 gives 2 3.
    lines.push_back("version " + std::to_string(FromBcd(major)) + " " + std::to_string(minorBug >> 4)
        + " " + std::to_string(minorBug & 0xF));
    const char* names[] = {"development", "alpha", "beta", "final"};
    // Only 0x20, 0x40, 0x60 and 0x80 have names; for 0x60, 0x60 / 0x20 - 1 = 2 selects beta, and
    // any other stage such as 0x30 prints as 48.
    bool named = stage >= 0x20 && stage <= 0x80 && stage % 0x20 == 0;
    lines.push_back("stage " + (named ? std::string(names[stage / 0x20 - 1]) : std::to_string(stage)));
    lines.push_back("prerelease " + std::to_string(FromBcd(prerelease)));
    lines.push_back("region " + std::to_string(r.S16()));
    lines.push_back("short " + Quote(r.PString()));
    lines.push_back("long " + Quote(r.PString()));
    return r.Ok() && r.AtEnd();
}

bool DecodeAnimatedCursor(ByteReader& r, Lines& lines)
{
    unsigned count = r.U16();
    // The word after the count, and the word after each frame id, are read and dropped.
    r.U16();
    for (unsigned i = 0; i < count && r.Ok(); ++i) {
        lines.push_back("frame " + std::to_string(r.S16()));
        r.U16();
    }
    return r.Ok() && r.AtEnd();
}

bool DecodeCursor(ByteReader& r, Lines& lines)
{
    unsigned image[16], mask[16];
    for (unsigned& row : image)
        row = r.U16();
    for (unsigned& row : mask)
        row = r.U16();
    int v = r.S16(), h = r.S16();
    lines.push_back("hotspot " + std::to_string(v) + " " + std::to_string(h));
    // Bit 15 is the leftmost pixel. A pixel set in both image and mask prints #, image only x,
    // mask only o, and neither a dot.
    for (int y = 0; y < 16; ++y) {
        std::string row;
        for (int x = 0; x < 16; ++x) {
            unsigned bit = 0x8000u >> x;
            bool i = image[y] & bit, m = mask[y] & bit;
            row += i ? (m ? '#' : 'x') : (m ? 'o' : '.');
        }
        lines.push_back("row \"" + row + "\"");
    }
    return r.Ok() && r.AtEnd();
}

std::string Position(unsigned value)
{
    static const std::pair<unsigned, const char*> kNames[] = {
        {0x0000, "none"}, {0x280A, "centerMainScreen"}, {0x300A, "alertPositionMainScreen"},
        {0x380A, "staggerMainScreen"}, {0xA80A, "centerParentWindow"},
        {0xB00A, "alertPositionParentWindow"}, {0xB80A, "staggerParentWindow"},
        {0x680A, "centerParentWindowScreen"}, {0x700A, "alertPositionParentWindowScreen"},
        {0x780A, "staggerParentWindowScreen"},
    };
    for (const auto& [v, name] : kNames) {
        if (v == value)
            return name;
    }
    // Values not in the table print in decimal, e.g. 0x1234 as 4660.
    return std::to_string(value);
}

// DLOG and WIND: bounds, proc, visible, go-away box, reference constant[, items], title
// [, position].
bool DecodeWindowLike(ByteReader& r, Lines& lines, bool withItems)
{
    lines.push_back("bounds " + Rect(r));
    lines.push_back("proc " + std::to_string(r.S16()));
    lines.push_back("visible " + Bool(r.U8()));
    // The byte after each boolean is read and dropped.
    r.U8();
    lines.push_back("goaway " + Bool(r.U8()));
    r.U8();
    lines.push_back("refcon " + std::to_string(r.U32()));
    if (withItems)
        lines.push_back("items " + std::to_string(r.S16()));
    lines.push_back("title " + Quote(r.PString()));
    // The position word is optional: it is read only when bytes remain, after skipping a pad byte
    // if the title left the offset odd.
    if (r.Ok() && !r.AtEnd()) {
        if (r.Offset() % 2 != 0)
            r.U8();
        lines.push_back("position " + Position(r.U16()));
    }
    return r.Ok() && r.AtEnd();
}

bool DecodeAlert(ByteReader& r, Lines& lines)
{
    lines.push_back("bounds " + Rect(r));
    lines.push_back("items " + std::to_string(r.S16()));
    unsigned stages = r.U16();
    for (int n = 1; n <= 4; ++n) {
        // Stage 1 is the lowest nibble. Within it, bit 3 picks cancel or ok, bit 2 visibility, and
        // bits 0–1 a number, so nibble 0xF reads cancel visible 3.
        unsigned nibble = (stages >> ((n - 1) * 4)) & 0xF;
        lines.push_back("stage " + std::to_string(n) + (nibble & 8 ? " cancel" : " ok")
            + (nibble & 4 ? " visible " : " invisible ") + std::to_string(nibble & 3));
    }
    if (r.Ok() && !r.AtEnd())
        lines.push_back("position " + Position(r.U16()));
    return r.Ok() && r.AtEnd();
}

bool DecodeControl(ByteReader& r, Lines& lines)
{
    lines.push_back("bounds " + Rect(r));
    lines.push_back("value " + std::to_string(r.S16()));
    lines.push_back("visible " + Bool(r.U8()));
    r.U8();
    lines.push_back("max " + std::to_string(r.S16()));
    lines.push_back("min " + std::to_string(r.S16()));
    lines.push_back("proc " + std::to_string(r.S16()));
    lines.push_back("refcon " + std::to_string(r.U32()));
    lines.push_back("title " + Quote(r.PString()));
    return r.Ok() && r.AtEnd();
}

bool DecodeItemList(ByteReader& r, Lines& lines)
{
    // The stored count is one less than the number of items: 2 gives 3 items, and 0xFFFF wraps to
    // 0.
    unsigned count = (r.U16() + 1) & 0xFFFF;
    for (unsigned i = 0; i < count && r.Ok(); ++i) {
        // The first four bytes of each item are skipped.
        r.U32();
        std::string rect = Rect(r);
        unsigned type = r.U8();
        std::string line;
        // The low seven bits choose the kind; bit 7 marks the item disabled.
        switch (type & 0x7F) {
        case 4: line = "button " + rect + " " + Quote(r.PString()); break;
        case 5: line = "checkbox " + rect + " " + Quote(r.PString()); break;
        case 6: line = "radio " + rect + " " + Quote(r.PString()); break;
        case 8: line = "text " + rect + " " + Quote(r.PString()); break;
        case 16: line = "edit " + rect + " " + Quote(r.PString()); break;
        case 7: case 32: case 64: {
            const char* word = (type & 0x7F) == 7 ? "control " : (type & 0x7F) == 32 ? "icon " : "picture ";
            // These kinds carry a length byte that must be 2, followed by a 16-bit id; any other
            // length, or an unknown kind, rejects the whole list.
            if (r.U8() != 2)
                return false;
            line = word + rect + " " + std::to_string(r.S16());
            break;
        }
        case 0:
            if (r.U8() != 0)
                return false;
            line = "user " + rect;
            break;
        default:
            return false;
        }
        // Items are padded to an even offset, so an odd-length item is followed by one skipped
        // byte.
        if ((r.Offset() % 2) != 0)
            r.U8();
        lines.push_back(line + (type & 0x80 ? " disabled" : ""));
    }
    return r.Ok() && r.AtEnd();
}

std::string Character(unsigned c)
{
    // Visible characters other than quote and backslash print quoted; space, control codes and the
    // rest print as decimal, e.g. 32.
    return c > 0x20 && c < 0x7F && c != '"' && c != '\\' ? "\"" + std::string(1, char(c)) + "\"" : std::to_string(c);
}

bool DecodeMenu(ByteReader& r, Lines& lines)
{
    lines.push_back("id " + std::to_string(r.S16()));
    // The four words between the id and the flags are read and dropped.
    r.U16();
    r.U16();
    r.U16();
    r.U16();
    UInt32 flags = r.U32();
    lines.push_back("title " + Quote(r.PString()));
    // Bit 0 of flags is the menu's own enabled state.
    lines.push_back(std::string("enabled ") + (flags & 1 ? "true" : "false"));
    // Items run until a zero-length name. Item n is enabled by bit n of flags, and items past 31
    // count as enabled.
    for (unsigned n = 1; r.Ok(); ++n) {
        std::string name = r.PString();
        if (name.empty())
            break;
        unsigned icon = r.U8(), key = r.U8(), mark = r.U8(), style = r.U8();
        bool enabled = n > 31 || (flags & (1u << n));
        // A disabled "-" with no key, mark, icon or style is written as separator; any extra makes
        // it a normal item.
        if (name == "-" && !enabled && !icon && !key && !mark && !style) {
            lines.push_back("separator");
            continue;
        }
        std::string line = "item " + Quote(name);
        if (key)
            line += " key " + Character(key);
        if (mark)
            line += " mark " + Character(mark);
        if (icon)
            line += " icon " + std::to_string(icon);
        if (style)
            line += " style " + std::to_string(style);
        lines.push_back(line + (enabled ? "" : " disabled"));
    }
    return r.Ok() && r.AtEnd();
}

} // namespace

bool DecodeStructured(ResType type, const std::vector<unsigned char>& data, std::string& body)
{
    ByteReader r(data);
    Lines lines;
    bool ok;
    switch (type) {
    // STR and Estr share one layout.
    case FOUR_CHAR("STR "):
    case FOUR_CHAR("Estr"): ok = DecodeString(r, lines); break;
    case FOUR_CHAR("STR#"): ok = DecodeStringList(r, lines); break;
    case FOUR_CHAR("vers"): ok = DecodeVersion(r, lines); break;
    case FOUR_CHAR("acur"): ok = DecodeAnimatedCursor(r, lines); break;
    case FOUR_CHAR("CURS"): ok = DecodeCursor(r, lines); break;
    case FOUR_CHAR("DLOG"): ok = DecodeWindowLike(r, lines, true); break;
    case FOUR_CHAR("WIND"): ok = DecodeWindowLike(r, lines, false); break;
    case FOUR_CHAR("ALRT"): ok = DecodeAlert(r, lines); break;
    case FOUR_CHAR("CNTL"): ok = DecodeControl(r, lines); break;
    case FOUR_CHAR("DITL"): ok = DecodeItemList(r, lines); break;
    case FOUR_CHAR("MENU"): ok = DecodeMenu(r, lines); break;
    default: return false;
    }
    if (!ok)
        return false;
    // body is cleared only after a successful decode, so a failed one leaves the caller's text
    // unchanged.
    body.clear();
    for (const std::string& line : lines)
        body += "    " + line + "\n";
    return true;
}

} // namespace mlrez
