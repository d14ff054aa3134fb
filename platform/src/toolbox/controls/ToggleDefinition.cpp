/*
 * Draws check boxes and radio buttons through the Qt style, treats every point in the bounds as
 * the check-box part, and lets the auto-toggle kinds change their own value. Track first runs the
 * base tracking. The value changes only when that tracking reports a hit and the control is still
 * live afterwards.
 */
#include "toolbox/controls/ToggleDefinition.h"

#include "toolbox/controls/ControlPainter.h"
#include "toolbox/controls/ControlRecord.h"

namespace toolbox {

void ToggleDefinition::Draw(ControlRef control)
{
    ControlPainter painter(control);
    QStyle* style = painter.Style();
    if (!style)
        return;
    QStyleOptionButton option;
    // The control is drawn pressed whenever any part is hilited, not just the check-box part.
    painter.Prepare(option, ControlRect(control), control->fHilite != kControlNoPart);
    option.text = QString::fromUtf8(control->fTitle);
    // A value outside 0, 1 and 2 is drawn as off.
    if (control->fValue == kControlCheckBoxCheckedValue)
        option.state |= QStyle::State_On;
    else if (control->fValue == kControlCheckBoxMixedValue)
        option.state |= QStyle::State_NoChange;
    else
        option.state |= QStyle::State_Off;
    style->drawControl(fRadio ? QStyle::CE_RadioButton : QStyle::CE_CheckBox, &option,
        &painter.Painter());
    painter.Touch(option.rect);
}

ControlPartCode ToggleDefinition::HitTest(ControlRef control, Point where)
{
    // There is no separate label part: a click anywhere in the bounds, the title included, counts
    // as the check-box part.
    return PtInRect(where, &control->fBounds) ? kControlCheckBoxPart : kControlNoPart;
}

ControlPartCode ToggleDefinition::Track(ControlRef control, Point start, ControlPartCode part,
    ControlActionUPP action)
{
    const ControlPartCode hit = ControlDefinition::Track(control, start, part, action);
    // Liveness is tested again after tracking, so a control that stopped being live during the
    // tracking is not given a value.
    if (hit && fAutoToggle && ControlRecord::IsLive(control)) {
        // Radio buttons always become checked. A check box goes from off or mixed (0 or 2) to on
        // (1), and from on (1) to off (0).
        const SInt16 next = fRadio || control->fValue != kControlCheckBoxCheckedValue
            ? kControlCheckBoxCheckedValue : kControlCheckBoxUncheckedValue;
        SetControlValue(control, next);
    }
    return hit;
}

} // namespace toolbox
