// Real mouse and key events through gEventLoop to window objects: clicks in front and back
// windows, the modal layer, command keys and characters of several bytes.
#include "../support/WindowFixtures.h"

#include "menus/TMenuBar.h"
#include "windows/TModalManualDialog.h"
#include "windows/WindowLayering.h"

#include <string>
#include <vector>

namespace classlibtest {
namespace {

// Records the clicks and keys it is handed.
template <class Base>
class TRecording : public Base {
public:
    // Adds recording to any window class. Clicks and drawing still reach the base class; keys are
    // only recorded.
    Boolean HandleClick(Point local, const EventRecord& event) override
    {
        fClicks.push_back(local);
        return Base::HandleClick(local, event);
    }
    void HandleKey(const EventRecord&, UInt16 character) override { fKeys.push_back(character); }
    void Draw() override
    {
        ++fDraws;
        Base::Draw();
    }

    std::vector<Point> fClicks;
    std::vector<UInt16> fKeys;
    int fDraws = 0;
};
using TRecordingWindow = TRecording<TWindow>;
using TRecordingModal = TRecording<TModalManualDialog>;

// Logs menu updates and commands instead of performing them.
class TRecordingMenuBar : public TMenuBar {
public:
    void UpdateMenus() override { fLog.push_back("update"); }
    void DoCommand(SInt16 menu, SInt16 item) override
    {
        fLog.push_back("command " + std::to_string(menu) + "," + std::to_string(item));
    }
    std::vector<std::string> fLog;
};

class EventRoutingTest : public LibraryTest {
protected:
    // Showing and pumping before returning lets the window come to the front before the test posts
    // events.
    TRecordingWindow* MakeWindow(SInt16 id)
    {
        auto* window = Track(new TRecordingWindow);
        window->Init(id);
        window->Show();
        Pump();
        return window;
    }
    // Converts an offset inside the content area to global coordinates by adding the content
    // rectangle's top-left corner.
    static Point ContentPoint(TWindow* window, SInt16 h, SInt16 v)
    {
        Rect content{};
        GetWindowBounds(window->fWindowRef, kWindowContentRgn, &content);
        return Point{SInt16(content.top + v), SInt16(content.left + h)};
    }
};

TEST_F(EventRoutingTest, AClickInTheFrontWindowReachesItsHandleClickInLocalCoordinates)
{
    auto* window = MakeWindow(kDocumentWindowId);
    ASSERT_EQ(FrontDocumentWindow(), window->fWindowRef);
    // A click 150 right and 60 down in the content arrives as local (150,60).
    PostClickAt(ContentPoint(window, 150, 60));
    Pump();
    ASSERT_EQ(window->fClicks.size(), 1u);
    EXPECT_EQ(window->fClicks[0].h, 150);
    EXPECT_EQ(window->fClicks[0].v, 60);
}

TEST_F(EventRoutingTest, AClickInABackgroundWindowOnlyBringsItForward)
{
    auto* back = MakeWindow(kDocumentWindowId);
    auto* front = MakeWindow(kSecondWindowId);
    ASSERT_EQ(FrontDocumentWindow(), front->fWindowRef);
    // The first click only brings the back window forward; neither window's HandleClick sees it.
    PostClickAt(ContentPoint(back, 20, 20));
    Pump();
    EXPECT_EQ(FrontDocumentWindow(), back->fWindowRef);
    EXPECT_TRUE(back->fClicks.empty());
    EXPECT_TRUE(front->fClicks.empty());
    // The next click is the window's.
    PostClickAt(ContentPoint(back, 20, 20));
    Pump();
    EXPECT_EQ(back->fClicks.size(), 1u);
}

TEST_F(EventRoutingTest, WhileAModalDialogIsUpOtherWindowsGetNothing)
{
    auto* document = MakeWindow(kDocumentWindowId);
    auto* modal = Track(new TRecordingModal);
    modal->Init(kSecondWindowId);
    modal->Show();
    Pump();
    ASSERT_EQ(FrontLayerWindow(), modal->fWindowRef);
    ASSERT_TRUE(IsModalWindow(modal->fWindowRef));

    // With the modal dialog in the front layer, a click on the document reaches neither window and
    // leaves the dialog in front.
    PostClickAt(ContentPoint(document, 20, 20));
    Pump();
    EXPECT_TRUE(document->fClicks.empty());
    EXPECT_EQ(FrontLayerWindow(), modal->fWindowRef);

    // Selecting the document by program leaves the dialog in front.
    document->Select();
    EXPECT_EQ(FrontLayerWindow(), modal->fWindowRef);

    // The dialog takes the clicks and the keys.
    PostClickAt(ContentPoint(modal, 10, 10));
    PostKeyDown('k');
    Pump();
    EXPECT_EQ(modal->fClicks.size(), 1u);
    EXPECT_EQ(modal->fKeys, std::vector<UInt16>{'k'});
    EXPECT_TRUE(document->fKeys.empty());
}

TEST_F(EventRoutingTest, KeysGoToTheFrontDocumentWindow)
{
    auto* back = MakeWindow(kDocumentWindowId);
    auto* front = MakeWindow(kSecondWindowId);
    PostKeyDown('a');
    PostKeyDown('b', 0, 0, autoKey);
    Pump();
    EXPECT_EQ(front->fKeys, (std::vector<UInt16>{'a', 'b'}));
    EXPECT_TRUE(back->fKeys.empty());
}

TEST_F(EventRoutingTest, CharactersOfSeveralBytesArriveWhole)
{
    auto* window = MakeWindow(kDocumentWindowId);
    // "é" (two bytes) becomes one character; the three bytes of "€" pass one by one.
    for (int byte : {0xC3, 0xA9, 0xE2, 0x82, 0xAC, int('z')})
        PostKeyDown(UInt8(byte));
    Pump(12);
    EXPECT_EQ(window->fKeys, (std::vector<UInt16>{0xC3A9, 0xE2, 0x82, 0xAC, 'z'}));
}

TEST_F(EventRoutingTest, ACommandKeyThatIsNoMenuCommandGoesOnToTheWindow)
{
    auto* window = MakeWindow(kDocumentWindowId);
    auto* menuBar = new TRecordingMenuBar;
    menuBar->Init();
    gMenuBar = menuBar;
    // Command-J: the bar first updates its menus, and DoCommand gets 0,0, meaning no menu item;
    // the key then goes on to the window.
    PostKeyDown('j', 38, cmdKey);
    Pump();
    // Cleared before the assertions so that the global never points at the bar freed at the end.
    gMenuBar = nullptr;
    EXPECT_EQ(menuBar->fLog, (std::vector<std::string>{"update", "command 0,0"}));
    EXPECT_EQ(window->fKeys, std::vector<UInt16>{'j'});
    menuBar->Free();
}

TEST_F(EventRoutingTest, UpdateEventsDrawTheWindow)
{
    auto* window = MakeWindow(kDocumentWindowId);
    const int before = window->fDraws;
    // InvalidateAll leads to one update event, so the window is drawn once; a second Pump draws
    // nothing.
    window->InvalidateAll();
    Pump();
    EXPECT_EQ(window->fDraws, before + 1);
    // The update was taken: nothing more to draw.
    Pump();
    EXPECT_EQ(window->fDraws, before + 1);
}

TEST_F(EventRoutingTest, SuspendAndResumeDeactivateAndActivateTheFrontWindow)
{
    auto* window = MakeWindow(kDocumentWindowId);
    ASSERT_TRUE(window->fActive);
    EventRecord event{};
    event.what = osEvt;
    event.message = suspendResumeMessage << 24;
    // Dispatched directly. Suspend deactivates the front window and clears both fInFront and
    // fUpdateCheck; resume reactivates the window and sets fInFront.
    gEventLoop->DispatchEvent(event);
    EXPECT_FALSE(window->fActive);
    EXPECT_FALSE(gEventLoop->fInFront);
    EXPECT_FALSE(gEventLoop->fUpdateCheck);
    event.message |= resumeFlag;
    gEventLoop->DispatchEvent(event);
    EXPECT_TRUE(window->fActive);
    EXPECT_TRUE(gEventLoop->fInFront);
}

} // namespace
} // namespace classlibtest
