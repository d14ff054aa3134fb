// The date-tolerance pop-up of the exclusion dialog: the item chosen sets the dialog's tolerance
// (exact, one second, one minute, one hour, one day).
#pragma once

#include "controls/TPopUpMenu.h"

class TTriggerPopUpMenu : public TPopUpMenu {
public:
    void Hit() override;
    // The item that shows a tolerance in seconds: the greatest offered value not above it.
    static SInt16 ItemForTolerance(UInt32 seconds);
    static UInt32 ToleranceOfItem(SInt16 item);
};
