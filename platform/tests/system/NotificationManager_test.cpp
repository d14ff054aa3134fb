// Notification requests: the desktop notification they post on the session bus, the response
// routine when the user clicks it, and its withdrawal; the desktop is a fake service.
#include "platform/Errors.h"
#include "platform/Notification.h"

#include "PrivateBus.h"

#include <gtest/gtest.h>

using systemtest::FakeService;

namespace {

// The well-known bus name the fake desktop service registers under.
const QString kNotifications = QStringLiteral("org.freedesktop.Notifications");

// The response routine receives only the request, so what it saw is kept in globals that SetUp
// resets before each test.
int gResponses = 0;
NMRecPtr gAnswered = nullptr;

// The routine removes its own request. The click test checks that afterwards no request is
// installed and a second NMRemove returns qErr.
void Respond(NMRecPtr request)
{
    ++gResponses;
    gAnswered = request;
    NMRemove(request);
}

NMRec MakeRequest(StringPtr message, NMUPP response)
{
    NMRec request{};
    request.qType = nmType;
    request.nmMark = 1;
    request.nmSound = kNMSystemAlertSound;
    request.nmStr = message;
    request.nmResp = response;
    return request;
}

class NotificationManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        systemtest::PrivateBusAddress();
        // The fake desktop answers each Notify with the next id (41, 42, and so on) and answers
        // every other method with nothing. fLastId therefore holds the id of the latest
        // notification.
        fDesktop.fAnswer = [this](const FakeService::Call& call, QString*) -> QVariantList {
            if (call.member == QLatin1String("Notify"))
                return {QVariant::fromValue(uint(++fLastId))};
            return {};
        };
        gResponses = 0;
        gAnswered = nullptr;
    }

    // Returns the nth (counted from 0) recorded call to the named method, or null if there are not
    // that many.
    const FakeService::Call* Find(const char* member, size_t nth = 0)
    {
        for (const auto& call : fDesktop.fCalls)
            if (call.member == QLatin1String(member) && nth-- == 0)
                return &call;
        return nullptr;
    }

    FakeService fDesktop{kNotifications};
    uint fLastId = 40;
};

} // namespace

TEST_F(NotificationManagerTest, ClickOnTheDesktopNotificationRunsTheResponseRoutine)
{
    ASSERT_TRUE(fDesktop.IsRegistered());
    Str255 message = "\x0cRun finished";
    NMRec request = MakeRequest(message, NewNMUPP(Respond));
    ASSERT_EQ(NMInstall(&request), noErr);
    EXPECT_EQ(NMInstall(&request), noErr);   // already installed: nothing more
    EXPECT_EQ(platform::InstalledNotificationCount(), 1u);
    ASSERT_TRUE(fDesktop.WaitForCalls(1));
    const FakeService::Call* notify = Find("Notify");
    ASSERT_NE(notify, nullptr);
    // In the Notify call, argument 4 is the body and argument 5 is the action list. The routine's
    // "default" action is what a click invokes.
    ASSERT_EQ(notify->arguments.size(), 8);
    EXPECT_EQ(notify->arguments[4].toString(), QStringLiteral("Run finished"));
    EXPECT_EQ(notify->arguments[5].toStringList().value(0), QStringLiteral("default"));

    // A click on another program's notification is not ours; a click on ours answers it (sent
    // again until it arrives after the desktop's answer to Notify).
    fDesktop.EmitSignal(QStringLiteral("/org/freedesktop/Notifications"), kNotifications,
        QStringLiteral("ActionInvoked"), {QVariant::fromValue(uint(7)), QStringLiteral("default")});
    ASSERT_TRUE(systemtest::PumpUntil([&] {
        // The signal is sent again on each pump until the routine runs, because a click that
        // arrives before the answer to Notify cannot yet be matched to the request.
        if (gResponses == 0)
            fDesktop.EmitSignal(QStringLiteral("/org/freedesktop/Notifications"), kNotifications,
                QStringLiteral("ActionInvoked"),
                {QVariant::fromValue(fLastId), QStringLiteral("default")});
        return gResponses > 0;
    }));
    EXPECT_EQ(gResponses, 1);
    EXPECT_EQ(gAnswered, &request);
    EXPECT_EQ(platform::InstalledNotificationCount(), 0u);
    EXPECT_EQ(NMRemove(&request), qErr);
}

TEST_F(NotificationManagerTest, RemovingARequestWithdrawsItsDesktopNotification)
{
    NMRec first = MakeRequest(nullptr, nullptr);
    NMRec second = MakeRequest(nullptr, nullptr);
    ASSERT_EQ(NMInstall(&first), noErr);
    ASSERT_EQ(NMInstall(&second), noErr);
    ASSERT_TRUE(fDesktop.WaitForCalls(2));
    // Removed before the desktop's answer may have arrived: withdrawn once it does.
    ASSERT_EQ(NMRemove(&first), noErr);
    ASSERT_TRUE(systemtest::PumpUntil([&] { return Find("CloseNotification") != nullptr; }));
    // first was installed first, so its notification got id 41, which is fLastId - 1.
    EXPECT_EQ(Find("CloseNotification")->arguments.value(0).toUInt(), fLastId - 1);
    ASSERT_EQ(NMRemove(&second), noErr);
    ASSERT_TRUE(systemtest::PumpUntil([&] { return Find("CloseNotification", 1) != nullptr; }));
    EXPECT_EQ(Find("CloseNotification", 1)->arguments.value(0).toUInt(), fLastId);
    EXPECT_EQ(platform::InstalledNotificationCount(), 0u);
}

TEST_F(NotificationManagerTest, RecordOfAnotherTypeIsRefused)
{
    NMRec request = MakeRequest(nullptr, nullptr);
    // A qType other than nmType is refused with nmTypErr. Since nothing was installed, removing
    // the request gives qErr.
    request.qType = 3;
    EXPECT_EQ(NMInstall(&request), nmTypErr);
    EXPECT_EQ(NMRemove(&request), qErr);
    EXPECT_EQ(platform::InstalledNotificationCount(), 0u);
}
