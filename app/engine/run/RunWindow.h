// Which window a run reports to. GetRunWindow takes the front-most backup-set window the first
// time it is asked and keeps it until ForgetRunWindow, which forgets it only while no run is in
// progress: a run reports to the window it started on, whatever window comes to the front.
#pragma once

#include "platform/Types.h"

class TRunWindow;

// Backup-set windows make themselves known when they open and leave when they close.
void RegisterRunWindow(TRunWindow* window);
void UnregisterRunWindow(TRunWindow* window);

// The cached run window, or the front-most registered window in the platform's window list
// (stored in the cache); null when there is none.
TRunWindow* GetRunWindow();
// Empties the cache, unless a run is in progress.
void ForgetRunWindow();
