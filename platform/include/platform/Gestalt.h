// Gestalt: what the platform offers, answered for the selectors the callers ask. The answers
// describe this platform as it is: the Aqua menu layout (paths separated by "/"), file systems
// with large volumes, contextual menus, drag and drop, the Appearance Manager, sleep only when
// systemd-logind can suspend the machine, no text services, no Macintosh model.
#pragma once

#include "platform/Types.h"

enum : OSType {
    gestaltSystemVersion = FOUR_CHAR("sysv"),        // 0xMMmb: 0x1030 is 10.3.0
    gestaltSystemVersionMajor = FOUR_CHAR("sys1"),
    gestaltSystemVersionMinor = FOUR_CHAR("sys2"),
    gestaltSystemVersionBugFix = FOUR_CHAR("sys3"),
    gestaltMachineType = FOUR_CHAR("mach"),
    gestaltQuickdrawVersion = FOUR_CHAR("qd  "),
    gestaltSoundAttr = FOUR_CHAR("snd "),
    gestaltTSMgrVersion = FOUR_CHAR("tsmv"),
    gestaltContextualMenuAttr = FOUR_CHAR("cmnu"),
    gestaltMenuMgrAttr = FOUR_CHAR("menu"),
    gestaltFSAttr = FOUR_CHAR("fs  "),
    gestaltPowerMgrAttr = FOUR_CHAR("powr"),
    gestaltDragMgrAttr = FOUR_CHAR("drag"),
    gestaltAppearanceAttr = FOUR_CHAR("appr"),
};

// Bits of the answers (numbered from 0 at the least significant bit).
enum : SInt32 {
    gestaltMenuMgrPresentBit = 0,
    gestaltMenuMgrAquaLayoutBit = 1,
    gestaltMenuMgrAquaLayoutMask = 1 << gestaltMenuMgrAquaLayoutBit,
    gestaltHasFSSpecCalls = 1,
    gestaltFSSupports4GBVols = 4,
    gestaltFSSupports2TBVols = 5,
    gestaltPMgrExists = 0,
    gestaltContextualMenuTrapAvailable = 0,
    gestaltDragMgrPresent = 0,
    gestaltAppearanceExists = 0,
    gestaltAppearanceCompatMode = 1,
    gestaltSoundIOMgrPresent = 3,
    gestaltHasSoundInputDevice = 5,
    gestaltMacOSXQD = 0x0300,
};

// The system version this layer answers: the toolbox level it supplies.
constexpr SInt32 kPlatformSystemVersion = 0x1030;

// Stores the answer for the selector in *response: noErr, or gestaltUndefSelectorErr (and 0)
// for a selector this platform does not define, paramErr for a null response.
OSErr Gestalt(OSType selector, SInt32* response);

namespace platform {

// Whether systemd-logind on the system D-Bus offers to suspend the machine ("yes" or
// "challenge" from CanSuspend). Asked once; no bus, no logind or no answer within two seconds
// is no.
bool SystemCanSleep();
// Forgets the remembered answers, so that the next question asks the system again.
void ResetGestaltForTesting();

} // namespace platform
