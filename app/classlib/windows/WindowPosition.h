// The record in which a document keeps its window's place for each screen configuration: a
// 'wPos' resource of 92 bytes (big-endian) holding the window's rectangle relative to the
// screen that holds it, that screen's number (from 1), the number of screens n and, from offset
// 20, the bounds of each of the n screens. At most nine screens fit.
#pragma once

#include "platform/Windows.h"

enum : Size { kWindowPositionRecordSize = 92 };
enum : SInt16 { kMaxRecordedScreens = 9 };
enum : ResType { kWindowPositionType = FOUR_CHAR("wPos") };

// A new handle with the window's record, or null with more than nine active screens.
Handle MakeWindowPositionRecord(WindowRef window);
// Whether the record was made on the present screens: the same number of active screens, and
// each active screen's bounds among the recorded ones. A short or damaged record never matches.
Boolean WindowPositionMatches(Handle record);
// In the current resource file: replaces every 'wPos' record made on the present screens, or
// adds one with the next id when none was.
void SaveWindowPosition(WindowRef window);
// Places the window as each 'wPos' record of the current resource file made on the present
// screens says, in id order; a resizable window also takes the recorded size.
void RestoreWindowPosition(WindowRef window);
