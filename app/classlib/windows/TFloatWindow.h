// A floating palette (platform window kind 9): above every document window, highlighted while
// shown, listed in gFloatingWindows exactly while it is shown. Closing it hides it.
#pragma once

#include "windows/TWindow.h"

class TFloatWindow : public TWindow {
public:
    void Init(SInt16 resourceId) override;
    void Show() override;
    void Hide() override;
    void Close() override;
    // Hides or shows the window without changing its place among the windows (the application
    // going to the back and coming forward).
    virtual void HideFloating();
    virtual void ShowFloating();
};
