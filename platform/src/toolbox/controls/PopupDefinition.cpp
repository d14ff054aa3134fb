/*
 * Owns the pop-up's menu and keeps the control's range matched to it. SetMenu, which Initialize
 * and SetData both go through, sets the range to the menu's items and disposes of a replaced menu.
 * Draw paints the optional title to the left and a combo box showing the current item's text.
 * Track shows the menu at the button and stores the chosen item as the value. The destructor
 * disposes of the menu that is held last.
 */
#include "toolbox/controls/PopupDefinition.h"

#include "platform/Menus.h"

#include "toolbox/controls/ControlPainter.h"
#include "toolbox/controls/ControlRecord.h"
#include "toolbox/quickdraw/PortRegistry.h"
#include "toolbox/windows/WindowRecord.h"

#include <cstring>

namespace toolbox {

PopupDefinition::~PopupDefinition()
{
    DisposeMenu(fMenu);
}

void PopupDefinition::Initialize(ControlRef control)
{
    // The title width must be read from the initial maximum before SetMenu overwrites the maximum;
    // a negative width becomes 0.
    fTitleWidth = SInt16(std::max<SInt32>(control->fMaximum, 0));
    MenuRef menu = nullptr;
    // With this variant, an empty menu is filled with the names of resources of the type held in
    // the reference constant. Otherwise the initial minimum is the menu's resource id.
    if (fVariant & kControlPopupUseAddResMenuVariant) {
        menu = NewMenu(SInt16(control->fMinimum), reinterpret_cast<const unsigned char*>(""));
        AppendResMenu(menu, ResType(reinterpret_cast<uintptr_t>(control->fRefCon)));
    } else {
        menu = GetMenu(SInt16(control->fMinimum));
    }
    // If no menu could be obtained, an empty one is used, so fMenu is set whenever Initialize
    // returns.
    if (!menu)
        menu = NewMenu(SInt16(control->fMinimum), reinterpret_cast<const unsigned char*>(""));
    SetMenu(control, menu);
    // The maximum is now the item count, so the value starts at 1 if there are items and at 0 if
    // there are none.
    control->fValue = control->fMaximum >= 1 ? 1 : 0;
}

void PopupDefinition::SetMenu(ControlRef control, MenuRef menu)
{
    // Passing in the menu already held keeps it rather than disposing of it.
    if (menu != fMenu)
        DisposeMenu(fMenu);
    fMenu = menu;
    control->fMaximum = CountMenuItems(menu);
    // Example: 5 items give the range 1 to 5, and an empty menu gives 0 to 0.
    control->fMinimum = std::min<SInt32>(1, control->fMaximum);
    control->ClampValue();
}

QRect PopupDefinition::ButtonRect(ControlRef control) const
{
    QRect r = ControlRect(control);
    // The button starts the title width to the right of the left edge, but never past the right
    // edge. With no title or no width, the button is the whole control.
    if (fTitleWidth > 0 && !control->fTitle.isEmpty())
        r.setLeft(std::min(r.left() + fTitleWidth, r.right()));
    return r;
}

void PopupDefinition::Draw(ControlRef control)
{
    ControlPainter painter(control);
    QStyle* style = painter.Style();
    if (!style)
        return;
    const QRect whole = ControlRect(control);
    const QRect button = ButtonRect(control);
    QStyleOptionComboBox option;
    painter.Prepare(option, button, false);
    if (button != whole) {
        // The title ends 4 pixels before the button and is right-aligned against it.
        const QRect label(whole.left(), whole.top(), button.left() - whole.left() - 4,
            whole.height());
        style->drawItemText(&painter.Painter(), label, Qt::AlignRight | Qt::AlignVCenter,
            option.palette, option.state & QStyle::State_Enabled,
            QString::fromUtf8(control->fTitle), QPalette::WindowText);
    }
    Str255 text{};
    GetMenuItemText(fMenu, MenuItemIndex(control->fValue), text);
    // The item text is a Str255: the first byte is the length and the text follows it.
    option.currentText = QString::fromUtf8(reinterpret_cast<const char*>(text + 1), text[0]);
    option.editable = false;
    option.frame = true;
    option.subControls = QStyle::SC_All;
    if (control->fHilite != kControlNoPart) {
        option.state |= QStyle::State_On | QStyle::State_Sunken;
        option.activeSubControls = QStyle::SC_ComboBoxArrow;
    }
    style->drawComplexControl(QStyle::CC_ComboBox, &option, &painter.Painter());
    style->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter.Painter());
    painter.Touch(whole);
}

ControlPartCode PopupDefinition::HitTest(ControlRef control, Point where)
{
    return PtInRect(where, &control->fBounds) ? kControlMenuPart : kControlNoPart;
}

ControlPartCode PopupDefinition::Track(ControlRef control, Point, ControlPartCode,
    ControlActionUPP)
{
    const QRect button = ButtonRect(control);
    // PopUpMenuSelect takes global coordinates, so the button's top-left is converted from the
    // window's port.
    const QPoint global = PortRegistry::LocalToGlobal(control->fWindow->fPort, button.topLeft());
    HiliteControl(control, kControlMenuPart);
    const SInt32 choice = PopUpMenuSelect(fMenu, SInt16(global.y()), SInt16(global.x()),
        MenuItemIndex(control->fValue));
    // The control may have been disposed of while the menu was up; it is then left untouched.
    if (!ControlRecord::IsLive(control))
        return kControlNoPart;
    HiliteControl(control, kControlNoPart);
    // The item is in the low word of the choice. 0 means nothing was chosen, and the value is
    // kept.
    if ((choice & 0xFFFF) == 0)
        return kControlNoPart;
    SetControlValue(control, SInt16(choice & 0xFFFF));
    return kControlMenuPart;
}

OSErr PopupDefinition::SetData(ControlRef control, ResType tag, const QByteArray& data)
{
    // Both tags carry a raw MenuRef of pointer size. A menu that IsValidMenu rejects gives
    // paramErr; an accepted menu is adopted through SetMenu.
    if (tag == kControlPopupButtonMenuHandleTag || tag == kControlPopupButtonOwnedMenuRefTag) {
        MenuRef menu = nullptr;
        if (data.size() != sizeof(menu))
            return errDataSizeMismatch;
        std::memcpy(&menu, data.constData(), sizeof(menu));
        if (!IsValidMenu(menu))
            return paramErr;
        SetMenu(control, menu);
        return noErr;
    }
    if (tag == kControlPopupButtonMenuIDTag) {
        if (data.size() != sizeof(SInt16))
            return errDataSizeMismatch;
        SInt16 id = 0;
        std::memcpy(&id, data.constData(), sizeof(id));
        MenuRef menu = GetMenu(id);
        // A missing 'MENU' resource gives resNotFound and keeps the current menu.
        if (!menu)
            return resNotFound;
        SetMenu(control, menu);
        return noErr;
    }
    return errDataNotSupported;
}

OSErr PopupDefinition::GetData(ControlRef, ResType tag, QByteArray* data)
{
    // Returns the MenuRef's own bytes, in the form SetData accepts.
    if (tag == kControlPopupButtonMenuHandleTag || tag == kControlPopupButtonOwnedMenuRefTag) {
        *data = QByteArray(reinterpret_cast<const char*>(&fMenu), sizeof(fMenu));
        return noErr;
    }
    if (tag == kControlPopupButtonMenuIDTag) {
        const SInt16 id = GetMenuID(fMenu);
        *data = QByteArray(reinterpret_cast<const char*>(&id), sizeof(id));
        return noErr;
    }
    return errDataNotSupported;
}

} // namespace toolbox
