/*
 * Gives icon controls and bevel buttons their drawing, hit-testing and tracking. Initialize pulls
 * the resource id (and, for bevels, the content kind) out of the control's initial value or range
 * fields. Draw then either plots the icon over the whole bounds or, for a bevel, paints the
 * style's bevel panel and draws the icon or picture inset inside it. SetData and GetData expose
 * the resource id and icon transform as two-byte values.
 */
#include "toolbox/controls/IconButtonDefinition.h"

#include "platform/Icons.h"

#include "toolbox/controls/ControlPainter.h"
#include "toolbox/controls/ControlRecord.h"

#include <cstring>

namespace toolbox {

void IconButtonDefinition::Initialize(ControlRef control)
{
    if (fKind == Kind::kBevel) {
        // Example: minimum 128 and maximum 0x0102 give resource 128 and content kind 2. The range
        // then becomes 0 to 1, so the value works as an on/off state.
        fResourceID = SInt16(control->fMinimum);
        fContent = SInt16(control->fMaximum & 0xFF);
        control->fMinimum = 0;
        control->fMaximum = 1;
        control->ClampValue();
    } else {
        fResourceID = SInt16(control->fValue);
    }
}

void IconButtonDefinition::DrawContent(ControlRef control, const Rect& box, bool pressed)
{
    IconTransformType transform = fTransform;
    // Pressing adds the selected transform. Being inactive or disabled in the chain replaces the
    // low byte with the disabled transform and keeps any bits above it.
    if (pressed)
        transform |= kTransformSelected;
    if (!control->IsActiveInChain() || !control->IsEnabledInChain())
        transform = IconTransformType((transform & ~0xFF) | kTransformDisabled);
    // A picture is stretched to the box and gets no transform; if the picture is not found,
    // nothing is drawn.
    if (fContent == kControlContentPictRes) {
        if (PicHandle pic = GetPicture(fResourceID))
            DrawPicture(pic, &box);
        return;
    }
    PlotIconID(&box, kAlignAbsoluteCenter, transform, fResourceID);
}

void IconButtonDefinition::Draw(ControlRef control)
{
    // Any hilited part counts as pressed, because the whole bounds is one part.
    const bool pressed = control->fHilite != kControlNoPart;
    const Rect& b = control->fBounds;
    if (fKind != Kind::kBevel) {
        DrawContent(control, b, pressed);
        return;
    }
    {
        // The painter exists only inside this block, so it is gone before DrawContent draws the
        // inset content.
        ControlPainter painter(control);
        QStyle* style = painter.Style();
        if (!style)
            return;
        QStyleOptionButton option;
        // The bevel is drawn pushed in while the button is pressed and also while its value is 1.
        painter.Prepare(option, ControlRect(control), pressed || control->fValue == 1);
        style->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &painter.Painter());
        if (fContent == kControlContentTextOnly) {
            style->drawItemText(&painter.Painter(), option.rect, Qt::AlignCenter,
                option.palette, option.state & QStyle::State_Enabled,
                QString::fromUtf8(control->fTitle), QPalette::ButtonText);
        }
        painter.Touch(option.rect);
    }
    if (fContent != kControlContentTextOnly) {
        const SInt16 inset = 4;
        // Example: bounds (10, 10, 42, 42) give the box (14, 14, 38, 38).
        const Rect box{SInt16(b.top + inset), SInt16(b.left + inset), SInt16(b.bottom - inset),
            SInt16(b.right - inset)};
        DrawContent(control, box, false);
    }
}

ControlPartCode IconButtonDefinition::HitTest(ControlRef control, Point where)
{
    if (!PtInRect(where, &control->fBounds))
        return kControlNoPart;
    return fKind == Kind::kBevel ? kControlButtonPart : kControlIconPart;
}

ControlPartCode IconButtonDefinition::Track(ControlRef control, Point start,
    ControlPartCode part, ControlActionUPP action)
{
    // A no-track icon reports the clicked part at once, without following the mouse.
    if (fKind == Kind::kIconNoTrack)
        return part;
    return ControlDefinition::Track(control, start, part, action);
}

OSErr IconButtonDefinition::SetData(ControlRef, ResType tag, const QByteArray& data)
{
    // The tag selects which field is written. Any other tag is refused, and the data must be
    // exactly two bytes, which are copied as they are.
    SInt16* field = tag == kControlIconResourceIDTag ? &fResourceID
        : tag == kControlIconTransformTag            ? &fTransform
                                                     : nullptr;
    if (!field)
        return errDataNotSupported;
    if (data.size() != sizeof(SInt16))
        return errDataSizeMismatch;
    std::memcpy(field, data.constData(), sizeof(SInt16));
    return noErr;
}

OSErr IconButtonDefinition::GetData(ControlRef, ResType tag, QByteArray* data)
{
    // Returns the chosen field's two bytes in the same layout that SetData reads.
    const SInt16* field = tag == kControlIconResourceIDTag ? &fResourceID
        : tag == kControlIconTransformTag                  ? &fTransform
                                                           : nullptr;
    if (!field)
        return errDataNotSupported;
    *data = QByteArray(reinterpret_cast<const char*>(field), sizeof(SInt16));
    return noErr;
}

} // namespace toolbox
