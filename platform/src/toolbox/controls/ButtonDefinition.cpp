/*
 * Draws a push button with the current Qt style and treats the whole bounds as its one part. The
 * button looks pressed while any part is highlighted. It gets the default-button look when its
 * default flag is set. SetData and GetData keep the default and cancel flags by tag as one-byte
 * Booleans. Any other tag gets errDataNotSupported.
 */
#include "toolbox/controls/ButtonDefinition.h"

#include "toolbox/controls/ControlPainter.h"
#include "toolbox/controls/ControlRecord.h"

namespace toolbox {

void ButtonDefinition::Draw(ControlRef control)
{
    ControlPainter painter(control);
    QStyle* style = painter.Style();
    if (!style)
        return;
    QStyleOptionButton option;
    // Any highlighted part, not only the button part, draws the button sunk.
    painter.Prepare(option, ControlRect(control), control->fHilite != kControlNoPart);
    option.text = QString::fromUtf8(control->fTitle);
    if (fDefault)
        option.features |= QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton;
    style->drawControl(QStyle::CE_PushButton, &option, &painter.Painter());
    painter.Touch(option.rect);
}

ControlPartCode ButtonDefinition::HitTest(ControlRef control, Point where)
{
    return PtInRect(where, &control->fBounds) ? kControlButtonPart : kControlNoPart;
}

OSErr ButtonDefinition::SetData(ControlRef, ResType tag, const QByteArray& data)
{
    // A payload of the wrong size leaves the flag false and returns errDataSizeMismatch, through
    // ReadFlag.
    if (tag == kControlPushButtonDefaultTag)
        return ReadFlag(data, &fDefault);
    if (tag == kControlPushButtonCancelTag)
        return ReadFlag(data, &fCancel);
    return errDataNotSupported;
}

OSErr ButtonDefinition::GetData(ControlRef, ResType tag, QByteArray* data)
{
    if (tag == kControlPushButtonDefaultTag)
        *data = FlagData(fDefault);
    else if (tag == kControlPushButtonCancelTag)
        *data = FlagData(fCancel);
    else
        return errDataNotSupported;
    return noErr;
}

} // namespace toolbox
