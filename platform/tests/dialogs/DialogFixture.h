// A resource file with a dialog (4009: OK, Cancel, a static text with parameters, two edit
// fields, a check box, a radio button, a control item, a disabled user item) and an alert
// (4008), and helpers to feed the dialog events.
#pragma once

#include "../controls/ControlFixture.h"
#include "../controls/ToolboxResources.h"

#include "platform/DialogTesting.h"
#include "platform/Dialogs.h"

namespace toolboxtest {

// Item numbers in the order MainItems lists its entries, counting from 1, so kOK is the first
// entry and kPanel the ninth; tests use them with GetDialogItem and ClickItem.
enum : DialogItemIndex {
    kOK = 1,
    kCancel = 2,
    kMessage = 3,
    kPrefix = 4,
    kSuffix = 5,
    kIgnore = 6,
    kCopyMode = 7,
    kAction = 8,
    kPanel = 9,
};

// The last field of the popup entry, 130, names the CNTL resource that SetUp adds, so item kAction
// is built from that control record. The message text carries the marks ^0, ^1 and ^9 that the
// ParamText tests expand.
inline std::vector<DialogItemSpec> MainItems()
{
    return {
        {4, {120, 290, 140, 370}, "OK"},
        {4, {120, 200, 140, 280}, "Cancel"},
        {8 | 128, {10, 60, 40, 370}, "Copy ^0 to ^1 (^9)"},
        {16, {50, 60, 66, 200}, "pre"},
        {16 | 128, {50, 230, 66, 370}, "suf"},
        {5, {80, 60, 98, 200}, "Ignore aliases"},
        {6, {100, 60, 118, 200}, "Copy"},
        {7, {80, 230, 100, 370}, "", 130},
        {0 | 128, {10, 10, 42, 42}, ""},
    };
}

class DialogTest : public ::testing::Test {
protected:
    // ResetInput comes first so events queued by an earlier test cannot reach this dialog. All
    // resources are added before any Open, because GetNewDialog reads DLOG 4009, which names DITL
    // 4009, whose popup item reads CNTL 130. ResetAlertStage keeps alert stages from one test out
    // of the next.
    void SetUp() override
    {
        toolbox::testing::ResetInput();
        fFile.Add("DITL", 4009, ItemListBytes(MainItems()));
        fFile.Add("DLOG", 4009, DialogRecordBytes({100, 100, 250, 480}, movableDBoxProc, true,
            4009, "Exclusions"));
        fFile.Add("CNTL", 130, ControlRecordBytes({240, 20, 258, 220}, 0, true, 0, 0,
            kControlPopupButtonProc, 0, ""));
        fFile.Add("DITL", 4008, ItemListBytes({
            {4, {90, 290, 110, 358}, "OK"},
            {4, {90, 200, 110, 278}, "Cancel"},
            {8 | 128, {10, 60, 80, 360}, "^0"},
        }));
        ResetAlertStage();
    }
    void TearDown() override
    {
        // The hook is cleared first so that a lambda capturing this fixture cannot run after the
        // fixture is gone.
        toolbox::testing::SetModalDialogHook({});
        // fDialog is null when a test never opened the dialog, or when the test disposed of it
        // itself and reset the field.
        if (fDialog)
            DisposeDialog(fDialog);
        toolbox::testing::ResetInput();
    }

    DialogRef Open()
    {
        fDialog = GetNewDialog(4009, nullptr, kFirstWindowOfClass);
        return fDialog;
    }
    // Reads the item's stored text handle, not the displayed text, so parameter marks come back as
    // written.
    std::string ItemText(DialogItemIndex item)
    {
        DialogItemType type = 0;
        Handle h = nullptr;
        Rect r;
        GetDialogItem(fDialog, item, &type, &h, &r);
        Str255 text;
        GetDialogItemText(h, text);
        return Text(text);
    }
    // Hands one event to the dialog as the modeless path would; the item hit or 0.
    DialogItemIndex Feed(const EventRecord& e)
    {
        // DialogSelect reports the item through a pointer. A false return, such as for a key that
        // only edits text or a click on a disabled item, maps to 0.
        DialogRef d = nullptr;
        DialogItemIndex item = 0;
        return DialogSelect(&e, &d, &item) ? item : 0;
    }
    DialogItemIndex Key(UInt8 charCode, UInt16 keyCode = 0, EventModifiers modifiers = 0)
    {
        EventRecord e{};
        e.what = keyDown;
        // Packs the keyDown message with the key code in bits 8 to 15 and the character in the low
        // byte. For example, key code 0x24 with character 13 gives 0x240D.
        e.message = (unsigned long)(keyCode) << 8 | charCode;
        e.modifiers = modifiers;
        return Feed(e);
    }
    void Type(const char* utf8)
    {
        // Each byte goes as its own keyDown with key code 0, so a multi-byte UTF-8 character
        // arrives as several keys.
        for (const char* p = utf8; *p; ++p)
            Key(UInt8(*p));
    }
    DialogItemIndex ClickItem(DialogItemIndex item, SInt16 dh = 0)
    {
        // dh moves the click sideways from the item's centre, for hits that must land off-centre.
        Point at = toolbox::testing::DialogItemCenter(fDialog, item);
        at.h = SInt16(at.h + dh);
        EventRecord down{};
        down.what = mouseDown;
        down.where = at;
        EventRecord up = down;
        up.what = mouseUp;
        // The mouseUp is queued before the mouseDown is fed, so any tracking the mouseDown starts
        // finds the release already waiting and does not block.
        PostEventRecord(up);
        return Feed(down);
    }
    void Selection(SInt16* start, SInt16* end) { GetDialogTextSelection(fDialog, start, end); }

    ResourceFile fFile;
    // Set by Open and disposed of in TearDown. Tests that dispose of it themselves must set it
    // back to null.
    DialogRef fDialog = nullptr;
};

} // namespace toolboxtest
