/*
 * Keeps one record per dialog window: its items, built from item specs, and the focused text
 * field. A process-wide map from window to record lets other code look a record up by window,
 * check that a pointer is still registered, or find which item holds a text handle. The
 * constructor registers the record and the destructor removes it, after disposing the handles the
 * record owns, so a record can be found from construction until destruction. Items are numbered
 * from 1. Building turns each spec into a control, a text handle with an optional editing field,
 * an icon suite or a picture handle.
 */
#include "toolbox/dialogs/DialogRecord.h"

#include "platform/Icons.h"
#include "platform/Errors.h"
#include "platform/Memory.h"

#include "toolbox/menus/MenuRecord.h"

#include <cstring>
#include <unordered_map>

namespace {

std::unordered_map<WindowRef, OpaqueDialogPtr*>& Dialogs()
{
    // The map is a function-local static, so it is built on first use; because it is keyed by
    // window, a second record for the same window replaces the first entry.
    static std::unordered_map<WindowRef, OpaqueDialogPtr*> dialogs;
    return dialogs;
}

std::string StdString(const QByteArray& bytes)
{
    return std::string(bytes.constData(), size_t(bytes.size()));
}

Handle TextHandle(const QByteArray& text)
{
    // Empty text still gets a zero-size handle, and the copy is skipped; if the allocation fails,
    // null is returned.
    Handle h = NewHandle(Size(text.size()));
    if (h && !text.isEmpty())
        std::memcpy(*h, text.constData(), size_t(text.size()));
    return h;
}

SInt16 ControlProcOf(DialogItemType base)
{
    // Type values are taken as offsets from ctrlItem: check box and radio button get their own
    // procs, and every other control type gets a push button.
    switch (base - ctrlItem) {
    case chkCtrl: return kControlCheckBoxProc;
    case radCtrl: return kControlRadioButtonProc;
    default: return kControlPushButtonProc;
    }
}

} // namespace

OpaqueDialogPtr::OpaqueDialogPtr(WindowRef window) : fWindow(window)
{
    Dialogs()[window] = this;
}

OpaqueDialogPtr::~OpaqueDialogPtr()
{
    for (toolbox::DialogItem& item : fItems) {
        // Only handles the dialog created are freed, namely text handles and icon suites; pictures
        // and control handles are not marked as owned.
        if (!item.fOwnsHandle || !item.fHandle)
            continue;
        // Icon suites are released with DisposeIconSuite, and true disposes their icon data as
        // well.
        if (item.BaseType() == iconItem)
            DisposeIconSuite(item.fHandle, true);
        else
            DisposeHandle(item.fHandle);
    }
    Dialogs().erase(fWindow);
}

bool OpaqueDialogPtr::IsLive(const OpaqueDialogPtr* dialog)
{
    if (!dialog)
        return false;
    // The check compares pointer values only, so it never dereferences a record that may already
    // be deleted.
    for (const auto& entry : Dialogs())
        if (entry.second == dialog)
            return true;
    return false;
}

OpaqueDialogPtr* OpaqueDialogPtr::OfWindow(WindowRef window)
{
    auto found = Dialogs().find(window);
    return found == Dialogs().end() ? nullptr : found->second;
}

bool OpaqueDialogPtr::FindTextHandle(Handle h, OpaqueDialogPtr** dialog, DialogItemIndex* item)
{
    if (!h)
        return false;
    // Dialogs are scanned in map order and the first text item with a matching handle wins; its
    // index is reported counting from 1.
    for (const auto& entry : Dialogs()) {
        OpaqueDialogPtr* d = entry.second;
        for (size_t i = 0; i < d->fItems.size(); ++i) {
            const toolbox::DialogItem& it = d->fItems[i];
            if (it.fHandle == h && (it.IsEditText() || it.IsStaticText())) {
                *dialog = d;
                *item = DialogItemIndex(i + 1);
                return true;
            }
        }
    }
    return false;
}

toolbox::DialogItem* OpaqueDialogPtr::Item(DialogItemIndex index)
{
    // Index 1 maps to fItems[0]; 0 and Count() + 1 both give null.
    if (index < 1 || index > Count())
        return nullptr;
    return &fItems[size_t(index - 1)];
}

void OpaqueDialogPtr::MakeItem(toolbox::DialogItem& item, const toolbox::DialogItemSpec& spec)
{
    item.fType = spec.fType;
    item.fRect = spec.fRect;
    item.fResourceID = spec.fResourceID;
    const DialogItemType base = item.BaseType();
    if (base == ctrlItem + resCtrl) {
        // A resource control is loaded from its resource and then moved to the item's rectangle.
        item.fControl = GetNewControl(spec.fResourceID, fWindow);
        if (item.fControl)
            SetControlBounds(item.fControl, &spec.fRect);
    } else if (item.IsControl()) {
        Str255 title;
        toolbox::CopyToPascal(spec.fText, title);
        const SInt16 proc = ControlProcOf(base);
        // The control is created visible, with value 0 and range 0 to 1.
        item.fControl = NewControl(fWindow, &spec.fRect, title, true, 0, 0, 1, proc, nullptr);
    } else if (base == statText || base == editText) {
        // Each text item gets its own copy of the spec text; an editable item also gets a field
        // seeded with the same text, and StoreFieldText later writes the field back into this
        // handle.
        item.fHandle = TextHandle(spec.fText);
        item.fOwnsHandle = true;
        if (base == editText) {
            item.fField = std::make_unique<toolbox::DialogTextField>(spec.fRect);
            item.fField->SetText(StdString(spec.fText));
        }
    } else if (base == iconItem) {
        IconSuiteRef suite = nullptr;
        // The suite is owned only when loading succeeds; a failed load leaves the handle null.
        if (GetIconSuite(&suite, spec.fResourceID, kSelectorAllAvailableData) == noErr) {
            item.fHandle = suite;
            item.fOwnsHandle = true;
        }
    } else if (base == picItem) {
        // The picture handle is not marked as owned, so the destructor leaves it alone.
        item.fHandle = reinterpret_cast<Handle>(GetPicture(spec.fResourceID));
    }
    // For controls the item handle is the ControlRef itself, and fOwnsHandle stays false.
    if (item.fControl)
        item.fHandle = reinterpret_cast<Handle>(item.fControl);
}

void OpaqueDialogPtr::AddItems(const std::vector<toolbox::DialogItemSpec>& specs)
{
    for (const toolbox::DialogItemSpec& spec : specs) {
        // The item is appended first and then filled in place, which suits an item that holds a
        // unique_ptr and so can only be moved.
        fItems.emplace_back();
        MakeItem(fItems.back(), spec);
    }
}

toolbox::DialogTextField* OpaqueDialogPtr::FocusField()
{
    toolbox::DialogItem* item = Item(fFocus);
    return item && item->fField ? item->fField.get() : nullptr;
}

void OpaqueDialogPtr::SetFocus(DialogItemIndex index)
{
    if (toolbox::DialogTextField* old = FocusField())
        old->SetActive(false);
    toolbox::DialogItem* item = Item(index);
    // The focus becomes 0 when the index is out of range or the item has no field, so the old
    // field ends up inactive and no field is active.
    fFocus = item && item->fField ? index : 0;
    if (toolbox::DialogTextField* field = FocusField())
        field->SetActive(true);
}

void OpaqueDialogPtr::StoreFieldText(DialogItemIndex index)
{
    toolbox::DialogItem* item = Item(index);
    if (!item || !item->fField || !item->fHandle)
        return;
    const std::string& text = item->fField->Text();
    SetHandleSize(item->fHandle, Size(text.size()));
    // The text is copied only when the resize reports no error.
    if (MemError() == noErr && !text.empty())
        std::memcpy(*item->fHandle, text.data(), text.size());
}
