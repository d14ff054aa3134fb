// The labels sub-dialog (dialog 130): a check box and a colour swatch for each Finder label.
#include "exclusion/TFileExLabelsButton.h"

#include "controls/UserItems.h"
#include "drawing/ThemeFrames.h"
#include "errors/BusyCursor.h"
#include "errors/CheckError.h"
#include "exclusion/TFileExclusionDialog.h"
#include "platform/Errors.h"
#include "platform/Labels.h"
#include "platform/Memory.h"
#include "platform/QuickDraw.h"
#include "platform/Resources.h"
#include "settings/TMirrorlaneFile.h"
#include "strings/TruncateString.h"
#include "windows/DialogHelpers.h"
#include "windows/WindowLayering.h"

namespace {

// Label i uses check box 5 + i and swatch 13 + i, so the 8 labels take items 5 to 12 and 13 to 20;
// label 3, for example, is check box 8 and swatch 16. kTitleMargin is the room a box keeps clear
// of its title.
enum : SInt16 {
    kDefaultOutlineItem = 4,
    kFirstLabelCheckItem = 5,     // label i: item 5 + i
    kFirstSwatchItem = 13,        // label i: item 13 + i
    kGroupBoxItem = 21,
    kLabelCount = 8,
    kTitleMargin = 20,
};

// The callback ignores its item and box and draws the default ring around the dialog's OK button.
void DrawDefaultOutline(DialogRef dialog, SInt16, const Rect&)
{
    DrawDefaultButtonRing(reinterpret_cast<ControlRef>(GetItemHandle(dialog, ok)));
}

void DrawGroup(DialogRef, SInt16, const Rect& box)
{
    DrawGroupBox(&box);
}

// Label i's colour in a framed rectangle; "no label" in the current pen.
void DrawSwatch(DialogRef, SInt16 item, const Rect& box)
{
    // Label 0 is painted in the current pen with no frame. Labels 1 to 7 are painted in their
    // colour and framed in black, which leaves black as the pen; swatch item 15, for example, is
    // label 2.
    const SInt16 label = SInt16(item - kFirstSwatchItem);
    if (label > 0) {
        RGBColor color{};
        GetLabel(label, &color, nullptr);
        RGBForeColor(&color);
        PaintRect(&box);
        const RGBColor black{0, 0, 0};
        RGBForeColor(&black);
        FrameRect(&box);
    } else {
        PaintRect(&box);
    }
}

// Ten user items are registered here, and UnregisterItems removes the same ten before the dialog
// is disposed.
void RegisterItems(DialogRef dialog)
{
    RegisterUserItem(dialog, kDefaultOutlineItem, DrawDefaultOutline, nullptr);
    RegisterUserItem(dialog, kGroupBoxItem, DrawGroup, nullptr);
    for (SInt16 label = 0; label < kLabelCount; ++label)
        RegisterUserItem(dialog, SInt16(kFirstSwatchItem + label), DrawSwatch, nullptr);
}

void UnregisterItems(DialogRef dialog)
{
    UnregisterUserItem(dialog, kDefaultOutlineItem);
    UnregisterUserItem(dialog, kGroupBoxItem);
    for (SInt16 label = 0; label < kLabelCount; ++label)
        UnregisterUserItem(dialog, SInt16(kFirstSwatchItem + label));
}

// The label names as the boxes' titles, cut to fit, and the set's choices as their values.
void ShowLabels(DialogRef dialog, Handle labels)
{
    SetPort(GetDialogPort(dialog));
    for (SInt16 label = 0; label < kLabelCount; ++label) {
        const SInt16 item = SInt16(kFirstLabelCheckItem + label);
        auto control = reinterpret_cast<ControlRef>(GetItemHandle(dialog, item));
        if (!control)
            continue;
        Str255 name;
        GetLabel(label, nullptr, name);
        Rect bounds{};
        GetControlBounds(control, &bounds);
        // The title gets the box's width less the margin, so a 120-pixel box leaves 100 pixels for
        // the name.
        TruncateStringToWidth(name, SInt16(bounds.right - bounds.left - kTitleMargin), kTruncateEnd);
        SetControlTitle(control, name);
        // A box is on only when the set's handle holds a nonzero byte for its label. A missing
        // handle, or one too short, leaves the box off; a 4-byte handle, for example, leaves
        // labels 4 to 7 off.
        const Boolean excluded = labels && GetHandleSize(labels) > label && (*labels)[label] != 0;
        SetItemValue(dialog, item, excluded ? 1 : 0);
    }
}

// The boxes' values into the set's 8 label bytes (made when the set has none yet).
void StoreLabels(DialogRef dialog, TMirrorlaneFile* set)
{
    // The byte handle is made zeroed when absent and grown to 8 bytes when shorter. Any memory
    // error is reported and stops the store before any byte is written or the set is marked dirty.
    if (!set->excludedLabels) {
        set->excludedLabels = NewHandleClear(kLabelCount);
        if (CheckResult(MemError()) != noErr || !set->excludedLabels)
            return;
    }
    if (GetHandleSize(set->excludedLabels) < kLabelCount) {
        SetHandleSize(set->excludedLabels, kLabelCount);
        if (CheckResult(MemError()) != noErr)
            return;
    }
    for (SInt16 label = 0; label < kLabelCount; ++label)
        (*set->excludedLabels)[label] = char(GetItemValue(dialog, SInt16(kFirstLabelCheckItem + label)) ? 1 : 0);
    set->MarkDirty();
}

} // namespace

// The modal loop runs until OK or Cancel. A hit on items 5 to 12 (the check boxes) toggles that
// box by hand, and any other item is ignored. Only OK with a set writes the labels back.
void TFileExLabelsButton::Hit()
{
    TMirrorlaneFile* set = static_cast<TFileExclusionDialog*>(fWindow)->fSet;
    DialogRef dialog = GetNewDialog(kFileExLabelsDialogId, nullptr, kFirstWindowOfClass);
    if (!dialog) {
        const OSErr result = ResError();
        // When the dialog cannot be made and no resource error is pending, resNotFound is reported
        // instead.
        CheckError(result != noErr ? result : OSErr(resNotFound));
        return;
    }
    RegisterItems(dialog);
    ShowLabels(dialog, set ? set->excludedLabels : nullptr);
    MarkDefaultButton(dialog);
    PositionDialog(dialog, false);
    StopBusyCursor();
    ShowWindowLayered(GetDialogWindow(dialog));
    DialogItemIndex item = 0;
    while (item != ok && item != cancel) {
        item = RunModal();
        // Only items 5 to 12 satisfy this test, so swatches and the group box never toggle.
        if (item > kDefaultOutlineItem && item < kFirstSwatchItem)
            SetItemValue(dialog, item, GetItemValue(dialog, item) ? 0 : 1);
    }
    HideWindowLayered(GetDialogWindow(dialog));
    if (item == ok && set)
        StoreLabels(dialog, set);
    UnregisterItems(dialog);
    DisposeDialog(dialog);
}
