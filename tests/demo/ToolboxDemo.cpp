// Opens a window drawn through the toolbox: theme background, group box, separator, list frame,
// focus ring, text in several fonts and styles, shapes and patterns. With a path argument it
// renders the window to that PNG file and quits; without one it runs the event loop until the
// window's close box is clicked, redrawing on update events.
#include "platform/Appearance.h"
#include "platform/Events.h"
#include "platform/QuickDraw.h"
#include "platform/QuickDrawText.h"
#include "platform/ToolboxTesting.h"
#include "platform/Windows.h"

#include <QApplication>

#include <cstring>

namespace {

void DrawLabel(SInt16 h, SInt16 v, const char* text)
{
    MoveTo(h, v);
    DrawText(text, 0, SInt16(std::strlen(text)));
}

void DrawContent(WindowRef window)
{
    SetPortWindowPort(window);
    Rect bounds;
    GetWindowPortBounds(window, &bounds);
    EraseRect(&bounds);

    TextFont(systemFont);
    TextSize(0);
    TextFace(bold);
    DrawLabel(20, 30, "Mirrorlane toolbox");
    TextFace(normal);
    DrawLabel(20, 50, "Drawn through QuickDraw into the window's backing image.");

    Rect group{70, 20, 200, 250};
    DrawThemePrimaryGroup(&group, kThemeStateActive);
    DrawLabel(32, 92, "Text styles:");
    TextFace(italic);
    DrawLabel(32, 112, "Italic");
    TextFace(underline);
    DrawLabel(90, 112, "Underline");
    TextFace(normal);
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
    ForeColor(blackColor);
    DrawThemeListBoxFrame(&list, kThemeStateActive);
    const char* rows[] = {"Documents", "Pictures", "Projects", "Music"};
    for (int i = 0; i < 4; ++i)
        DrawLabel(278, SInt16(90 + i * 20), rows[i]);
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
    PenNormal();
    Pattern gray;
    Rect patterned{225, 280, 285, 380};
    FillRect(&patterned, GetQDGlobalsGray(&gray));
    MoveTo(400, 225);
    LineTo(480, 285);
    MoveTo(400, 285);
    LineTo(480, 225);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Rect bounds{80, 80, 380, 580};
    WindowRef window = NewCWindow(nullptr, &bounds,
        reinterpret_cast<const unsigned char*>("\x0fToolbox preview"), true, documentProc,
        kFirstWindowOfClass, true, nullptr);
    SetThemeWindowBackground(window, kThemeBrushDialogBackgroundActive, false);
    InitCursor();

    if (argc > 1) {
        DrawContent(window);
        const bool saved = toolbox::testing::SaveWindowImage(window, QString::fromLocal8Bit(argv[1]));
        DisposeWindow(window);
        return saved ? 0 : 1;
    }

    for (bool done = false; !done;) {
        EventRecord event;
        if (!WaitNextEvent(everyEvent, &event, 30, nullptr))
            continue;
        WindowRef hit = nullptr;
        switch (event.what) {
        case updateEvt:
            BeginUpdate(reinterpret_cast<WindowRef>(event.message));
            DrawContent(reinterpret_cast<WindowRef>(event.message));
            EndUpdate(reinterpret_cast<WindowRef>(event.message));
            break;
        case mouseDown:
            if (FindWindow(event.where, &hit) == inGoAway && TrackGoAway(hit, event.where))
                done = true;
            break;
        case keyDown:
            if ((event.modifiers & cmdKey) && (event.message & charCodeMask) == 'q')
                done = true;
            break;
        default:
            break;
        }
    }
    DisposeWindow(window);
    return 0;
}
