// The main window's Exclude Files button, clicked through the event loop: it opens the file
// exclusion dialog on the window's set, and closing the window closes that dialog with it.
#include "MainWindowTestSupport.h"

#include "application/ApplicationGlobals.h"
#include "application/TEventLoop.h"
#include "exclusion/FileExclusionDialog.h"
#include "exclusion/TFileExList.h"
#include "exclusion/TFileExclusionDialog.h"
#include "mainwindow/TExcludeFilesButton.h"
#include "platform/Events.h"
#include "platform/Memory.h"
#include "platform/ToolboxTesting.h"

#include <algorithm>
#include <cstring>

using namespace mainwindowtest;

namespace {

void ClickAt(Point global)
{
    // The mouse position is set as well as the events' where, so code that reads the mouse while
    // tracking sees the same point.
    toolbox::testing::SetMouse(global);
    for (EventKind what : {mouseDown, mouseUp}) {
        EventRecord e{};
        e.what = what;
        e.where = global;
        e.when = TickCount();
        PostEventRecord(e);
    }
    // The loop turns at least once and at most 12 times, and stops once no event is pending; this
    // bounds the loop if the click keeps posting events.
    for (int i = 0; i < 12; ++i) {
        EventRecord peek{};
        if (!EventAvail(everyEvent, &peek) && i > 0)
            break;
        gEventLoop->DoEvent();
    }
}

TEST_F(MainWindowTest, ExcludeFilesOpensTheDialogOnTheSetAndClosingTheSetClosesIt)
{
    TMirrorlaneWindow* window = NewWindow();
    // One four-byte file type, so the dialog's type list has exactly one row.
    SetHandleSize(window->document->excludedFileTypes, 4);
    std::memcpy(*window->document->excludedFileTypes, "TEXT", 4);
    ASSERT_EQ(FindFileExclusionDialog(), nullptr);

    ClickAt(GlobalCentreOf(window, window->excludeFilesButton->fControlRef));
    TFileExclusionDialog* dialog = FindFileExclusionDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->fSet, window->document);
    EXPECT_EQ(dialog->fTypeList->RowCount(), 1);

    // The window is taken out of the fixture's list before it is freed here.
    std::erase(fWindows, window);
    window->Free();
    // Freeing the set window must also free its open exclusion dialog.
    EXPECT_EQ(FindFileExclusionDialog(), nullptr) << "no dialog is left editing a freed set";
}

} // namespace
