/*
 * Tests the colour presets of BWGraphics. Each preset must set its exact RGBA in
 * BWGraphicsContext, and when painted over white it must blend as source-over. The last test
 * checks that each drawing starts in black, and that afterwards the outer colour is restored and
 * no painter remains. Swatch fills its whole area with whatever colour its preset sets.
 */
#include "GraphImage.h"

#include "BWClasses/BWGraphView.h"
#include "BWClasses/BWGraphics.h"
#include "BWClasses/BWGraphicsContext.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cmath>

using namespace graphtest;

namespace {

// Holds a name for traces, the setter under test, and the expected components in the 0..1 range.
struct Preset {
    const char* name;
    void (*set)();
    float red, green, blue, alpha;
};

// HeavyGray is not mid-gray like the other grays; its components are 0.1.
const Preset kPresets[] = {
    {"VeryFaintBlue", BWGraphics::setColorVeryFaintBlue, 0, 0, 1, 0.05f},
    {"QuiteFaintBlue", BWGraphics::setColorQuiteFaintBlue, 0, 0, 1, 0.15f},
    {"FaintBlue", BWGraphics::setColorFaintBlue, 0, 0, 1, 0.25f},
    {"ModerateBlue", BWGraphics::setColorModerateBlue, 0, 0, 1, 0.5f},
    {"Blue", BWGraphics::setColorBlue, 0, 0, 1, 1},
    {"VeryFaintYellow", BWGraphics::setColorVeryFaintYellow, 1, 1, 0, 0.05f},
    {"QuiteFaintYellow", BWGraphics::setColorQuiteFaintYellow, 1, 1, 0, 0.15f},
    {"FaintYellow", BWGraphics::setColorFaintYellow, 1, 1, 0, 0.25f},
    {"ModerateYellow", BWGraphics::setColorModerateYellow, 1, 1, 0, 0.5f},
    {"Yellow", BWGraphics::setColorYellow, 1, 1, 0, 1},
    {"VeryFaintRed", BWGraphics::setColorVeryFaintRed, 1, 0, 0, 0.05f},
    {"QuiteFaintRed", BWGraphics::setColorQuiteFaintRed, 1, 0, 0, 0.15f},
    {"FaintRed", BWGraphics::setColorFaintRed, 1, 0, 0, 0.25f},
    {"ModerateRed", BWGraphics::setColorModerateRed, 1, 0, 0, 0.5f},
    {"Red", BWGraphics::setColorRed, 1, 0, 0, 1},
    {"QuiteFaintGreen", BWGraphics::setColorQuiteFaintGreen, 0, 1, 0, 0.15f},
    {"FaintGreen", BWGraphics::setColorFaintGreen, 0, 1, 0, 0.25f},
    {"ModerateGreen", BWGraphics::setColorModerateGreen, 0, 1, 0, 0.5f},
    {"HeavyGreen", BWGraphics::setColorHeavyGreen, 0, 1, 0, 0.75f},
    {"Green", BWGraphics::setColorGreen, 0, 1, 0, 1},
    {"FaintOrange", BWGraphics::setColorFaintOrange, 1, 0.5f, 0, 0.25f},
    {"ModerateOrange", BWGraphics::setColorModerateOrange, 1, 0.5f, 0, 0.5f},
    {"Orange", BWGraphics::setColorOrange, 1, 0.5f, 0, 1},
    {"FaintGray", BWGraphics::setColorFaintGray, 0.5f, 0.5f, 0.5f, 0.25f},
    {"ModerateGray", BWGraphics::setColorModerateGray, 0.5f, 0.5f, 0.5f, 0.5f},
    {"HeavyGray", BWGraphics::setColorHeavyGray, 0.1f, 0.1f, 0.1f, 0.75f},
    {"Gray", BWGraphics::setColorGray, 0.5f, 0.5f, 0.5f, 1},
    {"Black", BWGraphics::setColorBlack, 0, 0, 0, 1},
};

// A view that fills its whole area in one preset colour.
class Swatch : public BWGraphView {
public:
    // Must be set before rendering, since drawRect calls it unconditionally.
    void (*preset)() = nullptr;
    void drawRect(BWRect) override
    {
        preset();
        // Filling the full widget means the sampled centre pixel shows only the blended preset.
        BWGraphicsContext::currentPainter()->fillRect(QRectF(0, 0, width(), height()),
            BWGraphicsContext::currentColor());
    }
};

} // namespace

TEST(Graphics, EveryPresetSetsItsColour)
{
    for (const Preset& p : kPresets) {
        SCOPED_TRACE(p.name);
        // Resetting to white means a setter that leaves the colour untouched shows white, not the
        // previous preset.
        BWGraphicsContext::setColor(Qt::white);
        p.set();
        QColor c = BWGraphicsContext::currentColor();
        // 0.002 is about half an 8-bit step (1/255 ≈ 0.0039), enough to absorb rounding to 8 bits.
        EXPECT_NEAR(c.redF(), p.red, 0.002);
        EXPECT_NEAR(c.greenF(), p.green, 0.002);
        EXPECT_NEAR(c.blueF(), p.blue, 0.002);
        EXPECT_NEAR(c.alphaF(), p.alpha, 0.002);
    }
}

TEST(Graphics, PresetsPaintBlendedOverTheBackground)
{
    for (const Preset& p : kPresets) {
        SCOPED_TRACE(p.name);
        Swatch swatch;
        swatch.resize(8, 8);
        swatch.preset = p.set;
        // The centre pixel of the 8 x 8 swatch, away from any edge effects.
        QColor seen = PixelAt(Render(swatch), 4, 4);
        // Source over white: component * alpha + (1 - alpha).
        auto over = [&](float component) { return component * p.alpha + (1 - p.alpha); };
        // The wider tolerance absorbs rounding in both the colour and the blend.
        EXPECT_NEAR(seen.redF(), over(p.red), 0.01);
        EXPECT_NEAR(seen.greenF(), over(p.green), 0.01);
        EXPECT_NEAR(seen.blueF(), over(p.blue), 0.01);
    }
}

TEST(Graphics, EachDrawingStartsInBlackAndRestoresTheOuterColour)
{
    // Set outside any drawing, so the test can see whether the drawing overrides it and then
    // restores it.
    BWGraphicsContext::setColor(Qt::red);
    QColor inside;
    class Probe : public BWGraphView {
    public:
        QColor* seen = nullptr;
        void drawRect(BWRect) override { *seen = BWGraphicsContext::currentColor(); }
    } probe;
    probe.seen = &inside;
    probe.resize(10, 10);
    Render(probe);
    // Inside the drawing the colour was black, even though red was current outside it.
    EXPECT_EQ(inside, QColor(Qt::black));
    EXPECT_EQ(BWGraphicsContext::currentColor(), QColor(Qt::red));
    // Once rendering ends, no painter is left current.
    EXPECT_EQ(BWGraphicsContext::currentPainter(), nullptr);
}
