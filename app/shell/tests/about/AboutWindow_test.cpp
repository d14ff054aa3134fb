// The about window: its animation runs to the moving marker, Return closes it, and the copy
// options rule for older files.
#include "about/TMirrorlaneAboutWindow.h"
#include "application/ApplicationGlobals.h"
#include "application/TEventLoop.h"
#include "menus/CopyOptionsDialog.h"
#include "platform/Events.h"
#include "platform/Resources.h"
#include "platform/ToolboxTesting.h"
#include "platform/Windows.h"
#include "windows/WindowLayering.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

// Each test opens the about window from the built resource file and draws it once, so the strip
// starts in its line-drawing phase.
class AboutWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string resources = (testsupport::BinaryDir() / "app/mirrorlane.rsrc").string();
        ASSERT_GE(InitResources(resources.c_str()), 0);
        OpenAboutWindow();
        // The window is found by its kind value, and the cast checks that it is the about window
        // class whose fields the tests read.
        fWindow = dynamic_cast<TMirrorlaneAboutWindow*>(FindWindowObject(kAboutWindowKindValue));
        ASSERT_NE(fWindow, nullptr);
        fWindow->Draw();
    }
    void TearDown() override
    {
        // A test may already have closed the window, as the Return test does. It is freed only
        // while it is still registered, so it is never freed twice.
        if (FindWindowObject(kAboutWindowKindValue) == fWindow)
            fWindow->Free();
    }
    TMirrorlaneAboutWindow* fWindow = nullptr;
};

} // namespace

TEST_F(AboutWindow, TheStripDrawsItselfThenTheMarkerTravelsAndTurns)
{
    // After the first Draw, the top line reaches only to the inset. Each step lengthens it by 2
    // pixels and shortens the bottom line by 2, so a bottom line ending at 200 ends at 198.
    EXPECT_EQ(fWindow->topLineEnd, kStripInset);
    EXPECT_GT(fWindow->messageCount, 0);
    const SInt16 start = fWindow->bottomLineEnd;
    fWindow->AnimationStep();
    EXPECT_EQ(fWindow->topLineEnd, kStripInset + 2);
    EXPECT_EQ(fWindow->bottomLineEnd, start - 2);
    EXPECT_EQ(fWindow->markerX, 0);

    int steps = 0;
    // The 1000-step bound keeps a stalled animation from hanging the test. The marker leaves 0
    // only once the line phase is over.
    while (fWindow->markerX == 0 && steps++ < 1000)
        fWindow->AnimationStep();
    ASSERT_NE(fWindow->markerX, 0);
    EXPECT_EQ(fWindow->bottomLineEnd, kStripInset);   // resting: the line phase is over

    // The marker reaches the right end, turns, comes back and shows the next message.
    Boolean turned = false;
    const SInt16 message = fWindow->messageIndex;
    // Steps until the message index changes; on every step the marker must stay at least 36 pixels
    // inside each end of the strip.
    for (int i = 0; i < 1000 && fWindow->messageIndex == message; ++i) {
        fWindow->AnimationStep();
        turned = turned || !fWindow->movingRight;
        EXPECT_GE(fWindow->markerX, fWindow->stripRect.left + 36);
        EXPECT_LE(fWindow->markerX, fWindow->stripRect.right - 36);
    }
    EXPECT_TRUE(turned);
    // Messages count from 1 and wrap: with 3 messages, index 3 is followed by 1, and any other
    // index by the next one.
    EXPECT_EQ(fWindow->messageIndex, message == fWindow->messageCount ? 1 : message + 1);
}

TEST_F(AboutWindow, ReturnClosesIt)
{
    EventRecord event{};
    event.what = keyDown;
    event.message = 13;
    // Return arrives as character code 13; the window is looked up only after Idle, the turn in
    // which the close must have taken effect.
    fWindow->HandleKey(event, 13);
    fWindow->Idle();
    EXPECT_EQ(FindWindowObject(kAboutWindowKindValue), nullptr);
}

TEST(CopyOptions, OlderFilesOnlyWithoutNewerWarningsAndNotTwoWay)
{
    // Each case gives the no-newer-warning option, a copy mode, and whether copying older files is
    // allowed. Only modes 1 and 3 with the option set allow it.
    struct Case {
        Boolean noNewerWarning;
        SInt16 mode;
        Boolean allowed;
    } cases[] = {{true, 1, true}, {true, 3, true}, {true, 4, false}, {false, 1, false}, {false, 4, false}};
    for (const Case& c : cases)
        EXPECT_EQ(CopyOlderAllowed(c.noNewerWarning, c.mode), c.allowed) << c.mode;
}

TEST_F(AboutWindow, ItsBannerPictureAndIconsAreDrawn)
{
    // The window's own background, read where nothing is drawn: just above the OK button's row.
    SetPortWindowPort(fWindow->fWindowRef);
    fWindow->Draw();
    int steps = 0;
    while (fWindow->markerX == 0 && steps++ < 1000)
        fWindow->AnimationStep();
    const QImage image = toolbox::testing::WindowImage(fWindow->fWindowRef);
    ASSERT_FALSE(image.isNull());
    // The pixel two from the left edge and 60 above the bottom serves as the background; every
    // check below compares against this colour, not a fixed one.
    const QColor background = image.pixelColor(2, image.height() - 60);
    auto differs = [&](int h, int v) { return image.pixelColor(h, v) != background; };
    EXPECT_TRUE(differs(30, 20)) << "the banner at the top left";
    EXPECT_TRUE(differs(image.width() / 2, 90)) << "the picture centred on (width / 2, 90)";
    const Rect strip = fWindow->stripRect;
    bool icon = false;
    // Scans a 32-by-32 square at the strip's left end, starting 10 pixels below its top, for any
    // pixel that is not background.
    for (int h = strip.left; h < strip.left + 32 && !icon; ++h)
        for (int v = strip.top + 10; v < strip.top + 42 && !icon; ++v)
            icon = differs(h, v);
    EXPECT_TRUE(icon) << "the icon at the strip's left end";

    // The message uncovered behind the marker leaves the strip's two lines whole.
    while (!(fWindow->messageIndex == 2 && fWindow->movingRight
               && fWindow->markerX > (strip.left + strip.right) / 2)
        && steps++ < 3000)
        fWindow->AnimationStep();
    const QImage later = toolbox::testing::WindowImage(fWindow->fWindowRef);
    // Samples every tenth column of the strip's top row and of its last row inside the bottom
    // edge.
    for (int h = strip.left; h < strip.right; h += 10) {
        EXPECT_NE(later.pixelColor(h, strip.top), background) << "top line at " << h;
        EXPECT_NE(later.pixelColor(h, strip.bottom - 1), background) << "bottom line at " << h;
    }
}
