// The schedule dialog's pair of radio buttons (runs automatically or not), framed by a group box
// with room above the buttons.
#pragma once

#include "controls/TRadioButtonGroup.h"

class TScheduleRadioButtonGroup : public TRadioButtonGroup {
public:
    // The group box around the buttons' bounds grown by 6 pixels, and 6 more at the top.
    void DrawFrame() override;
};
