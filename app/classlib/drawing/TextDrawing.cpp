/*
 * Draws text in the current port: sets a font at a theme font's size, gives a line height, draws a
 * string aligned on a point, and lays text out in a box. DrawTextInBox walks the text with
 * NextLine, which asks StyledLineBreak (through LineEnd) where each line ends and VisibleLength
 * how much of it is shown. It then hands each line to DrawLine, which places it with LineLeft and
 * draws it plainly or with DrawJustified. All measuring and drawing uses the port's current font,
 * so callers set the font before laying text out.
 */
#include "drawing/TextDrawing.h"

#include "drawing/PenColors.h"
#include "drawing/PortWindowState.h"
#include "platform/Errors.h"
#include "platform/Fonts.h"
#include "platform/LineBreak.h"
#include "platform/QuickDraw.h"
#include "platform/QuickDrawText.h"
#include "platform/ScriptManager.h"

namespace {

void UseFont(SInt16 font, ThemeFontID themeFont)
{
    Str255 name;
    SInt16 size = 0;
    Style style = normal;
    // Only the theme font's size is used; its name and style are read and dropped, and the font
    // number comes from the caller. When the theme font can't be read, the default font size is
    // used.
    if (GetThemeFont(themeFont, smSystemScript, name, &size, &style) != noErr)
        size = GetDefFontSize();
    TextFont(font);
    TextSize(size);
}

struct BoxLine {
    SInt32 start;
    SInt32 end;        // where the next line begins
    SInt32 visible;    // bytes drawn and measured (trailing blanks and the return left out)
    bool lastOfParagraph;
};

// The end of the line that starts at `start`.
SInt32 LineEnd(const UInt8* text, SInt32 length, SInt32 start, SInt16 width)
{
    Fixed widthLeft = Fixed(width) << 16;
    SInt32 offset = 1;   // nonzero: the line's first run, so at least one character is placed
    StyledLineBreak(text, length, start, length, 0, &widthLeft, &offset);
    // StyledLineBreak reports the break in offset; when it does not move past start, the rest of
    // the text becomes one line, so the loop in DrawTextInBox always advances and ends.
    return offset > start ? offset : length;
}

BoxLine NextLine(const UInt8* text, SInt32 length, SInt32 start, SInt16 width)
{
    BoxLine line{start, LineEnd(text, length, start, width), 0, false};
    line.visible = SInt32(VisibleLength(text + start, line.end - start));
    // end is greater than start here, so end - 1 is a byte of this line; a line ending in a
    // carriage return closes a paragraph.
    line.lastOfParagraph = line.end >= length || text[line.end - 1] == '\r';
    return line;
}

SInt16 LineLeft(const Rect& box, SInt16 lineWidth, SInt16 justification)
{
    const SInt16 width = SInt16(box.right - box.left);
    switch (justification) {
    // For a 100-pixel box and a 60-pixel line this is left + 20; a line wider than the box starts
    // left of it and is clipped.
    case kJustifyCentre: return SInt16(box.left + (width - lineWidth) / 2);
    case kJustifyRight: return SInt16(box.right - lineWidth);
    // kJustifySystem, kJustifyLeft and kJustifyFull all start at the left edge.
    default: return box.left;
    }
}

void DrawLine(const UInt8* text, const BoxLine& line, const Rect& box, SInt16 baseline,
    SInt16 justification)
{
    const UInt8* bytes = text + line.start;
    const SInt16 lineWidth = TextWidth(bytes, 0, SInt16(line.visible));
    MoveTo(LineLeft(box, lineWidth, justification), baseline);
    if (justification == kJustifyFull && !line.lastOfParagraph) {
        // The spare width as a Fixed, which DrawJustified spreads over the line's blanks; the last
        // line of a paragraph skips this and stays at the left.
        Fixed slop = Fixed(box.right - box.left - lineWidth) << 16;
        Point one = {1, 1};
        DrawJustified(bytes, line.visible, slop, onlyStyleRun, one, one);
    } else {
        DrawText(bytes, 0, SInt16(line.visible));
    }
}

} // namespace

void UseSystemFont()
{
    UseFont(GetSysFont(), kThemeSystemFont);
}

void UseApplicationFont()
{
    UseFont(GetAppFont(), kThemeApplicationFont);
}

SInt16 LineHeight()
{
    // Leaves out the descent that DrawTextInBox adds between baselines, so this equals only the
    // first baseline's drop below a box's top.
    FontInfo info;
    GetFontInfo(&info);
    return SInt16(info.ascent + info.leading);
}

void DrawStringAligned(ConstStr255Param text, SInt16 h, SInt16 v, SInt16 alignment)
{
    const SInt16 width = StringWidth(text);
    SInt16 left = 0;
    switch (alignment) {
    case kDrawAlignLeft: left = h; break;
    case kDrawAlignCentre: left = SInt16(h - width / 2); break;
    case kDrawAlignRight: left = SInt16(h - width); break;
    default: break;
    }
    MoveTo(left, v);
    DrawString(text);
}

SInt16 DrawTextInBox(ConstStr255Param text, const Rect* box, SInt16 justification)
{
    if (CurrentWindowIsInactive())
        SetPresetColor(kGrayTextPreset);
    // The port's clip is saved before ClipRect and restored at the end, so text outside the box is
    // cut off without changing the caller's clip.
    RgnHandle savedClip = NewRgn();
    GetClip(savedClip);
    ClipRect(box);
    FontInfo info;
    GetFontInfo(&info);
    const UInt8* bytes = text + 1;
    const SInt32 length = text[0];
    const SInt16 width = SInt16(box->right - box->left);
    SInt16 baseline = SInt16(box->top + info.ascent + info.leading);
    SInt16 lines = 0;
    // Lines below the box's bottom are still laid out and counted even though clipping hides them,
    // so the result can exceed what fits.
    for (SInt32 start = 0; start < length;) {
        BoxLine line = NextLine(bytes, length, start, width);
        DrawLine(bytes, line, *box, baseline, justification);
        baseline = SInt16(baseline + info.ascent + info.descent + info.leading);
        ++lines;
        start = line.end;
    }
    SetClip(savedClip);
    DisposeRgn(savedClip);
    return lines;
}
