// The application object: initialises the toolbox and the library's global objects, turns the
// event loop until Quit, then shuts down. A program keeps exactly one, made in its main, and
// replaces the Init steps it needs to (its own event loop, menus, start-up).
#pragma once

#include "objects/TObject.h"

class TApplication : public TObject {
public:
    void Free() override;
    // The start-up sequence; size goes to InitToolbox.
    virtual void Init(SInt32 size);
    // Turns gEventLoop's DoEvent until Quit, then Terminate.
    virtual void Run();
    virtual void Quit();
    virtual void InitToolbox(SInt16 masterPointers, SInt32 size);
    virtual void ReadSystemInfo();
    virtual void InitUtilities();
    virtual void InitCustom(SInt32 value);
    virtual void InitGlobals();
    virtual void InitTextServices();
    virtual void InitEventLoop();
    virtual void InitMenus();
    virtual void InitMiscellaneous();
    virtual void Terminate();
    // Ends the process after dialog 5419 when the system is older than version (0xMMmb).
    virtual void RequireSystemVersion(SInt32 version);

    Boolean fQuit = false;
    Boolean fToolboxReady = false;
};

enum : SInt16 { kSystemVersionDialogId = 5419 };
enum : SInt32 { kRequiredSystemVersion = 0x1030 };

// The six characters "d1d2.d3.d4" of a version 0xMMmb (0x1030 gives "10.3.0").
void SystemVersionText(SInt32 version, StringPtr text);
