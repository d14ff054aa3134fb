// The Edit menu's Cut, Copy, Paste and Clear on the file exclusion dialog, chosen from the real
// menu bar: which items can be chosen with the list or a text field focused, and what each
// does to the focused field and the clipboard.
#include "TestEnvironment.h"
#include "application/ApplicationGlobals.h"
#include "application/TApplication.h"
#include "application/TEventLoop.h"
#include "drawing/ScrapHelpers.h"
#include "exclusion/FileExclusionDialog.h"
#include "exclusion/TFileExFirstCharacterTextEdit.h"
#include "exclusion/TFileExLastCharacterTextEdit.h"
#include "exclusion/TFileExclusionDialog.h"
#include "menus/TMirrorlaneMenuBar.h"
#include "platform/DialogTesting.h"
#include "platform/Events.h"
#include "platform/MenuTesting.h"
#include "platform/Menus.h"
#include "platform/Resources.h"
#include "platform/ToolboxTesting.h"
#include "settings/TMirrorlaneFile.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

constexpr UInt16 kTabKeyCode = 48;

// Converts a Pascal string, whose byte 0 holds the length and whose characters follow with no
// terminator. For example, a length byte of 4 followed by "~tmp" gives "~tmp".
std::string Text(ConstStr255Param text)
{
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

// Writes the length into byte 0 and the characters after it, with no terminator. The text must fit
// the one-byte length, so at most 255 characters.
void SetText(StringPtr out, const std::string& text)
{
    out[0] = UInt8(text.size());
    std::memcpy(out + 1, text.data(), text.size());
}

// The application's resources, the library's globals and the application's menu bar, made
// once for the test program (each only when nothing made it before).
void StartApplication()
{
    // The static lambda runs once for the whole test program. If the resources fail to load,
    // `started` stays false, so every later test fails the assertion below.
    static bool started = [] {
        const std::string resources = (testsupport::BinaryDir() / "app/mirrorlane.rsrc").string();
        if (InitResources(resources.c_str()) < 0)
            return false;
        // An application is made only when no global event loop exists yet, so tests that share
        // this program keep using the same one.
        if (!gEventLoop) {
            auto* app = new TApplication;
            app->Init(0x6000);
        }
        // The menu bar is installed unless the global one is already this application's kind.
        if (!dynamic_cast<TMirrorlaneMenuBar*>(gMenuBar))
            InitMirrorlaneMenuBar();
        return true;
    }();
    ASSERT_TRUE(started) << "the application's resources are built";
}

class EditMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application must exist before its event loop and menu bar are used below.
        StartApplication();
        toolbox::testing::ResetInput();
        gEventLoop->fInFront = true;
        // Every modal dialog is answered with item 1, so no dialog waits for input.
        toolbox::testing::SetModalDialogHook([](const toolbox::testing::ModalDialogInfo&) {
            return DialogItemIndex(1);
        });
        fSet = new TMirrorlaneFile;
        fSet->Init();
        // The tests expect these values in the prefix and suffix fields once the dialog opens.
        SetText(fSet->excludedNamePrefix, "~tmp");
        SetText(fSet->excludedNameSuffix, ".bak");
        fDialog = OpenFileExclusionDialog(fSet);
        // Handles the events of the opening dialog before each test begins. The list starts with
        // the focus.
        Pump();
    }
    void TearDown() override
    {
        // The dialog is looked up again because a test may already have freed it, which would
        // leave `fDialog` dangling.
        if (TFileExclusionDialog* open = FindFileExclusionDialog())
            open->Free();
        // The flag is cleared before `Free`, so the set is freed as unchanged whatever the test
        // did to it.
        fSet->isDirty = false;
        fSet->Free();
        toolbox::testing::SetModalDialogHook({});
        toolbox::testing::ResetInput();
    }
    void Pump(int cycles = 12)
    {
        // Runs at most `cycles` turns. It stops early once the queue is empty, but the first turn
        // always runs, because the check needs i > 0.
        for (int i = 0; i < cycles; ++i) {
            EventRecord peek{};
            if (!EventAvail(everyEvent, &peek) && i > 0)
                break;
            gEventLoop->DoEvent();
        }
    }
    void Key(UInt8 character, UInt16 keyCode = 0, EventModifiers modifiers = 0)
    {
        EventRecord e{};
        e.what = keyDown;
        // The key code goes in bits 8 to 15 and the character in bits 0 to 7. Tab gives 48 << 8 |
        // 9 = 12297.
        e.message = UInt32(keyCode) << 8 | character;
        e.when = TickCount();
        e.modifiers = modifiers;
        PostEventRecord(e);
        Pump();
    }
    void Choose(SInt16 item)
    {
        toolbox::testing::PostMenuBarChoice(kEditMenuId, MenuItemIndex(item));
        Pump();
    }
    // Which of Cut, Copy, Paste and Clear can be chosen, after the menus were updated.
    std::string Enabled()
    {
        // The menus are updated first, so the flags follow the current focus, selection and
        // clipboard.
        gMenuBar->UpdateMenus();
        MenuRef edit = GetMenuHandle(kEditMenuId);
        std::string flags;
        for (SInt16 item : {kEditCutItem, kEditCopyItem, kEditPasteItem, kEditClearItem})
            flags += IsMenuItemEnabled(edit, 0) && IsMenuItemEnabled(edit, MenuItemIndex(item)) ? '1' : '0';
        return flags;
    }
    std::string Field(TTextEdit* field)
    {
        Str255 text;
        field->GetString(text);
        return Text(text);
    }
    // The tests count on the application's scrap and this clipboard being shared. Copy results are
    // read here, and `ClearScrap` empties what is set here.
    static void SetClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }
    static std::string Clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }

    TMirrorlaneFile* fSet = nullptr;
    // This may dangle after a test frees the dialog; `TearDown` does not use it.
    TFileExclusionDialog* fDialog = nullptr;
};

TEST_F(EditMenuTest, ItemsFollowTheFocusedFieldAndItsSelection)
{
    SetClipboard("x");
    EXPECT_EQ(Enabled(), "0000") << "the list has the focus";
    // Tab moves the focus from the list to the prefix field.
    Key('\t', kTabKeyCode);
    EXPECT_EQ(Enabled(), "1111") << "the prefix's whole text is selected";
    // A collapsed selection at offset 2. Cut, Copy and Clear need selected text, while Paste only
    // needs text on the clipboard.
    fDialog->fPrefixField->SetSelection(2, 2);
    EXPECT_EQ(Enabled(), "0010") << "no selection: only Paste";
    ClearScrap();
    EXPECT_EQ(Enabled(), "0000") << "nothing to paste";
    // `TearDown` then finds no dialog to free.
    fDialog->Free();
    EXPECT_EQ(Enabled(), "0000") << "no dialog";
}

TEST_F(EditMenuTest, CommandsActOnTheFocusedFieldOnly)
{
    Key('\t', kTabKeyCode);
    // Two Tabs move the focus from the list to the prefix field, then to the suffix field.
    Key('\t', kTabKeyCode);
    ASSERT_EQ(fDialog->fFocus, kFocusSuffixField);
    Choose(kEditCopyItem);
    EXPECT_EQ(Clipboard(), ".bak");
    // Clear empties the field but leaves ".bak" on the clipboard, so the Paste below restores it.
    Choose(kEditClearItem);
    EXPECT_EQ(Field(fDialog->fSuffixField), "");
    Choose(kEditPasteItem);
    EXPECT_EQ(Field(fDialog->fSuffixField), ".bak");
    Key('\t', kTabKeyCode, shiftKey);
    ASSERT_EQ(fDialog->fFocus, kFocusPrefixField);
    // Cut replaces ".bak" on the clipboard with the prefix's "~tmp".
    Choose(kEditCutItem);
    EXPECT_EQ(Field(fDialog->fPrefixField), "");
    EXPECT_EQ(Clipboard(), "~tmp");
    EXPECT_EQ(Field(fDialog->fSuffixField), ".bak") << "the other field is untouched";
    // Key code 0 with the command modifier, the same form the menu's command key takes.
    Key('v', 0, cmdKey);
    EXPECT_EQ(Field(fDialog->fPrefixField), "~tmp") << "the command key reaches Paste too";
}

TEST_F(EditMenuTest, CommandsDoNothingWhileTheListHasTheFocus)
{
    SetClipboard("keep");
    // Called directly, with no Tab, so the list keeps the focus and every call must leave both
    // fields and the clipboard as they were.
    fDialog->PasteText();
    fDialog->ClearText();
    fDialog->CutText();
    EXPECT_EQ(Field(fDialog->fPrefixField), "~tmp");
    EXPECT_EQ(Field(fDialog->fSuffixField), ".bak");
    EXPECT_EQ(Clipboard(), "keep");
}

} // namespace
