// Control data by tag, control fonts and the menus of pop-up buttons.
#include "platform/Controls.h"
#include "platform/Menus.h"

#include "toolbox/controls/ControlAccess.h"
#include "toolbox/controls/ControlDefinition.h"
#include "toolbox/controls/PopupDefinition.h"

#include <cstring>

using namespace toolbox;

namespace {

OSErr GetBytes(ControlRef c, ResType tag, QByteArray* bytes)
{
    // The font style is kept on the control record for every kind, so it is served here before the
    // definition is asked.
    if (tag == kControlFontStyleTag) {
        *bytes = QByteArray(reinterpret_cast<const char*>(&c->fFontStyle), sizeof(c->fFontStyle));
        return noErr;
    }
    // Every other tag is up to the control's definition, which gives errDataNotSupported for tags
    // it does not keep.
    return c->Definition().GetData(c, tag, bytes);
}

PopupDefinition* PopupOf(ControlRef control)
{
    ControlRecord* c = LiveControl(control);
    // Gives null for a control that is not a pop-up button.
    return c ? dynamic_cast<PopupDefinition*>(&c->Definition()) : nullptr;
}

} // namespace

OSErr SetControlData(ControlRef control, ControlPartCode, ResType tagName, Size size,
    const void* data)
{
    ControlRecord* c = LiveControl(control);
    if (!c)
        return controlHandleInvalidErr;
    // A negative size, or a non-empty size with no data, is rejected. Size 0 with null data gives
    // empty bytes.
    if (size < 0 || (size > 0 && !data))
        return paramErr;
    const QByteArray bytes(static_cast<const char*>(data), qsizetype(size));
    // The font style never reaches the definition and must be exactly one ControlFontStyleRec.
    if (tagName == kControlFontStyleTag) {
        if (size != sizeof(ControlFontStyleRec))
            return errDataSizeMismatch;
        return SetControlFontStyle(c, static_cast<const ControlFontStyleRec*>(data));
    }
    const OSErr err = c->Definition().SetData(c, tagName, bytes);
    // The control is redrawn only when the definition accepted the data.
    if (err == noErr)
        Redraw(c);
    return err;
}

OSErr GetControlData(ControlRef control, ControlPartCode, ResType tagName, Size bufferSize,
    void* buffer, Size* actualSize)
{
    ControlRecord* c = LiveControl(control);
    if (!c)
        return controlHandleInvalidErr;
    QByteArray bytes;
    const OSErr err = GetBytes(c, tagName, &bytes);
    if (err != noErr)
        return err;
    // The size is reported before the buffer is checked. A null buffer therefore just asks for the
    // size, and a buffer that is too small still learns the size it needs.
    if (actualSize)
        *actualSize = Size(bytes.size());
    if (!buffer)
        return noErr;
    if (bufferSize < Size(bytes.size()))
        return errDataSizeMismatch;
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
    return noErr;
}

OSErr GetControlDataSize(ControlRef control, ControlPartCode, ResType tagName, Size* maxSize)
{
    ControlRecord* c = LiveControl(control);
    if (!c)
        return controlHandleInvalidErr;
    QByteArray bytes;
    const OSErr err = GetBytes(c, tagName, &bytes);
    if (err == noErr && maxSize)
        *maxSize = Size(bytes.size());
    return err;
}

OSErr SetControlFontStyle(ControlRef control, const ControlFontStyleRec* inStyle)
{
    ControlRecord* c = LiveControl(control);
    if (!c)
        return controlHandleInvalidErr;
    // A null style resets the control to a zeroed style record.
    c->fFontStyle = inStyle ? *inStyle : ControlFontStyleRec{};
    Redraw(c);
    return noErr;
}

MenuRef GetControlPopupMenuHandle(ControlRef control)
{
    PopupDefinition* popup = PopupOf(control);
    return popup ? popup->Menu() : nullptr;
}

void SetControlPopupMenuHandle(ControlRef control, MenuRef popupMenu)
{
    PopupDefinition* popup = PopupOf(control);
    // Nothing changes for a non-pop-up control or a menu that is not valid.
    if (popup && IsValidMenu(popupMenu)) {
        popup->SetMenu(control, popupMenu);
        Redraw(control);
    }
}
