// Little arrows: a click on the up or the down arrow runs Up or Down.
#pragma once

#include "controls/TControl.h"

class TUpDownArrows : public TControl {
public:
    // True when an arrow was hit.
    Boolean Click(Point local) override;
    // Both run Hit in the library.
    virtual void Up();
    virtual void Down();
};
