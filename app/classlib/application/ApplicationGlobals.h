// The library's global objects and values, set up by the application at start-up and reached
// from everywhere. Each is one instance owned by the library.
#pragma once

#include "platform/QuickDraw.h"

class TEventLoop;
class TUserItemsArray;
class TFloatingWindowArray;
class TTextServiceArray;
class TDummyWindow;

// A block holding, in order: machine type, system version (0xMMmb), QuickDraw version (32-bit
// each, big-endian), then three one-byte booleans: sound input, text services and contextual
// menus available. Null before ReadSystemInfo.
extern Handle gSystemInfo;
extern Str255 gApplicationName;
extern SInt16 gApplicationResFile;
extern GDHandle gMainDevice;
// The main screen's bounds less the menu bar, inset by 5 pixels: windows are dragged within it.
extern Rect gDesktopRect;
extern TEventLoop* gEventLoop;
extern TUserItemsArray* gUserItems;
extern TFloatingWindowArray* gFloatingWindows;
extern TTextServiceArray* gTextServices;
extern TDummyWindow* gDummyWindow;

enum : Size {
    kSystemInfoMachineOffset = 0,
    kSystemInfoVersionOffset = 4,
    kSystemInfoQuickDrawOffset = 8,
    kSystemInfoSoundInputOffset = 12,
    kSystemInfoTextServicesOffset = 13,
    kSystemInfoContextualMenusOffset = 14,
    kSystemInfoSize = 15,
};

// Readers of gSystemInfo; 0 or false while it is not set up.
SInt32 SystemInfoMachineType();
SInt32 SystemInfoSystemVersion();
SInt32 SystemInfoQuickDrawVersion();
Boolean SystemInfoHasSoundInput();
Boolean SystemInfoHasTextServices();
Boolean SystemInfoHasContextualMenus();
