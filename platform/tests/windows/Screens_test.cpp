// Screens as devices: the list, the main screen, attributes and the desktop region.
#include "platform/QuickDraw.h"
#include "platform/ToolboxTesting.h"

#include <gtest/gtest.h>

namespace {

class ScreensTest : public ::testing::Test {
protected:
    // An empty list with band height 0 restores the devices from the real screens after each test.
    // TheRealScreensGiveAtLeastOneDevice depends on this, because it makes no screens of its own.
    void TearDown() override { toolbox::testing::SetScreens({}, 0); }
};

TEST_F(ScreensTest, TwoScreensGiveTwoActiveDevicesMainFirst)
{
    // Each QRect is x, y, width, height, so the second screen spans h 1024 to 1824 and v 0 to 600.
    // The 22 is the height of the top band, which GetMBarHeight reports.
    toolbox::testing::SetScreens({QRect(0, 0, 1024, 768), QRect(1024, 0, 800, 600)}, 22);
    GDHandle main = GetMainDevice();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ((*main)->gdRect.right, 1024);
    EXPECT_TRUE(TestDeviceAttribute(main, mainScreen));
    EXPECT_TRUE(TestDeviceAttribute(main, screenActive));
    GDHandle second = GetNextDevice(GetDeviceList());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ((*second)->gdRect.left, 1024);
    EXPECT_FALSE(TestDeviceAttribute(second, mainScreen));
    EXPECT_TRUE(TestDeviceAttribute(second, screenDevice));
    // The second screen's pixel map reports 32 bits per pixel.
    EXPECT_EQ((*(*second)->gdPMap)->pixelSize, 32);
    // The list holds exactly two devices, with the main one first.
    EXPECT_EQ(GetNextDevice(second), nullptr);
    EXPECT_EQ(GetMBarHeight(), 22);

    RgnHandle gray = GetGrayRgn();
    // A Point is {v, h}. So {10, 10} lies in the main screen's 22-pixel band, and {30, 10} lies
    // just below it.
    EXPECT_FALSE(PtInRgn(Point{10, 10}, gray));      // in the band at the top
    EXPECT_TRUE(PtInRgn(Point{30, 10}, gray));
    EXPECT_TRUE(PtInRgn(Point{10, 1100}, gray));     // second screen has no band
    // v 700 is past the 600-pixel height of the second screen, so the point lies outside every
    // screen.
    EXPECT_FALSE(PtInRgn(Point{700, 1100}, gray));   // below the smaller screen
}

TEST_F(ScreensTest, ARemovedScreenKeepsItsDeviceButLeavesTheList)
{
    toolbox::testing::SetScreens({QRect(0, 0, 1024, 768), QRect(1024, 0, 800, 600)}, 0);
    GDHandle second = GetNextDevice(GetDeviceList());
    // The handle taken before the change still refers to a device, but that device is no longer
    // active or listed.
    toolbox::testing::SetScreens({QRect(0, 0, 1024, 768)}, 0);
    EXPECT_EQ(GetNextDevice(GetDeviceList()), nullptr);
    EXPECT_FALSE(TestDeviceAttribute(second, screenActive));
}

TEST_F(ScreensTest, TheRealScreensGiveAtLeastOneDevice)
{
    // No screens are set here, so the devices come from the machine's actual displays.
    GDHandle main = GetMainDevice();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(EmptyRect(&(*main)->gdRect));
    EXPECT_FALSE(EmptyRgn(GetGrayRgn()));
}

} // namespace
