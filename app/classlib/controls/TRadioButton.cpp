/*
 * Makes a radio button that, once clicked, reports to its group.
 */
#include "controls/TRadioButton.h"

#include "controls/TRadioButtonGroup.h"

void TRadioButton::Init(SInt16 resourceId, TWindow* window)
{
    TControl::Init(resourceId, window);
    // The group is set later by TRadioButtonGroup::AddButton. A button made outside a group stays
    // without one.
    fGroup = nullptr;
}

Boolean TRadioButton::Click(Point local)
{
    // TControl::Click has already run Hit, so the group clears the other buttons after the
    // button's own action.
    if (!TControl::Click(local))
        return false;
    if (fGroup)
        fGroup->ButtonHit(this);
    return true;
}

void TRadioButton::SetGroup(TRadioButtonGroup* group)
{
    fGroup = group;
}
