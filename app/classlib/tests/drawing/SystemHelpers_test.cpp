// Gestalt values, bits, the version resource, application resources, timer tasks and web
// addresses.
#include "../support/ClasslibFixtures.h"

#include "drawing/ResourceHelpers.h"
#include "drawing/SystemValues.h"
#include "drawing/TimerTasks.h"
#include "drawing/VersionResource.h"
#include "drawing/WebAddresses.h"
#include "platform/InternetConfig.h"
#include "platform/Gestalt.h"

#include <QElapsedTimer>

#include <functional>
#include <QCoreApplication>

using namespace classlibtest;

namespace {

// Processes Qt events in 20 ms slices until the condition holds. It answers false after 10
// seconds, so a timer that never fires fails the assert instead of hanging.
bool PumpUntil(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// The timer callback is a plain function, so its count is global.
int gFired = 0;
void CountFiring(TMTaskPtr)
{
    ++gFired;
}

} // namespace

TEST(SystemValues, GestaltValuesAndBits)
{
    EXPECT_EQ(GestaltValue(FOUR_CHAR("zzzz")), 0);   // a selector the system does not define
    EXPECT_GE(GestaltValue(gestaltSystemVersion), 0x1030);
    EXPECT_TRUE(IsAquaMenuLayout());

    struct Case {
        UInt32 value;
        SInt16 bit;
        bool set;
    };
    // Bit numbers outside 0 to 31, such as 32 and -1, always test false.
    const Case cases[] = {
        {0x1, 0, true}, {0x2, 0, false}, {0x2, 1, true}, {0x80000000u, 31, true},
        {0x80000000u, 0, false}, {0xFFFFFFFFu, 32, false}, {0xFFFFFFFFu, -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TestBit(c.value, c.bit), c.set) << c.value << " bit " << c.bit;
    UInt32 word = 0;
    // Setting bits 0 and 31 gives 0x80000001, and bit 40 is ignored. Clearing bit 31 then leaves
    // 1.
    SetBit(&word, 0);
    SetBit(&word, 31);
    SetBit(&word, 40);   // outside the word: nothing
    EXPECT_EQ(word, 0x80000001u);
    ClearBit(&word, 31);
    EXPECT_EQ(word, 1u);
}

TEST(VersionResource, ReadsTheShortVersionStageAndRegion)
{
    // Version 2.1.3, final, region 15, short version "2.1.3".
    AppResources resources({{FOUR_CHAR("vers"), 1,
        Bytes{0x02, 0x13, 0x80, 0x00, 0x00, 0x0F, 5, '2', '.', '1', '.', '3', 0}}});
    Str255 version;
    // Read from the given version resource, the only one the test installs.
    ApplicationVersionString(version);
    EXPECT_EQ(Text(version), "2.1.3");
    EXPECT_TRUE(IsFinalRelease());
    EXPECT_TRUE(IsVersionRegion15());
    EXPECT_FALSE(IsVersionRegion14());
}

TEST(VersionResource, BetaWithALengthByteThatOverrunsIsCutAtTheEnd)
{
    AppResources resources({{FOUR_CHAR("vers"), 1,
        Bytes{0x01, 0x00, 0x60, 0x02, 0x00, 0x0E, 200, '1', '.', '0'}}});
    Str255 version;
    ApplicationVersionString(version);
    EXPECT_EQ(Text(version), "1.0");
    EXPECT_FALSE(IsFinalRelease());
    EXPECT_TRUE(IsVersionRegion14());
    EXPECT_FALSE(IsVersionRegion15());
}

TEST(VersionResource, WithoutOneTheVersionIsUnknownAndFinal)
{
    // A resource of another type only, so none of the version kind is found. The defaults are
    // "?.?", a final release, and true for both regions.
    AppResources resources({{FOUR_CHAR("STR "), 1, PascalBytes("x")}});
    Str255 version;
    ApplicationVersionString(version);
    EXPECT_EQ(Text(version), "?.?");
    EXPECT_TRUE(IsFinalRelease());
    EXPECT_TRUE(IsVersionRegion15());
    EXPECT_TRUE(IsVersionRegion14());
}

TEST(ResourceHelpers, AppResourceWhateverTheCurrentFileAndRemovals)
{
    AppResources resources({{FOUR_CHAR("TEST"), 5, PascalBytes("app")}});
    testsupport::TempDir dir;
    const std::string path = (dir.Path() / "doc.rsrc").string();
    CreateResFileAtPath(path.c_str());
    // A document resource file is opened and made current. It gets three resources of the
    // application's type and id range, plus one of another type.
    SInt16 document = OpenResFileAtPath(path.c_str(), fsRdWrPerm);
    ASSERT_NE(document, kResFileNotOpened);
    const unsigned char empty[1] = {0};
    for (SInt16 id : {5, 6, 7}) {
        Handle h = NewHandle(1);
        **h = char(id);
        AddResource(h, FOUR_CHAR("TEST"), id, empty);
    }
    Handle other = NewHandle(1);
    AddResource(other, FOUR_CHAR("KEEP"), 1, empty);

    // Found even though the document is the current file, and it returns the application's copy:
    // length byte plus 3 characters is 4. The current file is left as it was.
    Handle fromApp = GetAppResource(FOUR_CHAR("TEST"), 5);
    ASSERT_NE(fromApp, nullptr);
    EXPECT_EQ(GetHandleSize(fromApp), 4);   // the application's, not the document's
    EXPECT_EQ(CurResFile(), document);

    // Removes only id 6 from the current file, then every resource of that type; the other type
    // stays.
    RemoveResourceById(FOUR_CHAR("TEST"), 6);
    EXPECT_EQ(Count1Resources(FOUR_CHAR("TEST")), 2);
    EXPECT_EQ(Get1Resource(FOUR_CHAR("TEST"), 6), nullptr);
    RemoveAllResources(FOUR_CHAR("TEST"));
    EXPECT_EQ(Count1Resources(FOUR_CHAR("TEST")), 0);
    EXPECT_EQ(Count1Resources(FOUR_CHAR("KEEP")), 1);
    CloseResFile(document);
    // The application's resource is untouched.
    EXPECT_NE(GetAppResource(FOUR_CHAR("TEST"), 5), nullptr);
}

TEST(TimerTasks, InstalledTaskFiresOnceAndRemovalFreesIt)
{
    gFired = 0;
    // The task keeps the callback in tmAddr and calls it once; removing it after it fired, or
    // removing null, is accepted.
    TMTaskPtr task = InstallTimerTask(CountFiring, 1);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->tmAddr, &CountFiring);
    ASSERT_TRUE(PumpUntil([] { return gFired == 1; }));
    RemoveTimerTask(task);
    RemoveTimerTask(nullptr);

    // Removed before it can fire. The probe firing shows the count reached 2 with no extra call
    // from the removed task.
    TMTaskPtr never = InstallTimerTask(CountFiring, 60000);
    RemoveTimerTask(never);
    TMTaskPtr probe = InstallTimerTask(CountFiring, 5);
    ASSERT_TRUE(PumpUntil([] { return gFired == 2; }));
    RemoveTimerTask(probe);
    EXPECT_EQ(gFired, 2);
}

TEST(WebAddresses, WithInternetConfigOnlyWebAddressesAreOpened)
{
    // No message dialog in this resource file: the failure is still reported, and nothing waits.
    AppResources resources({{FOUR_CHAR("STR#"), 3187, StringList({"Cannot open it"})}});
    Str255 address;
    SetText(address, "file:///etc/passwd");
    // OpenURL answers noErr while Internet Config is not started and opens nothing.
    EXPECT_EQ(OpenURL(address), noErr);   // Internet Config not started: nothing happens
    StartInternetConfig(FOUR_CHAR("MrLk"));
    ASSERT_TRUE(IsInternetConfigRunning());
    // With it started, each of these addresses is refused with icNoURLErr.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "https://", "nothing"}) {
        SetText(address, refused);
        EXPECT_EQ(OpenURL(address), icNoURLErr) << refused;
    }
    StopInternetConfig();
    EXPECT_FALSE(IsInternetConfigRunning());
}
