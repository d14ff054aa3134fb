// Scroll bars: arrows (parts 20 and 21), page areas (22 and 23) and the thumb (129), laid out
// by the Qt style. The thumb follows the mouse; the live kind calls the action routine with
// the thumb part as the value changes, the others only set the value. Horizontal when wider
// than tall.
#pragma once

#include "toolbox/controls/ControlDefinition.h"

class QStyleOptionSlider;

namespace toolbox {

class ScrollBarDefinition : public ControlDefinition {
public:
    explicit ScrollBarDefinition(bool live) : fLive(live) {}

    void Draw(ControlRef control) override;
    ControlPartCode HitTest(ControlRef control, Point where) override;
    ControlPartCode Track(ControlRef control, Point start, ControlPartCode part,
        ControlActionUPP action) override;
    ControlPartCode Key(ControlRef control, SInt16 keyCode, SInt16 charCode,
        EventModifiers modifiers) override;
    bool TakesFocus() const override { return true; }

private:
    ControlPartCode TrackThumb(ControlRef control, Point start, ControlActionUPP action);
    bool fLive;
};

} // namespace toolbox
