// Pop-up buttons: a menu (from the 'MENU' resource whose id the control was made with as its
// minimum, or the names of resources of the type in its reference constant) shown as a pop-up;
// the value is the chosen item, the range 1 to the item count. A title, when the control was
// given a title width (its initial maximum), is drawn to the left of the button.
#pragma once

#include "toolbox/controls/ControlDefinition.h"

namespace toolbox {

class PopupDefinition : public ControlDefinition {
public:
    explicit PopupDefinition(SInt16 variant) : fVariant(variant) {}
    ~PopupDefinition() override;

    void Initialize(ControlRef control) override;
    void Draw(ControlRef control) override;
    ControlPartCode HitTest(ControlRef control, Point where) override;
    ControlPartCode Track(ControlRef control, Point start, ControlPartCode part,
        ControlActionUPP action) override;
    OSErr SetData(ControlRef control, ResType tag, const QByteArray& data) override;
    OSErr GetData(ControlRef control, ResType tag, QByteArray* data) override;

    MenuRef Menu() const { return fMenu; }
    // Takes the menu over (the old one is disposed of) and sets the range to its items.
    void SetMenu(ControlRef control, MenuRef menu);

private:
    QRect ButtonRect(ControlRef control) const;

    SInt16 fVariant;
    MenuRef fMenu = nullptr;
    SInt16 fTitleWidth = 0;
};

} // namespace toolbox
