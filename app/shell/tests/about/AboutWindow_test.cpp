// The about window: its animation runs to the moving marker, Return closes it, and the copy
// options rule for older files.
#include "about/TMirrorlaneAboutWindow.h"
#include "application/ApplicationGlobals.h"
#include "application/TEventLoop.h"
#include "menus/CopyOptionsDialog.h"
#include "platform/Events.h"
#include "platform/Resources.h"
#include "windows/WindowLayering.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

class AboutWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string resources = (testsupport::BinaryDir() / "app/mirrorlane.rsrc").string();
        ASSERT_GE(InitResources(resources.c_str()), 0);
        OpenAboutWindow();
        fWindow = dynamic_cast<TMirrorlaneAboutWindow*>(FindWindowObject(kAboutWindowKindValue));
        ASSERT_NE(fWindow, nullptr);
        fWindow->Draw();
    }
    void TearDown() override
    {
        if (FindWindowObject(kAboutWindowKindValue) == fWindow)
            fWindow->Free();
    }
    TMirrorlaneAboutWindow* fWindow = nullptr;
};

} // namespace

TEST_F(AboutWindow, TheStripDrawsItselfThenTheMarkerTravelsAndTurns)
{
    EXPECT_EQ(fWindow->topLineEnd, kStripInset);
    EXPECT_GT(fWindow->messageCount, 0);
    const SInt16 start = fWindow->bottomLineEnd;
    fWindow->AnimationStep();
    EXPECT_EQ(fWindow->topLineEnd, kStripInset + 2);
    EXPECT_EQ(fWindow->bottomLineEnd, start - 2);
    EXPECT_EQ(fWindow->markerX, 0);

    int steps = 0;
    while (fWindow->markerX == 0 && steps++ < 1000)
        fWindow->AnimationStep();
    ASSERT_NE(fWindow->markerX, 0);
    EXPECT_EQ(fWindow->bottomLineEnd, kStripInset);   // resting: the line phase is over

    // The marker reaches the right end, turns, comes back and shows the next message.
    Boolean turned = false;
    const SInt16 message = fWindow->messageIndex;
    for (int i = 0; i < 1000 && fWindow->messageIndex == message; ++i) {
        fWindow->AnimationStep();
        turned = turned || !fWindow->movingRight;
        EXPECT_GE(fWindow->markerX, fWindow->stripRect.left + 36);
        EXPECT_LE(fWindow->markerX, fWindow->stripRect.right - 36);
    }
    EXPECT_TRUE(turned);
    EXPECT_EQ(fWindow->messageIndex, message == fWindow->messageCount ? 1 : message + 1);
}

TEST_F(AboutWindow, ReturnClosesIt)
{
    EventRecord event{};
    event.what = keyDown;
    event.message = 13;
    fWindow->HandleKey(event, 13);
    fWindow->Idle();
    EXPECT_EQ(FindWindowObject(kAboutWindowKindValue), nullptr);
}

TEST(CopyOptions, OlderFilesOnlyWithoutNewerWarningsAndNotTwoWay)
{
    struct Case {
        Boolean noNewerWarning;
        SInt16 mode;
        Boolean allowed;
    } cases[] = {{true, 1, true}, {true, 3, true}, {true, 4, false}, {false, 1, false}, {false, 4, false}};
    for (const Case& c : cases)
        EXPECT_EQ(CopyOlderAllowed(c.noNewerWarning, c.mode), c.allowed) << c.mode;
}
