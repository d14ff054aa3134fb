// The demonstration's application object: the class library's start-up with the
// demonstration's event loop and menu bar, the Quit Application event, and the class-library
// window. Terminate frees what it made.
#pragma once

#include "application/TApplication.h"

struct AEDesc;
class DemoEventLoop;
class DemoMenuBar;
class DemoWindow;

class DemoApplication : public TApplication {
public:
    void InitEventLoop() override;
    void InitMenus() override;
    void InitCustom(SInt32 value) override;
    void Terminate() override;

    // Makes the class-library window (in front) and lets the menu bar act on it.
    DemoWindow* MakeWindow();

    DemoEventLoop* fLoop = nullptr;
    DemoMenuBar* fMenuBar = nullptr;
    DemoWindow* fWindow = nullptr;

private:
    static OSErr QuitEvent(const AEDesc* event, AEDesc* reply, void* refCon);
};
