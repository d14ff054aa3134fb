/*
 * Wraps process and Apple event calls: FindProcess walks the process list with a test, which the
 * Finder and login window searches use, and SendToLoginWindow builds a core event for that process
 * and sends it for log-out, sleep and shut-down. Platform results pass through CheckResult.
 * EndProcess ends the process unless a hook set by SetExitToShellHook takes its place.
 */
#include "application/ProcessHelpers.h"

#include "errors/CheckError.h"
#include "errors/LastError.h"
#include "platform/AppleEvents.h"
#include "platform/Errors.h"
#include "platform/Events.h"
#include "platform/StringComparison.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace {

ExitToShellHook gExitHook = nullptr;

// Send without a reply, letting the target interact and come forward.
constexpr AESendMode kRequestSendMode = kAENoReply | kAECanInteract | kAECanSwitchLayer;

// Walks the process list to the first process the test accepts.
template <class Test>
Boolean FindProcess(ProcessSerialNumber* found, Test test)
{
    // Starting from kNoProcess makes GetNextProcess return the first process.
    ProcessSerialNumber psn{kNoProcess, kNoProcess};
    for (;;) {
        // The end of the list is no error worth an alert.
        gLastError = GetNextProcess(&psn);
        // procNotFound marks the end of the list and ends the walk with false without going
        // through CheckResult; any other error also ends it.
        if (gLastError == procNotFound)
            return false;
        if (CheckResult(gLastError) != noErr)
            return false;
        Str255 name;
        name[0] = 0;
        ProcessInfoRec info{};
        info.processInfoLength = sizeof info;
        // The name is filled in only because processName points at this buffer, which the login
        // window test compares.
        info.processName = name;
        // A process whose information cannot be read is skipped and the walk goes on.
        if (CheckResult(GetProcessInformation(&psn, &info)) != noErr)
            continue;
        if (test(info)) {
            *found = psn;
            return true;
        }
    }
    return false;
}

void SendToLoginWindow(AEEventID eventID)
{
    ProcessSerialNumber loginWindow{kNoProcess, kNoProcess};
    if (!FindLoginWindowProcess(&loginWindow))
        return;
    AEAddressDesc target;
    // Initialized descriptors can be disposed whether or not creating them later succeeds.
    AEInitializeDesc(&target);
    if (CheckResult(AECreateDesc(typeProcessSerialNumber, &loginWindow, sizeof loginWindow, &target))
        != noErr)
        return;
    AppleEvent event;
    AEInitializeDesc(&event);
    if (CheckResult(AECreateAppleEvent(kCoreEventClass, eventID, &target, kAutoGenerateReturnID,
            kAnyTransactionID, &event))
        == noErr) {
        AppleEvent reply;
        AEInitializeDesc(&reply);
        CheckResult(AESend(&event, &reply, kRequestSendMode, kAENormalPriority, kAEDefaultTimeout,
            nullptr, nullptr));
        AEDisposeDesc(&reply);
    }
    AEDisposeDesc(&event);
    AEDisposeDesc(&target);
}

} // namespace

Boolean IsKeyDown(UInt16 keyCode)
{
    KeyMap keys{};
    GetKeys(keys);
    const auto* bytes = reinterpret_cast<const UInt8*>(keys);
    // KeyMap is 16 bytes, one bit per key code, lowest bit first: key code 58 is bit 2 of byte 7.
    return (bytes[(keyCode / 8) & 15] >> (keyCode % 8)) & 1;
}

void GetMouseGlobal(Point* where)
{
    EventRecord event{};
    EventAvail(everyEvent, &event);
    *where = event.where;
}

Boolean IsFrontProcess()
{
    ProcessSerialNumber front{};
    ProcessSerialNumber current{};
    Boolean same = false;
    CheckResult(GetFrontProcess(&front));
    CheckResult(GetCurrentProcess(&current));
    CheckResult(SameProcess(&front, &current, &same));
    return same;
}

void BringToFront()
{
    ProcessSerialNumber current{};
    CheckResult(GetCurrentProcess(&current));
    CheckResult(SetFrontProcess(&current));
}

void BringFinderToFront()
{
    ProcessSerialNumber finder{};
    if (FindProcess(&finder, [](const ProcessInfoRec& info) {
            return info.processType == kFinderProcessType;
        }))
        CheckResult(SetFrontProcess(&finder));
}

Boolean FindLoginWindowProcess(ProcessSerialNumber* process)
{
    static const unsigned char kLoginWindow[] = "\x0bloginwindow";
    *process = ProcessSerialNumber{kNoProcess, kNoProcess};
    return FindProcess(process, [](const ProcessInfoRec& info) {
        return EqualString(info.processName, kLoginWindow, false, false);
    });
}

void RequestLogOut()
{
    SendToLoginWindow(kAEReallyLogOut);
}

void RequestSleep()
{
    SendToLoginWindow(kAESleep);
}

void RequestShutDown()
{
    SendToLoginWindow(kAEShutDown);
}

void GetCurrentApplicationName(StringPtr name)
{
    const QByteArray utf8 = QCoreApplication::applicationName().toUtf8();
    // Cut at 255 bytes without splitting a character.
    qsizetype length = std::min<qsizetype>(utf8.size(), 255);
    // A byte of the form 10xxxxxx continues a character: when byte 255 of a long name is such a
    // byte, length steps back to that character's first byte, so the whole character is dropped.
    while (length > 0 && length < utf8.size() && (UInt8(utf8[length]) & 0xC0) == 0x80)
        --length;
    name[0] = UInt8(length);
    std::memcpy(name + 1, utf8.constData(), size_t(length));
}

void SetExitToShellHook(ExitToShellHook hook)
{
    gExitHook = hook;
}

void EndProcess()
{
    // With a hook the call returns, so the caller goes on running after EndProcess.
    if (gExitHook) {
        gExitHook();
        return;
    }
    ExitToShell();
}
