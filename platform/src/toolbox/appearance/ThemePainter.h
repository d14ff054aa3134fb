// Draws with the desktop's Qt style into the current port: a port painter with antialiasing
// and a style option whose palette and state follow a theme draw state.
#pragma once

#include "platform/Appearance.h"

#include "toolbox/quickdraw/PortPainter.h"

#include <QStyle>
#include <QStyleOption>

namespace toolbox {

class ThemePainter {
public:
    explicit ThemePainter(OpaqueGrafPtr& port);

    // The style to draw with; null when no Qt widgets application exists.
    static QStyle* Style();
    // Fills in the option's rectangle (local coordinates), palette and state.
    void Prepare(QStyleOption& option, const Rect& r, ThemeDrawState state) const;
    QPainter& Painter() { return fPainter.Painter(); }
    void Touch(const QRect& area) { fPainter.Touch(QRectF(area)); }

private:
    PortPainter fPainter;
};

} // namespace toolbox
