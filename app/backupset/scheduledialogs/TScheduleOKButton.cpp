#include "scheduledialogs/TScheduleOKButton.h"

#include "scheduledialogs/TScheduleDialog.h"

void TScheduleOKButton::Hit()
{
    // The dialog frees this button with itself; nothing here runs after that.
    if (auto* dialog = dynamic_cast<TScheduleDialog*>(fWindow)) {
        dialog->StoreSchedule();
        dialog->Free();
    }
}
