#include "controls/TRadioButtonArray.h"

#include "controls/TRadioButton.h"

void TRadioButtonArray::Delete(UInt32 index)
{
    CloseGap(index);
}

TRadioButton* TRadioButtonArray::GetButton(UInt32 index) const
{
    return static_cast<TRadioButton*>(GetObject(index));
}
