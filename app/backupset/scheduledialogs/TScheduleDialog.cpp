/*
 * Edits one backup set's schedule. Init builds the controls, LoadRecord takes a copy of the set's
 * schedule or makes a fresh record, and ShowSchedule puts it into the controls. StoreSchedule
 * reads the controls back into the copy and hands it to the host's schedule list. The copy in
 * fRecord belongs to the dialog until it is stored; Free disposes it when it never was. The
 * weekday checks, the active/inactive radio group, the clock and the after-run pop-up each map to
 * one field of the record.
 */
#include "scheduledialogs/TScheduleDialog.h"

#include "controls/TCheckBox.h"
#include "controls/TPopUpMenu.h"
#include "drawing/PenColors.h"
#include "drawing/TextDrawing.h"
#include "errors/CheckError.h"
#include "errors/LastError.h"
#include "objects/ReportResult.h"
#include "platform/Errors.h"
#include "notifications/TClockControl.h"
#include "platform/DateTime.h"
#include "platform/Events.h"
#include "platform/Fonts.h"
#include "platform/Memory.h"
#include "platform/QuickDraw.h"
#include "platform/QuickDrawText.h"
#include "platform/Resources.h"
#include "scheduledialogs/NewDialogControl.h"
#include "scheduledialogs/ScheduleDialogIds.h"
#include "scheduledialogs/TScheduleCancelButton.h"
#include "scheduledialogs/TScheduleDialogHost.h"
#include "scheduledialogs/TScheduleOKButton.h"
#include "scheduledialogs/TScheduleRadioButtonGroup.h"
#include "schedules/CheckSchedules.h"
#include "schedules/ScheduleRecord.h"
#include "schedules/TScheduleArray.h"
#include "settings/TMirrorlaneFile.h"

namespace {

// Each caption starts 160 pixels left of the window's right edge, at the matching top offset
// below.
constexpr SInt16 kCaptionLeftOfRight = 160;
constexpr SInt16 kCaptionTops[] = {23, 55, 96};   // time, after-run action, state
// The sleep action's menu item, found through the same offset of two that ActionItem uses.
constexpr SInt16 kSleepMenuItem = kAfterRunSleep + 2;
constexpr UInt8 kPeriod = '.';

// The menu item that shows an after-run action, and back.
SInt16 ActionItem(SInt16 action)
{
    // Actions start at -1, so item 1 shows action -1, item 2 action 0, and so on; ActionOfItem
    // undoes the shift.
    return SInt16(action + 2);
}

SInt16 ActionOfItem(SInt16 item)
{
    return SInt16(item - 2);
}

UInt32 CurrentTimeOfDay()
{
    UInt32 now = 0;
    GetDateTime(&now);
    return SecondsSinceMidnight(now);
}

} // namespace

void TScheduleDialog::Init(SInt16 resourceId)
{
    // The window is made first because every control is built from its resource inside it, and the
    // record must be loaded before ShowSchedule can fill the controls.
    TManualDialog::Init(resourceId);
    fWindowKind = kScheduleWindowKind;
    UseSystemFont();
    MakeControls();
    LoadRecord();
    ShowSchedule();
    Show();
}

void TScheduleDialog::MakeControls()
{
    fOKButton = NewDialogControl<TScheduleOKButton>(kScheduleOKControlId, this);
    fCancelButton = NewDialogControl<TScheduleCancelButton>(kScheduleCancelControlId, this);
    fTimeControl = NewDialogControl<TClockControl>(kClockControlId, this);
    CheckResult(AdvanceKeyboardFocus(fWindowRef));
    fActionMenu = NewDialogControl<TPopUpMenu>(kActionMenuControlId, this);
    for (int day = 0; day < kDaysInWeek; ++day)
        fDayChecks[day] = NewDialogControl<TCheckBox>(SInt16(kMondayControlId + day), this);
    fActiveGroup = new TScheduleRadioButtonGroup;
    CheckMemError();
    if (fActiveGroup) {
        fActiveGroup->Init();
        // Value 1 never runs, value 2 runs: the group's value is isActive + 1.
        fActiveGroup->AddButton(kInactiveControlId, this);
        fActiveGroup->AddButton(kActiveControlId, this);
    }
}

void TScheduleDialog::LoadRecord()
{
    fRecord = nullptr;
    fOriginal = nullptr;
    fRecordExists = false;
    if (!gScheduleDialogHost)
        return;
    if (Handle found = gScheduleDialogHost->FindScheduleOfFrontSet()) {
        fOriginal = found;
        fRecordExists = true;
        // HandToHand replaces copy with a new handle holding the same bytes; if it fails, fRecord
        // stays null, so ShowSchedule and StoreSchedule do nothing, while fOriginal is still set.
        Handle copy = found;
        if (CheckResult(HandToHand(&copy)) == noErr)
            fRecord = copy;
        return;
    }
    // No schedule yet: a new record gets the current time of day and the set's file spec;
    // NewScheduleBlock reports a failure through gLastError.
    ScheduleRecord record;
    record.timeOfDay = CurrentTimeOfDay();
    if (TMirrorlaneFile* document = gScheduleDialogHost->FrontSetDocument())
        record.document = document->fileSpec;
    fRecord = NewScheduleBlock(record);
    CheckError(gLastError);
}

void TScheduleDialog::Free()
{
    for (TCheckBox*& day : fDayChecks) {
        if (day)
            day->Free();
        day = nullptr;
    }
    TControl* controls[] = {fOKButton, fCancelButton, fTimeControl, fActionMenu};
    for (TControl* control : controls)
        if (control)
            control->Free();
    fOKButton = nullptr;
    fCancelButton = nullptr;
    fTimeControl = nullptr;
    fActionMenu = nullptr;
    if (fActiveGroup) {
        fActiveGroup->Free();
        fActiveGroup = nullptr;
    }
    // fRecord is non-null only while the dialog still owns it; StoreSchedule clears it once the
    // list takes it, so a stored record is never disposed here.
    if (fRecord) {
        DisposeHandle(fRecord);
        fRecord = nullptr;
    }
    TManualDialog::Free();
}

void TScheduleDialog::ShowSchedule()
{
    if (!fRecord)
        return;
    ScheduleRecord record;
    ReadSchedule(fRecord, record);
    for (int day = 0; day < kDaysInWeek; ++day)
        if (fDayChecks[day])
            fDayChecks[day]->SetValue(record.weekdays[day] ? 1 : 0);
    if (fActiveGroup)
        fActiveGroup->SelectButton(record.isActive ? 2 : 1);
    if (fTimeControl)
        fTimeControl->SetTimeOfDay(record.timeOfDay);
    SInt16 action = record.afterRunAction;
    // Without a power manager the sleep item is disabled and a stored sleep action shows as doing
    // nothing; StoreSchedule then writes that shown value back.
    if (gScheduleDialogHost && !gScheduleDialogHost->HasPowerManager()) {
        if (fActionMenu)
            DisablePopupItem(fActionMenu->fControlRef, kSleepMenuItem);
        if (action == kAfterRunSleep)
            action = kAfterRunNothing;
    }
    if (fActionMenu)
        fActionMenu->SetValue(ActionItem(action));
}

void TScheduleDialog::StoreSchedule()
{
    // Without the record or the host's list there is nothing to store, and fRecord stays with the
    // dialog, so Free releases it.
    TScheduleArray* schedules = gScheduleDialogHost ? gScheduleDialogHost->Schedules() : nullptr;
    if (!fRecord || !schedules)
        return;
    ScheduleRecord record;
    // Starting from the record's present contents keeps the fields the controls do not show, such
    // as the document spec.
    ReadSchedule(fRecord, record);
    for (int day = 0; day < kDaysInWeek; ++day)
        if (fDayChecks[day])
            record.weekdays[day] = fDayChecks[day]->GetValue() ? 1 : 0;
    if (fActiveGroup)
        record.isActive = fActiveGroup->GetSelected() == 2 ? 1 : 0;
    if (fTimeControl)
        record.timeOfDay = fTimeControl->GetTimeOfDay();
    if (fActionMenu)
        record.afterRunAction = ActionOfItem(fActionMenu->GetValue());
    record.runState = kScheduleIdle;
    WriteSchedule(fRecord, record);
    // The schedule this one was copied from leaves the list, unless it has gone already.
    UInt32 index = kNoArrayIndex;
    // The original is looked up again rather than deleted directly, since the list may have
    // removed it while the dialog was open.
    if (fOriginal && schedules->Find(AsElement(fOriginal), index))
        schedules->Delete(index);
    schedules->AddSchedule(fRecord);
    // The list owns the record now; clearing both pointers keeps Free from disposing it.
    fRecord = nullptr;
    fOriginal = nullptr;
}

void TScheduleDialog::Draw()
{
    TManualDialog::Draw();
    if (fActiveGroup)
        fActiveGroup->DrawFrame();
    DrawCaptions();
}

void TScheduleDialog::DrawCaptions()
{
    Rect content{};
    GetWindowPortBounds(fWindowRef, &content);
    if (!fActive)
        SetGrayTextColor();
    TextFace(bold);
    const SInt16 items[] = {kTimeCaptionItem, kActionCaptionItem, kStateCaptionItem};
    for (int i = 0; i < 3; ++i) {
        Str255 caption;
        GetIndString(caption, kScheduleStringsId, items[i]);
        MoveTo(SInt16(content.right - kCaptionLeftOfRight), SInt16(content.top + kCaptionTops[i]));
        DrawString(caption);
    }
    TextFace(normal);
    ResetPen();
}

void TScheduleDialog::Activate()
{
    TManualDialog::Activate();
}

void TScheduleDialog::Deactivate()
{
    TManualDialog::Deactivate();
}

Boolean TScheduleDialog::HandleClick(Point local, const EventRecord& event)
{
    return TManualDialog::HandleClick(local, event);
}

void TScheduleDialog::HandleKey(const EventRecord& event, UInt16 character)
{
    // Auto-repeats skip the Return, Escape and Tab handling below and go straight to the clock, so
    // holding a key can keep changing the time but never presses a button twice.
    if (event.what == autoKey) {
        if (fTimeControl)
            fTimeControl->HandleKey(event, character, event.modifiers);
        return;
    }
    // The virtual key code sits in bits 8 to 15 of the message; Escape is recognised by it, the
    // other keys by their character.
    const SInt16 keyCode = SInt16((event.message & keyCodeMask) >> 8);
    const Boolean command = (event.modifiers & cmdKey) != 0;
    // The buttons free the dialog: nothing touches it after they are pressed.
    if (character == kReturnCharCode || character == kEnterCharCode) {
        if (fOKButton)
            fOKButton->Press();
    } else if (keyCode == kVK_Escape || (command && character == kPeriod)) {
        if (fCancelButton)
            fCancelButton->Press();
    } else if (character == kTabCharCode) {
        if (event.modifiers & shiftKey)
            CheckResult(ReverseKeyboardFocus(fWindowRef));
        else
            CheckResult(AdvanceKeyboardFocus(fWindowRef));
    } else if (fTimeControl) {
        fTimeControl->HandleKey(event, character, event.modifiers);
    }
}

void TScheduleDialog::Idle()
{
    TManualDialog::Idle();
}
