// The QuickDraw preview of the demonstration: theme background, group box, separator, list
// frame, focus ring, text in several fonts and styles, shapes and patterns.
#include "QuickDrawPreview.h"

#include "platform/Appearance.h"
#include "platform/QuickDraw.h"
#include "platform/QuickDrawText.h"

#include <cstring>

namespace {


// The text must be null-terminated; MoveTo places the pen at the baseline's start.
void DrawLabel(SInt16 h, SInt16 v, const char* text)
{
    MoveTo(h, v);
    DrawText(text, 0, SInt16(std::strlen(text)));
}

} // namespace

void DrawQuickDrawPreview(WindowRef window)
{
    // The port is set first, because every drawing call below draws into the current port.
    SetPortWindowPort(window);
    Rect bounds;
    GetWindowPortBounds(window, &bounds);
    EraseRect(&bounds);

    TextFont(systemFont);
    // Size 0 selects the font's default size.
    TextSize(0);
    TextFace(bold);
    DrawLabel(20, 30, "Mirrorlane toolbox");
    TextFace(normal);
    DrawLabel(20, 50, "Drawn through QuickDraw into the window's backing image.");

    // Rectangles here are top, left, bottom, right; this group box spans v 70–200 and h 20–250.
    Rect group{70, 20, 200, 250};
    DrawThemePrimaryGroup(&group, kThemeStateActive);
    DrawLabel(32, 92, "Text styles:");
    TextFace(italic);
    DrawLabel(32, 112, "Italic");
    TextFace(underline);
    DrawLabel(90, 112, "Underline");
    TextFace(normal);
    // Starts at 0, so TextFont gets a defined value.
    SInt16 monaco = 0;
    GetFNum(reinterpret_cast<const unsigned char*>("\x06Monaco"), &monaco);
    TextFont(monaco);
    DrawLabel(32, 134, "Monaco 0123456789");
    TextFont(systemFont);
    TextSize(18);
    DrawLabel(32, 164, "Large text");
    TextSize(0);
    Rect field{176, 32, 192, 236};
    DrawThemeEditTextFrame(&field, kThemeStateActive);
    DrawThemeFocusRect(&field, true);
    DrawLabel(36, 188, "A focused field");

    Rect line{208, 20, 212, 480};
    DrawThemeSeparator(&line, kThemeStateActive);

    Rect list{70, 270, 200, 480};
    RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
    RGBForeColor(&white);
    PaintRect(&list);
    // The colour goes back to black after the white fill, so the frame and labels draw in black.
    ForeColor(blackColor);
    DrawThemeListBoxFrame(&list, kThemeStateActive);
    const char* rows[] = {"Documents", "Pictures", "Projects", "Music"};
    for (int i = 0; i < 4; ++i)
        DrawLabel(278, SInt16(90 + i * 20), rows[i]);
    // Row baselines fall at 90, 110, 130 and 150; the band from 101 to 119 covers the second row,
    // which is inverted to look selected.
    Rect selected{101, 270, 119, 480};
    InvertRect(&selected);

    RGBColor blue{0x2222, 0x5555, 0xBBBB};
    RGBForeColor(&blue);
    Rect oval{225, 20, 285, 120};
    PaintOval(&oval);
    ForeColor(blackColor);
    PenSize(2, 2);
    Rect round{225, 140, 285, 260};
    FrameRoundRect(&round, 16, 16);
    // PenNormal undoes the 2-pixel pen before the pattern fill and the lines.
    PenNormal();
    Pattern gray;
    Rect patterned{225, 280, 285, 380};
    // GetQDGlobalsGray fills gray and returns a pointer to it.
    FillRect(&patterned, GetQDGlobalsGray(&gray));
    // The two lines cross to form an X across h 400–480 and v 225–285.
    MoveTo(400, 225);
    LineTo(480, 285);
    MoveTo(400, 285);
    LineTo(480, 225);
}

