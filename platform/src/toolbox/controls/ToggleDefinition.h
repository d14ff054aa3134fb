// Check boxes and radio buttons: the value is 0 (off), 1 (on) or 2 (mixed). The auto-toggle
// kinds change their own value when a click ends inside them.
#pragma once

#include "toolbox/controls/ControlDefinition.h"

namespace toolbox {

class ToggleDefinition : public ControlDefinition {
public:
    ToggleDefinition(bool radio, bool autoToggle) : fRadio(radio), fAutoToggle(autoToggle) {}

    void Draw(ControlRef control) override;
    ControlPartCode HitTest(ControlRef control, Point where) override;
    ControlPartCode Track(ControlRef control, Point start, ControlPartCode part,
        ControlActionUPP action) override;

private:
    bool fRadio;
    bool fAutoToggle;
};

} // namespace toolbox
