/*
 * Saves and restores a window's place as kWindowPositionType resources. Each record holds the
 * content rectangle at offset 0, a 1-based screen index at 8, the screen count at 10, and from 20
 * one 8-byte rectangle per active screen. A record fits when the active screen count matches and
 * every active screen equals a recorded rectangle. Save overwrites every fitting record, or adds
 * one when none fits; Restore applies each fitting record in turn. With several devices the
 * rectangle is stored relative to its screen.
 */
#include "windows/WindowPosition.h"

#include "errors/CheckError.h"
#include "objects/ReportResult.h"
#include "platform/BigEndian.h"
#include "platform/Errors.h"
#include "platform/Memory.h"
#include "platform/Resources.h"
#include "windows/Screens.h"

#include <vector>

namespace {

constexpr Size kScreenIndexOffset = 8;
constexpr Size kScreenCountOffset = 10;
constexpr Size kFirstScreenOffset = 20;

// Only devices that are active screens, in device-list order; this order gives the recorded
// indices.
std::vector<GDHandle> ActiveScreens()
{
    std::vector<GDHandle> screens;
    for (GDHandle device = GetDeviceList(); device; device = GetNextDevice(device))
        if (TestDeviceAttribute(device, screenDevice) && TestDeviceAttribute(device, screenActive))
            screens.push_back(device);
    return screens;
}

// Looks at the whole device list, not just active screens: true only with exactly one device.
Boolean SingleDevice()
{
    GDHandle first = GetDeviceList();
    return first && !GetNextDevice(first);
}

// Writes top, left, bottom, right as big-endian 16-bit values, 8 bytes in all; GetRect reads them
// back in the same order.
void PutRect(UInt8* at, const Rect& r)
{
    platform::PutBig16(at, UInt16(r.top));
    platform::PutBig16(at + 2, UInt16(r.left));
    platform::PutBig16(at + 4, UInt16(r.bottom));
    platform::PutBig16(at + 6, UInt16(r.right));
}

Rect GetRect(const UInt8* at)
{
    return Rect{SInt16(platform::GetBig16(at)), SInt16(platform::GetBig16(at + 2)),
        SInt16(platform::GetBig16(at + 4)), SInt16(platform::GetBig16(at + 6))};
}

// The recorded screen count, or 0 when the record cannot be read.
SInt16 RecordedScreenCount(Handle record)
{
    // A null, empty or short handle, or a count outside 1 to kMaxRecordedScreens, reads as 0,
    // which WindowPositionMatches treats as no match.
    if (!record || !*record || GetHandleSize(record) < kWindowPositionRecordSize)
        return 0;
    const auto count = SInt16(platform::GetBig16(reinterpret_cast<UInt8*>(*record) + kScreenCountOffset));
    return count >= 1 && count <= kMaxRecordedScreens ? count : SInt16(0);
}

Rect RecordedScreen(Handle record, SInt16 index)
{
    // The index is 1-based: screen 1 is at offset 20 and screen 3 at 36. Callers keep it within
    // the recorded count.
    return GetRect(reinterpret_cast<UInt8*>(*record) + kFirstScreenOffset + 8 * (index - 1));
}

} // namespace

Handle MakeWindowPositionRecord(WindowRef window)
{
    const std::vector<GDHandle> screens = ActiveScreens();
    // No record is made with no active screen or with more screens than a record holds.
    if (screens.size() > size_t(kMaxRecordedScreens) || screens.empty())
        return nullptr;
    Handle record = NewHandleClear(kWindowPositionRecordSize);
    CheckMemError();
    if (!record)
        return nullptr;
    Rect content{};
    GetWindowBounds(window, kWindowContentRgn, &content);
    GDHandle holder = ScreenOfRect(content);
    // Stays 1 when the content's screen is none of the active screens.
    SInt16 index = 1;
    for (size_t i = 0; i < screens.size(); ++i)
        if (screens[i] == holder)
            index = SInt16(i + 1);
    // Example: with two devices, content at h 1100, v 80 on a screen starting at left 1024, top 0
    // is stored as (76, 80); with one device it stays global.
    if (!SingleDevice() && holder)
        OffsetRect(&content, SInt16(-(*holder)->gdRect.left), SInt16(-(*holder)->gdRect.top));
    auto* bytes = reinterpret_cast<UInt8*>(*record);
    PutRect(bytes, content);
    platform::PutBig16(bytes + kScreenIndexOffset, UInt16(index));
    platform::PutBig16(bytes + kScreenCountOffset, UInt16(screens.size()));
    for (size_t i = 0; i < screens.size(); ++i)
        PutRect(bytes + kFirstScreenOffset + 8 * i, (*screens[i])->gdRect);
    return record;
}

Boolean WindowPositionMatches(Handle record)
{
    const SInt16 count = RecordedScreenCount(record);
    const std::vector<GDHandle> screens = ActiveScreens();
    // Screens may be in any order, but each active screen must equal some recorded rectangle and
    // the counts must match.
    if (count == 0 || size_t(count) != screens.size())
        return false;
    for (GDHandle screen : screens) {
        Boolean found = false;
        for (SInt16 i = 1; i <= count && !found; ++i) {
            const Rect recorded = RecordedScreen(record, i);
            found = EqualRect(&recorded, &(*screen)->gdRect);
        }
        if (!found)
            return false;
    }
    return true;
}

void SaveWindowPosition(WindowRef window)
{
    Handle record = MakeWindowPositionRecord(window);
    if (!record)
        return;
    const unsigned char noName[] = {0};
    const SInt16 count = Count1Resources(kWindowPositionType);
    Boolean replaced = false;
    // Record ids are read as 0 to count - 1. Every matching record is resized and overwritten, and
    // one that cannot be resized is skipped.
    for (SInt16 id = 0; id < count; ++id) {
        Handle existing = Get1Resource(kWindowPositionType, id);
        if (!existing || !WindowPositionMatches(existing))
            continue;
        SetHandleSize(existing, kWindowPositionRecordSize);
        if (CheckMemError() != noErr)
            continue;
        BlockMoveData(*record, *existing, kWindowPositionRecordSize);
        // Keeps the id and gives the resource an empty name.
        SetResInfo(existing, id, noName);
        ChangedResource(existing);
        CheckResult(ResError());
        replaced = true;
    }
    if (replaced) {
        DisposeHandle(record);
        return;
    }
    // Added with id count, just past the ids read above; after a successful AddResource the handle
    // belongs to the resource file, so it is disposed only on failure.
    AddResource(record, kWindowPositionType, count, noName);
    if (CheckResult(ResError()) != noErr)
        DisposeHandle(record);
}

void RestoreWindowPosition(WindowRef window)
{
    const SInt16 count = Count1Resources(kWindowPositionType);
    // Each fitting record moves the window again, so with several the last one decides.
    for (SInt16 id = 0; id < count; ++id) {
        Handle record = Get1Resource(kWindowPositionType, id);
        if (!record || !WindowPositionMatches(record))
            continue;
        const auto* bytes = reinterpret_cast<const UInt8*>(*record);
        const Rect placed = GetRect(bytes);
        const auto index = SInt16(platform::GetBig16(bytes + kScreenIndexOffset));
        Rect screen{};
        // With one device, or an index out of range, screen stays all zeros and the stored
        // position is used as a global one.
        if (index >= 1 && index <= RecordedScreenCount(record) && !SingleDevice())
            screen = RecordedScreen(record, index);
        // Example: stored (76, 80) with recorded screen left 1024, top 0 puts the content at
        // (1100, 80).
        MoveWindow(window, SInt16(placed.left + screen.left), SInt16(placed.top + screen.top), false);
        UInt32 features = 0;
        GetWindowFeatures(window, &features);
        if (features & (kWindowCanGetWindowRegion | kWindowCanGrow)) {
            // Applied only for windows with these features. Example: a stored {80, 76, 480, 676}
            // gives width 600 and height 400, after which the port is invalidated and clipped, and
            // the caller's port restored.
            SizeWindow(window, SInt16(placed.right - placed.left), SInt16(placed.bottom - placed.top), false);
            Rect bounds{};
            GetWindowPortBounds(window, &bounds);
            InvalWindowRect(window, &bounds);
            GrafPtr saved = nullptr;
            GetPort(&saved);
            SetPortWindowPort(window);
            ClipRect(&bounds);
            SetPort(saved);
        }
    }
}
