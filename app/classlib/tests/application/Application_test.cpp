// The application object's start-up, main loop and system version check.
#include "../support/WindowFixtures.h"

#include "application/ProcessHelpers.h"
#include "controls/TUserItemsArray.h"
#include "windows/TDummyWindow.h"
#include "windows/TFloatingWindowArray.h"
#include "platform/Gestalt.h"
#include "strings/PascalStrings.h"

namespace classlibtest {
namespace {

using ApplicationTest = LibraryTest;

// Checks the application's flags and every library global that start-up creates.
TEST_F(ApplicationTest, StartUpMakesTheLibraryGlobals)
{
    TApplication* app = TestApplication();
    EXPECT_TRUE(app->IsValid());
    EXPECT_TRUE(app->fToolboxReady);
    EXPECT_FALSE(app->fQuit);
    EXPECT_EQ(SystemInfoSystemVersion(), kPlatformSystemVersion);
    SInt32 contextual = 0;
    Gestalt(gestaltContextualMenuAttr, &contextual);
    // The contextual-menu flag follows bit 0 of the Gestalt answer.
    EXPECT_EQ(bool(SystemInfoHasContextualMenus()), (contextual & 1) != 0);
    // This platform has no text services.
    EXPECT_FALSE(SystemInfoHasTextServices());
    ASSERT_TRUE(gEventLoop && gEventLoop->IsValid());
    ASSERT_TRUE(gUserItems && gUserItems->IsValid());
    ASSERT_TRUE(gFloatingWindows && gFloatingWindows->IsValid());
    ASSERT_TRUE(gDummyWindow && gDummyWindow->IsValid());
    EXPECT_FALSE(IsWindowVisible(gDummyWindow->fWindowRef));
    EXPECT_EQ(gMainDevice, GetMainDevice());

    // gDesktopRect is the main screen rectangle inset by 5 pixels on each side, with the menu bar
    // height also taken off the top. A screen of 0,0,768,1024 with a 22-pixel bar gives top 27,
    // left 5, bottom 763, right 1019.
    Rect screen = (*GetMainDevice())->gdRect;
    EXPECT_EQ(gDesktopRect.left, screen.left + 5);
    EXPECT_EQ(gDesktopRect.top, screen.top + GetMBarHeight() + 5);
    EXPECT_EQ(gDesktopRect.right, screen.right - 5);
    EXPECT_EQ(gDesktopRect.bottom, screen.bottom - 5);
}

// The first two hex digits print as the first number, and the third and fourth hex digits each
// print as one further number: 0x1149 shows as 11.4.9.
TEST(SystemVersionText, ShowsTheFourDigits)
{
    const std::pair<SInt32, const char*> cases[] = {
        {0x1030, "10.3.0"}, {0x1029, "10.2.9"}, {0x1149, "11.4.9"}};
    for (const auto& [version, text] : cases) {
        Str255 shown;
        SystemVersionText(version, shown);
        EXPECT_EQ(Text(shown), text);
    }
}

// Global, so that the capture-free hook lambdas can count the exits.
int gExits = 0;

TEST_F(ApplicationTest, AnOlderSystemShowsTheVersionDialogAndEndsTheProcess)
{
    std::string shown;
    // The hook records the dialog id, reads the text of item 2, and answers with item 1.
    toolbox::testing::SetModalDialogHook([&](const toolbox::testing::ModalDialogInfo& info) {
        fDialogsShown.push_back(info.resourceID);
        shown = toolbox::testing::DialogItemDisplayText(info.dialog, 2).toStdString();
        return DialogItemIndex(1);
    });
    gExits = 0;
    SetExitToShellHook([] { ++gExits; });
    Str255 name;
    SetText(name, "Mirrorlane");
    CopyString(name, gApplicationName);
    // Adding 0x10 raises the third hex digit, which is the middle number of the shown version;
    // with the text expected below, that number is 4.
    TestApplication()->RequireSystemVersion(kPlatformSystemVersion + 0x10);
    SetExitToShellHook(nullptr);
    EXPECT_EQ(fDialogsShown, std::vector<SInt16>{kSystemVersionDialogId});
    EXPECT_EQ(shown, "Mirrorlane needs 10.4.0");
    // The hook replaces leaving the process: RequireSystemVersion calls it once and the test goes
    // on.
    EXPECT_EQ(gExits, 1);

    // The version this platform supplies is enough.
    fDialogsShown.clear();
    SetExitToShellHook([] { ++gExits; });
    TestApplication()->RequireSystemVersion(kRequiredSystemVersion);
    SetExitToShellHook(nullptr);
    EXPECT_TRUE(fDialogsShown.empty());
    // The count is still 1: a sufficient version calls neither the dialog nor the hook.
    EXPECT_EQ(gExits, 1);
}

// Quits from its window's key handler and records Terminate.
class TQuitOnKey : public TWindow {
public:
    void HandleKey(const EventRecord&, UInt16 character) override
    {
        if (character == 'q' && fApp)
            fApp->Quit();
    }
    TApplication* fApp = nullptr;
};

// Terminate only counts its calls here.
class TRecordingApplication : public TApplication {
public:
    void Terminate() override { ++fTerminated; }
    int fTerminated = 0;
};

TEST_F(ApplicationTest, RunTurnsTheLoopUntilQuitThenTerminates)
{
    auto* app = new TRecordingApplication;
    auto* window = Track(new TQuitOnKey);
    window->Init(kDocumentWindowId);
    window->fApp = app;
    window->Show();
    Pump();
    // 'a' reaches the window but does nothing, 'q' quits, and 'b' is still queued when Run
    // returns.
    PostKeyDown('a');
    PostKeyDown('q');
    PostKeyDown('b');
    app->Run();
    EXPECT_TRUE(app->fQuit);
    EXPECT_EQ(app->fTerminated, 1);
    // The cycle that quit was the last: the key after it is still waiting.
    EventRecord left{};
    EXPECT_TRUE(EventAvail(keyDownMask, &left));
    EXPECT_EQ(left.message & charCodeMask, 'b');
    app->Free();
}

} // namespace
} // namespace classlibtest
