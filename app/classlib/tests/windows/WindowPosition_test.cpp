// The 'wPos' records of window positions across screen configurations.
#include "../support/WindowFixtures.h"

#include "platform/BigEndian.h"
#include "platform/Resources.h"
#include "windows/WindowPosition.h"

#include <QRect>

namespace classlibtest {
namespace {

class WindowPositionTest : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        // A hidden window, 300 x 200, spanning columns 1200 to 1500. That lies on the second
        // screen (1024 to 1824) once TwoScreens is set.
        const Rect content{100, 1200, 300, 1500};
        fWindow = NewCWindow(nullptr, &content, reinterpret_cast<const unsigned char*>("\1W"),
            false, documentProc, kFirstWindowOfClass, false, nullptr);
    }
    void TearDown() override
    {
        DisposeWindow(fWindow);
        toolbox::testing::SetScreens({}, 0);
        LibraryTest::TearDown();
    }
    static void TwoScreens() { toolbox::testing::SetScreens({QRect(0, 0, 1024, 768), QRect(1024, 0, 800, 600)}, 22); }
    Rect Content() const
    {
        Rect content{};
        GetWindowBounds(fWindow, kWindowContentRgn, &content);
        return content;
    }

    toolboxtest::ResourceFile fDocument;
    WindowRef fWindow = nullptr;
};

TEST_F(WindowPositionTest, TheRecordHoldsTheWindowRelativeToItsScreenAndEveryScreen)
{
    TwoScreens();
    // The record holds big-endian 16-bit fields: the content rectangle relative to its screen, the
    // screen's number counted from 1, and the screen count. After these comes a field per screen,
    // whose left values sit 8 bytes apart at 22 and 30.
    Handle record = MakeWindowPositionRecord(fWindow);
    ASSERT_TRUE(record != nullptr);
    ASSERT_EQ(GetHandleSize(record), 92);
    const auto* bytes = reinterpret_cast<const UInt8*>(*record);
    EXPECT_EQ(SInt16(platform::GetBig16(bytes + 0)), 100);      // top
    EXPECT_EQ(SInt16(platform::GetBig16(bytes + 2)), 176);      // left: 1200 - 1024
    EXPECT_EQ(SInt16(platform::GetBig16(bytes + 4)), 300);
    // Right is 1500 - 1024 = 476; top and bottom keep 100 and 300, as the screen starts at row 0.
    EXPECT_EQ(SInt16(platform::GetBig16(bytes + 6)), 476);
    EXPECT_EQ(platform::GetBig16(bytes + 8), 2);                // the second screen
    EXPECT_EQ(platform::GetBig16(bytes + 10), 2);               // two screens
    EXPECT_EQ(SInt16(platform::GetBig16(bytes + 22)), 0);       // screen 1's left
    EXPECT_EQ(SInt16(platform::GetBig16(bytes + 30)), 1024);    // screen 2's left
    EXPECT_TRUE(WindowPositionMatches(record));
    // A record matches only the screen configuration it was made under, so dropping the second
    // screen makes it fail.
    toolbox::testing::SetScreens({QRect(0, 0, 1024, 768)}, 22);
    EXPECT_FALSE(WindowPositionMatches(record));
    // A record cut short never matches.
    SetHandleSize(record, 40);
    EXPECT_FALSE(WindowPositionMatches(record));
    DisposeHandle(record);
}

TEST_F(WindowPositionTest, APositionIsRestoredOnlyOnTheScreensItWasSavedOn)
{
    TwoScreens();
    SaveWindowPosition(fWindow);
    // Saving twice under the same screens leaves one resource, so a save replaces the record for
    // its configuration.
    SaveWindowPosition(fWindow);
    EXPECT_EQ(Count1Resources(kWindowPositionType), 1);

    // Both moved and resized, so the restore must bring back both position and size.
    MoveWindow(fWindow, 300, 300, false);
    SizeWindow(fWindow, 100, 100, false);
    RestoreWindowPosition(fWindow);
    EXPECT_EQ(Content().left, 1200);
    EXPECT_EQ(Content().top, 100);
    EXPECT_EQ(Content().right, 1500);
    EXPECT_EQ(Content().bottom, 300);

    // The second screen is gone: the record does not apply, and saving adds one for this
    // configuration.
    toolbox::testing::SetScreens({QRect(0, 0, 1024, 768)}, 22);
    MoveWindow(fWindow, 300, 200, false);
    // No record matches a single screen yet, so the window stays where it was put.
    RestoreWindowPosition(fWindow);
    EXPECT_EQ(Content().left, 300);
    SaveWindowPosition(fWindow);
    EXPECT_EQ(Count1Resources(kWindowPositionType), 2);
    MoveWindow(fWindow, 50, 60, false);
    // From 50, 60 the window returns to 300, 200, the place saved under the one-screen record.
    RestoreWindowPosition(fWindow);
    EXPECT_EQ(Content().left, 300);
    EXPECT_EQ(Content().top, 200);
}

} // namespace
} // namespace classlibtest
