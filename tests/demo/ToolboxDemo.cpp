// The toolbox's demonstration: a window with one control of every kind, a dialog with an
// editable field, and a QuickDraw preview window.
//   mltoolbox-demo                 runs until a close box is clicked or Ctrl+Q is pressed;
//   mltoolbox-demo --report        the same, and prints to standard output where the Start
//                                  button and the name field are ("Ready button H V field H V",
//                                  global coordinates), then every hit ("Hit Start") and every
//                                  change of the field ("Text ...");
//   mltoolbox-demo --render DIR    draws the windows into DIR/toolbox-controls.png,
//                                  DIR/toolbox-dialog.png and DIR/toolbox-demo.png.
#include "DemoControls.h"
#include "DemoDialog.h"
#include "QuickDrawPreview.h"

#include "platform/Appearance.h"
#include "platform/ToolboxTesting.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr Rect kControlsBounds{60, 40, 380, 576};
constexpr Rect kDialogBounds{120, 620, 310, 1020};
constexpr Rect kPreviewBounds{440, 40, 740, 540};

WindowRef MakePreview()
{
    WindowRef window = NewCWindow(nullptr, &kPreviewBounds,
        reinterpret_cast<const unsigned char*>("\x0fToolbox preview"), true, documentProc,
        nullptr, true, nullptr);
    SetThemeWindowBackground(window, kThemeBrushDialogBackgroundActive, false);
    return window;
}

int Render(const QString& folder)
{
    QDir().mkpath(folder);
    DemoControls controls(kControlsBounds, [](const std::string&) {});
    DemoDialog dialog(kDialogBounds, [](const std::string&) {});
    WindowRef preview = MakePreview();
    controls.Draw();
    DrawDialog(dialog.Dialog());
    DrawQuickDrawPreview(preview);
    using toolbox::testing::SaveWindowImage;
    const bool saved = SaveWindowImage(controls.Window(), folder + "/toolbox-controls.png")
        && SaveWindowImage(GetDialogWindow(dialog.Dialog()), folder + "/toolbox-dialog.png")
        && SaveWindowImage(preview, folder + "/toolbox-demo.png");
    DisposeWindow(preview);
    return saved ? 0 : 1;
}

int Run(bool report)
{
    auto print = [report](const std::string& line) {
        if (report) {
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
        }
    };
    DemoControls controls(kControlsBounds, print);
    DemoDialog dialog(kDialogBounds, print);
    WindowRef preview = MakePreview();
    InitCursor();
    const Point button = controls.StartButtonCenter();
    const Point field = dialog.FieldCenter();
    print("Ready button " + std::to_string(button.h) + " " + std::to_string(button.v)
        + " field " + std::to_string(field.h) + " " + std::to_string(field.v));
    for (bool done = false; !done;) {
        EventRecord event;
        WaitNextEvent(everyEvent, &event, 10, nullptr);
        if (event.what == keyDown && (event.modifiers & cmdKey)
            && (event.message & charCodeMask) == 'q')
            break;
        WindowRef hit = nullptr;
        if (event.what == mouseDown) {
            const WindowPartCode part = FindWindow(event.where, &hit);
            if (part == inGoAway && TrackGoAway(hit, event.where))
                break;
            if (hit != FrontWindow())
                SelectWindow(hit);
            if (part == inContent && hit == controls.Window())
                controls.Click(event.where);
        }
        if (dialog.Handle(event))
            continue;
        if (event.what == updateEvt) {
            auto window = reinterpret_cast<WindowRef>(event.message);
            BeginUpdate(window);
            window == controls.Window() ? controls.Draw() : DrawQuickDrawPreview(window);
            EndUpdate(window);
        } else if (event.what == nullEvent) {
            controls.Idle();
        }
    }
    DisposeWindow(preview);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc > 2 && std::strcmp(argv[1], "--render") == 0)
        return Render(QString::fromLocal8Bit(argv[2]));
    return Run(argc > 1 && std::strcmp(argv[1], "--report") == 0);
}
