// The Process Manager, the requests the login window process passes to systemd-logind, and the
// inhibitor lock that keeps the machine awake; logind is a fake service on a private bus.
#include "platform/AppleEvents.h"
#include "platform/Errors.h"
#include "platform/Processes.h"

#include "PrivateBus.h"

#include <gtest/gtest.h>

#include <QDBusUnixFileDescriptor>

#include <poll.h>
#include <unistd.h>

#include <string>

using systemtest::FakeService;

namespace {

// The well-known bus name each fake logind claims.
const QString kLogind = QStringLiteral("org.freedesktop.login1");

// Fills info for psn with a local Str255 as the name buffer. Returns an empty string when
// GetProcessInformation fails.
std::string NameOf(const ProcessSerialNumber& psn, ProcessInfoRec* info)
{
    Str255 name = {};
    info->processInfoLength = sizeof *info;
    info->processName = name;
    info->processAppSpec = nullptr;
    if (GetProcessInformation(&psn, info) != noErr)
        return {};
    // The buffer is local to this function, so the pointer to it is cleared before returning.
    info->processName = nullptr;
    // Str255 is a Pascal string: name[0] holds the length and the text starts at name+1.
    return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
}

OSErr SendToLoginWindow(AEEventID eventID)
{
    ProcessSerialNumber loginWindow = {0, kNoProcess};
    ProcessInfoRec info;
    // Walks the process list from kNoProcess until a process is named "loginwindow".
    while (GetNextProcess(&loginWindow) == noErr)
        if (NameOf(loginWindow, &info) == "loginwindow")
            break;
    AEAddressDesc address;
    AECreateDesc(typeProcessSerialNumber, &loginWindow, sizeof loginWindow, &address);
    AppleEvent event;
    AECreateAppleEvent(kCoreEventClass, eventID, &address, kAutoGenerateReturnID,
        kAnyTransactionID, &event);
    // Only AESend's result is returned. The tests expect noErr for handled events and
    // errAEEventNotHandled for others, even though no reply is requested.
    OSErr err = AESend(&event, nullptr, kAENoReply | kAEAlwaysInteract | kAECanSwitchLayer,
        kAENormalPriority, kAEDefaultTimeout, nullptr, nullptr);
    AEDisposeDesc(&event);
    AEDisposeDesc(&address);
    return err;
}

} // namespace

TEST(ProcessManager, WalksThisProcessTheFinderAndTheLoginWindow)
{
    ProcessSerialNumber psn = {0, kNoProcess};
    std::vector<std::pair<std::string, OSType>> seen;
    ProcessInfoRec info;
    // The walk ends when GetNextProcess fails. psn is expected to end back at kNoProcess, with
    // exactly three processes seen: this one, then the Finder, then loginwindow.
    while (GetNextProcess(&psn) == noErr) {
        std::string name = NameOf(psn, &info);
        seen.emplace_back(name, info.processType);
    }
    EXPECT_EQ(psn.lowLongOfPSN, kNoProcess);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1], std::make_pair(std::string("Finder"), OSType(kFinderProcessType)));
    EXPECT_EQ(seen[2].first, "loginwindow");

    // A serial number with high word 0 and this process's pid as low word must compare equal to
    // the current process.
    ProcessSerialNumber current, byNumber = {0, UInt32(getpid())};
    ASSERT_EQ(GetCurrentProcess(&current), noErr);
    Boolean same = false;
    EXPECT_EQ(SameProcess(&current, &byNumber, &same), noErr);
    EXPECT_TRUE(same);
    ProcessSerialNumber finder = {kOtherProcessHigh, kFinderProcessLow};
    EXPECT_EQ(SameProcess(&current, &finder, &same), noErr);
    EXPECT_FALSE(same);
    // {7,7} is expected to match no process, so all three calls below report procNotFound.
    ProcessSerialNumber nobody = {7, 7};
    EXPECT_EQ(SameProcess(&current, &nobody, &same), procNotFound);
    EXPECT_EQ(GetProcessInformation(&nobody, &info), procNotFound);
    EXPECT_EQ(SetFrontProcess(&nobody), procNotFound);

    platform::SetProcessSignature(FOUR_CHAR("MrLk"));
    // Called only to refresh info, so the new signature can be read back; the name is ignored.
    NameOf(current, &info);
    EXPECT_EQ(info.processSignature, FOUR_CHAR("MrLk"));
    EXPECT_EQ(info.processType, kApplicationProcessType);
}

TEST(ProcessManager, WithNoActiveWindowAnotherProcessIsInFront)
{
    ProcessSerialNumber front, current;
    ASSERT_EQ(GetFrontProcess(&front), noErr);
    GetCurrentProcess(&current);
    Boolean same = true;
    ASSERT_EQ(SameProcess(&front, &current, &same), noErr);
    EXPECT_FALSE(same);   // no window was ever shown in this test program
}

TEST(ProcessManager, LoginWindowEventsBecomeLogindRequests)
{
    systemtest::PrivateBusAddress();
    FakeService logind(kLogind);
    ASSERT_TRUE(logind.IsRegistered());
    struct Case {
        AEEventID event;
        const char* path;
        const char* member;
        bool interactive;
    };
    // Log out becomes Terminate on the session object "auto". Sleep and shut down call the manager
    // object with one argument, which must be true.
    const Case cases[] = {
        {kAEReallyLogOut, "/org/freedesktop/login1/session/auto", "Terminate", false},
        {kAESleep, "/org/freedesktop/login1", "Suspend", true},
        {kAEShutDown, "/org/freedesktop/login1", "PowerOff", true},
    };
    for (const Case& c : cases) {
        // Counting earlier calls first makes the wait look for exactly one new call, which
        // fCalls.back() then holds.
        size_t before = logind.fCalls.size();
        EXPECT_EQ(SendToLoginWindow(c.event), noErr);
        ASSERT_TRUE(logind.WaitForCalls(before + 1)) << c.member;
        const FakeService::Call& call = logind.fCalls.back();
        EXPECT_EQ(call.path, QString::fromLatin1(c.path));
        EXPECT_EQ(call.member, QString::fromLatin1(c.member));
        if (c.interactive) {
            ASSERT_EQ(call.arguments.size(), 1);
            EXPECT_TRUE(call.arguments[0].toBool());
        }
    }
    // An event the login window process has no action for.
    EXPECT_EQ(SendToLoginWindow(kAEOpenDocuments), errAEEventNotHandled);
}

TEST(ProcessManager, WithoutLogindARequestDoesNothingAndIsNoError)
{
    systemtest::PrivateBusAddress();   // the bus is there, logind is not
    // No FakeService exists here, so nothing owns the logind name. The request still reports
    // noErr.
    EXPECT_EQ(SendToLoginWindow(kAESleep), noErr);
}

TEST(ProcessManager, ActivityHoldsAnInhibitorLockUntilTheIntervalPasses)
{
    systemtest::PrivateBusAddress();
    FakeService logind(kLogind);
    int writeEnd = -1;
    // For Inhibit only, returns the read end of a new pipe as the lock and keeps the write end.
    // QDBusUnixFileDescriptor holds its own duplicate, so ends[0] can be closed at once.
    logind.fAnswer = [&](const FakeService::Call& call, QString*) -> QVariantList {
        if (call.member != QLatin1String("Inhibit"))
            return {};
        int ends[2];
        if (pipe(ends) != 0)
            return {};
        writeEnd = ends[1];
        QDBusUnixFileDescriptor descriptor(ends[0]);
        close(ends[0]);
        return {QVariant::fromValue(descriptor)};
    };
    // Two activity reports within one interval must produce a single Inhibit call.
    platform::SetKeepAwakeInterval(300);
    EXPECT_EQ(UpdateSystemActivity(UsrActivity), noErr);
    EXPECT_EQ(UpdateSystemActivity(UsrActivity), noErr);   // one request, not two
    ASSERT_TRUE(systemtest::PumpUntil([] { return platform::HoldsKeepAwakeLock(); }));
    ASSERT_EQ(logind.fCalls.size(), 1u);
    const QVariantList& args = logind.fCalls[0].arguments;
    // Logind's Inhibit takes what, who, why and mode; only the first and last are checked.
    ASSERT_EQ(args.size(), 4);
    EXPECT_EQ(args[0].toString(), QStringLiteral("sleep:idle"));
    EXPECT_EQ(args[3].toString(), QStringLiteral("block"));

    // Once no activity is reported, the lock is let go: no reader of the pipe is left.
    ASSERT_TRUE(systemtest::PumpUntil([] { return !platform::HoldsKeepAwakeLock(); }));
    // On a pipe, polling the write end reports POLLERR once no descriptor for the read end is left
    // open, so this detects that the lock was released.
    pollfd p = {writeEnd, POLLOUT, 0};
    ASSERT_TRUE(systemtest::PumpUntil([&] {
        return poll(&p, 1, 0) == 1 && (p.revents & POLLERR);
    }));
    close(writeEnd);
    // An activity type that the call rejects.
    EXPECT_EQ(UpdateSystemActivity(9), paramErr);
    // Puts the interval back for the tests that run after this one.
    platform::SetKeepAwakeInterval(60000);
}
