// The QuickDraw calls about screens and the desktop.
#include "platform/QuickDraw.h"

#include "toolbox/quickdraw/RegionData.h"
#include "toolbox/windows/ScreenList.h"

using namespace toolbox;

namespace {

// Holds the device chosen by SetGDevice; while it is null, GetGDevice falls back to the main
// device.
GDHandle gCurrentDevice = nullptr;

} // namespace

GDHandle GetMainDevice()
{
    return ScreenList::Shared().Main();
}

GDHandle GetDeviceList()
{
    return ScreenList::Shared().Refresh();
}

// Follows the gdNextGD link that Refresh set; the last linked device gives null.
GDHandle GetNextDevice(GDHandle device)
{
    return device && *device ? (*device)->gdNextGD : nullptr;
}

GDHandle GetGDevice()
{
    return gCurrentDevice ? gCurrentDevice : GetMainDevice();
}

void SetGDevice(GDHandle device)
{
    gCurrentDevice = device;
}

// The attribute is a bit number in gdFlags; numbers outside 0 to 15 read as false.
Boolean TestDeviceAttribute(GDHandle device, SInt16 attribute)
{
    if (!device || !*device || attribute < 0 || attribute > 15)
        return false;
    return ((*device)->gdFlags >> attribute) & 1;
}

RgnHandle GetGrayRgn()
{
    // A single handle is made on the first call and refilled on every call, so all callers share
    // it.
    static RgnHandle gray = RegionData::Make(QRegion());
    *RegionData::Mutable(gray) = ScreenList::Shared().Desktop();
    return gray;
}

SInt16 GetMBarHeight()
{
    return SInt16(ScreenList::Shared().MenuBarHeight());
}
