// Alerts from 'ALRT' resources: the rectangle, the item list, four stages (each a nibble: bit 3
// the default button is item 2, bit 2 the alert is shown, bits 1-0 the beeps) and the
// optional position. Showing the same alert again moves to its next stage, up to the fourth.
#include "platform/Appearance.h"
#include "platform/BigEndian.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

#include "toolbox/dialogs/DialogAccess.h"
#include "toolbox/dialogs/DialogPlacement.h"

using namespace toolbox;

namespace {

// The stage of the alert shown last, 0 to 3. While gStageReset is set, the next alert starts at
// stage 0 whatever its id.
SInt16 gLastAlert = 0;
SInt16 gStage = 0;
bool gStageReset = true;

// position is 0 when the resource holds only the 12 bytes of rectangle, item list id and stages.
struct AlertRecord {
    Rect bounds;
    SInt16 itemsID;
    UInt16 stages;
    UInt16 position;
};

bool ReadAlert(SInt16 alertID, AlertRecord* alert)
{
    Handle h = GetResource(FOUR_CHAR("ALRT"), alertID);
    if (!h || GetHandleSize(h) < 12)
        return false;
    const UInt8* p = reinterpret_cast<const UInt8*>(*h);
    using platform::GetBig16;
    alert->bounds = Rect{SInt16(GetBig16(p)), SInt16(GetBig16(p + 2)), SInt16(GetBig16(p + 4)),
        SInt16(GetBig16(p + 6))};
    alert->itemsID = SInt16(GetBig16(p + 8));
    alert->stages = GetBig16(p + 10);
    // The position word is optional, so a 12-byte resource still reads.
    alert->position = GetHandleSize(h) >= 14 ? GetBig16(p + 12) : 0;
    return true;
}

SInt16 NextStage(SInt16 alertID)
{
    // Showing the same id again advances the stage: 0, 1, 2, 3, then it stays at 3. A different
    // id, or a call after ResetAlertStage, goes back to 0.
    if (!gStageReset && alertID == gLastAlert)
        gStage = SInt16(std::min(gStage + 1, 3));
    else
        gStage = 0;
    gStageReset = false;
    gLastAlert = alertID;
    return gStage;
}

bool IsButton(DialogRecord& dialog, DialogItemIndex index)
{
    DialogItem* item = dialog.Item(index);
    return item && item->BaseType() == ctrlItem + btnCtrl;
}

DialogItemIndex RunAlert(SInt16 alertID, ModalFilterUPP filter, SInt16 icon)
{
    AlertRecord alert{};
    if (!ReadAlert(alertID, &alert))
        return -1;
    // Example: with stages 0x8765 and stage 1, the shift is 4 and the nibble is 6. That shows the
    // alert with two beeps and ok as the default.
    const UInt16 nibble = UInt16((alert.stages >> (NextStage(alertID) * 4)) & 0x0F);
    for (int beep = 0; beep < (nibble & 0x03); ++beep)
        SysBeep(30);
    // The stage has already advanced and the beeps have sounded even when the alert is not shown.
    if (!(nibble & 0x04))
        return -1;
    Handle items = GetResource(FOUR_CHAR("DITL"), alert.itemsID);
    std::vector<DialogItemSpec> specs;
    if (!items || !ParseItemList(reinterpret_cast<const UInt8*>(*items), GetHandleSize(items),
            &specs))
        return -1;
    DialogRef dialog = MakeDialog(alert.bounds, reinterpret_cast<const unsigned char*>(""),
        false, kWindowMovableAlertProc, kFirstWindowOfClass, false, nullptr, specs);
    if (!dialog)
        return -1;
    dialog->fResourceID = alertID;
    dialog->fIsAlert = true;
    dialog->fAlertIcon = icon;
    SetThemeWindowBackground(dialog->fWindow, kThemeBrushAlertBackgroundActive, false);
    // Bit 3 makes item 2 (cancel) the default. Otherwise item 1 (ok) is the default.
    const DialogItemIndex defaultItem = (nibble & 0x08) ? cancel : ok;
    SetDialogDefaultItem(dialog, defaultItem);
    const DialogItemIndex other = defaultItem == ok ? cancel : ok;
    // The other one of items 1 and 2 becomes the cancel item only if it is a push button.
    if (IsButton(*dialog, other))
        SetDialogCancelItem(dialog, other);
    // A zero position word falls back to a fixed placement value.
    PlaceByPosition(dialog->fWindow, alert.position ? alert.position : 0x300A);
    ShowWindow(dialog->fWindow);
    DrawDialog(dialog);
    DialogItemIndex hit = 0;
    // The loop runs until ModalDialog reports a positive item or the dialog stops being valid. In
    // that second case, the last value of hit is returned.
    while (hit <= 0 && IsValidDialog(dialog))
        ModalDialog(filter, &hit);
    DisposeDialog(dialog);
    return hit;
}

} // namespace

DialogItemIndex Alert(SInt16 alertID, ModalFilterUPP modalFilter)
{
    // -1 lies below the stop, note and caution kinds, so plain alerts draw no icon.
    return RunAlert(alertID, modalFilter, -1);
}

DialogItemIndex StopAlert(SInt16 alertID, ModalFilterUPP modalFilter)
{
    return RunAlert(alertID, modalFilter, kStopIcon);
}

DialogItemIndex NoteAlert(SInt16 alertID, ModalFilterUPP modalFilter)
{
    return RunAlert(alertID, modalFilter, kNoteIcon);
}

DialogItemIndex CautionAlert(SInt16 alertID, ModalFilterUPP modalFilter)
{
    return RunAlert(alertID, modalFilter, kCautionIcon);
}

SInt16 GetAlertStage()
{
    // This is the stage used by the alert shown last, not the one the next alert will get.
    return gStage;
}

void ResetAlertStage()
{
    // Only the next alert is affected: it starts at stage 0 even if it has the same id as the last
    // one.
    gStageReset = true;
    gStage = 0;
}
