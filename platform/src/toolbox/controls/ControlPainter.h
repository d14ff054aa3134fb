// Draws one control into its window's port through the Qt style: the painter, the style, and
// style options whose palette, state, font and direction follow the control.
#pragma once

#include "platform/Controls.h"

#include "toolbox/appearance/ThemePainter.h"

#include <QFont>

namespace toolbox {

class ControlPainter {
public:
    explicit ControlPainter(ControlRef control);

    // Null when no Qt widgets application exists (nothing is drawn then).
    QStyle* Style() const { return ThemePainter::Style(); }
    QPainter& Painter() { return fTheme.Painter(); }
    const QFont& Font() const { return fFont; }
    // Rectangle, palette, enabled and active state, font metrics; pressed when `pressed`.
    void Prepare(QStyleOption& option, const QRect& r, bool pressed) const;
    ThemeDrawState DrawState() const;
    void Touch(const QRect& area) { fTheme.Touch(area); }

private:
    ThemePainter fTheme;
    ControlRef fControl;
    QFont fFont;
};

// The font a control draws its text in.
QFont ControlFont(ControlRef control);
QRect ControlRect(ControlRef control);

} // namespace toolbox
