/*
 * Wraps Gestalt so that a failure reads as 0, and tests, sets or clears single bits with the bit
 * number checked against 0 to 31.
 */
#include "drawing/SystemValues.h"

#include "platform/Errors.h"
#include "platform/Gestalt.h"
#include "platform/Ticks.h"

SInt32 GestaltValue(OSType selector)
{
    SInt32 response = 0;
    return Gestalt(selector, &response) == noErr ? response : 0;
}

Boolean IsAquaMenuLayout()
{
    return TestBit(UInt32(GestaltValue(gestaltMenuMgrAttr)), gestaltMenuMgrAquaLayoutBit);
}

Boolean TestBit(UInt32 value, SInt16 n)
{
    // The range check keeps every shift within 32 bits; for example, value 6 with n 1 gives true,
    // and n 32 gives false.
    return n >= 0 && n < 32 && ((value >> n) & 1u) != 0;
}

void SetBit(UInt32* address, SInt16 n)
{
    if (address && n >= 0 && n < 32)
        *address |= 1u << n;
}

void ClearBit(UInt32* address, SInt16 n)
{
    if (address && n >= 0 && n < 32)
        *address &= ~(1u << n);
}

void Delay(UInt32 ticks)
{
    // Calls the platform's two-argument Delay and does not ask for the final tick count.
    Delay(ticks, nullptr);
}
