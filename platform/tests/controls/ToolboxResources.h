// Builds the records of 'CNTL', 'MENU', 'DLOG', 'DITL' and 'ALRT' resources byte by byte, and
// a resource file in a temporary folder to hold them, made current for the test.
#pragma once

#include "platform/BigEndian.h"
#include "platform/Errors.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace toolboxtest {

using Bytes = std::vector<UInt8>;

// High byte first; the SInt32 parameter takes signed and unsigned 16-bit values alike, so -1 gives
// FF FF and 0x0100 gives 01 00, and bits above 16 are dropped.
inline void Put16(Bytes& b, SInt32 v)
{
    b.push_back(UInt8((UInt32(v) >> 8) & 0xFF));
    b.push_back(UInt8(UInt32(v) & 0xFF));
}

inline void Put32(Bytes& b, UInt32 v)
{
    // The upper half goes first, keeping the 32-bit value big-endian.
    Put16(b, SInt32(v >> 16));
    Put16(b, SInt32(v & 0xFFFF));
}

inline void PutRect(Bytes& b, Rect r)
{
    // The order is top, left, bottom, right: 8 bytes.
    Put16(b, r.top);
    Put16(b, r.left);
    Put16(b, r.bottom);
    Put16(b, r.right);
}

inline void PutPString(Bytes& b, const std::string& s)
{
    // A length byte, then the characters, with no padding.
    b.push_back(UInt8(s.size()));
    b.insert(b.end(), s.begin(), s.end());
}

// The layout is rect, value, visible byte plus a zero byte, max, min, procID and refCon: 22 bytes
// before the title, which is why max comes before min in the parameters.
inline Bytes ControlRecordBytes(Rect bounds, SInt16 value, bool visible, SInt16 max, SInt16 min,
    SInt16 procID, UInt32 refCon, const std::string& title)
{
    Bytes b;
    PutRect(b, bounds);
    Put16(b, value);
    b.push_back(visible ? 1 : 0);
    b.push_back(0);
    Put16(b, max);
    Put16(b, min);
    Put16(b, procID);
    Put32(b, refCon);
    PutPString(b, title);
    return b;
}

struct MenuItemSpec {
    std::string text;
    bool enabled = true;
};

inline Bytes MenuRecordBytes(SInt16 id, const std::string& title,
    const std::vector<MenuItemSpec>& items)
{
    // Id, then four zero words, then the 32-bit enable flags, the title, each item, and a closing
    // zero byte.
    Bytes b;
    Put16(b, id);
    Put16(b, 0);
    Put16(b, 0);
    Put16(b, 0);
    Put16(b, 0);
    // Bit 0 stands for the menu itself and bit i+1 for item i+1; all start set.
    UInt32 flags = 0xFFFFFFFF;
    // Only the first 31 items have a bit (the shift stays at most 31), so later items cannot be
    // marked disabled.
    for (size_t i = 0; i < items.size() && i < 31; ++i)
        if (!items[i].enabled)
            flags &= ~(1u << (i + 1));
    Put32(b, flags);
    PutPString(b, title);
    for (const MenuItemSpec& item : items) {
        PutPString(b, item.text);
        // Four zero bytes follow each item's text as its per-item fields.
        b.insert(b.end(), {0, 0, 0, 0});
    }
    // The closing zero reads as an empty item text, ending the list.
    b.push_back(0);
    return b;
}

struct DialogItemSpec {
    UInt8 type;
    Rect bounds;
    std::string text;   // for buttons, boxes and texts
    SInt16 resID = 0;   // for controls, icons and pictures
};

inline Bytes ItemListBytes(const std::vector<DialogItemSpec>& items)
{
    Bytes b;
    // The count is stored less one, so a single item writes 0 and an empty list writes -1.
    Put16(b, SInt32(items.size()) - 1);
    for (const DialogItemSpec& item : items) {
        Put32(b, 0);
        PutRect(b, item.bounds);
        b.push_back(item.type);
        // The high bit of the type is masked off before choosing the data's form.
        const UInt8 base = item.type & 0x7F;
        // Types 7, 32 and 64 carry a 2-byte resource id, type 0 carries nothing, and every other
        // type carries its text.
        if (base == 7 || base == 32 || base == 64) {
            b.push_back(2);
            Put16(b, item.resID);
        } else if (base == 0) {
            b.push_back(0);
        } else {
            PutPString(b, item.text);
            // The text is padded to an even length: "Yes" gives 03 'Y' 'e' 's' 00, while "OK"
            // needs no pad.
            if (item.text.size() % 2)
                b.push_back(0);
        }
    }
    return b;
}

inline Bytes DialogRecordBytes(Rect bounds, SInt16 procID, bool visible, SInt16 itemsID,
    const std::string& title)
{
    Bytes b;
    PutRect(b, bounds);
    Put16(b, procID);
    // The visible flag sits in the high byte of the word.
    Put16(b, visible ? 0x0100 : 0);
    Put16(b, 0);
    Put32(b, 0);
    Put16(b, itemsID);
    PutPString(b, title);
    return b;
}

inline Bytes AlertRecordBytes(Rect bounds, SInt16 itemsID, UInt16 stages)
{
    Bytes b;
    PutRect(b, bounds);
    Put16(b, itemsID);
    // Written as one 16-bit word after the item list's id.
    Put16(b, stages);
    return b;
}

// A resource file of its own, current while the object lives.
class ResourceFile {
public:
    ResourceFile()
    {
        // The file goes in a temporary folder owned by this object.
        const std::string path = (fDir.Path() / "test.rsrc").string();
        CreateResFileAtPath(path.c_str());
        fRefNum = OpenResFileAtPath(path.c_str(), 3);
        EXPECT_NE(fRefNum, -1);
        // Made current so that AddResource and every later resource lookup use this file.
        UseResFile(fRefNum);
    }
    // The destructor body runs before fDir is destroyed, so the file is closed before its folder
    // goes.
    ~ResourceFile() { CloseResFile(fRefNum); }
    // Not copyable, so only one object ever closes the reference number.
    ResourceFile(const ResourceFile&) = delete;
    ResourceFile& operator=(const ResourceFile&) = delete;

    // The type must be a four-character literal; the bytes are copied into a new handle before it
    // is added.
    void Add(const char (&type)[5], SInt16 id, const Bytes& bytes)
    {
        Handle h = nullptr;
        PtrToHand(bytes.data(), &h, long(bytes.size()));
        AddResource(h, FOUR_CHAR(type), id, reinterpret_cast<const unsigned char*>("\0"));
        // ResError reports the result of the AddResource just made.
        EXPECT_EQ(ResError(), noErr);
    }

private:
    // Declared before fRefNum and destroyed after it, so the folder outlives the open file.
    testsupport::TempDir fDir;
    SInt16 fRefNum = -1;
};

} // namespace toolboxtest
