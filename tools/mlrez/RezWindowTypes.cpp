// Layouts of 'DLOG', 'WIND', 'ALRT' and 'CNTL'.
#include "RezEncoders.h"

#include "platform/BigEndian.h"

namespace mlrez {

using platform::AppendBig16;
using platform::AppendBig32;

namespace {

// The fields dialogs and windows share.
struct WindowFields {
    // Holds the rectangle as PutRect encoded it. It stays empty until a bounds statement is seen,
    // and ReadWindowFields treats an empty one as an error.
    Bytes bounds;
    std::int64_t proc = 0;
    bool visible = true;
    bool goAway = false;
    std::int64_t refCon = 0;
    std::int64_t items = 0;
    std::string title;
    bool hasPosition = false;
    UInt16 position = 0;
};

// Reads statements up to the closing brace; a repeated key keeps its last value. "items" is
// accepted only when withItems is set, so in a 'WIND' it is reported as an unknown statement.
// refcon accepts both signed and unsigned 32-bit values.
void ReadWindowFields(RezReader& reader, WindowFields& f, bool withItems, const char* type)
{
    while (!reader.Failed() && !reader.AtBodyEnd()) {
        std::string key = reader.Word();
        if (key == "bounds") {
            f.bounds.clear();
            PutRect(reader, f.bounds);
        } else if (key == "proc") {
            f.proc = ReadInt16(reader);
        } else if (key == "visible") {
            f.visible = reader.Bool();
        } else if (key == "goaway") {
            f.goAway = reader.Bool();
        } else if (key == "refcon") {
            f.refCon = reader.Number(-2147483648LL, 4294967295LL);
        } else if (key == "items" && withItems) {
            f.items = ReadInt16(reader);
        } else if (key == "title") {
            f.title = reader.PString();
        } else if (key == "position") {
            f.hasPosition = true;
            f.position = ReadPosition(reader);
        } else if (!reader.Failed()) {
            reader.Fail("unknown statement '" + key + "' in '" + type + "'");
        }
    }
    if (!reader.Failed() && f.bounds.empty())
        reader.Fail(std::string("'") + type + "' needs bounds");
}

// The position word is optional. When present it must start at an even offset, so a zero byte is
// added after an odd total length. For a 'DLOG' titled "AB", the head, items word and title take
// 23 bytes, so a zero comes before 0x300A.
void PutPosition(const WindowFields& f, Bytes& out)
{
    if (!f.hasPosition)
        return;
    if (out.size() % 2 != 0)
        out.push_back(0);
    AppendBig16(out, f.position);
}

// Writes the 18-byte head that both types share: 8 bytes of bounds, proc, the visible and goaway
// flags (each a byte followed by a zero byte), then the 32-bit refcon.
void PutWindowHead(const WindowFields& f, Bytes& out)
{
    out.insert(out.end(), f.bounds.begin(), f.bounds.end());
    AppendBig16(out, UInt16(f.proc));
    out.push_back(f.visible ? 1 : 0);
    out.push_back(0);
    out.push_back(f.goAway ? 1 : 0);
    out.push_back(0);
    AppendBig32(out, UInt32(f.refCon));
}

} // namespace

// The item list id defaults to the dialog's own id unless an items statement replaces it. It sits
// between the head and the title; for 'DLOG' 130 it is 0 130.
void EncodeDialog(RezReader& reader, SInt16 id, Bytes& out)
{
    WindowFields f;
    f.items = id;
    ReadWindowFields(reader, f, true, "DLOG");
    PutWindowHead(f, out);
    AppendBig16(out, UInt16(f.items));
    PutPString(out, f.title);
    PutPosition(f, out);
}

void EncodeWindow(RezReader& reader, Bytes& out)
{
    WindowFields f;
    ReadWindowFields(reader, f, false, "WIND");
    PutWindowHead(f, out);
    PutPString(out, f.title);
    PutPosition(f, out);
}

// Each of the four stages is one nibble of the stages word, with stage 1 in the low nibble. In a
// nibble, 8 makes Cancel the default button, 4 draws the alert, and the low two bits hold the
// sound. Starting from 0x5555, stage 1 cancel visible 2 sets nibble 0xE, giving 0x555E. Stage 4 ok
// invisible 0 then clears the top nibble, giving 0x055E.
void EncodeAlert(RezReader& reader, SInt16 id, Bytes& out)
{
    Bytes bounds;
    std::int64_t items = id;
    UInt16 stages = 0x5555;  // each stage: OK is the default button, drawn, sound 1
    bool hasPosition = false;
    UInt16 position = 0;
    while (!reader.Failed() && !reader.AtBodyEnd()) {
        std::string key = reader.Word();
        if (key == "bounds") {
            bounds.clear();
            PutRect(reader, bounds);
        } else if (key == "items") {
            items = ReadInt16(reader);
        } else if (key == "stage") {
            int n = int(reader.Number(1, 4));
            std::string button = reader.Word();
            std::string drawn = reader.Word();
            int sound = int(reader.Number(0, 3));
            // All four fields are read before the words are checked, so a bad stage statement
            // still consumes them.
            if (!reader.Failed() && ((button != "ok" && button != "cancel") || (drawn != "visible" && drawn != "invisible")))
                reader.Fail("a stage is: stage N ok|cancel visible|invisible SOUND");
            int nibble = (button == "cancel" ? 8 : 0) | (drawn == "visible" ? 4 : 0) | sound;
            int shift = (n - 1) * 4;
            stages = UInt16((stages & ~(0xF << shift)) | (nibble << shift));
        } else if (key == "position") {
            hasPosition = true;
            position = ReadPosition(reader);
        } else if (!reader.Failed()) {
            reader.Fail("unknown statement '" + key + "' in 'ALRT'");
        }
    }
    if (!reader.Failed() && bounds.empty())
        reader.Fail("'ALRT' needs bounds");
    out.insert(out.end(), bounds.begin(), bounds.end());
    AppendBig16(out, UInt16(items));
    AppendBig16(out, stages);
    if (hasPosition)
        AppendBig16(out, position);
}

// Fields that are never set default to value 0, min 0, max 1 and visible. The layout stores max
// before min, and the visible byte is followed by a zero byte.
void EncodeControl(RezReader& reader, Bytes& out)
{
    Bytes bounds;
    std::int64_t value = 0, min = 0, max = 1, proc = 0, refCon = 0;
    bool visible = true;
    std::string title;
    while (!reader.Failed() && !reader.AtBodyEnd()) {
        std::string key = reader.Word();
        if (key == "bounds") {
            bounds.clear();
            PutRect(reader, bounds);
        } else if (key == "value") {
            value = ReadInt16(reader);
        } else if (key == "min") {
            min = ReadInt16(reader);
        } else if (key == "max") {
            max = ReadInt16(reader);
        } else if (key == "visible") {
            visible = reader.Bool();
        } else if (key == "proc") {
            proc = ReadInt16(reader);
        } else if (key == "refcon") {
            refCon = reader.Number(-2147483648LL, 4294967295LL);
        } else if (key == "title") {
            title = reader.PString();
        } else if (!reader.Failed()) {
            reader.Fail("unknown statement '" + key + "' in 'CNTL'");
        }
    }
    if (!reader.Failed() && bounds.empty())
        reader.Fail("'CNTL' needs bounds");
    out.insert(out.end(), bounds.begin(), bounds.end());
    AppendBig16(out, UInt16(value));
    out.push_back(visible ? 1 : 0);
    out.push_back(0);
    AppendBig16(out, UInt16(max));
    AppendBig16(out, UInt16(min));
    AppendBig16(out, UInt16(proc));
    AppendBig32(out, UInt32(refCon));
    PutPString(out, title);
}

} // namespace mlrez
