#include "mainwindow/TMLWindPopUpMenu.h"

#include "mainwindow/TMirrorlaneWindow.h"
#include "platform/QuickDraw.h"

Boolean TMLWindPopUpMenu::Click(Point local)
{
    const SInt16 before = GetValue();
    const Boolean chosen = TPopUpMenu::Click(local);
    if (GetValue() != before) {
        auto* window = static_cast<TMirrorlaneWindow*>(fWindow);
        window->MarkDirty();
        window->SetPort();
        // The two-way icon is wider than the one-way arrow's drawing: clear it first.
        if (before == kTwoWayMode)
            EraseRect(&window->modeIconRect);
        window->InvalRect(window->modeIconRect);
    }
    return chosen;
}
