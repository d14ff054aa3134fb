// The Stop button of a set's window: asks the run in progress to stop.
#pragma once

#include "controls/TButton.h"

class TMirrorlaneWindow;

class TStopButton : public TButton {
public:
    // Puts the arrow back (a run shows the busy cursor), then tracks as usual.
    Boolean Click(Point local) override;
    // Clears backupRunning; the engine notices at its next check and stops.
    void Hit() override;
};
