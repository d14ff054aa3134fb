// A group of radio buttons of which at most one is on, with the frame drawn around them.
#pragma once

#include "objects/TObject.h"

class TRadioButton;
class TRadioButtonArray;
class TWindow;

class TRadioButtonGroup : public TObject {
public:
    void Free() override;
    virtual void Init();
    // Makes a radio button from the control resource in the window and adds it to the group.
    virtual void AddButton(SInt16 resourceId, TWindow* window);
    // Sets button n (from 1) on, which runs its Hit; the others are left as they are.
    virtual void SelectButton(SInt16 n);
    // The theme group box around the buttons, 3 pixels outside them.
    virtual void DrawFrame();
    // Turns button on and every other button off.
    virtual void ButtonHit(TRadioButton* button);
    // The number (from 1) of the first button that is on; 0 when none.
    virtual SInt16 GetSelected();

    TRadioButtonArray* fButtons = nullptr;
    Rect fBounds{};
};
