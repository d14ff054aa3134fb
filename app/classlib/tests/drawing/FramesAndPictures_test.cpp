// Pictures placed by their anchor, theme frames, click tracking and rectangle conversion.
#include "drawing/PictureDrawing.h"
#include "drawing/RectTracking.h"
#include "drawing/ThemeFrames.h"

#include "platform/Events.h"
#include "platform/Memory.h"
#include "platform/QuickDraw.h"
#include "platform/ToolboxTesting.h"
#include "platform/Windows.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QImage>

namespace {

// Fills an image with red, encodes it as PNG and copies those bytes into a new handle used as the
// picture. The caller disposes of the handle.
PicHandle RedPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    Handle h = nullptr;
    PtrToHand(png.constData(), &h, png.size());
    return reinterpret_cast<PicHandle>(h);
}

class FramesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Rect is {top, left, bottom, right}: 200 high and 300 wide. The window is made the
        // current port and highlighted so drawing and pixel reads go to it.
        Rect bounds{100, 100, 300, 400};
        fWindow = NewCWindow(nullptr, &bounds, reinterpret_cast<const unsigned char*>("\x01W"),
            false, documentProc, kFirstWindowOfClass, false, nullptr);
        SetPortWindowPort(fWindow);
        HiliteWindow(fWindow, true);
    }
    void TearDown() override
    {
        // Clears any mouse position or button state a test has set.
        toolbox::testing::ResetInput();
        DisposeWindow(fWindow);
    }
    QColor Pixel(int h, int v) const
    {
        return toolbox::testing::WindowImage(fWindow).pixelColor(h, v);
    }

    WindowRef fWindow = nullptr;
};

} // namespace

TEST(PictureFrameAt, EachAnchorPlacesTheFrame)
{
    // The frame is placed at h 200, v 50. Centre: left 200 - 15 = 185 and top 50 - 10 = 40. Right
    // anchors end at 200 and bottom anchors end at 50. An unknown anchor, 9, leaves the frame as
    // given.
    const Rect frame{0, 0, 20, 30};   // 30 wide, 20 high
    struct Case {
        SInt16 anchor;
        Rect expected;
    };
    const Case cases[] = {
        {kAnchorTopLeft, {50, 200, 70, 230}},
        {kAnchorCentre, {40, 185, 60, 215}},
        {kAnchorTopRight, {50, 170, 70, 200}},
        {kAnchorBottomLeft, {30, 200, 50, 230}},
        {kAnchorBottomRight, {30, 170, 50, 200}},
        {9, {0, 0, 20, 30}},
    };
    for (const Case& c : cases) {
        Rect r = PictureFrameAt(frame, 200, 50, c.anchor);
        EXPECT_TRUE(EqualRect(&r, &c.expected)) << "anchor " << c.anchor << ": " << r.top << ","
                                                << r.left << "," << r.bottom << "," << r.right;
    }
}

TEST_F(FramesTest, PictureDrawnAgainstItsRightEdgeAndLeftUnlocked)
{
    PicHandle picture = RedPicture(30, 10);
    DrawPictureAt(picture, 200, 50, kAnchorTopRight);
    // A 30 by 10 picture ending at h 200 covers h 170 to 199 and v 50 to 59. The columns at 169
    // and 200 stay white.
    EXPECT_EQ(Pixel(170, 50), QColor(Qt::red));
    EXPECT_EQ(Pixel(199, 59), QColor(Qt::red));
    EXPECT_EQ(Pixel(169, 50), QColor(Qt::white));
    EXPECT_EQ(Pixel(200, 50), QColor(Qt::white));
    EXPECT_FALSE(HIsLocked(reinterpret_cast<Handle>(picture)));
    DisposeHandle(reinterpret_cast<Handle>(picture));
}

TEST_F(FramesTest, LabelledGroupBoxErasesBehindItsLabel)
{
    // The window is filled with gray and white is made the back colour, so white marks only what
    // the group box erased.
    Rect fill{0, 0, 200, 300};
    RGBColor gray = {0x8000, 0x8000, 0x8000};
    RGBBackColor(&gray);
    EraseRect(&fill);
    RGBColor white = {0xFFFF, 0xFFFF, 0xFFFF};
    RGBBackColor(&white);
    Rect box{50, 40, 150, 260};
    DrawLabelledGroupBox(&box, reinterpret_cast<const unsigned char*>("\x05Label"));
    // The label's rectangle begins 10 right of the box and 7 above it, 18 high.
    EXPECT_EQ(Pixel(51, 44), QColor(Qt::white));
    EXPECT_NE(Pixel(49, 44), QColor(Qt::white));
    EXPECT_NE(Pixel(51, 42), QColor(Qt::white));
    RGBColor pen;
    GetForeColor(&pen);
    EXPECT_EQ(pen.red, 0);   // the pen is reset to black
}

TEST_F(FramesTest, DefaultButtonRingIsNotDrawnWithTheAquaLayout)
{
    Rect bounds{20, 20, 40, 100};
    ControlRef button = NewControl(fWindow, &bounds, reinterpret_cast<const unsigned char*>("\x02OK"),
        false, 0, 0, 1, pushButProc, 0);
    ASSERT_NE(button, nullptr);
    DrawDefaultButtonRing(button);
    // Three pixels left of the button's left edge at 20 stay white, so no ring was drawn.
    EXPECT_EQ(Pixel(17, 30), QColor(Qt::white));
    DisposeControl(button);
}

TEST_F(FramesTest, TrackRectClickAnswersWhereTheButtonWasReleased)
{
    Rect target{20, 20, 60, 60};
    Point inside = {40, 40};
    LocalToGlobal(&inside);
    Point outside = {100, 100};
    LocalToGlobal(&outside);
    struct Case {
        Point release;
        bool expected;
    };
    for (const Case& c : {Case{inside, true}, Case{outside, false}}) {
        // Erased in each case so the inversion from a previous case cannot carry over.
        Rect fill{0, 0, 200, 300};
        EraseRect(&fill);
        toolbox::testing::SetMouse(c.release);
        // The release point is set as the global mouse position with the button already up, so
        // tracking ends at once there.
        toolbox::testing::SetButton(false);   // released before tracking looks
        EXPECT_EQ(TrackRectClick(&target), c.expected);
        // Left inverted only when released inside.
        EXPECT_EQ(Pixel(40, 40) == QColor(Qt::black), c.expected);
    }
}

TEST_F(FramesTest, RectanglesConvertBothCorners)
{
    Rect r{10, 20, 30, 40};
    LocalToGlobalRect(&r);
    Point topLeft = {10, 20};
    LocalToGlobal(&topLeft);
    // Both corners move by the same offset, so the 20 by 20 size is kept and the reverse
    // conversion restores the original.
    EXPECT_EQ(r.top, topLeft.v);
    EXPECT_EQ(r.left, topLeft.h);
    EXPECT_EQ(r.bottom - r.top, 20);
    EXPECT_EQ(r.right - r.left, 20);
    GlobalToLocalRect(&r);
    EXPECT_EQ(r.top, 10);
    EXPECT_EQ(r.right, 40);
}
