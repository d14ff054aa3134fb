// Colour presets: each operation makes the current drawing colour (see BWGraphicsContext) a
// colour given by red, green, blue and alpha. The plain names are the standard colours of those
// names: blue (0, 0, 1), yellow (1, 1, 0), red (1, 0, 0), green (0, 1, 0), orange (1, 0.5, 0),
// gray (0.5, 0.5, 0.5) and black, all opaque.
#pragma once

#include "BWClasses/BWExport.h"

class BW_EXPORT BWGraphics {
public:
    static void setColorVeryFaintBlue();
    static void setColorQuiteFaintBlue();
    static void setColorFaintBlue();
    static void setColorModerateBlue();
    static void setColorBlue();
    static void setColorVeryFaintYellow();
    static void setColorQuiteFaintYellow();
    static void setColorFaintYellow();
    static void setColorModerateYellow();
    static void setColorYellow();
    static void setColorVeryFaintRed();
    static void setColorQuiteFaintRed();
    static void setColorFaintRed();
    static void setColorModerateRed();
    static void setColorRed();
    static void setColorQuiteFaintGreen();
    static void setColorFaintGreen();
    static void setColorModerateGreen();
    static void setColorHeavyGreen();
    static void setColorGreen();
    static void setColorFaintOrange();
    static void setColorModerateOrange();
    static void setColorOrange();
    static void setColorFaintGray();
    static void setColorModerateGray();
    static void setColorHeavyGray();
    static void setColorGray();
    static void setColorBlack();
};
