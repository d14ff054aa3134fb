/*
 * Choose-source button: after the base's Init it moves to the fixed spot 170, 44, and a press
 * calls the window's ChooseFolder with false.
 */
#include "mainwindow/TChooseSourceButton.h"

#include "mainwindow/TMirrorlaneWindow.h"

namespace {
constexpr SInt16 kLeft = 170;
constexpr SInt16 kTop = 44;
}

void TChooseSourceButton::Init(SInt16 resourceId, TWindow* window)
{
    TIconButton::Init(resourceId, window);
    MoveTo(kLeft, kTop);
}

void TChooseSourceButton::Hit()
{
    static_cast<TMirrorlaneWindow*>(fWindow)->ChooseFolder(false);
}
