// The schedule dialog: whether the front backup set runs automatically, on which weekdays, at
// what time, and what the application does after the run.
//
// The dialog edits a copy of the set's schedule (a new record when the set has none). OK stores
// the copy at the end of the schedule list in place of the schedule it was made from; Cancel
// releases the copy. The list thus never holds a half-edited record, and the dialog never writes
// into a block that the list may have released meanwhile.
#pragma once

#include "windows/TManualDialog.h"

class TCheckBox;
class TClockControl;
class TPopUpMenu;
class TScheduleCancelButton;
class TScheduleOKButton;
class TScheduleRadioButtonGroup;

constexpr SInt16 kScheduleWindowKind = 6;

class TScheduleDialog : public TManualDialog {
public:
    // Frees the controls, the group and a record that was not stored, then the window.
    void Free() override;
    // Makes the controls from their resources, finds the front set's schedule (or makes a new
    // one with every day on, the current time and no after-run action), shows it and the window.
    void Init(SInt16 resourceId) override;
    // The controls, the group's frame and the bold captions (gray when inactive).
    void Draw() override;
    void Activate() override;
    void Deactivate() override;
    Boolean HandleClick(Point local, const EventRecord& event) override;
    // Return and Enter press OK, Escape and Command-period Cancel, Tab and Shift-Tab move the
    // keyboard focus; every other key, and every auto-repeat, goes to the clock.
    void HandleKey(const EventRecord& event, UInt16 character) override;
    void Idle() override;

    // Sets the controls from fRecord.
    virtual void ShowSchedule();
    // Writes the controls into fRecord and puts it at the end of the schedule list, removing the
    // schedule it was copied from; the list owns the record afterwards.
    virtual void StoreSchedule();

    TScheduleOKButton* fOKButton = nullptr;
    TScheduleCancelButton* fCancelButton = nullptr;
    TCheckBox* fDayChecks[7] = {};   // Monday first
    TScheduleRadioButtonGroup* fActiveGroup = nullptr;
    TClockControl* fTimeControl = nullptr;
    TPopUpMenu* fActionMenu = nullptr;
    Handle fRecord = nullptr;        // the record being edited; owned until stored
    Boolean fRecordExists = false;   // the set had a schedule already
    Handle fOriginal = nullptr;      // that schedule, an element of the list (not owned)

private:
    void MakeControls();
    void LoadRecord();
    void DrawCaptions();
};
