// Fixtures for the tests of the application object, the event loop, windows, dialogs, controls
// and progress bars: the application's resources built for the test (windows, controls, menus,
// dialogs, alerts and string lists), the library's globals made once by a real TApplication,
// and helpers that post mouse and key events the way the desktop's input does.
#pragma once

#include "../support/ClasslibFixtures.h"
#include "../../../../platform/tests/controls/ToolboxResources.h"

#include "application/ApplicationGlobals.h"
#include "application/TApplication.h"
#include "application/TEventLoop.h"
#include "platform/DialogTesting.h"
#include "platform/Events.h"
#include "platform/ToolboxTesting.h"
#include "platform/Windows.h"
#include "windows/TDummyWindow.h"
#include "windows/TWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace classlibtest {

enum : SInt16 {
    kDocumentWindowId = 128,    // content (100, 100)-(300, 400) global, can grow and zoom
    kSecondWindowId = 129,      // content (150, 450)-(350, 750)
    kPaletteWindowId = 130,     // content (60, 820)-(160, 980)
    kButtonId = 200,            // (20, 20)-(40, 100)
    kCheckBoxId = 201,          // (50, 20)-(68, 150)
    kRadioOneId = 202,          // (10, 10)-(30, 100)
    kRadioTwoId = 203,          // (40, 10)-(60, 100)
    kScrollBarId = 204,         // (20, 280)-(180, 296), 0 to 50
    kPopUpId = 205,             // (80, 20)-(100, 200), menu 300
    kArrowsId = 206,            // (110, 20)-(132, 33), 0 to 10
    kPopUpMenuId = 300,
    kTextDialogId = 400,        // OK, Cancel, an editable text
    kNoCancelDialogId = 401,    // OK, a static text
    kUserItemDialogId = 402,    // OK, Cancel, a disabled user item
};

inline Bytes WindowRecordBytes(Rect bounds, SInt16 procID, bool visible, bool goAway,
    const std::string& title)
{
    Bytes b;
    toolboxtest::PutRect(b, bounds);
    toolboxtest::Put16(b, procID);
    b.push_back(visible ? 1 : 0);
    b.push_back(0);
    b.push_back(goAway ? 1 : 0);
    b.push_back(0);
    toolboxtest::Put32(b, 0);
    toolboxtest::PutPString(b, title);
    if (title.size() % 2 == 0)
        b.push_back(0);
    return b;
}

// The application's resources for these tests.
inline std::vector<ResourceSpec> WindowTestResources()
{
    using toolboxtest::ControlRecordBytes;
    using toolboxtest::DialogItemSpec;
    std::vector<ResourceSpec> r = StandardAppResources();
    const auto add = [&r](const char (&type)[5], SInt16 id, Bytes data) {
        r.push_back({FOUR_CHAR(type), id, std::move(data)});
    };
    add("WIND", kDocumentWindowId,
        WindowRecordBytes({100, 100, 300, 400}, zoomDocProc, false, true, "Document"));
    add("WIND", kSecondWindowId,
        WindowRecordBytes({150, 450, 350, 750}, zoomDocProc, false, true, "Second"));
    add("WIND", kPaletteWindowId,
        WindowRecordBytes({60, 820, 160, 980}, floatProc, false, true, "Palette"));
    add("CNTL", kButtonId, ControlRecordBytes({20, 20, 40, 100}, 0, true, 1, 0, pushButProc, 0, "Start"));
    add("CNTL", kCheckBoxId,
        ControlRecordBytes({50, 20, 68, 150}, 0, true, 1, 0, checkBoxProc, 0, "Report first"));
    add("CNTL", kRadioOneId, ControlRecordBytes({10, 10, 30, 100}, 0, true, 1, 0, radioButProc, 0, "One"));
    add("CNTL", kRadioTwoId, ControlRecordBytes({40, 10, 60, 100}, 0, true, 1, 0, radioButProc, 0, "Two"));
    add("CNTL", kScrollBarId,
        ControlRecordBytes({20, 280, 180, 296}, 0, true, 50, 0, scrollBarProc, 0, ""));
    add("CNTL", kPopUpId,
        ControlRecordBytes({80, 20, 100, 200}, 0, true, 0, kPopUpMenuId, popupMenuProc, 0, "Mode:"));
    add("CNTL", kArrowsId,
        ControlRecordBytes({110, 20, 132, 33}, 0, true, 10, 0, kControlLittleArrowsProc, 0, ""));
    add("MENU", kPopUpMenuId, toolboxtest::MenuRecordBytes(kPopUpMenuId, "Mode", {{"Copy"}, {"Mirror"}}));
    add("DLOG", kTextDialogId,
        toolboxtest::DialogRecordBytes({100, 100, 220, 460}, kWindowMovableModalDialogProc, false,
            kTextDialogId, "Text"));
    add("DITL", kTextDialogId,
        toolboxtest::ItemListBytes({{4, {90, 290, 110, 358}, "OK"}, {4, {90, 200, 110, 278}, "Cancel"},
            {16, {10, 20, 60, 340}, ""}}));
    add("DLOG", kNoCancelDialogId,
        toolboxtest::DialogRecordBytes({100, 100, 220, 460}, kWindowMovableModalDialogProc, false,
            kNoCancelDialogId, "Note"));
    add("DITL", kNoCancelDialogId,
        toolboxtest::ItemListBytes({{4, {90, 290, 110, 358}, "OK"}, {8 | 128, {10, 20, 60, 340}, "^0"}}));
    add("DLOG", kUserItemDialogId,
        toolboxtest::DialogRecordBytes({100, 100, 220, 460}, kWindowMovableModalDialogProc, false,
            kUserItemDialogId, "User"));
    add("DITL", kUserItemDialogId,
        toolboxtest::ItemListBytes({{4, {90, 290, 110, 358}, "OK"}, {4, {90, 200, 110, 278}, "Cancel"},
            {0 | 128, {10, 20, 60, 340}, ""}}));
    add("ALRT", kErrorAlertDialogId, toolboxtest::AlertRecordBytes({100, 100, 240, 480}, kErrorAlertDialogId, 0x5555));
    add("DITL", kErrorAlertDialogId,
        toolboxtest::ItemListBytes({{4, {110, 290, 130, 358}, "Continue"}, {4, {110, 200, 130, 278}, "Stop"},
            {8, {10, 60, 40, 360}, "^0"}, {8, {40, 60, 60, 360}, "^1"}, {8, {60, 60, 80, 360}, "^2"},
            {8, {80, 60, 100, 360}, "^3"}}));
    add("DLOG", kSystemVersionDialogId,
        toolboxtest::DialogRecordBytes({100, 100, 200, 400}, kWindowMovableModalDialogProc, false,
            kSystemVersionDialogId, ""));
    add("DITL", kSystemVersionDialogId,
        toolboxtest::ItemListBytes({{4, {60, 200, 80, 280}, "Quit"}, {8, {10, 20, 50, 280}, "^0 needs ^1"}}));
    add("STR#", 3754, StringList({"About ", " hours left", " minutes left", "Two minutes left",
                          "Under a minute left"}));
    return r;
}

// Frees the windows the start-up made, at the end of the test program while Qt still runs.
class ApplicationWindowsEnvironment : public ::testing::Environment {
public:
    void TearDown() override
    {
        if (gDummyWindow) {
            gDummyWindow->Free();
            gDummyWindow = nullptr;
        }
    }
};

// The library's globals, made once for the test program by a real application start-up.
inline TApplication* TestApplication()
{
    static TApplication* app = [] {
        auto* made = new TApplication;
        made->Init(0x6000);
        ::testing::AddGlobalTestEnvironment(new ApplicationWindowsEnvironment);
        return made;
    }();
    return app;
}

// Resources, a clean input state and the application's globals for every test; windows made
// through Track are freed at the end.
class LibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        toolbox::testing::ResetInput();
        TestApplication();
        gEventLoop->fInFront = true;
        // A dialog or alert that a test does not answer itself is dismissed with its item 1
        // and recorded, so that nothing waits for a person.
        toolbox::testing::SetModalDialogHook([this](const toolbox::testing::ModalDialogInfo& info) {
            fDialogsShown.push_back(info.resourceID);
            return DialogItemIndex(1);
        });
    }
    void TearDown() override
    {
        for (auto it = fWindows.rbegin(); it != fWindows.rend(); ++it)
            (*it)->Free();
        toolbox::testing::SetModalDialogHook({});
        toolbox::testing::SetPopUpMenuHook({});
        toolbox::testing::ResetInput();
    }

    template <class W>
    W* Track(W* window)
    {
        fWindows.push_back(window);
        return window;
    }

    // Frees a tracked window before the end of the test.
    void FreeNow(TObject* window)
    {
        std::erase(fWindows, window);
        window->Free();
    }

    // Runs the event loop until the queue holds nothing more for it (at most `cycles` cycles).
    void Pump(int cycles = 8)
    {
        for (int i = 0; i < cycles; ++i) {
            EventRecord peek{};
            if (!EventAvail(everyEvent, &peek) && i > 0)
                break;
            gEventLoop->DoEvent();
        }
    }

    static void PostMouse(EventKind what, Point global, EventModifiers modifiers = 0)
    {
        EventRecord e{};
        e.what = what;
        e.where = global;
        e.when = TickCount();
        e.modifiers = modifiers;
        PostEventRecord(e);
    }
    // A full click: the button goes down and up at the point.
    static void PostClickAt(Point global, EventModifiers modifiers = 0)
    {
        toolbox::testing::SetMouse(global);
        PostMouse(mouseDown, global, modifiers);
        PostMouse(mouseUp, global, modifiers);
    }
    static void PostKeyDown(UInt8 character, UInt16 keyCode = 0, EventModifiers modifiers = 0,
        EventKind what = keyDown)
    {
        EventRecord e{};
        e.what = what;
        e.message = (unsigned long)(keyCode) << 8 | character;
        e.when = TickCount();
        e.modifiers = modifiers;
        PostEventRecord(e);
    }

    AppResources fResources{WindowTestResources()};
    std::vector<TObject*> fWindows;
    std::vector<SInt16> fDialogsShown;
};

} // namespace classlibtest
