// A scroll bar that a platform list owns. The object only binds to the control: it does not
// dispose of it, and windows neither draw nor highlight it (the list does). Moving it scrolls
// the list.
#pragma once

#include "controls/TScrollBar.h"

class TList;

class TListScrollBar : public TScrollBar {
public:
    void Free() override;
    // Always false: the window leaves the bar to its list.
    Boolean IsValid() const override;
    // Binds the object to the list's control (reference, window, font and size).
    virtual void InitWithControl(ControlRef control, TWindow* window, TList* list);
    void Hit() override;

    TList* fList = nullptr;
};
