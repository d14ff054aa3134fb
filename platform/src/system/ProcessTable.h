// The processes the Process Manager knows and how a serial number, process id or signature
// names one of them.
#pragma once

#include "platform/AppleEvents.h"
#include "platform/Processes.h"

namespace processes {

enum class Known { kNone, kSelf, kFinder, kLoginWindow, kOtherApplication };

Known Classify(const ProcessSerialNumber& psn);
// The process an address descriptor names; kNone for an address no process answers to, and
// errAEUnknownAddressType in *error for a descriptor that is no address.
Known AddressedProcess(const AEAddressDesc* address, OSErr* error);
ProcessSerialNumber SerialNumberOf(Known process);
OSType OwnSignature();

} // namespace processes
