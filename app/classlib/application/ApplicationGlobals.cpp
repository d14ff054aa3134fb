/*
 * Defines the library's globals, all empty or zero until start-up fills them, and reads
 * gSystemInfo's fields through private helpers that answer 0 or false while the block is missing,
 * purged or shorter than 15 bytes.
 */
#include "application/ApplicationGlobals.h"

#include "platform/BigEndian.h"
#include "platform/Memory.h"

Handle gSystemInfo = nullptr;
Str255 gApplicationName = {0};
SInt16 gApplicationResFile = 0;
GDHandle gMainDevice = nullptr;
Rect gDesktopRect = {0, 0, 0, 0};
TEventLoop* gEventLoop = nullptr;
TUserItemsArray* gUserItems = nullptr;
TFloatingWindowArray* gFloatingWindows = nullptr;
TTextServiceArray* gTextServices = nullptr;
TDummyWindow* gDummyWindow = nullptr;

namespace {

bool HasInfo()
{
    return gSystemInfo && *gSystemInfo && GetHandleSize(gSystemInfo) >= kSystemInfoSize;
}

SInt32 InfoLong(Size offset)
{
    if (!HasInfo())
        return 0;
    // The four bytes at the offset are read most significant first: 00 00 10 45 at offset 4 gives
    // 0x1045.
    return SInt32(platform::GetBig32(reinterpret_cast<const UInt8*>(*gSystemInfo) + offset));
}

Boolean InfoFlag(Size offset)
{
    // Any nonzero byte counts as true.
    return HasInfo() && (*gSystemInfo)[offset] != 0;
}

} // namespace

SInt32 SystemInfoMachineType()
{
    return InfoLong(kSystemInfoMachineOffset);
}

SInt32 SystemInfoSystemVersion()
{
    return InfoLong(kSystemInfoVersionOffset);
}

SInt32 SystemInfoQuickDrawVersion()
{
    return InfoLong(kSystemInfoQuickDrawOffset);
}

Boolean SystemInfoHasSoundInput()
{
    return InfoFlag(kSystemInfoSoundInputOffset);
}

Boolean SystemInfoHasTextServices()
{
    return InfoFlag(kSystemInfoTextServicesOffset);
}

Boolean SystemInfoHasContextualMenus()
{
    return InfoFlag(kSystemInfoContextualMenusOffset);
}
