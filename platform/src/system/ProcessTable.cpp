/*
 * Translates between the Known processes and the serial numbers, process ids and signatures that
 * name them. This process has a high word of 0 and a low word of either kCurrentProcess or its
 * pid; the others share kOtherProcessHigh, each with a fixed low word. SerialNumberOf builds, for
 * each process other than kNone, a number that Classify maps back to it.
 */
#include "system/ProcessTable.h"

#include "platform/Errors.h"

#include <unistd.h>

namespace processes {

namespace {

// This process's signature, set through platform::SetProcessSignature and matched by
// AddressedProcess.
OSType gSignature = FOUR_CHAR("????");

} // namespace

Known Classify(const ProcessSerialNumber& psn)
{
    if (psn.highLongOfPSN == 0) {
        if (psn.lowLongOfPSN == kCurrentProcess || psn.lowLongOfPSN == UInt32(getpid()))
            return Known::kSelf;
        return Known::kNone;
    }
    if (psn.highLongOfPSN != kOtherProcessHigh)
        return Known::kNone;
    switch (psn.lowLongOfPSN) {
    case kFinderProcessLow: return Known::kFinder;
    case kLoginWindowProcessLow: return Known::kLoginWindow;
    case kSomeOtherApplicationLow: return Known::kOtherApplication;
    default: return Known::kNone;
    }
}

Known AddressedProcess(const AEAddressDesc* address, OSErr* error)
{
    *error = noErr;
    Size size = AEGetDescDataSize(address);
    // A null address is treated as typeNull and so reported as an unknown address type.
    switch (address ? address->descriptorType : typeNull) {
    case typeProcessSerialNumber: {
        ProcessSerialNumber psn{};
        // A descriptor whose data size does not match its type leaves the switch and is also
        // reported as an unknown address type.
        if (size != sizeof psn)
            break;
        AEGetDescData(address, &psn, sizeof psn);
        return Classify(psn);
    }
    case typeKernelProcessID: {
        SInt32 pid = 0;
        if (size != sizeof pid)
            break;
        AEGetDescData(address, &pid, sizeof pid);
        return pid == SInt32(getpid()) ? Known::kSelf : Known::kNone;
    }
    case typeApplSignature: {
        OSType signature = 0;
        if (size != sizeof signature)
            break;
        AEGetDescData(address, &signature, sizeof signature);
        // The Finder and login window signatures are checked before this process's own.
        if (signature == kFinderSignature)
            return Known::kFinder;
        if (signature == kLoginWindowSignature)
            return Known::kLoginWindow;
        return signature == gSignature ? Known::kSelf : Known::kNone;
    }
    default:
        break;
    }
    *error = errAEUnknownAddressType;
    return Known::kNone;
}

ProcessSerialNumber SerialNumberOf(Known process)
{
    switch (process) {
    case Known::kSelf: return {0, UInt32(getpid())};
    case Known::kFinder: return {kOtherProcessHigh, kFinderProcessLow};
    case Known::kLoginWindow: return {kOtherProcessHigh, kLoginWindowProcessLow};
    case Known::kOtherApplication: return {kOtherProcessHigh, kSomeOtherApplicationLow};
    case Known::kNone: break;
    }
    // kNone, and any value outside the enum, gives the no-process serial.
    return {0, kNoProcess};
}

OSType OwnSignature()
{
    return gSignature;
}

} // namespace processes

namespace platform {

void SetProcessSignature(OSType signature)
{
    processes::gSignature = signature;
}

} // namespace platform
