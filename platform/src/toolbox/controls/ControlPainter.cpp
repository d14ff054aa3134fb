/*
 * Works out the font a control draws in and prepares a theme painter and Qt style options for it.
 * ControlFont starts from the system font, or from the window port's text settings when the procID
 * asks for the window font, and then applies the control's font style record. The constructor sets
 * that font on the painter, and Prepare fills an option's bounds, state and metrics for each drawn
 * element.
 */
#include "toolbox/controls/ControlPainter.h"

#include "toolbox/controls/ControlRecord.h"
#include "toolbox/quickdraw/FontTable.h"
#include "toolbox/windows/WindowRecord.h"

#include <QFontMetrics>

namespace toolbox {

namespace {

// The theme fonts that a font style's negative font numbers stand for.
QFont ThemeFont(SInt16 font)
{
    // Sizes are relative to the table's default: with 12, the small fonts are 10 and the view font
    // is 11. Any other number gets the system font at size 0.
    FontTable& table = FontTable::Shared();
    const SInt16 size = table.DefaultSize();
    switch (font) {
    case kControlFontSmallSystemFont:
        return table.FontFor(systemFont, SInt16(size - 2), normal);
    case kControlFontSmallBoldSystemFont:
        return table.FontFor(systemFont, SInt16(size - 2), bold);
    case kControlFontViewSystemFont:
        return table.FontFor(applFont, SInt16(size - 1), normal);
    default:
        return table.FontFor(systemFont, 0, normal);
    }
}

bool UsesWindowFont(ControlRef control)
{
    const SInt16 proc = control->fProcID;
    // The window-font variant bit is checked for procIDs 0 to 15 and for those from popupMenuProc
    // up. It is also checked for the 16 procIDs starting at kControlPopupButtonProc.
    return (proc >= 0 && proc < 16 && (proc & useWFont))
        || (proc >= popupMenuProc && (proc & kControlPopupUseWFontVariant))
        || (proc >= kControlPopupButtonProc && proc < kControlPopupButtonProc + 16
            && (proc & kControlPopupUseWFontVariant));
}

} // namespace

QFont ControlFont(ControlRef control)
{
    FontTable& table = FontTable::Shared();
    const ControlFontStyleRec& style = control->fFontStyle;
    const OpaqueGrafPtr& port = control->fWindow->fPort;
    SInt16 font = systemFont;
    SInt16 size = 0;
    Style face = normal;
    if (UsesWindowFont(control)) {
        font = port.fTextFont;
        size = port.fTextSize;
        face = port.fTextFace;
    }
    // A negative font with no explicit size means a theme font, which overrides the window font
    // and any face setting.
    if ((style.flags & kControlUseFontMask) && style.font < 0 && !(style.flags & kControlUseSizeMask))
        return ThemeFont(style.font);
    // A negative font with an explicit size falls back to the system font at that size.
    if (style.flags & kControlUseFontMask)
        font = style.font < 0 ? SInt16(systemFont) : style.font;
    // With the add flag the size is relative: default 12 plus style size 2 gives 14.
    if (style.flags & kControlUseSizeMask)
        size = (style.flags & kControlAddFontSizeMask)
            ? SInt16(table.DefaultSize() + style.size) : style.size;
    if (style.flags & kControlUseFaceMask)
        face = Style(style.style);
    return table.FontFor(font, size, face);
}

QRect ControlRect(ControlRef control)
{
    const Rect& b = control->fBounds;
    // Width and height come from the exclusive right and bottom edges: left 10, right 30 gives
    // width 20.
    return QRect(b.left, b.top, b.right - b.left, b.bottom - b.top);
}

ControlPainter::ControlPainter(ControlRef control)
    : fTheme(control->fWindow->fPort), fControl(control), fFont(ControlFont(control))
{
    fTheme.Painter().setFont(fFont);
}

ThemeDrawState ControlPainter::DrawState() const
{
    // A disabled control or container wins over an inactive one.
    if (!fControl->IsEnabledInChain())
        return kThemeStateUnavailable;
    if (!fControl->IsActiveInChain())
        return kThemeStateUnavailableInactive;
    return kThemeStateActive;
}

void ControlPainter::Prepare(QStyleOption& option, const QRect& r, bool pressed) const
{
    // QRect's bottom() and right() are inclusive, so +1 restores the exclusive edges of a Rect
    // given in top, left, bottom, right order.
    const Rect bounds{SInt16(r.top()), SInt16(r.left()), SInt16(r.bottom() + 1),
        SInt16(r.right() + 1)};
    fTheme.Prepare(option, bounds, pressed ? kThemeStatePressed : DrawState());
    option.fontMetrics = QFontMetrics(fFont);
    option.direction = Qt::LeftToRight;
    // A highlighted window marks the option active on top of the theme state.
    if (fControl->fWindow->fHilited)
        option.state |= QStyle::State_Active;
}

} // namespace toolbox
