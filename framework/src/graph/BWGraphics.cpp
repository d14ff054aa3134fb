/*
 * Named colour setters for the current drawing context, each passing fixed red, green, blue and
 * alpha fractions to BWGraphicsContext::setColor through Set. The name prefixes map to opacity:
 * VeryFaint 0.05, QuiteFaint 0.15, Faint 0.25, Moderate 0.5, Heavy 0.75, and no prefix is fully
 * opaque.
 */
#include "BWClasses/BWGraphics.h"

#include "BWClasses/BWGraphicsContext.h"

namespace {

void Set(float red, float green, float blue, float alpha)
{
    // fromRgbF takes each component from 0.0 to 1.0, so 0.5 is half intensity.
    BWGraphicsContext::setColor(QColor::fromRgbF(red, green, blue, alpha));
}

} // namespace

void BWGraphics::setColorVeryFaintBlue()
{
    Set(0.0f, 0.0f, 1.0f, 0.05f);
}

void BWGraphics::setColorQuiteFaintBlue()
{
    Set(0.0f, 0.0f, 1.0f, 0.15f);
}

void BWGraphics::setColorFaintBlue()
{
    Set(0.0f, 0.0f, 1.0f, 0.25f);
}

void BWGraphics::setColorModerateBlue()
{
    Set(0.0f, 0.0f, 1.0f, 0.5f);
}

void BWGraphics::setColorBlue()
{
    // Fully opaque, and the fainter blues above differ from this one only in alpha.
    Set(0.0f, 0.0f, 1.0f, 1.0f);
}

void BWGraphics::setColorVeryFaintYellow()
{
    Set(1.0f, 1.0f, 0.0f, 0.05f);
}

void BWGraphics::setColorQuiteFaintYellow()
{
    Set(1.0f, 1.0f, 0.0f, 0.15f);
}

void BWGraphics::setColorFaintYellow()
{
    Set(1.0f, 1.0f, 0.0f, 0.25f);
}

void BWGraphics::setColorModerateYellow()
{
    Set(1.0f, 1.0f, 0.0f, 0.5f);
}

void BWGraphics::setColorYellow()
{
    Set(1.0f, 1.0f, 0.0f, 1.0f);
}

void BWGraphics::setColorVeryFaintRed()
{
    Set(1.0f, 0.0f, 0.0f, 0.05f);
}

void BWGraphics::setColorQuiteFaintRed()
{
    Set(1.0f, 0.0f, 0.0f, 0.15f);
}

void BWGraphics::setColorFaintRed()
{
    Set(1.0f, 0.0f, 0.0f, 0.25f);
}

void BWGraphics::setColorModerateRed()
{
    Set(1.0f, 0.0f, 0.0f, 0.5f);
}

void BWGraphics::setColorRed()
{
    Set(1.0f, 0.0f, 0.0f, 1.0f);
}

void BWGraphics::setColorQuiteFaintGreen()
{
    Set(0.0f, 1.0f, 0.0f, 0.15f);
}

void BWGraphics::setColorFaintGreen()
{
    Set(0.0f, 1.0f, 0.0f, 0.25f);
}

void BWGraphics::setColorModerateGreen()
{
    Set(0.0f, 1.0f, 0.0f, 0.5f);
}

void BWGraphics::setColorHeavyGreen()
{
    Set(0.0f, 1.0f, 0.0f, 0.75f);
}

void BWGraphics::setColorGreen()
{
    Set(0.0f, 1.0f, 0.0f, 1.0f);
}

void BWGraphics::setColorFaintOrange()
{
    // Orange is full red with half green.
    Set(1.0f, 0.5f, 0.0f, 0.25f);
}

void BWGraphics::setColorModerateOrange()
{
    Set(1.0f, 0.5f, 0.0f, 0.5f);
}

void BWGraphics::setColorOrange()
{
    Set(1.0f, 0.5f, 0.0f, 1.0f);
}

void BWGraphics::setColorFaintGray()
{
    Set(0.5f, 0.5f, 0.5f, 0.25f);
}

void BWGraphics::setColorModerateGray()
{
    Set(0.5f, 0.5f, 0.5f, 0.5f);
}

void BWGraphics::setColorHeavyGray()
{
    // Unlike the other grays, HeavyGray also darkens each channel to 0.1 as well as being 75%
    // opaque.
    Set(0.1f, 0.1f, 0.1f, 0.75f);
}

void BWGraphics::setColorGray()
{
    Set(0.5f, 0.5f, 0.5f, 1.0f);
}

void BWGraphics::setColorBlack()
{
    Set(0.0f, 0.0f, 0.0f, 1.0f);
}
