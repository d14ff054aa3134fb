/*
 * Keeps a window's rectangle per screen configuration as 92-byte "wPos" resources in the current
 * resource file. StoreWindowPosition encodes the rectangle with BuildRecord, then overwrites every
 * existing record whose screens match the configuration, or adds one under the first free id from
 * the resource count upward. FindWindowPosition reads ids from 0 up to the count and returns the
 * first record that parses and matches. For a multi-screen record it moves the rectangle from its
 * holding screen's corner back into global coordinates. Records that fail ParseRecord are skipped
 * when storing and when finding.
 */
#include "settings/WindowPositions.h"

#include "objects/ReportResult.h"
#include "platform/BigEndian.h"
#include "platform/Errors.h"
#include "platform/Memory.h"
#include "platform/QuickDraw.h"
#include "platform/Resources.h"
#include "settings/SetResources.h"

#include <algorithm>
#include <cstring>

namespace {

// The rectangle takes 8 bytes (four 16-bit values), then the index at 8 and the count at 10. Bytes
// 12–19 stay zero, and screens start at 20 with 8 bytes each, so nine screens end at 20 + 72 = 92,
// the record size.
enum : Size {
    kRectOffset = 0,
    kIndexOffset = 8,
    kCountOffset = 10,
    kFirstScreenOffset = 20,
};

// Reads four big-endian 16-bit values as top, left, bottom, right; the signed cast keeps
// coordinates left of or above the main screen negative.
Rect GetRect(const UInt8* p)
{
    return Rect{SInt16(platform::GetBig16(p)), SInt16(platform::GetBig16(p + 2)),
        SInt16(platform::GetBig16(p + 4)), SInt16(platform::GetBig16(p + 6))};
}

// Uses the same field order as GetRect, so writing and then reading gives back the same rectangle.
void PutRect(UInt8* p, const Rect& r)
{
    platform::PutBig16(p, UInt16(r.top));
    platform::PutBig16(p + 2, UInt16(r.left));
    platform::PutBig16(p + 4, UInt16(r.bottom));
    platform::PutBig16(p + 6, UInt16(r.right));
}

Boolean SameRect(const Rect& a, const Rect& b)
{
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

// Shifts all four edges by the same amount, keeping width and height; each sum is narrowed back to
// 16 bits.
Rect Moved(Rect r, SInt32 dh, SInt32 dv)
{
    r.left = SInt16(r.left + dh);
    r.right = SInt16(r.right + dh);
    r.top = SInt16(r.top + dv);
    r.bottom = SInt16(r.bottom + dv);
    return r;
}

// A record as read from the file, its screens only as far as its bytes go.
struct PositionRecord {
    Rect window{};
    SInt16 index = 0;
    std::vector<Rect> screens;
};

// Refuses a record shorter than its 20-byte header, a count outside 1..9, an index outside
// 1..count, or too few bytes for count screens (count 3 needs at least 20 + 24 = 44 bytes). Bytes
// past the last screen are ignored.
Boolean ParseRecord(const UInt8* bytes, Size size, PositionRecord& out)
{
    if (size < kFirstScreenOffset)
        return false;
    out.window = GetRect(bytes + kRectOffset);
    out.index = SInt16(platform::GetBig16(bytes + kIndexOffset));
    SInt16 count = SInt16(platform::GetBig16(bytes + kCountOffset));
    if (count < 1 || count > kMaxRecordedScreens || out.index < 1 || out.index > count)
        return false;
    if (size < Size(kFirstScreenOffset + 8 * count))
        return false;
    for (SInt16 i = 0; i < count; ++i)
        out.screens.push_back(GetRect(bytes + kFirstScreenOffset + 8 * i));
    return true;
}

// With a single device, only the main device's bounds are compared, against the one recorded
// screen. Otherwise the counts must be equal and each active screen must appear among the recorded
// ones in any order, so screens recorded as B, A match a configuration A, B.
Boolean Matches(const PositionRecord& record, const ScreenConfiguration& config)
{
    if (config.singleDevice)
        return record.screens.size() == 1 && SameRect(record.screens[0], config.mainBounds);
    if (record.screens.size() != config.screens.size())
        return false;
    for (const Rect& active : config.screens) {
        Boolean found = false;
        for (const Rect& recorded : record.screens)
            found = found || SameRect(active, recorded);
        if (!found)
            return false;
    }
    return true;
}

// Area of the intersection, 0 when the rectangles only touch or are apart; it is 32-bit, so a 1000
// by 1000 overlap (1,000,000) fits.
SInt32 Overlap(const Rect& a, const Rect& b)
{
    SInt32 width = std::min<SInt32>(a.right, b.right) - std::max<SInt32>(a.left, b.left);
    SInt32 height = std::min<SInt32>(a.bottom, b.bottom) - std::max<SInt32>(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

// The record for this window and configuration; false with no screen or too many.
Boolean BuildRecord(const Rect& window, const ScreenConfiguration& config, UInt8 (&bytes)[kWindowPositionSize])
{
    // Zeroing first leaves the reserved bytes 12–19 and every unused screen slot at 0.
    std::memset(bytes, 0, sizeof bytes);
    // A single device stores global coordinates with index and count 1, and the main device's
    // bounds as the only screen; config.screens is not looked at.
    if (config.singleDevice) {
        PutRect(bytes + kRectOffset, window);
        platform::PutBig16(bytes + kIndexOffset, 1);
        platform::PutBig16(bytes + kCountOffset, 1);
        PutRect(bytes + kFirstScreenOffset, config.mainBounds);
        return true;
    }
    const size_t count = config.screens.size();
    if (count == 0 || count > size_t(kMaxRecordedScreens))
        return false;
    // Picks the screen the window overlaps most. Because best starts at -1, a window that overlaps
    // no screen (area 0) still goes to screen 0, and a tie keeps the earlier screen. For overlaps
    // of 100 and 5000, holder becomes 1.
    size_t holder = 0;
    SInt32 best = -1;
    for (size_t i = 0; i < count; ++i) {
        SInt32 area = Overlap(window, config.screens[i]);
        if (area > best) {
            best = area;
            holder = i;
        }
    }
    const Rect& screen = config.screens[holder];
    // The rectangle is stored relative to the holder's top-left: a window at left 1100 on a screen
    // whose left is 1024 is stored at left 76. The index is 1-based.
    PutRect(bytes + kRectOffset, Moved(window, -screen.left, -screen.top));
    platform::PutBig16(bytes + kIndexOffset, UInt16(holder + 1));
    platform::PutBig16(bytes + kCountOffset, UInt16(count));
    for (size_t i = 0; i < count; ++i)
        PutRect(bytes + kFirstScreenOffset + 8 * i, config.screens[i]);
    return true;
}

Boolean ReadRecord(SInt16 id, PositionRecord& record)
{
    // Get1Resource searches only the current resource file. The handle is released whether or not
    // the bytes parse.
    Handle h = Get1Resource(setresources::kPositionType, id);
    if (!h)
        return false;
    Boolean ok = *h && ParseRecord(reinterpret_cast<const UInt8*>(*h), GetHandleSize(h), record);
    ReleaseResource(h);
    return ok;
}

} // namespace

// Every device in the list is counted, but only devices that are both screens and active are
// recorded. singleDevice depends on the total count alone, and mainBounds stays all zero without a
// main device.
ScreenConfiguration ScreenConfiguration::Current()
{
    ScreenConfiguration config;
    GDHandle device = GetDeviceList();
    int devices = 0;
    for (; device; device = GetNextDevice(device)) {
        ++devices;
        if (TestDeviceAttribute(device, screenDevice) && TestDeviceAttribute(device, screenActive))
            config.screens.push_back((**device).gdRect);
    }
    config.singleDevice = devices == 1;
    if (GDHandle main = GetMainDevice())
        config.mainBounds = (**main).gdRect;
    return config;
}

void StoreWindowPosition(const Rect& windowBounds, const ScreenConfiguration& screens)
{
    UInt8 bytes[kWindowPositionSize];
    // With several devices, BuildRecord refuses zero or more than nine screens, and then nothing
    // is stored.
    if (!BuildRecord(windowBounds, screens, bytes))
        return;
    const SInt16 count = Count1Resources(setresources::kPositionType);
    Boolean replaced = false;
    // The loop does not stop at the first match: every matching record gets the new bytes in a
    // fresh handle. A memory failure returns with the earlier replacements already made.
    for (SInt16 id = 0; id < count; ++id) {
        PositionRecord record;
        if (!ReadRecord(id, record) || !Matches(record, screens))
            continue;
        Handle h = NewHandle(kWindowPositionSize);
        if (CheckMemError() != noErr || !h)
            return;
        std::memcpy(*h, bytes, sizeof bytes);
        setresources::ReplaceResource(h, setresources::kPositionType, id);
        replaced = true;
    }
    if (replaced)
        return;
    // Ids may have gaps in a damaged file: take the first free one from count on.
    SInt16 id = count;
    // Probes upward from the count: with ids 0, 1 and 3 present (count 3), id 3 is taken, so 4 is
    // used. The probe stops at 0x7FFF, the largest SInt16.
    while (id < 0x7FFF) {
        Handle taken = Get1Resource(setresources::kPositionType, id);
        if (!taken)
            break;
        ReleaseResource(taken);
        ++id;
    }
    Handle h = NewHandle(kWindowPositionSize);
    if (CheckMemError() != noErr || !h)
        return;
    std::memcpy(*h, bytes, sizeof bytes);
    setresources::ReplaceResource(h, setresources::kPositionType, id);
}

Boolean FindWindowPosition(const ScreenConfiguration& screens, Rect* windowBounds)
{
    const SInt16 count = Count1Resources(setresources::kPositionType);
    // Ids are tried in order from 0 to count - 1, and the first record that parses and matches
    // wins.
    for (SInt16 id = 0; id < count; ++id) {
        PositionRecord record;
        if (!ReadRecord(id, record) || !Matches(record, screens))
            continue;
        if (screens.singleDevice) {
            *windowBounds = record.window;
        } else {
            // ParseRecord keeps index within 1..count, so index - 1 is a valid slot. Adding that
            // screen's corner undoes BuildRecord's shift, so 76 on a screen at 1024 gives back
            // 1100.
            const Rect& screen = record.screens[size_t(record.index - 1)];
            *windowBounds = Moved(record.window, screen.left, screen.top);
        }
        return true;
    }
    return false;
}
