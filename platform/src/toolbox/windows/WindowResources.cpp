// Windows from 'WIND' resources: content rectangle (top, left, bottom, right), definition
// procedure id, visible flag (16 bits), close box flag (16 bits), reference constant (32 bits)
// and the title as a length-prefixed string, all big-endian. A resource too short for its
// fields is refused.
#include "platform/BigEndian.h"
#include "platform/Errors.h"
#include "platform/Memory.h"
#include "platform/Resources.h"
#include "platform/Windows.h"

#include "toolbox/quickdraw/PortRegistry.h"

using namespace toolbox;

WindowRef GetNewCWindow(SInt16 windowID, void* storage, WindowRef behind)
{
    Handle h = GetResource(FOUR_CHAR("WIND"), windowID);
    if (!h) {
        PortRegistry::SetLastError(resNotFound);
        return nullptr;
    }
    const Size size = GetHandleSize(h);
    const UInt8* p = reinterpret_cast<const UInt8*>(*h);
    constexpr Size kFixed = 18;
    if (size < kFixed + 1 || size < kFixed + 1 + p[kFixed]) {
        PortRegistry::SetLastError(resNotFound);
        return nullptr;
    }
    using platform::GetBig16;
    using platform::GetBig32;
    const Rect bounds{SInt16(GetBig16(p)), SInt16(GetBig16(p + 2)), SInt16(GetBig16(p + 4)),
        SInt16(GetBig16(p + 6))};
    const SInt16 procID = SInt16(GetBig16(p + 8));
    const bool visible = GetBig16(p + 10) != 0;
    const bool goAway = GetBig16(p + 12) != 0;
    const auto refCon = reinterpret_cast<SRefCon>(uintptr_t(GetBig32(p + 14)));
    Str255 title;
    std::copy(p + kFixed, p + kFixed + 1 + p[kFixed], title);
    PortRegistry::SetLastError(noErr);
    return NewCWindow(storage, &bounds, title, visible, procID, behind, goAway, refCon);
}
