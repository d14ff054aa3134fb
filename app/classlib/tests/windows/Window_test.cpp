// Window objects: what Init sets up, windows without their resource, manual dialogs, idle
// time and the cursor.
#include "../support/WindowFixtures.h"

#include "errors/BusyCursor.h"
#include "platform/QuickDrawText.h"
#include "windows/Screens.h"
#include "windows/TManualDialog.h"
#include "windows/WindowLayering.h"

#include <QRect>

namespace classlibtest {
namespace {

class TIdleCounting : public TWindow {
public:
    void Idle() override
    {
        ++fIdles;
        TWindow::Idle();
    }
    void AdjustCursor() override
    {
        ++fCursorAdjustments;
        TWindow::AdjustCursor();
    }
    int fIdles = 0;
    int fCursorAdjustments = 0;
};

using WindowTest = LibraryTest;

TEST_F(WindowTest, InitBindsTheWindowAndSetsItsPort)
{
    auto* window = Track(new TWindow);
    window->Init(kDocumentWindowId);
    EXPECT_TRUE(window->fInitialised);
    EXPECT_EQ(window->fWindowKind, 0);
    EXPECT_EQ(GetWRefCon(window->fWindowRef), window);
    Str255 title;
    window->GetTitle(title);
    EXPECT_EQ(Text(title), "Document");
    Rect usable{};
    ScreenRect(&usable);
    EXPECT_EQ(window->fSizeLimits.top, 100);
    EXPECT_EQ(window->fSizeLimits.left, 100);
    EXPECT_EQ(window->fSizeLimits.bottom, usable.bottom - usable.top);
    EXPECT_EQ(window->fSizeLimits.right, usable.right - usable.left);
    EXPECT_EQ(GetPortTextFont(GetWindowPort(window->fWindowRef)), systemFont);
    EXPECT_GT(window->fDepth, 0);
    ControlRef root = nullptr;
    EXPECT_EQ(GetRootControl(window->fWindowRef, &root), noErr);
    EXPECT_TRUE(root != nullptr);
    EXPECT_TRUE(fDialogsShown.empty());
}

TEST_F(WindowTest, AWindowWithoutItsResourceIsReportedAndStillUsable)
{
    auto* window = Track(new TWindow);
    window->Init(999);
    EXPECT_EQ(fDialogsShown, std::vector<SInt16>{kErrorAlertDialogId});
    ASSERT_TRUE(window->fWindowRef != nullptr);
    EXPECT_EQ(WindowObjectOf(window->fWindowRef), window);
    EXPECT_FALSE(IsWindowVisible(window->fWindowRef));
    Str255 title;
    SetText(title, "Plain");
    window->SetTitle(title);
    window->GetTitle(title);
    EXPECT_EQ(Text(title), "Plain");
}

TEST_F(WindowTest, ManualDialogsAreKindTenCentredUnderTheMouse)
{
    toolbox::testing::SetScreens({QRect(0, 0, 1024, 768)}, 22);
    toolbox::testing::SetMouse(Point{100, 100});
    auto* dialog = Track(new TManualDialog);
    dialog->Init(kDocumentWindowId);
    EXPECT_EQ(GetWindowKind(dialog->fWindowRef), kManualDialogWindowKind);
    EXPECT_TRUE(IsModalWindow(dialog->fWindowRef));
    Rect content{};
    GetWindowBounds(dialog->fWindowRef, kWindowContentRgn, &content);
    // 300 x 200 on the usable 1024 x 746.
    EXPECT_EQ(content.left, 362);
    EXPECT_EQ(content.top, 295);
    toolbox::testing::SetScreens({}, 0);
}

TEST_F(WindowTest, IdleTimeAndTheCursorGoToTheFrontWindow)
{
    auto* back = Track(new TIdleCounting);
    back->Init(kDocumentWindowId);
    back->Show();
    auto* front = Track(new TIdleCounting);
    front->Init(kSecondWindowId);
    front->Show();
    Pump();
    SetRectRgn(gEventLoop->fMouseRegion, -32000, -32000, 32000, 32000);
    gEventLoop->fSleepTicks = 0;
    gEventLoop->DoEvent();
    EXPECT_EQ(front->fIdles, 1);
    EXPECT_EQ(back->fIdles, 0);

    // Start-up leaves the watch up until the first event clears it; this part is about the
    // arrow's owner, so the watch goes first.
    StopBusyCursor();
    gEventLoop->fInFront = true;
    gEventLoop->AdjustCursor();
    EXPECT_EQ(front->fCursorAdjustments, 1);
    // The window's cursor handling asks for a mouse-moved event as soon as the mouse moves.
    Rect region{};
    GetRegionBounds(gEventLoop->fMouseRegion, &region);
    EXPECT_EQ(region.right - region.left, 1);

    // While the watch is up the cursor is left alone and the region emptied.
    SetCursorKind(kWatchCursorId);
    gEventLoop->AdjustCursor();
    EXPECT_EQ(front->fCursorAdjustments, 1);
    EXPECT_TRUE(EmptyRgn(gEventLoop->fMouseRegion));
    StopBusyCursor();
}

} // namespace
} // namespace classlibtest
