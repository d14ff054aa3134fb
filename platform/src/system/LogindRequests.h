// Requests to systemd-logind on the system bus: the actions the login window process performs
// for the core events it is sent. Sent without waiting; no logind: nothing happens, logged.
#pragma once

#include "platform/AppleEvents.h"

namespace logind {

// The logind request for a core event sent to the login window process: rlgo ends the
// session, slep suspends, shut powers off, rest reboots. False for any other event.
bool RequestForEvent(AEEventID eventID);

} // namespace logind
