/*
 * Builds and runs the scheduled-documents dialog. Init creates the three buttons and the list,
 * fills the list with each schedule's document name in schedule-list order, and shows the window.
 * Drawing finds the selected row's schedule again through the host's schedule list and decodes it,
 * then draws bold captions with the day, time, action and state texts beside them. Clicks and keys
 * go to the list or the buttons. A close that a button or the list requests is carried out by
 * CloseIfRequested only after the event has been handled, so Free is the last thing to touch the
 * dialog. Every read of the schedules goes through gScheduleDialogHost, and a missing host or list
 * leaves the rows or details empty.
 */
#include "scheduledialogs/TScheduledDocumentsDialog.h"

#include "drawing/PenColors.h"
#include "drawing/TextDrawing.h"
#include "drawing/VersionResource.h"
#include "objects/ReportResult.h"
#include "platform/DateStrings.h"
#include "platform/Events.h"
#include "platform/Fonts.h"
#include "platform/Memory.h"
#include "platform/QuickDraw.h"
#include "platform/QuickDrawText.h"
#include "platform/Resources.h"
#include "scheduledialogs/NewDialogControl.h"
#include "scheduledialogs/ScheduleDialogIds.h"
#include "scheduledialogs/TScheduleDialogHost.h"
#include "scheduledialogs/TScheduledDocumentsList.h"
#include "scheduledialogs/TScheduledDocumentsOKButton.h"
#include "scheduledialogs/TScheduledDocumentsOpenButton.h"
#include "scheduledialogs/TScheduledDocumentsRemoveButton.h"
#include "schedules/ScheduleRecord.h"
#include "schedules/TScheduleArray.h"
#include "strings/PascalStrings.h"

#include <algorithm>
#include <cstring>

namespace {

// The list's rectangle in window coordinates; the details column is placed from its right edge.
constexpr Rect kListBounds{10, 10, 160, 160};   // top, left, bottom, right
constexpr SInt16 kDetailsGap = 29;              // from the list's right edge
constexpr SInt16 kCaptionIndent = 10;
constexpr SInt16 kDaysCaptionTop = 28;
// Each caption baseline sits 10 below the top of its detail box (18 plus 80, 100 or 120), and the
// days caption at 28 = 18 + 10, so each caption shares a row with its text.
constexpr SInt16 kCaptionTops[] = {108, 128, 148};   // time, action, state
// Details start 63 right of the column's left edge, leaving the captions room: 189 + 63 = 252.
constexpr SInt16 kDetailsIndent = 63;
constexpr SInt16 kDetailsTop = 18;
constexpr SInt16 kDetailsRightMargin = 11;
constexpr SInt16 kDetailsBottomMargin = 68;      // the buttons' band below
constexpr SInt16 kDetailsOffsets[] = {80, 100, 120};   // time, action, state
// The Pascal-string title of a 'CNTL' resource starts at byte 22, after the rectangle, the four
// value fields, the definition id and the reference constant.
constexpr Size kControlTitleOffset = 22;

// The title that a 'CNTL' resource gives its control; empty when the resource is missing or
// too short for the title it announces.
void ControlResourceTitle(SInt16 id, StringPtr title)
{
    // Cleared first, so every early return leaves an empty title.
    title[0] = 0;
    Handle resource = GetResource(FOUR_CHAR("CNTL"), id);
    if (!resource)
        return;
    const Size size = GetHandleSize(resource);
    // The length byte itself must be present; a resource of exactly 22 bytes ends before it.
    if (size <= kControlTitleOffset)
        return;
    const auto* bytes = reinterpret_cast<const UInt8*>(*resource);
    const UInt8 length = bytes[kControlTitleOffset];
    // The whole title must lie inside the handle: a length of 5 needs at least 22 + 1 + 5 = 28
    // bytes.
    if (kControlTitleOffset + 1 + length > size)
        return;
    // The length byte and the characters are copied together, so the result is already a Pascal
    // string.
    std::memcpy(title, bytes + kControlTitleOffset, size_t(length) + 1);
}

// Appends as much of addition as fits in a Str255.
void Append(StringPtr text, ConstStr255Param addition)
{
    // room is what the Str255 can still hold: text of 250 and an addition of 10 copies only 5
    // characters, giving 255.
    const UInt8 room = UInt8(255 - text[0]);
    const UInt8 count = std::min(room, addition[0]);
    std::memcpy(text + 1 + text[0], addition + 1, count);
    text[0] = UInt8(text[0] + count);
}

} // namespace

void TScheduledDocumentsDialog::Init(SInt16 resourceId)
{
    TManualDialog::Init(resourceId);
    // No close is pending yet; buttons and the list set this later through RequestClose.
    fCloseAfterEvent = false;
    UseSystemFont();
    fOKButton = NewDialogControl<TScheduledDocumentsOKButton>(kScheduledOKControlId, this);
    fOpenButton = NewDialogControl<TScheduledDocumentsOpenButton>(kScheduledOpenControlId, this);
    fRemoveButton = NewDialogControl<TScheduledDocumentsRemoveButton>(kScheduledRemoveControlId, this);
    fDocumentList = new TScheduledDocumentsList;
    // The list is set up and used only when the allocation gave one.
    CheckMemError();
    if (fDocumentList) {
        fDocumentList->Init(kListBounds, this);
        FillList();
        // Makes Open and Remove match the selection the filled list starts with, and marks the
        // window for redrawing.
        fDocumentList->SelectionChanged();
    }
    Show();
}

void TScheduledDocumentsDialog::FillList()
{
    // With no host, or before the preferences are read, the list stays empty.
    TScheduleArray* schedules = gScheduleDialogHost ? gScheduleDialogHost->Schedules() : nullptr;
    if (!schedules)
        return;
    for (UInt32 i = 0; i < schedules->Count(); ++i) {
        ScheduleRecord record;
        ReadSchedule(schedules->GetSchedule(i), record);
        // Row i is appended for schedule i; SelectedSchedule and the list's Open and Remove rely
        // on this order.
        fDocumentList->AppendString(record.document.name);
    }
}

void TScheduledDocumentsDialog::Free()
{
    // The owned list and buttons are freed first, each field nulled, and the base dialog last.
    if (fDocumentList) {
        fDocumentList->Free();
        fDocumentList = nullptr;
    }
    TControl* buttons[] = {fOKButton, fOpenButton, fRemoveButton};
    for (TControl* button : buttons)
        if (button)
            button->Free();
    fOKButton = nullptr;
    fOpenButton = nullptr;
    fRemoveButton = nullptr;
    TManualDialog::Free();
}

void TScheduledDocumentsDialog::Draw()
{
    // The base draw comes first, so the list and the texts are painted over the dialog's items.
    TManualDialog::Draw();
    if (fDocumentList)
        fDocumentList->Draw();
    // The details column begins 29 right of the list: 160 + 29 = 189.
    const SInt16 left = SInt16(kListBounds.right + kDetailsGap);
    // An inactive dialog draws its captions and details grey; ResetPen afterwards restores the pen
    // and colours.
    if (!fActive)
        SetGrayTextColor();
    DrawCaptions(left);
    DrawDetails(left);
    ResetPen();
}

void TScheduledDocumentsDialog::DrawCaptions(SInt16 left)
{
    // Captions are bold, and the face is set back to normal at the end so the details draw plain.
    TextFace(bold);
    const SInt16 items[] = {kDaysCaptionItem, kTimeCaptionItem, kActionCaptionItem, kStateCaptionItem};
    const SInt16 tops[] = {kDaysCaptionTop, kCaptionTops[0], kCaptionTops[1], kCaptionTops[2]};
    for (int i = 0; i < 4; ++i) {
        Str255 caption;
        // Each caption comes from the schedule string list, and items[i] pairs with tops[i].
        GetIndString(caption, kScheduleStringsId, items[i]);
        MoveTo(SInt16(left + kCaptionIndent), tops[i]);
        DrawString(caption);
    }
    TextFace(normal);
}

void TScheduledDocumentsDialog::DrawDetails(SInt16 left)
{
    Rect content{};
    // The box sizes follow the window's current port bounds, so the right and bottom edges track
    // the window's size.
    GetWindowPortBounds(fWindowRef, &content);
    // The days box runs from 18 down to 68 above the window's bottom, and from 252 to 11 short of
    // its right edge.
    const Rect days{kDetailsTop, SInt16(left + kDetailsIndent),
        SInt16(content.bottom - kDetailsBottomMargin), SInt16(content.right - kDetailsRightMargin)};
    Str255 text;
    WeekdaysText(text);
    EraseRect(&days);
    DrawTextInBox(text, &days, kJustifyLeft);
    // Pointers to member functions let one loop fill and draw the three one-line details in order.
    void (TScheduledDocumentsDialog::*const lines[])(StringPtr) = {
        &TScheduledDocumentsDialog::TimeText, &TScheduledDocumentsDialog::ActionText,
        &TScheduledDocumentsDialog::StateText};
    for (int i = 0; i < 3; ++i) {
        // Each line's box is the days' box moved down, kept above the buttons' band.
        Rect box = days;
        // The time box's top is 18 + 80 = 98, action's 118 and state's 138; all keep the days
        // box's bottom.
        box.top = SInt16(box.top + kDetailsOffsets[i]);
        (this->*lines[i])(text);
        // Erasing before drawing keeps a shorter text from leaving part of the previous
        // selection's text behind.
        EraseRect(&box);
        DrawTextInBox(text, &box, kJustifyLeft);
    }
}

Handle TScheduledDocumentsDialog::SelectedSchedule()
{
    TScheduleArray* schedules = gScheduleDialogHost ? gScheduleDialogHost->Schedules() : nullptr;
    Cell cell{};
    if (!schedules || !fDocumentList || !fDocumentList->GetSelectedCell(&cell))
        return nullptr;
    // Rows are not renumbered when schedules are added elsewhere; a row past the list's end
    // stands for nothing.
    if (cell.v < 0 || UInt32(cell.v) >= schedules->Count())
        return nullptr;
    return schedules->GetSchedule(UInt32(cell.v));
}

Boolean TScheduledDocumentsDialog::SelectedRecord(ScheduleRecord& record)
{
    Handle schedule = SelectedSchedule();
    if (!schedule)
        return false;
    ReadSchedule(schedule, record);
    return true;
}

void TScheduledDocumentsDialog::WeekdaysText(StringPtr text)
{
    text[0] = 0;
    ScheduleRecord record;
    if (!SelectedRecord(record))
        return;
    Str255 separator;
    // The separator is read once and appended after every chosen day.
    GetIndString(separator, kScheduleStringsId, kDaySeparatorItem);
    Boolean any = false;
    // Each chosen day adds its title and then the separator: two 3-character titles with a
    // 2-character separator reach 10, and the trim below brings that to 8.
    for (int day = 0; day < kDaysInWeek; ++day) {
        if (!record.weekdays[day])
            continue;
        Str255 title;
        // Day titles are the titles of the control resources that follow Monday's id, so day d
        // uses the id of Monday plus d.
        ControlResourceTitle(SInt16(kMondayControlId + day), title);
        Append(text, title);
        Append(text, separator);
        any = true;
    }
    // No separator after the last day.
    if (any)
        text[0] = UInt8(text[0] - std::min(text[0], separator[0]));
}

void TScheduledDocumentsDialog::TimeText(StringPtr text)
{
    text[0] = 0;
    ScheduleRecord record;
    // timeOfDay counts seconds since midnight, which TimeString reads as a time on the first day
    // of 1904, so only the clock part shows; false leaves the seconds out.
    if (SelectedRecord(record))
        TimeString(record.timeOfDay, false, text);
}

void TScheduledDocumentsDialog::ActionText(StringPtr text)
{
    text[0] = 0;
    ScheduleRecord record;
    if (!SelectedRecord(record))
        return;
    // Only values from -1 to 5 get a string. The item is the value plus kFirstActionTextItem plus
    // 1, so -1 maps to kFirstActionTextItem itself and 5 to kFirstActionTextItem + 6.
    if (record.afterRunAction >= kAfterRunNothing && record.afterRunAction <= kAfterRunShutDown)
        GetIndString(text, kScheduleStringsId, SInt16(record.afterRunAction + kFirstActionTextItem + 1));
}

void TScheduledDocumentsDialog::StateText(StringPtr text)
{
    text[0] = 0;
    ScheduleRecord record;
    if (!SelectedRecord(record))
        return;
    // The state line reuses the title of the control resource for the active or inactive choice.
    ControlResourceTitle(record.isActive ? kActiveControlId : kInactiveControlId, text);
}

void TScheduledDocumentsDialog::RequestClose()
{
    // Only sets the flag; the click or key handler that is running calls CloseIfRequested when it
    // is done.
    fCloseAfterEvent = true;
}

Boolean TScheduledDocumentsDialog::CloseIfRequested()
{
    if (!fCloseAfterEvent)
        return false;
    // Free destroys this dialog; the callers touch no member after this returns.
    Free();
    return true;
}

Boolean TScheduledDocumentsDialog::HandleClick(Point local, const EventRecord& event)
{
    // The list's bounds are in the same local coordinates as the click.
    if (fDocumentList && fDocumentList->Contains(local))
        fDocumentList->Click(local, event.modifiers);
    else
        TManualDialog::HandleClick(local, event);
    // This is the last step, since the dialog may be gone after it; true reports the click as
    // handled.
    CloseIfRequested();
    return true;
}

void TScheduledDocumentsDialog::HandleKey(const EventRecord& event, UInt16 character)
{
    // Auto-repeats are dropped, so holding a key does its action only once.
    if (event.what == autoKey)
        return;
    const Boolean command = (event.modifiers & cmdKey) != 0;
    // A to Z are folded to lower case, so Command-O and Command-Shift-O both match.
    const UInt16 lower = character >= 'A' && character <= 'Z' ? UInt16(character + 32) : character;
    if (character == kReturnCharCode || character == kEnterCharCode) {
        if (fOKButton)
            fOKButton->Press();
    } else if (command && lower == 'o' && IsVersionRegion15()) {
        if (fOpenButton)
            fOpenButton->Press();
    } else if (command && lower == 'r' && IsVersionRegion15()) {
        if (fRemoveButton)
            fRemoveButton->Press();
    } else if (fDocumentList) {
        fDocumentList->KeyDown(event);
    }
    // Runs after the key's action, so a close that OK or Open requested happens only now.
    CloseIfRequested();
}

void TScheduledDocumentsDialog::Activate()
{
    // Taken before the base call, so the list is activated and updated only when the dialog turns
    // from inactive to active.
    const Boolean wasActive = fActive;
    TManualDialog::Activate();
    if (wasActive || !fDocumentList)
        return;
    fDocumentList->Activate();
    // Runs the selection update again, so the buttons' activity and the details match the list.
    fDocumentList->SelectionChanged();
}

void TScheduledDocumentsDialog::Deactivate()
{
    TManualDialog::Deactivate();
    if (fDocumentList)
        fDocumentList->Deactivate();
}
