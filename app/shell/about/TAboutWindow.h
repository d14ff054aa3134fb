// A generic about box (window kind 300): the application's picture, its version in white over
// the picture, and an OK button that Return and Enter press.
#pragma once

#include "windows/TModalManualDialog.h"

class TAboutOKButton;

class TAboutWindow : public TModalManualDialog {
public:
    // Frees the OK button, then the window.
    void Free() override;
    void Init(SInt16 resourceId) override;
    void Draw() override;
    void HandleKey(const EventRecord& event, UInt16 character) override;
    // Closes the window once its OK button has been pressed.
    void Idle() override;

    TAboutOKButton* okButton = nullptr;
    Rect textRect{};
    Boolean fCloseRequested = false;

protected:
    SInt16 Width() const;
    SInt16 Height() const;
};

enum : SInt16 {
    kAboutWindowId = 300,
    kAboutWindowKindValue = 300,
    kAboutOKButtonId = 300,
    kAboutPictureId = 300,
};
