#include "toolbox/controls/LittleArrowsDefinition.h"

#include "toolbox/controls/ControlPainter.h"
#include "toolbox/controls/ControlRecord.h"

namespace toolbox {

void LittleArrowsDefinition::Draw(ControlRef control)
{
    ControlPainter painter(control);
    QStyle* style = painter.Style();
    if (!style)
        return;
    QStyleOptionSpinBox option;
    painter.Prepare(option, ControlRect(control), false);
    option.frame = false;
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    option.buttonSymbols = QAbstractSpinBox::UpDownArrows;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    if (control->fHilite == kControlUpButtonPart)
        option.activeSubControls = QStyle::SC_SpinBoxUp;
    else if (control->fHilite == kControlDownButtonPart)
        option.activeSubControls = QStyle::SC_SpinBoxDown;
    if (option.activeSubControls != QStyle::SC_None)
        option.state |= QStyle::State_Sunken;
    // Styles put the arrows at the right end of a spin box: a wider box, moved so that its
    // arrows sit in the middle of the control, shows only them.
    // Styles lay spin boxes out from (0, 0), as in a widget of their own.
    QPainter& p = painter.Painter();
    const QRect wanted = option.rect;
    option.rect = QRect(0, 0, wanted.width() + 48, wanted.height());
    const QRect up = style->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp);
    p.save();
    p.setClipRect(wanted, Qt::IntersectClip);
    p.translate(wanted.center().x() - up.center().x(), wanted.top());
    style->drawComplexControl(QStyle::CC_SpinBox, &option, &p);
    p.restore();
    painter.Touch(wanted);
}

ControlPartCode LittleArrowsDefinition::HitTest(ControlRef control, Point where)
{
    if (!PtInRect(where, &control->fBounds))
        return kControlNoPart;
    const int middle = (control->fBounds.top + control->fBounds.bottom) / 2;
    return where.v < middle ? kControlUpButtonPart : kControlDownButtonPart;
}

ControlPartCode LittleArrowsDefinition::Key(ControlRef control, SInt16 keyCode, SInt16,
    EventModifiers)
{
    ControlPartCode part = kControlNoPart;
    if (keyCode == kVK_UpArrow)
        part = kControlUpButtonPart;
    else if (keyCode == kVK_DownArrow)
        part = kControlDownButtonPart;
    if (part && control->fAction)
        control->fAction(control, part);
    return part;
}

} // namespace toolbox
