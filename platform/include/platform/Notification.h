// The Notification Manager: asks for the user's attention while the application is in the
// background. An installed request sets the urgency hint of the application's visible windows
// (cleared by the desktop when the application comes to the front), rings the desktop bell for
// the alert sound, and posts a desktop notification (org.freedesktop.Notifications on the
// session bus, when one is offered) showing the request's message. When the user clicks the
// desktop notification, the application is brought forward and the request's response routine
// runs. Removing a request withdraws its desktop notification.
#pragma once

#include "platform/Types.h"

struct NMRec;
using NMRecPtr = NMRec*;
using NMProcPtr = void (*)(NMRecPtr request);
using NMUPP = NMProcPtr;

struct NMRec {
    void* qLink;
    SInt16 qType;        // nmType
    SInt16 nmFlags;
    SInt32 nmPrivate;
    SInt16 nmReserved;
    SInt16 nmMark;       // 1: mark the application
    Handle nmIcon;       // an icon suite, or null
    Handle nmSound;      // kNMSystemAlertSound for the alert sound, null for none
    StringPtr nmStr;     // the message, or null
    NMUPP nmResp;        // the response routine, or null
    void* nmRefCon;
};

enum : SInt16 { nmType = 8 };

inline Handle const kNMSystemAlertSound = reinterpret_cast<Handle>(-1);

NMUPP NewNMUPP(NMProcPtr proc);
void DisposeNMUPP(NMUPP upp);

// nmTypErr for a record whose qType is not nmType; installing an installed request does nothing.
OSErr NMInstall(NMRecPtr request);
// qErr for a request that is not installed.
OSErr NMRemove(NMRecPtr request);

namespace platform {

// How many requests are installed.
size_t InstalledNotificationCount();

} // namespace platform
