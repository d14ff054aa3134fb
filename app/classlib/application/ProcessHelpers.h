// Small questions about this process and the input devices, asked by the event loop, the
// windows and the application.
#pragma once

#include "platform/Types.h"

// Whether the key with this virtual key code is held now.
Boolean IsKeyDown(UInt16 keyCode);
// The current mouse location in global coordinates, from a look at the event queue that
// removes nothing.
void GetMouseGlobal(Point* where);
// Whether this process is the front process: one of its windows is the desktop's active one.
Boolean IsFrontProcess();

// The application's name as the desktop knows it.
void GetCurrentApplicationName(StringPtr name);

// Ends the process at once (the toolbox's ExitToShell). Tests replace the ending with a hook so
// that they can watch a start-up that gives up; an empty hook restores the real ending.
using ExitToShellHook = void (*)();
void SetExitToShellHook(ExitToShellHook hook);
void EndProcess();
