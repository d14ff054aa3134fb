// Controls from 'CNTL' resources: bounds, value, visible flag, maximum, minimum, control
// definition id, reference constant and title, big-endian. A resource too short for its
// fields is refused.
#include "platform/BigEndian.h"
#include "platform/Controls.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

#include "toolbox/controls/ControlAccess.h"

using namespace toolbox;

ControlRef GetNewControl(SInt16 resourceID, WindowRef owningWindow)
{
    if (!IsValidWindowPtr(owningWindow))
        return nullptr;
    Handle h = GetResource(FOUR_CHAR("CNTL"), resourceID);
    if (!h)
        return nullptr;
    const Size size = GetHandleSize(h);
    const UInt8* p = reinterpret_cast<const UInt8*>(*h);
    constexpr Size kTitle = 22;
    if (size < kTitle + 1 || size < kTitle + 1 + p[kTitle])
        return nullptr;
    using platform::GetBig16;
    const Rect bounds{SInt16(GetBig16(p)), SInt16(GetBig16(p + 2)), SInt16(GetBig16(p + 4)),
        SInt16(GetBig16(p + 6))};
    const SInt16 value = SInt16(GetBig16(p + 8));
    const bool visible = p[10] != 0;
    const SInt16 maximum = SInt16(GetBig16(p + 12));
    const SInt16 minimum = SInt16(GetBig16(p + 14));
    const SInt16 procID = SInt16(GetBig16(p + 16));
    const auto refCon = reinterpret_cast<SRefCon>(uintptr_t(platform::GetBig32(p + 18)));
    const QByteArray title(reinterpret_cast<const char*>(p + kTitle + 1), p[kTitle]);
    return MakeControl(owningWindow, bounds, title, visible, value, minimum, maximum, procID,
        refCon);
}
