// A progress bar that uses the platform's progress indicator when the Appearance Manager is
// there and the class allows it (HasAppearance), and draws itself otherwise.
#pragma once

#include "progress/TProgressBar.h"

class TAppearanceControl;

class TAppearanceProgressBar : public TProgressBar {
public:
    void Free() override;
    void Init(const Rect& bar, TWindow* window) override;
    void Draw() override;
    void SetActive(Boolean active) override;
    void Animate() override;
    void SetProgress(double fraction) override;
    // Whether to use the platform's indicator: the Appearance Manager is present. Subclasses
    // that always draw their bar answer false.
    virtual Boolean HasAppearance();

    Boolean fUseAppearance = false;
    TAppearanceControl* fControl = nullptr;

protected:
    void UseSystemFontInPort();
};
