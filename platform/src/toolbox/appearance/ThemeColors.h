// The colours of the theme brushes and text colours, taken from the Qt style's palette so that
// window backgrounds, list backgrounds and highlights follow the desktop's theme.
#pragma once

#include "platform/Types.h"

#include <QColor>

namespace toolbox {

class ThemeColors {
public:
    static QColor BrushColor(SInt16 brush, bool active);
    static QColor TextColor(SInt16 textColor, bool active);
};

} // namespace toolbox
