/*
 * Choose-destination button: after the base's Init it moves to 202 pixels left of the window
 * port's right edge, at top 44, and a press calls the window's ChooseFolder with true.
 */
#include "mainwindow/TChooseDestButton.h"

#include "mainwindow/TMirrorlaneWindow.h"
#include "platform/Windows.h"

namespace {
constexpr SInt16 kFromRight = 202;
constexpr SInt16 kTop = 44;
}

void TChooseDestButton::Init(SInt16 resourceId, TWindow* window)
{
    TIconButton::Init(resourceId, window);
    Rect port{};
    GetWindowPortBounds(window->fWindowRef, &port);
    MoveTo(SInt16(port.right - kFromRight), kTop);
}

void TChooseDestButton::Hit()
{
    static_cast<TMirrorlaneWindow*>(fWindow)->ChooseFolder(true);
}
