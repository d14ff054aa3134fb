// Notification objects, the list that keeps them until the application comes forward, the
// millisecond timer and the clock control's time of day.
#include "../support/ClasslibFixtures.h"

#include "notifications/ClockTime.h"
#include "notifications/TClockControl.h"
#include "notifications/TMilliSecondTimer.h"
#include "notifications/TNotification.h"
#include "notifications/TNotificationArray.h"
#include "notifications/TPoliteNotification.h"
#include "platform/Notification.h"
#include "platform/Controls.h"
#include "platform/DateTime.h"
#include "platform/Windows.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>

#include <cstdlib>

using namespace classlibtest;

namespace {

// gInFront is the answer the front-process hook gives. SetUp installs InFront through
// SetFrontProcessTest, so each test decides whether the application counts as frontmost by setting
// this flag before it posts anything.
bool gInFront = false;
Boolean InFront()
{
    return gInFront;
}

// Counts Respond calls from both counting classes. SetUp resets it to zero, so each test's
// expectation counts only its own notifications.
int gResponds = 0;

// Polite kind: in the first test it responds at once when the application is in front, and nothing
// joins the pending list.
class CountingNotification : public TPoliteNotification {
public:
    void Respond() override { ++gResponds; }
};

// Plain kind: posted in the background it gets a response routine, with nmResp set and nmRefCon
// pointing back to the object, as ResponseRoutineRespondsRemovesAndFrees checks.
class CountingPlainNotification : public TNotification {
public:
    void Respond() override { ++gResponds; }
};

// Encodes a 16 by 16 blue image as PNG bytes, so the 'icns' resource given to AppResources holds
// real image data that the request's icon can be built from.
Bytes IconPng()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    // The buffer has to be open for writing before QImage::save can write into png through it.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return Bytes(png.begin(), png.end());
}

class NotificationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The platform posts desktop notifications on the session bus; these tests must never
        // reach the real desktop's.
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/mirrorlane-test-bus", 1);
        gResponds = 0;
        // Each test gets a fresh global array, initialised before any Post or RequestAttention
        // adds to it.
        gNotifications = new TNotificationArray;
        gNotifications->Init();
        SetFrontProcessTest(InFront);
    }
    void TearDown() override
    {
        // The global is cleared and the hook removed, so no later test calls into InFront or sees
        // this test's array.
        gNotifications->Free();
        gNotifications = nullptr;
        SetFrontProcessTest(nullptr);
    }
};

// Allocation and Init are separate steps, and every notification must have both before SetMessage
// or Post.
template <class T>
T* Make()
{
    auto* object = new T;
    object->Init();
    return object;
}

} // namespace

TEST_F(NotificationsTest, PoliteNotificationInFrontRespondsAtOnceAndIsNeverPosted)
{
    gInFront = true;
    // In front, Post goes straight to Respond: the count becomes 1 while neither the array nor the
    // platform holds anything.
    Make<CountingNotification>()->Post();
    EXPECT_EQ(gResponds, 1);
    EXPECT_EQ(gNotifications->Count(), 0u);
    EXPECT_EQ(platform::InstalledNotificationCount(), 0u);
}

TEST_F(NotificationsTest, BackgroundRequestWaitsUntilTheApplicationComesForward)
{
    // Supplies an 'icns' resource with ID 128 holding the PNG; with it present RequestAttention's
    // request gets an icon, which the nmIcon check below relies on.
    AppResources resources({{FOUR_CHAR("icns"), 128, IconPng()}});
    gInFront = false;
    // In the background RequestAttention posts a notification that waits in gNotifications and is
    // also installed with the platform.
    RequestAttention();
    ASSERT_EQ(gNotifications->Count(), 1u);
    TNotification* posted = gNotifications->GetNotification(0);
    EXPECT_NE(posted->fRequest->nmIcon, nullptr);
    EXPECT_EQ(posted->fRequest->nmResp, nullptr);   // polite: no response routine
    // The mark of 1 and the system alert sound are the settings RequestAttention's request is
    // expected to carry.
    EXPECT_EQ(posted->fRequest->nmMark, 1);
    EXPECT_EQ(posted->fRequest->nmSound, kNMSystemAlertSound);
    EXPECT_EQ(platform::InstalledNotificationCount(), 1u);

    auto* second = Make<CountingPlainNotification>();
    // SetMessage takes a length-prefixed string: the leading byte 5 is the length, so nmStr ends
    // up with the five characters Hello.
    second->SetMessage(reinterpret_cast<const unsigned char*>("\x05Hello"));
    EXPECT_EQ(Text(second->fRequest->nmStr), "Hello");
    second->Post();
    EXPECT_EQ(platform::InstalledNotificationCount(), 2u);

    // Coming to the front answers every one and withdraws the platform requests.
    PostPendingNotifications();
    EXPECT_EQ(gNotifications->Count(), 0u);
    EXPECT_EQ(gResponds, 1);   // the plain one counts; RequestAttention's does nothing
    EXPECT_EQ(platform::InstalledNotificationCount(), 0u);
}

TEST_F(NotificationsTest, AttentionWithoutTheIconFamilyIsStillRequestedAndNoError)
{
    // The only resource is a 'STR ' whose data is a length byte of 1 and 'x', so there is no icon
    // family to load.
    AppResources resources({{FOUR_CHAR("STR "), 1, Bytes{1, UInt8('x')}}});
    static int alerts = 0;
    alerts = 0;
    // A lambda that captures nothing converts to a plain function pointer, which is why alerts is
    // static rather than a local the lambda would have to capture.
    SetErrorAlertHook([](const ErrorAlertContents&) -> SInt16 {
        ++alerts;
        return kErrorAlertContinueItem;
    });
    gInFront = false;
    RequestAttention();
    // The hook is removed straight after the call under test, before any ASSERT could return early
    // and leave it installed.
    SetErrorAlertHook(nullptr);
    ASSERT_EQ(gNotifications->Count(), 1u);
    EXPECT_EQ(gNotifications->GetNotification(0)->fRequest->nmIcon, nullptr);
    // A missing icon leaves nmIcon null and raises no alert, yet the attention request is still
    // posted.
    EXPECT_EQ(alerts, 0);
}

TEST_F(NotificationsTest, ResponseRoutineRespondsRemovesAndFrees)
{
    gInFront = false;
    auto* notification = Make<CountingPlainNotification>();
    notification->Post();
    // The request pointer is kept because the response routine frees the notification, so
    // notification must not be touched after the call.
    NMRecPtr request = notification->fRequest;
    ASSERT_NE(request->nmResp, nullptr);
    // nmRefCon carries the notification itself; this is how the routine finds the object to
    // respond to, remove and free.
    EXPECT_EQ(request->nmRefCon, notification);
    request->nmResp(request);   // as the platform calls it when the user answers
    EXPECT_EQ(gResponds, 1);
    EXPECT_EQ(gNotifications->Count(), 0u);
    EXPECT_EQ(platform::InstalledNotificationCount(), 0u);
}

TEST(MilliSecondTimer, SetsTheFlagOnceTheTimeHasPassed)
{
    auto* timer = new TMilliSecondTimer;
    // Init clears gTimerFired, which is why it is forced true first: the check below then proves
    // Init cleared it.
    gTimerFired = true;
    timer->Init(5);
    EXPECT_FALSE(gTimerFired);
    QElapsedTimer elapsed;
    elapsed.start();
    // Events are pumped in 20 ms slices for up to 10 seconds, so the 5 ms timer can deliver; the
    // loop stops as soon as the flag is set.
    while (!gTimerFired && elapsed.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(gTimerFired);
    timer->Free();

    // Freed before its time: the flag stays clear.
    auto* early = new TMilliSecondTimer;
    // A 60 second interval cannot elapse before Free, so the flag staying clear shows nothing
    // fired.
    early->Init(60000);
    early->Free();
    EXPECT_FALSE(gTimerFired);
}

TEST(ClockTime, TimeOfDayOfTheClockControl)
{
    Rect bounds{100, 100, 200, 300};
    WindowRef window = NewCWindow(nullptr, &bounds, reinterpret_cast<const unsigned char*>("\x01W"),
        false, documentProc, kFirstWindowOfClass, false, nullptr);
    Rect clockBounds{10, 10, 30, 120};
    // A seconds clock control, whose time is read and written as a LongDateRec through
    // kControlClockLongDateTag.
    ControlRef clock = NewControl(window, &clockBounds, reinterpret_cast<const unsigned char*>(""),
        false, 0, 0, 0, kControlClockTimeSecondsProc, 0);
    ASSERT_NE(clock, nullptr);

    // 07:30:15 on some day gives its seconds since midnight.
    LongDateRec date{};
    date.year = 2026;
    date.month = 12;
    date.day = 16;
    date.hour = 7;
    date.minute = 30;
    date.second = 15;
    date.dayOfWeek = 4;
    ASSERT_EQ(SetControlData(clock, kControlEntireControl, kControlClockLongDateTag, sizeof date,
                  &date), noErr);
    // 7 × 3600 + 30 × 60 + 15 = 25200 + 1800 + 15 = 27015 seconds since midnight.
    EXPECT_EQ(GetClockTimeOfDay(clock), 27015u);

    // Zero must appear in the control's date record as 00:00:00.
    SetClockTimeOfDay(clock, 0);
    LongDateRec shown{};
    Size size = 0;
    ASSERT_EQ(GetControlData(clock, kControlEntireControl, kControlClockLongDateTag, sizeof shown,
                  &shown, &size), noErr);
    EXPECT_EQ(shown.hour, 0);
    EXPECT_EQ(shown.minute, 0);
    EXPECT_EQ(shown.second, 0);
    EXPECT_EQ(GetClockTimeOfDay(clock), 0u);
    // 86399 is 23:59:59, the last second of a day, and it reads back unchanged.
    SetClockTimeOfDay(clock, 86399);
    EXPECT_EQ(GetClockTimeOfDay(clock), 86399u);
    SetClockToNow(clock);
    // The current time is not known in advance, so only the range is checked: every time of day is
    // below 86400.
    EXPECT_LT(GetClockTimeOfDay(clock), 86400u);

    // The control object works on the platform control it is bound to.
    auto* object = new TClockControl;
    // The object is bound by setting fControlRef directly; SetTimeOfDay and GetTimeOfDay then act
    // on clock.
    object->fControlRef = clock;
    object->SetTimeOfDay(27015);
    EXPECT_EQ(object->GetTimeOfDay(), 27015u);
    ASSERT_EQ(GetControlData(clock, kControlEntireControl, kControlClockLongDateTag, sizeof shown,
                  &shown, &size), noErr);
    EXPECT_EQ(shown.hour, 7);
    EXPECT_EQ(shown.minute, 30);
    EXPECT_EQ(shown.second, 15);
    object->Free();   // disposes of the platform control too
    // The clock control went with the object, so only the window is left to dispose of.
    DisposeWindow(window);
}
