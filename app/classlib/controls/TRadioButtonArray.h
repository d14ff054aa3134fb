// The buttons of a radio button group. Deleting a button from the list only closes the gap;
// freeing the list frees the buttons it still holds.
#pragma once

#include "objects/TObjectArray.h"

class TRadioButton;

class TRadioButtonArray : public TObjectArray {
public:
    void Free() override;
    void Delete(UInt32 index) override;
    virtual TRadioButton* GetButton(UInt32 index) const;
};
