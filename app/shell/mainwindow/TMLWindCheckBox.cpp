/*
 * Lets the base check box toggle first, then marks the window's set dirty.
 */
#include "mainwindow/TMLWindCheckBox.h"

#include "mainwindow/TMirrorlaneWindow.h"

void TMLWindCheckBox::Hit()
{
    TCheckBox::Hit();
    static_cast<TMirrorlaneWindow*>(fWindow)->MarkDirty();
}
