/*
 * Builds the invisible dummy window: first its control array, then a hidden colour window with an
 * empty title at bounds -2,-2 to -1,-1. fInitialised is set only after the port is prepared.
 */
#include "windows/TDummyWindow.h"

#include "objects/ReportResult.h"

void TDummyWindow::Init(SInt16)
{
    InitObject();
    fInitialised = false;
    fActive = false;
    fWindowKind = 0;
    fControls = new TWindowControlArray;
    CheckMemError();
    if (fControls)
        fControls->Init();
    const Rect bounds{-2, -2, -1, -1};
    const unsigned char noTitle[] = {0};
    fWindowRef = NewCWindow(nullptr, &bounds, noTitle, false, 1, kFirstWindowOfClass, false,
        nullptr);
    CheckMemError();
    PreparePort();
    fInitialised = true;
}
