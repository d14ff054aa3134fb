// Makes a control object of class C from its 'CNTL' resource in a window: allocated, checked
// and initialised as every object is. Null when there is no memory.
#pragma once

#include "objects/ReportResult.h"
#include "platform/Types.h"

class TWindow;

template <class C>
C* NewDialogControl(SInt16 resourceId, TWindow* window)
{
    auto* control = new C;
    CheckMemError();
    if (control)
        control->Init(resourceId, window);
    return control;
}
