// A document window shows the menu bar where, in the window's own coordinates, its title bar
// lies (the desktop draws the real title bar above the Qt window). Clicks the desktop makes for
// the window's parts must still reach those parts, and a real click there the menu bar.
#include "MenuFixture.h"

using namespace menutest;

namespace {

struct PartCase {
    const char* name;
    std::function<void(QWidget*)> desktop;   // what the desktop does to the Qt window
    WindowPartCode part;
};

TEST_F(MenuBarTest, PartClicksTheDesktopMakesReachThePartsUnderTheMenuBar)
{
    WindowRef w = OpenWindow(zoomDocProc);
    ASSERT_NE(Bar(), nullptr);
    ASSERT_TRUE(Bar()->isVisible());
    const PartCase cases[] = {
        {"close button", [](QWidget* widget) { widget->close(); }, inGoAway},
        // A new window is in its user state: its zoom box zooms out to the standard state.
        {"maximise", [](QWidget* widget) { widget->showMaximized(); }, inZoomOut},
    };
    for (const PartCase& c : cases) {
        SCOPED_TRACE(c.name);
        toolbox::testing::ResetInput();
        c.desktop(toolbox::testing::WidgetOf(w));
        EventRecord e{};
        ASSERT_TRUE(GetNextEvent(mDownMask, &e));
        WindowRef found = nullptr;
        EXPECT_EQ(FindWindow(e.where, &found), c.part);
        EXPECT_EQ(found, w);
    }
}

TEST_F(MenuBarTest, ARealClickAfterADesktopPartClickGoesToTheMenuBar)
{
    WindowRef w = OpenWindow();
    toolbox::testing::ResetInput();
    toolbox::testing::WidgetOf(w)->close();
    EventRecord close{};
    ASSERT_TRUE(GetNextEvent(mDownMask, &close));
    const EventRecord title = ClickTitle("File");
    WindowRef found = w;
    EXPECT_EQ(FindWindow(title.where, &found), inMenuBar);
    EXPECT_EQ(found, nullptr);
    // The close box's point, clicked for real, is the menu bar's too now.
    EXPECT_EQ(FindWindow(close.where, &found), inMenuBar);
}

} // namespace
