// Group boxes, focus rings, separators and list and text frames through the Qt style.
#include "platform/Appearance.h"
#include "platform/Errors.h"

#include "toolbox/appearance/ThemePainter.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <qdrawutil.h>

using namespace toolbox;

namespace {

// Grows each side by `by`; a negative value shrinks the rectangle.
Rect Outset(const Rect& r, SInt16 by)
{
    return Rect{SInt16(r.top - by), SInt16(r.left - by), SInt16(r.bottom + by),
        SInt16(r.right + by)};
}

// Some styles (Fusion among them) leave room for a title above a group box frame drawn without
// its widget. The room is measured once per style, so that the frame lands on the rectangle.
int GroupBoxTopOffset(QStyle* style)
{
    // Only the last measured style is cached; a different style pointer triggers a new
    // measurement.
    static QStyle* measured = nullptr;
    static int offset = 0;
    if (style == measured)
        return offset;
    QImage scratch(64, 128, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        QPainter p(&scratch);
        QStyleOptionFrame option;
        option.rect = scratch.rect();
        option.palette = QApplication::palette();
        option.state = QStyle::State_Enabled;
        option.lineWidth = 1;
        style->drawPrimitive(QStyle::PE_FrameGroupBox, &option, &p);
    }
    offset = 0;
    // Scans the middle column of the upper half for the first painted row; if no row is painted,
    // the offset stays 0.
    for (int y = 0; y < scratch.height() / 2; ++y) {
        if (qAlpha(scratch.pixel(scratch.width() / 2, y)) > 0) {
            offset = y;
            break;
        }
    }
    measured = style;
    return offset;
}

OSStatus DrawFrame(const Rect* inRect, ThemeDrawState state, QStyle::PrimitiveElement element,
    SInt16 outset, bool sunken)
{
    // A null rectangle is paramErr. With no widgets application there is no style, and the call
    // returns noErr without drawing.
    if (!inRect)
        return paramErr;
    QStyle* style = ThemePainter::Style();
    if (!style)
        return noErr;
    ThemePainter painter(CurrentPort());
    QStyleOptionFrame option;
    // The frame is outset first: an edit text frame (outset 3) around top 10, left 10, bottom 30,
    // right 100 is drawn at 7, 7, 33, 103.
    painter.Prepare(option, Outset(*inRect, outset), state);
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.frameShape = QFrame::StyledPanel;
    if (sunken)
        option.state |= QStyle::State_Sunken;
    if (element == QStyle::PE_FrameGroupBox) {
        const QRect wanted = option.rect;
        // Raising the top by the measured offset puts the style's line on the wanted top, and the
        // clip cuts whatever the style draws above it.
        option.rect.setTop(option.rect.top() - GroupBoxTopOffset(style));
        painter.Painter().setClipRect(wanted, Qt::IntersectClip);
    }
    style->drawPrimitive(element, &option, &painter.Painter());
    // For group boxes the touched area is the raised rectangle, not the clipped one.
    painter.Touch(option.rect);
    return noErr;
}

} // namespace

OSStatus DrawThemePrimaryGroup(const Rect* inRect, ThemeDrawState inState)
{
    return DrawFrame(inRect, inState, QStyle::PE_FrameGroupBox, 0, false);
}

OSStatus DrawThemeSecondaryGroup(const Rect* inRect, ThemeDrawState inState)
{
    // Drawn exactly like the primary group.
    return DrawFrame(inRect, inState, QStyle::PE_FrameGroupBox, 0, false);
}

OSStatus DrawThemeListBoxFrame(const Rect* inRect, ThemeDrawState inState)
{
    return DrawFrame(inRect, inState, QStyle::PE_Frame, 1, true);
}

OSStatus DrawThemeEditTextFrame(const Rect* inRect, ThemeDrawState inState)
{
    return DrawFrame(inRect, inState, QStyle::PE_FrameLineEdit, 3, true);
}

OSStatus DrawThemePlacard(const Rect* inRect, ThemeDrawState inState)
{
    return DrawFrame(inRect, inState, QStyle::PE_PanelButtonBevel, 0, false);
}

OSStatus DrawThemeFocusRect(const Rect* inRect, Boolean inHasFocus)
{
    if (!inRect)
        return paramErr;
    // Erases the ring's band, the rectangle outset by 3 minus the rectangle itself; DiffRgn stores
    // the difference back into band.
    if (!inHasFocus) {
        // Erase the band the ring occupies, outside the rectangle.
        RgnHandle band = NewRgn();
        RgnHandle inner = NewRgn();
        Rect outer = Outset(*inRect, 3);
        RectRgn(band, &outer);
        RectRgn(inner, inRect);
        DiffRgn(band, inner, band);
        EraseRgn(band);
        DisposeRgn(band);
        DisposeRgn(inner);
        return noErr;
    }
    QStyle* style = ThemePainter::Style();
    if (!style)
        return noErr;
    ThemePainter painter(CurrentPort());
    QStyleOptionFocusRect option;
    // The ring sits 2 pixels outside the rectangle and is always drawn in the active state.
    painter.Prepare(option, Outset(*inRect, 2), kThemeStateActive);
    option.backgroundColor = option.palette.color(QPalette::Window);
    QPainter& p = painter.Painter();
    // The style's ring, and the highlight colour around it so that it reads as a focus ring
    // in themes whose own focus frame is a dotted line.
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p);
    QColor ring = option.palette.color(QPalette::Highlight);
    ring.setAlpha(160);
    p.setPen(QPen(ring, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(option.rect).adjusted(0, 0, 0, 0), 2, 2);
    // The touched area grows by 2 more pixels so that it covers the 2-pixel pen.
    painter.Touch(option.rect.adjusted(-2, -2, 2, 2));
    return noErr;
}

OSStatus DrawThemeSeparator(const Rect* inRect, ThemeDrawState inState)
{
    if (!inRect)
        return paramErr;
    ThemePainter painter(CurrentPort());
    QStyleOption option;
    painter.Prepare(option, *inRect, inState);
    QPainter& p = painter.Painter();
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect r = option.rect;
    // Horizontal when it is at least as wide as it is tall. The line is centred: a height of 10
    // gives top + 4. It is drawn sunken, 1 pixel wide, with no mid line.
    if (r.width() >= r.height()) {
        const int y = r.top() + (r.height() - 2) / 2;
        qDrawShadeLine(&p, r.left(), y, r.right(), y, option.palette, true, 1, 0);
    } else {
        const int x = r.left() + (r.width() - 2) / 2;
        qDrawShadeLine(&p, x, r.top(), x, r.bottom(), option.palette, true, 1, 0);
    }
    painter.Touch(r);
    return noErr;
}
