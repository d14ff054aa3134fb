// Dialogs from 'DLOG' and 'DITL' resources: their window, their items of every kind, item
// texts with the parameter texts, hiding items, and refusing damaged resources.
#include "DialogFixture.h"

#include "platform/Errors.h"
#include "platform/Memory.h"
#include "platform/Menus.h"

#include <set>

using namespace toolboxtest;

namespace {

using DialogItemsTest = DialogTest;

TEST_F(DialogItemsTest, DialogWindowAndItemsComeFromTheResources)
{
    ASSERT_NE(Open(), nullptr);
    WindowRef window = GetDialogWindow(fDialog);
    EXPECT_EQ(GetWindowKind(window), kDialogWindowKind);
    EXPECT_EQ(GetDialogFromWindow(window), fDialog);
    EXPECT_EQ(GetDialogPort(fDialog), GetWindowPort(window));
    EXPECT_TRUE(IsWindowVisible(window));
    Str255 title;
    GetWTitle(window, title);
    EXPECT_EQ(Text(title), "Exclusions");
    // Nine items, one for each MainItems entry.
    EXPECT_EQ(CountDITL(fDialog), 9);

    const std::vector<DialogItemSpec> specs = MainItems();
    for (DialogItemIndex i = 1; i <= CountDITL(fDialog); ++i) {
        DialogItemType type = 0;
        Handle h = nullptr;
        Rect r{};
        GetDialogItem(fDialog, i, &type, &h, &r);
        EXPECT_EQ(type, specs[size_t(i - 1)].type) << i;
        EXPECT_TRUE(EqualRect(&r, &specs[size_t(i - 1)].bounds)) << i;
        ControlRef control = nullptr;
        // The disable bit 0x80 is masked off before the range check, so a disabled control item
        // still counts as a control. The range covers the four control kinds, from ctrlItem to
        // ctrlItem + resCtrl.
        const bool isControl = (type & 0x7F) >= ctrlItem && (type & 0x7F) <= ctrlItem + resCtrl;
        EXPECT_EQ(GetDialogItemAsControl(fDialog, i, &control),
            isControl ? OSErr(noErr) : OSErr(errItemNotControl)) << i;
        if (isControl) {
            // For a control item, the item handle is the ControlRef itself.
            EXPECT_EQ(reinterpret_cast<ControlRef>(h), control) << i;
            Rect bounds;
            GetControlBounds(control, &bounds);
            EXPECT_TRUE(EqualRect(&bounds, &r)) << i;   // a control item lies on its item
        }
    }
    // The stored text keeps its marks. Only DialogItemDisplayText shows the text with the
    // parameters put in.
    EXPECT_EQ(ItemText(kMessage), "Copy ^0 to ^1 (^9)");
    EXPECT_EQ(ItemText(kPrefix), "pre");
    EXPECT_EQ(toolbox::testing::DialogItemDisplayText(fDialog, kOK).toStdString(), "OK");
    ControlRef popup = nullptr;
    GetDialogItemAsControl(fDialog, kAction, &popup);
    EXPECT_EQ(GetControlPopupMenuHandle(popup) != nullptr, true);
    // The first editable text has the focus, all selected.
    EXPECT_EQ(GetDialogKeyboardFocusItem(fDialog), kPrefix);
    SInt16 start = -1;
    SInt16 end = -1;
    Selection(&start, &end);
    EXPECT_EQ(start, 0);
    // An end of 3 is the length of "pre", so the whole initial text is selected.
    EXPECT_EQ(end, 3);
}

TEST_F(DialogItemsTest, ParamTextsReplaceTheirMarks)
{
    ASSERT_NE(Open(), nullptr);
    // ParamText sets four texts, for ^0 to ^3, so ^9 stays as written.
    ParamText(PStr("Documents"), PStr("Backup"), nullptr, nullptr);
    EXPECT_EQ(toolbox::testing::DialogItemDisplayText(fDialog, kMessage).toStdString(),
        "Copy Documents to Backup (^9)");
    // A null text leaves that parameter as it was.
    ParamText(nullptr, PStr(""), nullptr, nullptr);
    // The empty ^1 leaves two spaces between "to" and "(".
    EXPECT_EQ(toolbox::testing::DialogItemDisplayText(fDialog, kMessage).toStdString(),
        "Copy Documents to  (^9)");
    // Parameter texts are global, so they are emptied here to keep them out of later tests'
    // dialogs.
    ParamText(PStr(""), PStr(""), PStr(""), PStr(""));
}

TEST_F(DialogItemsTest, ItemTextsChangeAndShow)
{
    ASSERT_NE(Open(), nullptr);
    DialogItemType type = 0;
    Handle h = nullptr;
    Rect r{};
    GetDialogItem(fDialog, kPrefix, &type, &h, &r);
    // The item rectangle is in window coordinates, so the same copy before and after the change
    // compares only the field.
    const QImage before = toolbox::testing::WindowImage(GetDialogWindow(fDialog))
                              .copy(r.left, r.top, r.right - r.left, r.bottom - r.top);
    DrawDialog(fDialog);
    SetDialogItemText(h, PStr("Ärger"));
    EXPECT_EQ(ItemText(kPrefix), "Ärger");
    EXPECT_EQ(toolbox::testing::DialogItemDisplayText(fDialog, kPrefix).toStdString(), "Ärger");
    const QImage after = toolbox::testing::WindowImage(GetDialogWindow(fDialog))
                             .copy(r.left, r.top, r.right - r.left, r.bottom - r.top);
    EXPECT_NE(after, before);
    // Text longer than a Pascal string is cut at a character boundary.
    GetDialogItem(fDialog, kMessage, &type, &h, &r);
    // 254 ASCII bytes plus the two-byte "é" make 256 bytes, one more than a Str255 holds. Cutting
    // at 255 would split the "é", so the text stops after the 254 a's.
    std::string longText(254, 'a');
    longText += "é";
    // The bytes are written straight into the handle, bypassing SetDialogItemText, so the text is
    // longer than a Pascal string.
    SetHandleSize(h, Size(longText.size()));
    std::memcpy(*h, longText.data(), longText.size());
    EXPECT_EQ(ItemText(kMessage), std::string(254, 'a'));
}

TEST_F(DialogItemsTest, HiddenItemsAreNotFoundAndLoseTheFocus)
{
    ASSERT_NE(Open(), nullptr);
    Rect r{};
    DialogItemType type = 0;
    Handle h = nullptr;
    GetDialogItem(fDialog, kPrefix, &type, &h, &r);
    // A Point lists v before h, so this point is two pixels inside the item's top-left corner.
    const Point inside{SInt16(r.top + 2), SInt16(r.left + 2)};
    // FindDialogItem counts from 0, so the prefix field answers kPrefix - 1, and -1 means no item.
    EXPECT_EQ(FindDialogItem(fDialog, inside), kPrefix - 1);
    HideDialogItem(fDialog, kPrefix);
    EXPECT_EQ(FindDialogItem(fDialog, inside), -1);
    // Hiding the focused field leaves no keyboard focus.
    EXPECT_EQ(GetDialogKeyboardFocusItem(fDialog), 0);
    ShowDialogItem(fDialog, kPrefix);
    EXPECT_EQ(FindDialogItem(fDialog, inside), kPrefix - 1);
    ControlRef box = nullptr;
    GetDialogItemAsControl(fDialog, kIgnore, &box);
    HideDialogItem(fDialog, kIgnore);
    // Hiding a control item also hides its control.
    EXPECT_FALSE(IsControlVisible(box));
    // A point outside every item finds nothing.
    EXPECT_EQ(FindDialogItem(fDialog, Point{-5, -5}), -1);
}

TEST_F(DialogItemsTest, EnablingCanChangeButNotTheKind)
{
    ASSERT_NE(Open(), nullptr);
    DialogItemType type = 0;
    Handle h = nullptr;
    Rect r{};
    GetDialogItem(fDialog, kOK, &type, &h, &r);
    // The type asks for a static text with the disable bit set. The check below shows that only
    // the disable bit is taken and the item stays a button.
    SetDialogItem(fDialog, kOK, DialogItemType(statText | kItemDisableBit), h, &r);
    DialogItemType now = 0;
    GetDialogItem(fDialog, kOK, &now, nullptr, nullptr);
    EXPECT_EQ(now, kButtonDialogItem | kItemDisableBit);
}

// The user-item procedure sets this, so the test can tell that it ran for kPanel.
bool gUserItemDrawn = false;
void DrawPanel(DialogRef, DialogItemIndex item)
{
    gUserItemDrawn = item == kPanel;
    // The same rectangle as kPanel's bounds in MainItems, so a black pixel at (20, 20) shows that
    // the procedure drew inside its item.
    Rect r{10, 10, 42, 42};
    PaintRect(&r);
}

TEST_F(DialogItemsTest, UserItemsAreDrawnByTheirProcedure)
{
    ASSERT_NE(Open(), nullptr);
    Rect r{};
    GetDialogItem(fDialog, kPanel, nullptr, nullptr, &r);
    // The item's handle becomes the procedure's UPP, in place of the empty user item from the
    // resource.
    SetDialogItem(fDialog, kPanel, DialogItemType(userItem | kItemDisableBit),
        reinterpret_cast<Handle>(NewUserItemUPP(DrawPanel)), &r);
    gUserItemDrawn = false;
    DrawDialog(fDialog);
    EXPECT_TRUE(gUserItemDrawn);
    const QImage image = toolbox::testing::WindowImage(GetDialogWindow(fDialog));
    EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::black));
}

TEST_F(DialogItemsTest, DrawDialogShowsEveryItem)
{
    ASSERT_NE(Open(), nullptr);
    ParamText(PStr("Documents"), PStr("Backup"), nullptr, nullptr);
    DrawDialog(fDialog);
    const QImage image = toolbox::testing::WindowImage(GetDialogWindow(fDialog));
    // Stops before kPanel, because its user item has no procedure here and may be filled with a
    // single colour.
    for (DialogItemIndex i = 1; i < kPanel; ++i) {
        Rect r{};
        GetDialogItem(fDialog, i, nullptr, nullptr, &r);
        std::set<QRgb> colours;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                colours.insert(image.pixel(x, y));
        // More than one colour inside an item's rectangle means something was drawn there.
        EXPECT_GT(colours.size(), 1u) << i;
    }
}

TEST_F(DialogItemsTest, MissingOrDamagedResourcesAreRefused)
{
    // Dropping the last 5 bytes leaves the last item record cut short.
    Bytes cut = ItemListBytes(MainItems());
    cut.resize(cut.size() - 5);
    fFile.Add("DITL", 5000, cut);
    fFile.Add("DLOG", 5000, DialogRecordBytes({100, 100, 250, 480}, 1, true, 5000, "Cut"));
    // DLOG 5001 names DITL 5999, which is not in the file.
    fFile.Add("DLOG", 5001, DialogRecordBytes({100, 100, 250, 480}, 1, true, 5999, "No items"));
    Bytes shortDialog = DialogRecordBytes({100, 100, 250, 480}, 1, true, 4009, "Title");
    // Cut to 22 bytes, so the dialog record lacks its full length.
    shortDialog.resize(22);
    fFile.Add("DLOG", 5002, shortDialog);
    // One byte cannot hold an item list.
    fFile.Add("DITL", 5003, Bytes{0x00});
    fFile.Add("DLOG", 5003, DialogRecordBytes({100, 100, 250, 480}, 1, true, 5003, "One byte"));
    // 4999 has no DLOG at all. Each of the others fails for its own kind of damage, and every one
    // must give null.
    for (SInt16 id : {4999, 5000, 5001, 5002, 5003})
        EXPECT_EQ(GetNewDialog(id, nullptr, kFirstWindowOfClass), nullptr) << id;
}

TEST_F(DialogItemsTest, NewDialogTakesAnItemListHandle)
{
    const Bytes bytes = ItemListBytes({{4, {10, 10, 30, 90}, "Go"}});
    Handle items = nullptr;
    // The handle is disposed of right after NewDialog, yet the dialog still counts one item, so
    // the dialog does not depend on the caller's handle.
    PtrToHand(bytes.data(), &items, long(bytes.size()));
    const Rect bounds{200, 200, 260, 320};
    // The visible argument is false, so the window starts hidden, as the last check expects.
    fDialog = NewDialog(nullptr, &bounds, PStr("New"), false, dBoxProc, kFirstWindowOfClass,
        false, nullptr, items);
    DisposeHandle(items);
    ASSERT_NE(fDialog, nullptr);
    EXPECT_EQ(CountDITL(fDialog), 1);
    EXPECT_FALSE(IsWindowVisible(GetDialogWindow(fDialog)));
}

TEST_F(DialogItemsTest, DisposingOfTheDialogDisposesOfItsControls)
{
    ASSERT_NE(Open(), nullptr);
    ControlRef ok = nullptr;
    GetDialogItemAsControl(fDialog, kOK, &ok);
    WindowRef window = GetDialogWindow(fDialog);
    DisposeDialog(fDialog);
    // Cleared so that TearDown does not dispose of the dialog a second time.
    fDialog = nullptr;
    // Both the control and the window handle stop being valid, and the window no longer maps to a
    // dialog.
    EXPECT_FALSE(IsValidControlHandle(ok));
    EXPECT_FALSE(IsValidWindowPtr(window));
    EXPECT_EQ(GetDialogFromWindow(window), nullptr);
}

} // namespace
