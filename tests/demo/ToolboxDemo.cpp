// The toolbox's demonstration: a window with one control of every kind, a dialog with an
// editable field, a QuickDraw preview window, and a window of the class library with a list,
// a text field and a drop target for one file, under a menu bar with command keys.
//   mltoolbox-demo                 runs until a close box is clicked or Quit is chosen;
//   mltoolbox-demo --report        the same, and prints to standard output where things are
//                                  (global coordinates), then what the program received:
//                                  "Title H V TEXT" per menu title of the class-library
//                                  window, "Row H V N" per list row, "Notes H V" (the text
//                                  field), "Drop H V" (the drop target), then
//                                  "Ready button H V field H V" (the Start button and the
//                                  dialog's name field); afterwards every hit ("Hit Start"),
//                                  change of the dialog's field ("Text ..."), opened menu
//                                  ("Menu open", "Item H V TEXT"), command ("command MENU
//                                  ITEM"), list selection ("List select ROW TEXT"), change of
//                                  the text field ("Edit ...") and drag and drop ("Drag
//                                  acceptable", "Hilite on", "Dropped TYPE PATH", "Drop
//                                  refused");
//   mltoolbox-demo --render DIR    draws the windows into DIR/toolbox-controls.png,
//                                  DIR/toolbox-dialog.png, DIR/toolbox-demo.png and
//                                  DIR/toolbox-classlib.png.
// The program's menus and window come from toolbox-demo.rsrc beside it.
#include "DemoApplication.h"
#include "DemoControls.h"
#include "DemoDialog.h"
#include "DemoEventLoop.h"
#include "DemoReport.h"
#include "DemoWindow.h"
#include "MenuWatcher.h"
#include "QuickDrawPreview.h"

#include "errors/BusyCursor.h"

#include "platform/Appearance.h"
#include "platform/MenuTesting.h"
#include "platform/Resources.h"
#include "platform/ToolboxTesting.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenuBar>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr Rect kControlsBounds{60, 40, 380, 576};
constexpr Rect kDialogBounds{120, 620, 310, 1020};
constexpr Rect kPreviewBounds{440, 40, 740, 540};
constexpr SInt16 kListRows = 4;

WindowRef MakePreview()
{
    WindowRef window = NewCWindow(nullptr, &kPreviewBounds,
        reinterpret_cast<const unsigned char*>("\x0fToolbox preview"), true, documentProc,
        nullptr, true, nullptr);
    SetThemeWindowBackground(window, kThemeBrushDialogBackgroundActive, false);
    return window;
}

std::string Place(Point p)
{
    return std::to_string(p.h) + " " + std::to_string(p.v);
}

// The start-up report: where the menu titles, the rows, the fields and the buttons are.
void ReportPlaces(DemoWindow* window, const DemoControls& controls, const DemoDialog& dialog)
{
    if (QMenuBar* bar = toolbox::testing::WindowMenuBar(window->fWindowRef)) {
        for (QAction* title : bar->actions()) {
            const QPoint centre = bar->mapToGlobal(bar->actionGeometry(title).center());
            demo::Report("Title " + std::to_string(centre.x()) + " " + std::to_string(centre.y())
                + " " + title->text().toStdString());
        }
    }
    for (SInt16 row = 0; row < kListRows; ++row)
        demo::Report("Row " + Place(window->RowCenter(row)) + " " + std::to_string(row));
    demo::Report("Notes " + Place(window->FieldCenter()));
    Rect port{};
    GetWindowPortBounds(window->fWindowRef, &port);
    Point centre{SInt16(port.bottom - 30), SInt16((port.left + port.right) / 2)};
    SetPortWindowPort(window->fWindowRef);
    LocalToGlobal(&centre);
    demo::Report("Drop " + Place(centre));
    demo::Report("Ready button " + Place(controls.StartButtonCenter()) + " field "
        + Place(dialog.FieldCenter()));
}

int Render(DemoApplication* application, const QString& folder)
{
    QDir().mkpath(folder);
    DemoControls controls(kControlsBounds, [](const std::string&) {});
    DemoDialog dialog(kDialogBounds, [](const std::string&) {});
    WindowRef preview = MakePreview();
    DemoWindow* window = application->MakeWindow();
    controls.Draw();
    DrawDialog(dialog.Dialog());
    DrawQuickDrawPreview(preview);
    if (window)
        window->Draw();
    using toolbox::testing::SaveWindowImage;
    const bool saved = SaveWindowImage(controls.Window(), folder + "/toolbox-controls.png")
        && SaveWindowImage(GetDialogWindow(dialog.Dialog()), folder + "/toolbox-dialog.png")
        && SaveWindowImage(preview, folder + "/toolbox-demo.png")
        && window && SaveWindowImage(window->fWindowRef, folder + "/toolbox-classlib.png");
    application->Terminate();
    DisposeWindow(preview);
    return saved ? 0 : 1;
}

int Run(DemoApplication* application)
{
    DemoControls controls(kControlsBounds, demo::Report);
    DemoDialog dialog(kDialogBounds, demo::Report);
    WindowRef preview = MakePreview();
    DemoWindow* window = application->MakeWindow();
    // The start-up put up the watch; the program is ready now. (While the watch is up the
    // library's loop asks for mouse-moved events without end and never idles.)
    StopBusyCursor();
    MenuWatcher watcher;
    qApp->installEventFilter(&watcher);
    application->fLoop->SetToolboxWindows(&controls, &dialog, preview,
        [application] { application->Quit(); });
    if (window)
        application->fLoop->SetFirstIdle([&] { ReportPlaces(window, controls, dialog); });
    application->Run();
    qApp->removeEventFilter(&watcher);
    DisposeWindow(preview);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Toolbox Demo"));
    const bool render = argc > 2 && std::strcmp(argv[1], "--render") == 0;
    demo::EnableReport(argc > 1 && std::strcmp(argv[1], "--report") == 0);
    const std::string resources
        = (QCoreApplication::applicationDirPath() + "/toolbox-demo.rsrc").toStdString();
    if (InitResources(resources.c_str()) == kResFileNotOpened) {
        std::fprintf(stderr, "mltoolbox-demo: cannot open %s\n", resources.c_str());
        return 1;
    }
    auto* application = new DemoApplication;
    if (!application)
        return 1;
    application->Init(0x6000);
    const int status = render ? Render(application, QString::fromLocal8Bit(argv[2]))
                              : Run(application);
    application->Free();
    return status;
}
