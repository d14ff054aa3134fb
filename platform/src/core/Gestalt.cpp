#include "platform/Gestalt.h"

#include "platform/Errors.h"

namespace {

constexpr SInt32 Bit(int n)
{
    return SInt32(1) << n;
}

// The answer of a selector whose answer never changes; false for an undefined selector.
bool FixedAnswer(OSType selector, SInt32* response)
{
    switch (selector) {
    case gestaltSystemVersion:
        *response = kPlatformSystemVersion;
        return true;
    case gestaltSystemVersionMajor:
        *response = 10 * ((kPlatformSystemVersion >> 12) & 0xF) + ((kPlatformSystemVersion >> 8) & 0xF);
        return true;
    case gestaltSystemVersionMinor:
        *response = (kPlatformSystemVersion >> 4) & 0xF;
        return true;
    case gestaltSystemVersionBugFix:
        *response = kPlatformSystemVersion & 0xF;
        return true;
    case gestaltQuickdrawVersion:
        *response = gestaltMacOSXQD;
        return true;
    case gestaltSoundAttr:
        *response = 0;   // this layer offers no sound input
        return true;
    case gestaltContextualMenuAttr:
        *response = Bit(gestaltContextualMenuTrapAvailable);
        return true;
    case gestaltMenuMgrAttr:
        *response = Bit(gestaltMenuMgrPresentBit) | Bit(gestaltMenuMgrAquaLayoutBit);
        return true;
    case gestaltFSAttr:
        *response = Bit(gestaltHasFSSpecCalls) | Bit(gestaltFSSupports4GBVols)
            | Bit(gestaltFSSupports2TBVols);
        return true;
    case gestaltDragMgrAttr:
        *response = Bit(gestaltDragMgrPresent);
        return true;
    case gestaltAppearanceAttr:
        *response = Bit(gestaltAppearanceExists);
        return true;
    default:
        // Not defined here: the machine type (no Macintosh model), the Text Services Manager
        // (text services are not available) and everything callers do not ask.
        return false;
    }
}

} // namespace

OSErr Gestalt(OSType selector, SInt32* response)
{
    if (!response)
        return paramErr;
    if (selector == gestaltPowerMgrAttr) {
        *response = platform::SystemCanSleep() ? Bit(gestaltPMgrExists) : 0;
        return noErr;
    }
    if (FixedAnswer(selector, response))
        return noErr;
    *response = 0;
    return gestaltUndefSelectorErr;
}
