// Small system services: Gestalt answers, bits counted from the least significant end, and a
// blocking delay.
#pragma once

#include "platform/Types.h"

// Gestalt's answer for the selector, or 0 when Gestalt fails.
SInt32 GestaltValue(OSType selector);
// Bit 1 of Gestalt 'menu'.
Boolean IsAquaMenuLayout();
// Bit n (0 the least significant) of a 32-bit value; n outside 0-31 is clear and never set.
Boolean TestBit(UInt32 value, SInt16 n);
void SetBit(UInt32* address, SInt16 n);
void ClearBit(UInt32* address, SInt16 n);
// Waits the ticks without running the event loop.
void Delay(UInt32 ticks);
