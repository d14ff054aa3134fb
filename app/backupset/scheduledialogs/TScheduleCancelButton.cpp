#include "scheduledialogs/TScheduleCancelButton.h"

#include "scheduledialogs/TScheduleDialog.h"

void TScheduleCancelButton::Hit()
{
    // Freeing the dialog releases a record that was never stored; an existing schedule was
    // never written to.
    if (auto* dialog = dynamic_cast<TScheduleDialog*>(fWindow))
        dialog->Free();
}
