// The file exclusion dialog opened on a backup set in memory, with the application's resources
// and the library's globals made by a real application start-up; clicks and keys are posted to
// the event queue and handled by the real event loop.
#pragma once

#include "TestEnvironment.h"
#include "application/ApplicationGlobals.h"
#include "application/TApplication.h"
#include "application/TEventLoop.h"
#include "exclusion/FileExclusionDialog.h"
#include "exclusion/TFileExList.h"
#include "exclusion/TFileExclusionDialog.h"
#include "platform/BigEndian.h"
#include "platform/DialogTesting.h"
#include "platform/Events.h"
#include "platform/Memory.h"
#include "platform/Resources.h"
#include "platform/ToolboxTesting.h"
#include "platform/Windows.h"
#include "settings/TMirrorlaneFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace exclusiontest {

// Reads a Pascal string: the first byte is the length, and the characters follow with no
// terminator.
inline std::string Text(ConstStr255Param text)
{
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

// Writes the length byte, then the characters. The text must fit the one length byte, so at most
// 255 bytes.
inline void SetText(StringPtr out, const std::string& text)
{
    out[0] = UInt8(text.size());
    std::memcpy(out + 1, text.data(), text.size());
}

// The application's resources and the library's globals, made once for the test program.
inline void StartApplication()
{
    // The static initializer runs once per test program. If the resources cannot be loaded, it
    // stays false and every later test fails here with the message. The application object is
    // never deleted, so it lives until the program exits.
    static bool started = [] {
        const std::string resources = (testsupport::BinaryDir() / "app/mirrorlane.rsrc").string();
        if (InitResources(resources.c_str()) < 0)
            return false;
        auto* app = new TApplication;
        app->Init(0x6000);
        return true;
    }();
    ASSERT_TRUE(started) << "the application's resources are built";
}

class ExclusionDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Start-up comes first, since it makes gEventLoop and loads the resources.
        StartApplication();
        toolbox::testing::ResetInput();
        gEventLoop->fInFront = true;
        // Any alert or dialog that a test does not answer is dismissed with its item 1.
        toolbox::testing::SetModalDialogHook([this](const toolbox::testing::ModalDialogInfo& info) {
            // Every resource ID shown through this hook is recorded, so a test can check
            // fDialogsShown.
            fDialogsShown.push_back(info.resourceID);
            return DialogItemIndex(1);
        });
        // A fresh set for each test, freed in TearDown.
        fSet = new TMirrorlaneFile;
        fSet->Init();
    }
    void TearDown() override
    {
        // A dialog left open by a failed or unfinished test is freed before the set.
        if (TFileExclusionDialog* open = FindFileExclusionDialog())
            open->Free();
        fSet->isDirty = false;
        fSet->Free();
        // The hooks are cleared so that a lambda capturing a finished test's objects is not called
        // by the next test.
        toolbox::testing::SetModalDialogHook({});
        toolbox::testing::SetPopUpMenuHook({});
        toolbox::testing::ResetInput();
    }

    void SetTypes(const std::vector<std::string>& types)
    {
        // The handle is resized to four bytes per type, and each type takes exactly the first four
        // bytes of its string, in the order given.
        SetHandleSize(fSet->excludedFileTypes, Size(types.size() * 4));
        for (size_t i = 0; i < types.size(); ++i)
            std::memcpy(*fSet->excludedFileTypes + i * 4, types[i].data(), 4);
    }
    std::vector<std::string> SetTypesStored()
    {
        // Reads the types back through the set's own accessors, as text.
        std::vector<std::string> types;
        for (UInt32 i = 0; i < fSet->ExcludedTypeCount(); ++i) {
            Str255 text;
            TypeToText(fSet->ExcludedType(i), text);
            types.push_back(Text(text));
        }
        return types;
    }

    // Opens the dialog and lets it be drawn and activated.
    TFileExclusionDialog* Open()
    {
        fDialog = OpenFileExclusionDialog(fSet);
        // At least one event cycle runs even on an empty queue, which gives the new window its
        // first pass through the loop.
        Pump();
        return fDialog;
    }
    bool IsOpen() { return FindFileExclusionDialog() != nullptr; }

    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (SInt16 row = 0; row < fDialog->fTypeList->RowCount(); ++row) {
            Str255 text;
            fDialog->fTypeList->GetCellText(text, 0, row);
            rows.push_back(Text(text));
        }
        return rows;
    }
    std::string SelectedRow()
    {
        Str255 text;
        fDialog->fTypeList->GetSelectedCellText(text);
        return Text(text);
    }

    // Runs the event loop until the queue holds nothing more for it.
    void Pump(int cycles = 12)
    {
        // The first cycle always calls DoEvent. After that the loop stops as soon as no event is
        // waiting, and it never runs more than cycles times.
        for (int i = 0; i < cycles; ++i) {
            EventRecord peek{};
            if (!EventAvail(everyEvent, &peek) && i > 0)
                break;
            gEventLoop->DoEvent();
        }
    }
    Point Global(Point local)
    {
        // The current port is saved and restored, so the caller's port is unchanged.
        GrafPtr saved = nullptr;
        GetPort(&saved);
        SetPortWindowPort(fDialog->fWindowRef);
        LocalToGlobal(&local);
        SetPort(saved);
        return local;
    }
    void ClickAt(Point local, EventModifiers modifiers = 0)
    {
        // The mouse is placed before the events are posted, so code that reads the mouse position
        // sees the same point. Both events carry the same point, time and modifiers.
        const Point global = Global(local);
        toolbox::testing::SetMouse(global);
        for (EventKind what : {mouseDown, mouseUp}) {
            EventRecord e{};
            e.what = what;
            e.where = global;
            e.when = TickCount();
            e.modifiers = modifiers;
            PostEventRecord(e);
        }
        Pump();
    }
    void Click(ControlRef control)
    {
        Rect bounds{};
        GetControlBounds(control, &bounds);
        // The centre of the control's bounds in window coordinates: bounds 10, 20, 30, 100 give v
        // 20 and h 60.
        ClickAt(Point{SInt16((bounds.top + bounds.bottom) / 2), SInt16((bounds.left + bounds.right) / 2)});
    }
    // A click on a row of the type list.
    void ClickRow(SInt16 row)
    {
        const Rect view = fDialog->fTypeList->fViewRect;
        // The middle of the row, counted from the top of the view: view top 100, cell height 16
        // and row 2 give v = 100 + 32 + 8 = 140. h is 10 pixels in from the left edge.
        const SInt16 v = SInt16(view.top + row * fDialog->fTypeList->fCellSize.v
            + fDialog->fTypeList->fCellSize.v / 2);
        ClickAt(Point{v, SInt16(view.left + 10)});
    }
    void Key(UInt8 character, UInt16 keyCode = 0, EventModifiers modifiers = 0)
    {
        EventRecord e{};
        e.what = keyDown;
        // The key code goes in bits 8 to 15 and the character in the low byte, so Tab gives 48 <<
        // 8 | 9 = 0x3009.
        e.message = UInt32(keyCode) << 8 | character;
        e.when = TickCount();
        e.modifiers = modifiers;
        PostEventRecord(e);
        Pump();
    }

    TMirrorlaneFile* fSet = nullptr;
    TFileExclusionDialog* fDialog = nullptr;
    // Resource IDs of the dialogs the default hook answered, in order.
    std::vector<SInt16> fDialogsShown;
};

} // namespace exclusiontest
