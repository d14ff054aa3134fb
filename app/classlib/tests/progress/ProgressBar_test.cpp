// Progress bars drawn in a real window: the filled proportion, the animation steps, the
// platform's indicator, and the time-remaining line.
#include "../support/WindowFixtures.h"

#include "platform/DateTime.h"
#include "progress/TAppearanceControl.h"
#include "progress/TTimeRemainingProgressBar.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

namespace classlibtest {
namespace {

// A 'PICT' resource: a PNG image of one colour.
Bytes Picture(QColor colour, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return Bytes(png.begin(), png.end());
}

const QColor kFrameColours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};

std::vector<ResourceSpec> ProgressResources()
{
    std::vector<ResourceSpec> resources = WindowTestResources();
    for (int i = 0; i < 4; ++i)
        resources.push_back({FOUR_CHAR("PICT"), SInt16(kFirstAnimationPicture + i),
            Picture(kFrameColours[i], 40, 16)});
    resources.push_back({FOUR_CHAR("PICT"), kFillPicture, Picture(Qt::magenta, 2, 16)});
    return resources;
}

// The application's own bar: always drawn by the library.
class TDrawnBar : public TTimeRemainingProgressBar {
public:
    Boolean HasAppearance() override { return false; }
};

class ProgressTest : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        fWindow = Track(new TWindow);
        fWindow->Init(kDocumentWindowId);
        fWindow->Show();
        Pump();
        fBar = new TDrawnBar;
        fBar->Init(kBarRect, fWindow);
    }
    void TearDown() override
    {
        fBar->Free();
        LibraryTest::TearDown();
    }
    QColor Pixel(int h, int v) const
    {
        return toolbox::testing::WindowImage(fWindow->fWindowRef).pixelColor(h, v);
    }
    static UInt32 Now()
    {
        UInt32 now = 0;
        GetDateTime(&now);
        return now;
    }

    static constexpr Rect kBarRect{50, 10, 66, 210};
    AppResources fProgressResources{ProgressResources()};
    TWindow* fWindow = nullptr;
    TDrawnBar* fBar = nullptr;
};

constexpr QRgb Gray(int level)
{
    return qRgb(level, level, level);
}

TEST_F(ProgressTest, TheFilledPartEndsAtTheFractionOfTheWidth)
{
    struct Case {
        double fraction;
        int filledRight;   // first pixel of the unfilled part
    };
    const Case cases[] = {{0.333, 76}, {1.5, 210}, {-0.2, 10}, {0.5, 110}};
    for (const Case& c : cases) {
        fBar->Draw();
        fBar->SetProgress(c.fraction);
        if (c.filledRight > 12) {
            // The dark fill, then the fill picture's last two columns.
            EXPECT_EQ(Pixel(c.filledRight - 4, 58).rgb(), Gray(0x44)) << c.fraction;
            EXPECT_EQ(Pixel(c.filledRight - 1, 58).rgb(), QColor(Qt::magenta).rgb()) << c.fraction;
        }
        if (c.filledRight < 210) {
            EXPECT_EQ(Pixel(c.filledRight, 58).rgb(), Gray(0xDD)) << c.fraction;
        }
    }
    EXPECT_TRUE(fDialogsShown.empty());
}

TEST_F(ProgressTest, DrawFramesTheEmptyBar)
{
    fBar->Draw();
    EXPECT_EQ(Pixel(9, 49).rgb(), qRgb(0, 0, 0));
    EXPECT_EQ(Pixel(100, 58).rgb(), Gray(fWindow->fActive ? 0xDD : 0xEE));
}

TEST_F(ProgressTest, TheAnimationStepsAtMostEveryHalfSecondThroughFourPictures)
{
    EXPECT_EQ(fBar->fFrame, 4000);
    fBar->fLastFrameTime = TickCount() - 10;
    fBar->Animate();
    EXPECT_EQ(fBar->fFrame, 4000);

    for (int step = 0; step < 5; ++step) {
        fBar->fLastFrameTime = TickCount() - 40;
        fBar->Animate();
        const int index = step % 4;
        EXPECT_EQ(fBar->fFrame, kFirstAnimationPicture + index);
        EXPECT_EQ(Pixel(30, 55).rgb(), kFrameColours[index].rgb()) << step;
    }
}

TEST_F(ProgressTest, TheEstimateExtrapolatesFromTheStartOfTheMeasuredPhase)
{
    struct Case {
        UInt32 elapsed;
        double fraction;
        const char* line;   // empty: nothing shown
    };
    const Case cases[] = {
        {600, 0.25, "About 30 minutes left"},
        {100, 0.5, "About Two minutes left"},
        {30, 0.5, "About Under a minute left"},
        {3600, 0.2, "About 4 hours left"},
        {100000, 0.05, ""},
    };
    for (const Case& c : cases) {
        fBar->fEstimateText[0] = 0;
        fBar->fStartTime = Now() - c.elapsed;
        fBar->fLastTextTime = Now() - 20;
        fBar->SetProgress(c.fraction);
        EXPECT_EQ(Text(fBar->fEstimateText), c.line) << c.elapsed << " " << c.fraction;
    }
}

TEST_F(ProgressTest, TheLineChangesAtMostEveryTenSeconds)
{
    fBar->Draw();
    fBar->fStartTime = Now() - 600;
    fBar->fLastTextTime = Now() - 20;
    fBar->SetProgress(0.25);
    EXPECT_EQ(Text(fBar->fEstimateText), "About 30 minutes left");
    // Some of the line's pixels are drawn in the text gray.
    const QImage image = toolbox::testing::WindowImage(fWindow->fWindowRef);
    int inked = 0;
    for (int v = 66; v < 82; ++v)
        for (int h = 10; h < 210; ++h)
            inked += image.pixelColor(h, v) != image.pixelColor(300, 150);
    EXPECT_GT(inked, 10);

    fBar->SetProgress(0.5);
    EXPECT_EQ(Text(fBar->fEstimateText), "About 30 minutes left");

    // Animating starts the clock again and takes the line away.
    fBar->fLastFrameTime = TickCount() - 40;
    fBar->Animate();
    EXPECT_EQ(fBar->fEstimateText[0], 0);
    EXPECT_LE(Now() - fBar->fStartTime, 1u);
}

TEST_F(ProgressTest, ThePlatformIndicatorShowsTheFractionAndTheAnimation)
{
    auto* bar = new TAppearanceProgressBar;
    bar->Init(Rect{100, 10, 116, 210}, fWindow);
    ASSERT_TRUE(bar->fUseAppearance);
    ASSERT_TRUE(bar->fControl != nullptr);
    ControlRef control = bar->fControl->fControlRef;
    Rect bounds{};
    GetControlBounds(control, &bounds);
    EXPECT_EQ(bounds.top, 100);
    EXPECT_EQ(bounds.right, 210);
    EXPECT_TRUE(IsControlVisible(control));

    bar->SetProgress(0.5);
    EXPECT_EQ(GetControlValue(control), 16000);
    bar->SetProgress(2.0);
    EXPECT_EQ(GetControlValue(control), 32000);
    bar->Animate();
    Boolean indeterminate = false;
    Size size = 0;
    GetControlData(control, 0, kControlProgressBarIndeterminateTag, sizeof indeterminate,
        &indeterminate, &size);
    EXPECT_TRUE(indeterminate);
    bar->Draw();
    GetControlData(control, 0, kControlProgressBarIndeterminateTag, sizeof indeterminate,
        &indeterminate, &size);
    EXPECT_FALSE(indeterminate);
    EXPECT_EQ(GetControlValue(control), 0);
    bar->Free();
    EXPECT_EQ(fWindow->fControls->Count(), 0u);
}

} // namespace
} // namespace classlibtest
