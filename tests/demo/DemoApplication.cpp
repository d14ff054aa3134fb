/*
 * DemoApplication puts its own event loop and menu bar into TApplication's start-up and registers
 * a handler for the Quit Application event. It builds the demonstration window on request, and
 * Terminate frees these in an order that keeps each object's users alive until they are done.
 */
#include "DemoApplication.h"

#include "DemoEventLoop.h"
#include "DemoMenuBar.h"
#include "DemoWindow.h"

#include "application/ApplicationGlobals.h"
#include "errors/CheckError.h"
#include "objects/ReportResult.h"
#include "platform/AppleEvents.h"
#include "platform/Errors.h"
#include "windows/TDummyWindow.h"

void DemoApplication::InitEventLoop()
{
    fLoop = new DemoEventLoop;
    CheckMemError();
    // If allocation failed, the global loop is left untouched. Otherwise the previous loop is
    // freed and replaced before the base class initialises.
    if (fLoop) {
        fLoop->Init();
        if (gEventLoop)
            gEventLoop->Free();
        gEventLoop = fLoop;
    }
    TApplication::InitEventLoop();
}

void DemoApplication::InitMenus()
{
    // The base menus are set up before the demonstration's bar becomes gMenuBar.
    TApplication::InitMenus();
    fMenuBar = new DemoMenuBar;
    CheckMemError();
    if (fMenuBar) {
        fMenuBar->Init();
        gMenuBar = fMenuBar;
    }
}

void DemoApplication::InitCustom(SInt32 value)
{
    TApplication::InitCustom(value);
    // The refCon is this object, which QuitEvent casts back in order to call Quit.
    CheckError(AEInstallEventHandler(kCoreEventClass, kAEQuitApplication,
        NewAEEventHandlerUPP(&DemoApplication::QuitEvent), this, false));
}

OSErr DemoApplication::QuitEvent(const AEDesc*, AEDesc*, void* refCon)
{
    static_cast<DemoApplication*>(refCon)->Quit();
    return noErr;
}

DemoWindow* DemoApplication::MakeWindow()
{
    fWindow = new DemoWindow;
    CheckMemError();
    if (!fWindow)
        return nullptr;
    // Closing the window quits the application.
    fWindow->Init(DemoWindow::kWindowId, [this] { Quit(); });
    if (fMenuBar)
        fMenuBar->SetWindow(fWindow);
    return fWindow;
}

void DemoApplication::Terminate()
{
    // The handler is removed before anything else is freed. A quit event then cannot arrive while
    // the objects are being torn down.
    AERemoveEventHandler(kCoreEventClass, kAEQuitApplication, &DemoApplication::QuitEvent, false);
    if (fMenuBar)
        fMenuBar->SetWindow(nullptr);
    if (fWindow) {
        fWindow->Free();
        fWindow = nullptr;
    }
    if (fMenuBar) {
        fMenuBar->Free();
        fMenuBar = nullptr;
        gMenuBar = nullptr;
    }
    if (gDummyWindow) {
        gDummyWindow->Free();
        gDummyWindow = nullptr;
    }
    TApplication::Terminate();
    // The event loop is freed only after TApplication::Terminate, which may still use gEventLoop.
    if (gEventLoop) {
        gEventLoop->Free();
        gEventLoop = fLoop = nullptr;
    }
}
