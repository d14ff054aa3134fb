// Little arrows: an up arrow (part 20) over a down arrow (part 21). They do not change the
// value themselves: the action routine, or the caller seeing the part, does.
#pragma once

#include "toolbox/controls/ControlDefinition.h"

namespace toolbox {

class LittleArrowsDefinition : public ControlDefinition {
public:
    void Draw(ControlRef control) override;
    ControlPartCode HitTest(ControlRef control, Point where) override;
    ControlPartCode Key(ControlRef control, SInt16 keyCode, SInt16 charCode,
        EventModifiers modifiers) override;
    bool TakesFocus() const override { return true; }
};

} // namespace toolbox
