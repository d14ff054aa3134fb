// TFileExclusionDialog: clicks, keys, idle time, the cursor, the Edit menu's commands and
// adding a type from a chosen file; and the entry points the rest of the application uses.
#include "exclusion/FileExclusionDialog.h"
#include "exclusion/TFileExclusionDialog.h"

#include "application/ApplicationGlobals.h"
#include "application/TEventLoop.h"
#include "drawing/ScrapHelpers.h"
#include "drawing/VersionResource.h"
#include "errors/BusyCursor.h"
#include "errors/CheckError.h"
#include "exclusion/TFileExAddButton.h"
#include "exclusion/TFileExCancelButton.h"
#include "exclusion/TFileExFirstCharacterTextEdit.h"
#include "exclusion/TFileExLabelsButton.h"
#include "exclusion/TFileExLastCharacterTextEdit.h"
#include "exclusion/TFileExList.h"
#include "exclusion/TFileExOKButton.h"
#include "exclusion/TFileExRemoveButton.h"
#include "navigation/TNavigationServices.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Memory.h"
#include "platform/QuickDraw.h"
#include "platform/Scrap.h"
#include "platform/Resources.h"
#include "windows/WindowLayering.h"

namespace {

// Return and Enter are matched by character; Escape only by the hardware key code, which HandleKey
// takes from bits 8 to 15 of the event message; Tab by either.
constexpr UInt8 kReturnChar = 13;
constexpr UInt8 kEnterChar = 3;
constexpr UInt8 kTabChar = 9;
constexpr UInt16 kEscapeKeyCode = 53;
constexpr UInt16 kTabKeyCode = 48;
constexpr SInt16 kIBeamCursor = 1;
constexpr SInt16 kFileMessagesId = 2001;
constexpr SInt16 kChooseTypePromptItem = 11;

// The next focus forward (1 -> 2 -> 3 -> 1) or backward.
SInt16 NextFocus(SInt16 focus, Boolean backward)
{
    // Focus wraps at both ends: backward from the type list goes to the suffix field, forward from
    // the suffix field goes to the type list, and any other focus moves by one.
    if (backward)
        return focus == kFocusTypeList ? SInt16(kFocusSuffixField) : SInt16(focus - 1);
    return focus == kFocusSuffixField ? SInt16(kFocusTypeList) : SInt16(focus + 1);
}

// An empty, zero-size modal dialog that puts the menus in their modal state while a chooser
// is up; null when it cannot be made.
DialogRef ShowModalPlaceholder()
{
    // The two-byte handle is the dialog's whole item list, so the dialog has no items at all.
    Handle items = NewHandle(2);
    if (!items)
        return nullptr;
    (*items)[0] = char(0xFF);   // no items: count - 1 = -1
    (*items)[1] = char(0xFF);
    const Rect none{0, 0, 0, 0};
    const unsigned char noTitle[] = {0};
    // Passing -1 as the window to stay behind puts the placeholder in front of every window; it is
    // made invisible and without a close box, and only the layering helper shows it.
    DialogRef dialog = NewDialog(nullptr, &none, noTitle, false, dBoxProc,
        reinterpret_cast<WindowRef>(-1), false, 0, items);
    DisposeHandle(items);
    if (dialog)
        ShowWindowLayered(GetDialogWindow(dialog));
    return dialog;
}

// A null placeholder is accepted here, so AddTypeFromFile can pair the show and hide calls without
// checking what the show returned.
void HideModalPlaceholder(DialogRef dialog)
{
    if (!dialog)
        return;
    HideWindowLayered(GetDialogWindow(dialog));
    DisposeDialog(dialog);
}

} // namespace

// The list area is tested first, then the prefix field, then the suffix field. The focus moves
// before the item gets the click, so the item already draws with its ring while it tracks the
// mouse.
Boolean TFileExclusionDialog::HandleClick(Point local, const EventRecord& event)
{
    SetPortWindowPort(fWindowRef);
    // The list's area takes in its scroll bar, which the list itself tracks.
    Rect listArea = fTypeList->fViewRect;
    listArea.right = SInt16(listArea.right + kGrowBoxSize);
    if (PtInRect(local, &listArea)) {
        SetFocus(kFocusTypeList);
        fTypeList->Click(local, event.modifiers);
    } else if (fPrefixField->Contains(local)) {
        SetFocus(kFocusPrefixField);
        fPrefixField->Click(local, event.modifiers);
    } else if (fSuffixField->Contains(local)) {
        SetFocus(kFocusSuffixField);
        fSuffixField->Click(local, event.modifiers);
    }
    // The control hit may free the dialog (OK, Cancel): nothing of it is touched afterwards.
    return TManualDialog::HandleClick(local, event);
}

void TFileExclusionDialog::HandleKey(const EventRecord& event, UInt16 character)
{
    // The key code lies in bits 8 to 15 of the event message.
    const UInt16 keyCode = UInt16((event.message & keyCodeMask) >> 8);
    const Boolean command = (event.modifiers & cmdKey) != 0;
    // Command-period counts as Cancel only where IsVersionRegion15 holds, which is the same test
    // HandleShortcut makes for its shortcuts.
    const Boolean shortcuts = command && IsVersionRegion15();
    // OK and Cancel react only to a real key-down, so an auto-repeated Return or Escape never
    // presses them.
    if (event.what == keyDown) {
        if (character == kReturnChar || character == kEnterChar) {
            fOKButton->Press();   // frees the dialog
            return;
        }
        if (keyCode == kEscapeKeyCode || (shortcuts && character == '.')) {
            fCancelButton->Press();   // frees the dialog
            return;
        }
    }
    // Tab is taken on key-down and auto-repeat alike and never reaches a field, so neither field
    // can hold a tab character.
    if (character == kTabChar || keyCode == kTabKeyCode) {
        SetFocus(NextFocus(fFocus, (event.modifiers & shiftKey) != 0));
        return;
    }
    // Shortcuts are tried before the focused item, so Command-L, Command-A and Command-R never
    // reach a field or the list.
    if (HandleShortcut(event, character))
        return;
    if (TFileExTextEdit* field = FocusedField())
        field->KeyDown(event, character);
    else
        fTypeList->KeyDown(event);
}

// Command-L, Command-A and Command-R, in either case, press Labels, Add and Remove. Any other key
// returns false, and HandleKey then passes it to the focused item.
Boolean TFileExclusionDialog::HandleShortcut(const EventRecord& event, UInt16 character)
{
    if (!(event.modifiers & cmdKey) || !IsVersionRegion15())
        return false;
    switch (character) {
    case 'l': case 'L': fLabelsButton->Press(); return true;
    case 'a': case 'A': fAddButton->Press(); return true;
    case 'r': case 'R': fRemoveButton->Press(); return true;
    default: return false;
    }
}

// Only the focused field gets idle time; the list and the other field get none here.
void TFileExclusionDialog::Idle()
{
    TManualDialog::Idle();
    if (TFileExTextEdit* field = FocusedField())
        field->Idle();
}

// Over either field the cursor becomes the I-beam, and the event loop's mouse region shrinks to
// that field's view. Anywhere else the base class chooses the cursor.
void TFileExclusionDialog::AdjustCursor()
{
    SetPortWindowPort(fWindowRef);
    Point mouse{};
    GetMouse(&mouse);
    TFileExTextEdit* const fields[] = {fPrefixField, fSuffixField};
    for (TFileExTextEdit* field : fields) {
        if (field->Contains(mouse)) {
            SetCursorKind(kIBeamCursor);
            Rect view{};
            field->GetViewRect(&view);
            if (gEventLoop)
                gEventLoop->SetMouseRegionToRect(view);
            return;
        }
    }
    TManualDialog::AdjustCursor();
}

// Cut, Copy, Paste and Clear reach only the focused field; while the list has the focus they do
// nothing.
void TFileExclusionDialog::CutText()
{
    if (TFileExTextEdit* field = FocusedField())
        field->CutText();
}

void TFileExclusionDialog::CopyText()
{
    if (TFileExTextEdit* field = FocusedField())
        field->CopyText();
}

void TFileExclusionDialog::PasteText()
{
    if (TFileExTextEdit* field = FocusedField())
        field->PasteText();
}

void TFileExclusionDialog::ClearText()
{
    if (TFileExTextEdit* field = FocusedField())
        field->ClearText();
}

// The placeholder stays up only while the chooser runs. A chosen file's type is read from its
// Finder info; when that read fails, the error is reported and code 0 is added in its place.
void TFileExclusionDialog::AddTypeFromFile()
{
    Str255 prompt;
    GetIndString(prompt, kFileMessagesId, kChooseTypePromptItem);
    ChooserReply reply{};
    DialogRef placeholder = ShowModalPlaceholder();
    if (gNavigationServices)
        gNavigationServices->ChooseFile(prompt, 0, reply);
    HideModalPlaceholder(placeholder);
    if (reply.chosen) {
        FInfo info{};
        const OSErr result = HGetFInfo(reply.spec.vRefNum, reply.spec.parID, reply.spec.name, &info);
        CheckError(result);
        fTypeList->AddTypeToList(result == noErr ? info.fdType : OSType(0));
    }
    // The port is set again before drawing, because the chooser and placeholder windows ran in
    // between. The list then takes the focus so its new selection shows with a ring.
    SetPortWindowPort(fWindowRef);
    if (fFocus != kFocusTypeList)
        SetFocus(kFocusTypeList);
    else
        fTypeList->Draw();
}

// A null set opens nothing. Otherwise Init shows the dialog, and the dialog lives until OK, Cancel
// or CloseFileExclusionDialogsOf frees it.
TFileExclusionDialog* OpenFileExclusionDialog(TMirrorlaneFile* set)
{
    if (!set)
        return nullptr;
    auto* dialog = new TFileExclusionDialog;
    dialog->InitWithSet(set);
    return dialog;
}

TFileExclusionDialog* FindFileExclusionDialog()
{
    // The cast relies on windows of this kind being exclusion dialogs.
    return static_cast<TFileExclusionDialog*>(FindWindowObject(kFileExclusionWindowKind));
}

Boolean FileExclusionFieldActive()
{
    TFileExclusionDialog* dialog = FindFileExclusionDialog();
    // A null field means the list has the focus, so this is false both without a dialog and while
    // the list is focused.
    return dialog && dialog->FocusedField();
}

Boolean FileExclusionFieldHasSelection()
{
    TFileExclusionDialog* dialog = FindFileExclusionDialog();
    TFileExTextEdit* field = dialog ? dialog->FocusedField() : nullptr;
    return field && field->HasSelection();
}

Boolean FileExclusionEditItemEnabled(SInt16 item)
{
    if (!FileExclusionFieldActive())
        return false;
    switch (item) {
    case kEditCutItem:
    case kEditCopyItem:
    case kEditClearItem:
        return FileExclusionFieldHasSelection();
    case kEditPasteItem:
        return ScrapHasFlavor(kScrapFlavorTypeText);
    default:
        return false;
    }
}

// True is returned even while the list has the focus, where the command then does nothing.
Boolean DoFileExclusionEditCommand(SInt16 item)
{
    TFileExclusionDialog* dialog = FindFileExclusionDialog();
    if (!dialog)
        return false;
    switch (item) {
    case kEditCutItem: dialog->CutText(); break;
    case kEditCopyItem: dialog->CopyText(); break;
    case kEditPasteItem: dialog->PasteText(); break;
    case kEditClearItem: dialog->ClearText(); break;
    default: return false;
    }
    return true;
}

void CloseFileExclusionDialogsOf(const TMirrorlaneFile* set)
{
    // The next window is fetched before Free, because Free disposes the current window and its
    // link to the next one. Platform dialogs that share the kind are skipped, so the cast only
    // ever applies to exclusion dialogs.
    WindowRef window = GetWindowList();
    while (window) {
        WindowRef next = GetNextWindow(window);
        TWindow* object = WindowObjectOf(window);
        if (object && object->fWindowKind == kFileExclusionWindowKind && !IsPlatformDialog(window)
            && static_cast<TFileExclusionDialog*>(object)->fSet == set)
            object->Free();
        window = next;
    }
}
