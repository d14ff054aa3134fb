// Small questions about this process, the other processes and the input devices, asked by the
// event loop, the windows and the application, and the requests to log out, sleep or shut
// down that may follow a backup.
#pragma once

#include "platform/Processes.h"
#include "platform/Types.h"

// Whether the key with this virtual key code is held now.
Boolean IsKeyDown(UInt16 keyCode);
// The current mouse location in global coordinates, from a look at the event queue that
// removes nothing.
void GetMouseGlobal(Point* where);
// Whether this process is the front process.
Boolean IsFrontProcess();
// Makes this process the front process.
void BringToFront();
// Makes the desktop's file manager (the process of type 'FNDR') the front process when found.
void BringFinderToFront();
// The login window process, found by name ignoring case and diacritical marks; false (and
// kNoProcess) when there is none.
Boolean FindLoginWindowProcess(ProcessSerialNumber* process);
// Ask the login window process to log out, sleep or shut down, without waiting.
void RequestLogOut();
void RequestSleep();
void RequestShutDown();
// The application's name as the desktop knows it.
void GetCurrentApplicationName(StringPtr name);

// Ends the process at once (ExitToShell). Tests replace the ending with a hook so that they
// can watch a start-up that gives up; a null hook restores the real ending.
using ExitToShellHook = void (*)();
void SetExitToShellHook(ExitToShellHook hook);
void EndProcess();
