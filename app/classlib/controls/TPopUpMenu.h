// A pop-up menu button; choosing an item runs Hit.
#pragma once

#include "controls/TControl.h"

class TPopUpMenu : public TControl {
public:
    Boolean Click(Point local) override;
    virtual MenuRef GetMenu();
    // Appends the names of every resource of the type; the range then covers every item.
    virtual void AppendResourceItems(ResType type);
    // Appends one item; the menu metacharacters in text apply.
    virtual void AppendItem(ConstStr255Param text);
};

// The same for pop-up controls of dialog items: the control's maximum follows the item count.
void AppendPopupItem(ControlRef control, ConstStr255Param text);
void DeletePopupItem(ControlRef control, SInt16 item);
void EnablePopupItem(ControlRef control, SInt16 item);
void DisablePopupItem(ControlRef control, SInt16 item);
