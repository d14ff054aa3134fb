// Making and freeing the controls a window holds: each is created from its control resource in
// the window, and freed once with its pointer cleared, so that a second free finds nothing.
#pragma once

#include "platform/Types.h"

class TWindow;

template <typename T>
T* MakeControl(SInt16 id, TWindow* window)
{
    auto* control = new T;
    control->Init(id, window);
    return control;
}

template <typename T>
void FreeControl(T*& control)
{
    if (control) {
        control->Free();
        control = nullptr;
    }
}
