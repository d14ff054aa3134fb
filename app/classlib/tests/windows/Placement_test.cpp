// Window placement on made-up screens.
#include "../support/WindowFixtures.h"

#include "windows/Screens.h"

#include <QRect>

namespace classlibtest {
namespace {

class PlacementTest : public LibraryTest {
protected:
    // Clears the made-up screens before the base teardown so no later test sees them.
    void TearDown() override
    {
        toolbox::testing::SetScreens({}, 0);
        LibraryTest::TearDown();
    }
};

TEST_F(PlacementTest, ModesPlaceTheWindowOnTheUsablePartOfTheScreenUnderTheMouse)
{
    // One 1024 x 768 screen with a 22-pixel menu bar, leaving 746 usable rows from 22 to 768.
    toolbox::testing::SetScreens({QRect(0, 0, 1024, 768)}, 22);
    toolbox::testing::SetMouse(Point{300, 300});
    const Rect content{0, 0, 200, 300};
    WindowRef window = NewCWindow(nullptr, &content, reinterpret_cast<const unsigned char*>("\1W"),
        false, documentProc, kFirstWindowOfClass, false, nullptr);
    struct Case {
        SInt16 mode;
        SInt16 top;
    };
    // Usable: top 22, bottom 768; the window is 300 x 200.
    const Case cases[] = {{kPositionCentred, 295}, {kPositionAlert, 170}, {kPositionTop, 46},
        {kPositionBottom, 560}};
    for (const Case& c : cases) {
        // Each mode starts from 0,0, so a mode that failed to move the window would show. Centred
        // gives left (1024 - 300) / 2 = 362 and top 22 + (746 - 200) / 2 = 295, and every listed
        // mode shares that left.
        MoveWindow(window, 0, 0, false);
        PositionWindow(window, c.mode);
        Rect placed{};
        GetWindowBounds(window, kWindowContentRgn, &placed);
        EXPECT_EQ(placed.left, 362) << c.mode;
        EXPECT_EQ(placed.top, c.top) << c.mode;
    }
    // Any other mode leaves the window alone.
    MoveWindow(window, 7, 9, false);
    PositionWindow(window, 3);
    Rect placed{};
    GetWindowBounds(window, kWindowContentRgn, &placed);
    EXPECT_EQ(placed.left, 7);
    EXPECT_EQ(placed.top, 9);
    DisposeWindow(window);
}

TEST_F(PlacementTest, TheSecondScreenIsChosenByTheMouseAndByLargestOverlap)
{
    toolbox::testing::SetScreens({QRect(0, 0, 1024, 768), QRect(1024, 0, 800, 600)}, 22);
    ASSERT_TRUE(HasSecondScreen());
    GDHandle second = GetNextDevice(GetDeviceList());
    // Point is vertical first: h 1100 lies on the second screen and h 100 on the main one. The
    // point v 700, h 1500 is below the 600-high second screen and right of the main one, so it is
    // on neither.
    EXPECT_EQ(ScreenAt(Point{100, 1100}), second);
    EXPECT_EQ(ScreenAt(Point{100, 100}), GetMainDevice());
    EXPECT_EQ(ScreenAt(Point{700, 1500}), nullptr);
    // 100 pixels on the main screen, 200 on the second.
    EXPECT_EQ(ScreenOfRect(Rect{10, 924, 50, 1224}), second);
    EXPECT_EQ(SecondScreenOrCurrent(), second);

    toolbox::testing::SetMouse(Point{100, 1100});
    const Rect content{0, 0, 200, 300};
    WindowRef window = NewCWindow(nullptr, &content, reinterpret_cast<const unsigned char*>("\1W"),
        false, documentProc, kFirstWindowOfClass, false, nullptr);
    PositionWindow(window, kPositionCentred);
    Rect placed{};
    GetWindowBounds(window, kWindowContentRgn, &placed);
    // The second screen has no menu bar.
    EXPECT_EQ(placed.left, 1024 + 400 - 150);
    // Centred on the full 600 rows of the second screen: (600 - 200) / 2 = 200.
    EXPECT_EQ(placed.top, 300 - 100);

    SetZoomStandardState(window);
    Rect zoomed{};
    GetWindowStandardState(window, &zoomed);
    // The standard state sits 10 inside the second screen's left, right and bottom edges (1034,
    // 1814, 590) and 25 below its top.
    EXPECT_EQ(zoomed.left, 1034);
    EXPECT_EQ(zoomed.top, 25);
    EXPECT_EQ(zoomed.right, 1814);
    EXPECT_EQ(zoomed.bottom, 590);
    DisposeWindow(window);
}

TEST_F(PlacementTest, ScreenRectLeavesOutTheMenuBarOfTheMainScreen)
{
    toolbox::testing::SetScreens({QRect(0, 0, 1024, 768)}, 22);
    Rect usable{};
    ScreenRect(&usable);
    EXPECT_EQ(usable.top, 22);
    EXPECT_EQ(usable.bottom, 768);
    EXPECT_EQ(usable.right, 1024);
}

} // namespace
} // namespace classlibtest
