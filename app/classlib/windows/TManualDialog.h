// A modeless dialog that the library draws itself (platform window kind 10), centred on the
// screen under the mouse, on the dialog background.
#pragma once

#include "windows/TWindow.h"

class TManualDialog : public TWindow {
public:
    void Init(SInt16 resourceId) override;
    void SetBackground() override;
    // Manual dialogs do not zoom.
    void Zoom(Point global, WindowPartCode part) override;
};
