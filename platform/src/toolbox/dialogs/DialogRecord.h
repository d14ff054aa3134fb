// One dialog: its window, its items in order, the default and cancel items, the text field
// with the keyboard focus, and what the modal loop needs to know about it.
#pragma once

#include "platform/Dialogs.h"

#include "toolbox/dialogs/DialogTextField.h"

#include <memory>
#include <vector>

namespace toolbox {

struct DialogItem {
    DialogItemType fType = userItem;     // with kItemDisableBit when disabled
    Rect fRect{};
    Handle fHandle = nullptr;
    bool fOwnsHandle = false;            // text handles and icon suites are the dialog's
    ControlRef fControl = nullptr;
    SInt16 fResourceID = 0;
    bool fHidden = false;
    std::unique_ptr<DialogTextField> fField;   // editable text only

    DialogItemType BaseType() const { return DialogItemType(fType & ~kItemDisableBit); }
    bool IsEnabled() const { return !(fType & kItemDisableBit); }
    bool IsControl() const { return BaseType() >= ctrlItem && BaseType() <= ctrlItem + resCtrl; }
    bool IsEditText() const { return BaseType() == editText; }
    bool IsStaticText() const { return BaseType() == statText; }
};

// What a 'DITL' record says of one item.
struct DialogItemSpec {
    DialogItemType fType;
    Rect fRect;
    QByteArray fText;
    SInt16 fResourceID;
};

} // namespace toolbox

struct OpaqueDialogPtr {
    explicit OpaqueDialogPtr(WindowRef window);
    ~OpaqueDialogPtr();
    OpaqueDialogPtr(const OpaqueDialogPtr&) = delete;
    OpaqueDialogPtr& operator=(const OpaqueDialogPtr&) = delete;

    static bool IsLive(const OpaqueDialogPtr* dialog);
    static OpaqueDialogPtr* OfWindow(WindowRef window);
    // The dialog and item whose text handle this is.
    static bool FindTextHandle(Handle h, OpaqueDialogPtr** dialog, DialogItemIndex* item);

    // The item numbered from 1; null out of range.
    toolbox::DialogItem* Item(DialogItemIndex index);
    DialogItemIndex Count() const { return DialogItemIndex(fItems.size()); }
    void AddItems(const std::vector<toolbox::DialogItemSpec>& specs);
    toolbox::DialogTextField* FocusField();
    // Moves the focus to an editable text item (0: none), deactivating the old field.
    void SetFocus(DialogItemIndex item);
    // Copies a field's text into its item's handle.
    void StoreFieldText(DialogItemIndex item);

    WindowRef fWindow;
    SInt16 fResourceID = 0;
    bool fIsAlert = false;
    SInt16 fAlertIcon = -1;
    std::vector<toolbox::DialogItem> fItems;
    DialogItemIndex fDefaultItem = ok;
    DialogItemIndex fCancelItem = 0;
    DialogItemIndex fFocus = 0;
    bool fTracksCursor = false;
    int fModalCalls = 0;

private:
    void MakeItem(toolbox::DialogItem& item, const toolbox::DialogItemSpec& spec);
};

namespace toolbox {
using DialogRecord = OpaqueDialogPtr;
// The items of a 'DITL' record; false when the record is damaged.
bool ParseItemList(const UInt8* p, Size size, std::vector<DialogItemSpec>* items);
} // namespace toolbox
