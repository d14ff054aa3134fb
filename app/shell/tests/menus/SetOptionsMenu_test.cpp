// The set options menu (131), its alias submenu (200) and the copy options dialog (137), chosen
// from the menu bar: each changes the front set, marks it changed and shows in the check marks.
#include "MenuFixture.h"

#include "menus/CopyOptionsDialog.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "windows/DialogHelpers.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace apptest;
using namespace menutest;

namespace {

// Each test starts with the saved set "Options" in front, and both `fWindow` and `fDocument` point
// at it.
class SetOptionsMenu : public MenuTest {
protected:
    void SetUp() override
    {
        // The base class starts the application before a set can be made.
        MenuTest::SetUp();
        fWindow = SavedSet("Options");
        ASSERT_NE(fWindow, nullptr);
        fDocument = fWindow->document;
    }

    TMirrorlaneWindow* fWindow = nullptr;
    TMirrorlaneFile* fDocument = nullptr;
};

// The state the front set and the check marks must show after one menu choice.
struct MarkCase {
    const char* name;
    MenuID menu;
    MenuItemIndex item;
    bool updateExistingOnly;
    bool copyComments;
    UInt16 aliasHandling;
};

} // namespace

TEST_F(SetOptionsMenu, EachChoiceChangesTheSetMarksItChangedAndShowsInTheMarks)
{
    // The cases run in order, each starting from the one before. Set options items 3 and 4 toggle
    // update existing and copy comments. Alias items 1, 3 and 4 each choose one handling, so the
    // first case turns update existing from off to on.
    const MarkCase cases[] = {
        {"update existing on", kSetOptionsMenuId, 3, true, false, kAliasesNeverFollowed},
        {"copy comments on", kSetOptionsMenuId, 4, true, true, kAliasesNeverFollowed},
        {"aliases followed at the top", kAliasMenuId, 3, true, true, kAliasesFollowedAtTop},
        {"aliases always followed", kAliasMenuId, 4, true, true, kAliasesAlwaysFollowed},
        {"update existing off", kSetOptionsMenuId, 3, false, true, kAliasesAlwaysFollowed},
        {"aliases never followed", kAliasMenuId, 1, false, true, kAliasesNeverFollowed},
        {"copy comments off", kSetOptionsMenuId, 4, false, false, kAliasesNeverFollowed},
    };
    for (const MarkCase& c : cases) {
        // Cleared, so each choice must mark the set changed by itself.
        fDocument->isDirty = false;
        Choose(c.menu, c.item);
        EXPECT_TRUE(fDocument->isDirty) << c.name;
        EXPECT_EQ(bool(fDocument->updateExistingOnly), c.updateExistingOnly) << c.name;
        EXPECT_EQ(bool(fDocument->copyComments), c.copyComments) << c.name;
        EXPECT_EQ(fDocument->aliasHandling, c.aliasHandling) << c.name;
        // The menus are updated so the marks follow the document just changed.
        MenuBar()->UpdateMenus();
        EXPECT_EQ(Checked(kSetOptionsMenuId, 3), c.updateExistingOnly) << c.name;
        EXPECT_EQ(Checked(kSetOptionsMenuId, 4), c.copyComments) << c.name;
        // Exactly one of the three alias items is checked.
        EXPECT_EQ(Checked(kAliasMenuId, 1), c.aliasHandling == kAliasesNeverFollowed) << c.name;
        EXPECT_EQ(Checked(kAliasMenuId, 3), c.aliasHandling == kAliasesFollowedAtTop) << c.name;
        EXPECT_EQ(Checked(kAliasMenuId, 4), c.aliasHandling == kAliasesAlwaysFollowed) << c.name;
    }
}

TEST_F(SetOptionsMenu, WithoutASetNoItemIsChecked)
{
    // Copy comments is turned on, so a mark exists before the set is closed.
    Choose(kSetOptionsMenuId, 4);
    MenuBar()->UpdateMenus();
    ASSERT_TRUE(Checked(kSetOptionsMenuId, 4));
    // Cleared, so Close has no change to ask about.
    fDocument->isDirty = false;
    Choose(kFileMenuId, 4);
    ASSERT_EQ(OpenSets(), 0u);
    MenuBar()->UpdateMenus();
    // With no set, every mark is cleared, even the one turned on above.
    for (MenuItemIndex item : {3, 4})
        EXPECT_FALSE(Checked(kSetOptionsMenuId, item)) << item;
    for (MenuItemIndex item : {1, 3, 4})
        EXPECT_FALSE(Checked(kAliasMenuId, item)) << item;
}

namespace {

// What the copy options dialog showed at each of its ModalDialog calls.
struct DialogState {
    bool boxes[4];        // items 3 to 6 checked
    // Copy older is active only when its rule allows it.
    bool copyOlderEnabled;
};

struct CopyOptionsCase {
    const char* name;
    SInt16 copyMode;
    bool noNewerWarning;
    bool copyOlder;
    // The items ModalDialog reports, ending with OK (1) or Cancel (2).
    std::vector<DialogItemIndex> clicks;   // then OK (1) or Cancel (2)
    std::vector<DialogState> seen;         // before each click and before the last item
    // Items 3 to 6 as the document holds them after the dialog.
    bool stored[4];                        // the four settings after the dialog
    bool dirty;
};

bool ItemActive(DialogRef dialog, DialogItemIndex item)
{
    ControlRef control = nullptr;
    // False when the item is not a control, or when the control cannot be read.
    return GetDialogItemAsControl(dialog, item, &control) == noErr && IsControlActive(control);
}

} // namespace

TEST_F(SetOptionsMenu, CopyOptionsDialogKeepsCopyOlderToItsRule)
{
    // First case, traced: in mode 1 with the warning on, box 3 is off and copy older is inactive.
    // Clicking 3 checks it and activates copy older, clicking 6 checks that, and OK stores true,
    // false, false, true.
    const CopyOptionsCase cases[] = {
        // Items are hit as ModalDialog reports them: only enabled ones.
        {"copy older needs the warning off", 1, false, false, {3, 6, ok},
            {{{false, false, false, false}, false}, {{true, false, false, false}, true},
                {{true, false, false, true}, true}},
            {true, false, false, true}, true},
        {"turning the warning back on clears copy older", 1, true, true, {3, 4, 5, ok},
            {{{true, false, false, true}, true}, {{false, false, false, false}, false},
                {{false, true, false, false}, false}, {{false, true, true, false}, false}},
            {false, true, true, false}, true},
        {"two-way sets never copy older files", 4, true, true, {ok},
            {{{true, false, false, false}, false}},
            {true, false, false, false}, true},
        {"cancel changes nothing", 1, true, true, {3, 4, cancel},
            {{{true, false, false, true}, true}, {{false, false, false, false}, false},
                {{false, true, false, false}, false}},
            {true, false, false, true}, false},
    };
    for (const CopyOptionsCase& c : cases) {
        // The mode is set first and `isDirty` is cleared last, so any change this setup marks is
        // undone.
        fWindow->SetCopyMode(c.copyMode);
        fDocument->noNewerDestinationWarning = c.noNewerWarning;
        fDocument->noBothChangedWarning = false;
        fDocument->noFutureDateWarning = false;
        fDocument->copyOlderFiles = c.copyOlder;
        fDocument->isDirty = false;
        std::vector<DialogState> seen;
        toolbox::testing::SetModalDialogHook(
            [&](const toolbox::testing::ModalDialogInfo& info) -> DialogItemIndex {
                // `info.call` counts from 1. Any other dialog, or calls past the planned clicks,
                // get Cancel.
                if (info.resourceID != kCopyOptionsDialogId || info.call > int(c.clicks.size()))
                    return cancel;
                DialogState state{};
                for (int i = 0; i < 4; ++i)
                    state.boxes[i] = GetItemValue(info.dialog, SInt16(kNoNewerWarningItem + i)) != 0;
                state.copyOlderEnabled = ItemActive(info.dialog, kCopyOlderItem);
                seen.push_back(state);
                return c.clicks[size_t(info.call - 1)];
            });
        Choose(kSetOptionsMenuId, 8);
        // Cleared, so later dialogs no longer write into this case's `seen`.
        toolbox::testing::SetModalDialogHook({});
        // `ASSERT` keeps the indexing below within both vectors.
        ASSERT_EQ(seen.size(), c.seen.size()) << c.name;
        for (size_t call = 0; call < seen.size(); ++call) {
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(seen[call].boxes[i], c.seen[call].boxes[i]) << c.name << " call " << call << " item " << i + 3;
            EXPECT_EQ(seen[call].copyOlderEnabled, c.seen[call].copyOlderEnabled) << c.name << " call " << call;
        }
        EXPECT_EQ(bool(fDocument->noNewerDestinationWarning), c.stored[0]) << c.name;
        EXPECT_EQ(bool(fDocument->noBothChangedWarning), c.stored[1]) << c.name;
        EXPECT_EQ(bool(fDocument->noFutureDateWarning), c.stored[2]) << c.name;
        EXPECT_EQ(bool(fDocument->copyOlderFiles), c.stored[3]) << c.name;
        EXPECT_EQ(bool(fDocument->isDirty), c.dirty) << c.name;
    }
}

TEST_F(SetOptionsMenu, CopyOptionsDialogFramesItsBoxesWithAGroup)
{
    QImage image;
    Rect box{};
    toolbox::testing::SetModalDialogHook([&](const toolbox::testing::ModalDialogInfo& info) {
        DialogItemType type = 0;
        Handle handle = nullptr;
        // The group item's bounds are read inside the hook, while the dialog is still open.
        GetDialogItem(info.dialog, kCopyOptionsGroupItem, &type, &handle, &box);
        // Drawn before the capture, so the image shows the frame.
        DrawDialog(info.dialog);
        image = toolbox::testing::WindowImage(info.window);
        return DialogItemIndex(cancel);
    });
    Choose(kSetOptionsMenuId, 8);
    ASSERT_FALSE(image.isNull());
    // An empty rectangle would make the edge checks meaningless.
    ASSERT_LT(box.left, box.right);
    // Where the frame runs, within two pixels of the item's edges, the pixels differ from the
    // dialog's background just outside it.
    const int middleX = (box.left + box.right) / 2;
    const int middleY = (box.top + box.bottom) / 2;
    // The background is sampled 6 pixels above the box's top middle. The check on the next line, 6
    // pixels left of the box, confirms the sample is the plain background.
    const QRgb background = image.pixel(middleX, box.top - 6);
    EXPECT_EQ(image.pixel(box.left - 6, middleY), background);
    // Looks at three pixels stepping inward from an edge. At the top it tests y = top, top + 1 and
    // top + 2 at `middleX`.
    auto lineNear = [&](int x, int y, int dx, int dy) {
        for (int i = 0; i < 3; ++i)
            if (image.pixel(x + i * dx, y + i * dy) != background)
                return true;
        return false;
    };
    EXPECT_TRUE(lineNear(middleX, box.top, 0, 1)) << "no top edge";
    // A Rect's bottom and right lie just outside it, so the last row and column are at bottom - 1
    // and right - 1.
    EXPECT_TRUE(lineNear(middleX, box.bottom - 1, 0, -1)) << "no bottom edge";
    EXPECT_TRUE(lineNear(box.left, middleY, 1, 0)) << "no left edge";
    EXPECT_TRUE(lineNear(box.right - 1, middleY, -1, 0)) << "no right edge";
}
