#include "about/TAboutOKButton.h"

#include "about/TAboutWindow.h"

void TAboutOKButton::Hit()
{
    // The window is freed at its next idle turn, once the click that pressed this button has
    // left the button's own code.
    if (auto* window = dynamic_cast<TAboutWindow*>(fWindow))
        window->fCloseRequested = true;
}
