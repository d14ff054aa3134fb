// The window layers: palettes above documents, modal dialogs above everything, the menus
// around modal windows, finding windows by kind.
#include "../support/WindowFixtures.h"

#include "menus/TMenuBar.h"
#include "windows/TFloatWindow.h"
#include "windows/TFloatingWindowArray.h"
#include "windows/TModalManualDialog.h"
#include "windows/WindowLayering.h"

#include <string>
#include <vector>

namespace classlibtest {
namespace {

// Logs every menu enable or disable call as a string in fLog, so a test can compare the exact
// calls a modal window makes on the menu bar, in order.
class TRecordingMenuBar : public TMenuBar {
public:
    void EnableItem(SInt16 menu, SInt16 item) override { Log("enable", menu, item); }
    void DisableItem(SInt16 menu, SInt16 item) override { Log("disable", menu, item); }
    void EnableMenus() override { fLog.push_back("enable menus"); }
    void DisableMenus() override { fLog.push_back("disable menus"); }
    // Writes the action, the menu and the item, so Log("disable", 128, 0) stores "disable 128,0",
    // the form the modal test expects.
    void Log(const char* what, SInt16 menu, SInt16 item)
    {
        fLog.push_back(std::string(what) + " " + std::to_string(menu) + "," + std::to_string(item));
    }
    std::vector<std::string> fLog;
};

class LayeringTest : public LibraryTest {
protected:
    // The kind is set after Init, so it replaces whatever Init chose. Tests use it to give windows
    // distinct kinds, and the pump lets the window settle before it is returned.
    template <class W>
    W* Make(SInt16 id, SInt16 kind = 0)
    {
        auto* window = Track(new W);
        window->Init(id);
        window->fWindowKind = kind;
        window->Show();
        Pump();
        return window;
    }
    // Turns an offset inside the content area into a global point. Point holds the vertical
    // coordinate first, so top + v goes in the first field.
    static Point ContentPoint(TWindow* window, SInt16 h, SInt16 v)
    {
        Rect content{};
        GetWindowBounds(window->fWindowRef, kWindowContentRgn, &content);
        return Point{SInt16(content.top + v), SInt16(content.left + h)};
    }
};

TEST_F(LayeringTest, ADocumentBroughtForwardStaysBelowThePalette)
{
    auto* back = Make<TWindow>(kDocumentWindowId);
    auto* front = Make<TWindow>(kSecondWindowId);
    auto* palette = Make<TFloatWindow>(kPaletteWindowId);
    ASSERT_EQ(GetWindowKind(palette->fWindowRef), kFloatingWindowKind);
    ASSERT_EQ(FrontWindow(), palette->fWindowRef);
    ASSERT_EQ(FrontDocumentWindow(), front->fWindowRef);

    // The back document must become the front document yet stay behind the palette. The palette
    // keeps its highlight while activation moves from the front document to the back one.
    PostClickAt(ContentPoint(back, 30, 30));
    Pump();
    EXPECT_EQ(FrontWindow(), palette->fWindowRef);
    EXPECT_EQ(FrontDocumentWindow(), back->fWindowRef);
    EXPECT_EQ(GetNextWindow(palette->fWindowRef), back->fWindowRef);
    EXPECT_TRUE(IsWindowHilited(palette->fWindowRef));
    EXPECT_TRUE(back->fActive);
    EXPECT_FALSE(front->fActive);
}

TEST_F(LayeringTest, FloatingWindowsAreListedExactlyWhileShown)
{
    auto* palette = Make<TFloatWindow>(kPaletteWindowId);
    ASSERT_EQ(gFloatingWindows->Count(), 1u);
    EXPECT_EQ(gFloatingWindows->GetWindow(0), palette->fWindowRef);
    // Close only hides a palette: the object stays valid but leaves the floating list. Showing it
    // twice must still give one entry, and freeing it removes it.
    palette->Close();
    EXPECT_TRUE(palette->IsValid());
    EXPECT_EQ(gFloatingWindows->Count(), 0u);
    EXPECT_FALSE(IsWindowVisible(palette->fWindowRef));
    palette->Show();
    palette->Show();
    EXPECT_EQ(gFloatingWindows->Count(), 1u);
    FreeNow(palette);
    EXPECT_EQ(gFloatingWindows->Count(), 0u);
}

TEST_F(LayeringTest, ModalWindowsDisableTheMenusWhileShown)
{
    auto* menuBar = new TRecordingMenuBar;
    menuBar->Init();
    // Installed before any window opens, so every call the modal window makes lands in this log.
    gMenuBar = menuBar;
    auto* document = Make<TWindow>(kDocumentWindowId);
    auto* modal = Make<TModalManualDialog>(kSecondWindowId);
    EXPECT_EQ(menuBar->fLog, (std::vector<std::string>{"disable menus", "disable 128,0"}));
    EXPECT_FALSE(document->fActive);
    // Cleared so that only the calls made by hiding the modal window are compared next.
    menuBar->fLog.clear();
    modal->Hide();
    EXPECT_EQ(menuBar->fLog, (std::vector<std::string>{"enable menus", "enable 128,0"}));
    // The menus come back at once on Hide, but the document becomes active only after the pending
    // events are pumped.
    Pump();
    EXPECT_TRUE(document->fActive);
    gMenuBar = nullptr;
    menuBar->Free();
}

TEST_F(LayeringTest, FindWindowObjectLooksUpTheObjectsKind)
{
    auto* backupSet = Make<TWindow>(kDocumentWindowId, 1);
    auto* schedules = Make<TWindow>(kSecondWindowId, 6);
    // Lookup matches the object's kind: nullptr for a kind no window has, and nullptr again once
    // that window is freed.
    EXPECT_EQ(FindWindowObject(1), backupSet);
    EXPECT_EQ(FindWindowObject(6), schedules);
    EXPECT_EQ(FindWindowObject(300), nullptr);
    FreeNow(schedules);
    EXPECT_EQ(FindWindowObject(6), nullptr);
}

TEST_F(LayeringTest, HidingTheFrontDocumentSelectsTheOneBehind)
{
    auto* back = Make<TWindow>(kDocumentWindowId);
    auto* front = Make<TWindow>(kSecondWindowId);
    front->Hide();
    Pump();
    EXPECT_EQ(FrontDocumentWindow(), back->fWindowRef);
    EXPECT_TRUE(back->fActive);
    EXPECT_FALSE(IsWindowVisible(front->fWindowRef));
}

TEST_F(LayeringTest, WindowObjectOfRefusesWindowsWithoutAValidObject)
{
    auto* window = Make<TWindow>(kDocumentWindowId);
    EXPECT_EQ(WindowObjectOf(window->fWindowRef), window);
    EXPECT_EQ(WindowObjectOf(nullptr), nullptr);
    const Rect bounds{100, 100, 200, 200};
    WindowRef bare = NewCWindow(nullptr, &bounds, reinterpret_cast<const unsigned char*>("\1W"),
        false, documentProc, kFirstWindowOfClass, false, nullptr);
    // A window made directly with NewCWindow has no object behind it, so it is refused just like
    // nullptr. Kind 0, Make's default, still finds the tracked window afterwards.
    EXPECT_EQ(WindowObjectOf(bare), nullptr);
    DisposeWindow(bare);
    EXPECT_EQ(FindWindowObject(0), window);
}

TEST_F(LayeringTest, MoveWindowByMovesTheContentWithoutBringingItForward)
{
    auto* back = Make<TWindow>(kDocumentWindowId);
    auto* front = Make<TWindow>(kSecondWindowId);
    MoveWindowBy(back->fWindowRef, 15, -20);
    Rect content{};
    GetWindowBounds(back->fWindowRef, kWindowContentRgn, &content);
    // The expected values mean the content started at 100, 100: 100 + 15 = 115 and 100 - 20 = 80.
    // The front document is unchanged, so moving selects nothing.
    EXPECT_EQ(content.left, 115);
    EXPECT_EQ(content.top, 80);
    EXPECT_EQ(FrontDocumentWindow(), front->fWindowRef);
}

} // namespace
} // namespace classlibtest
