// Opening web addresses through Internet Config, and the application's help book.
#pragma once

#include "platform/Types.h"

enum : SInt16 { kOpenURLFailedStrings = 3187 };

// Starts an Internet Config instance for the application; on failure there is none and
// IsInternetConfigRunning is false.
void StartInternetConfig(OSType creator);
void StopInternetConfig();
Boolean IsInternetConfigRunning();
// Asks Internet Config to open the address (the whole string, no hint). On failure the dialog
// parameter ^0 becomes item 1 of string list 3187 and ShowMessageDialog tells the user. Without
// Internet Config nothing happens (noErr).
OSStatus OpenURL(ConstStr255Param address);
// Registers the help book installed with the application; the result goes to CheckError.
void RegisterHelpBook();
