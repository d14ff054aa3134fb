/*
 * Maps the date-tolerance pop-up's items 1 to 5 to tolerances in seconds and back, and copies the
 * chosen tolerance into the dialog's fTolerance when the menu is used.
 */
#include "exclusion/TTriggerPopUpMenu.h"

#include "exclusion/TFileExclusionDialog.h"

namespace {

// The tolerance of each item of the menu, in seconds.
constexpr UInt32 kItemTolerances[] = {0, 1, 60, 3600, 86400};
constexpr SInt16 kItemCount = SInt16(sizeof(kItemTolerances) / sizeof(kItemTolerances[0]));

} // namespace

SInt16 TTriggerPopUpMenu::ItemForTolerance(UInt32 seconds)
{
    // The table ascends, so the last value not above seconds wins: 90 gives item 3 (60 s), 100000
    // gives item 5.
    SInt16 item = 1;
    for (SInt16 i = 0; i < kItemCount; ++i) {
        if (seconds >= kItemTolerances[i])
            item = SInt16(i + 1);
    }
    return item;
}

UInt32 TTriggerPopUpMenu::ToleranceOfItem(SInt16 item)
{
    return item >= 1 && item <= kItemCount ? kItemTolerances[item - 1] : 0;
}

void TTriggerPopUpMenu::Hit()
{
    TPopUpMenu::Hit();
    const SInt16 item = GetValue();
    if (item >= 1 && item <= kItemCount)
        static_cast<TFileExclusionDialog*>(fWindow)->fTolerance = ToleranceOfItem(item);
}
