/*
 * Forwards a click on Start to the owning set window's RunSet.
 */
#include "mainwindow/TStartButton.h"

#include "mainwindow/TMirrorlaneWindow.h"

void TStartButton::Hit()
{
    static_cast<TMirrorlaneWindow*>(fWindow)->RunSet();
}
