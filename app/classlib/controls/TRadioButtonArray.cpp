/*
 * Holds the radio buttons of one group and frees them when the list itself is freed.
 */
#include "controls/TRadioButtonArray.h"

#include "controls/TRadioButton.h"

void TRadioButtonArray::Free()
{
    // The group made its buttons: they go with it.
    while (Count() > 0) {
        // Each button is taken off the list before it is freed, so the list never holds a freed
        // button.
        TObject* button = GetObject(Count() - 1);
        DeleteLast();
        if (button)
            button->Free();
    }
    FreeBlockAndObject();
}

void TRadioButtonArray::Delete(UInt32 index)
{
    // Only the entry is removed; the button is not freed here.
    CloseGap(index);
}

TRadioButton* TRadioButtonArray::GetButton(UInt32 index) const
{
    return static_cast<TRadioButton*>(GetObject(index));
}
