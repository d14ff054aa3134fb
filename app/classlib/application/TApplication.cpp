/*
 * Init builds the application in a fixed order: toolbox, globals from Gestalt and the screen, the
 * required system version, contextual menus, utilities, text services, the subclass hook
 * InitCustom and the cursor. Later steps read what earlier ones set: the text services flag needs
 * fToolboxReady, InitMenus needs the contextual menu flag and the version alert names
 * gApplicationName. Run calls gEventLoop->DoEvent until Quit sets fQuit, then Terminate frees the
 * services and the debug log.
 */
#include "application/TApplication.h"

#include "application/ApplicationGlobals.h"
#include "application/PendingToolboxCalls.h"
#include "application/ProcessHelpers.h"
#include "application/TEventLoop.h"
#include "application/TTextServiceArray.h"
#include "controls/TUserItemsArray.h"
#include "errors/BusyCursor.h"
#include "errors/CheckError.h"
#include "errors/LastError.h"
#include "files/TDebugLogFile.h"
#include "navigation/TNavigationServices.h"
#include "objects/ReportResult.h"
#include "platform/BigEndian.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Gestalt.h"
#include "platform/Memory.h"
#include "platform/Processes.h"
#include "platform/Resources.h"
#include "strings/DateTimeStrings.h"
#include "windows/DialogHelpers.h"
#include "windows/ErrorAlert.h"
#include "windows/Screens.h"
#include "windows/TDummyWindow.h"
#include "windows/TFloatingWindowArray.h"
#include "windows/WindowLayering.h"


namespace {

// A purge request large enough that CompactMem and PurgeMem free all they can.
constexpr SInt32 kPurgeAll = 0x7FFFFFF0;
constexpr SInt16 kDesktopInset = 5;
constexpr int kActivatePolls = 3;

// Gestalt, with the result stored in gLastError.
SInt32 Ask(OSType selector, OSErr& result)
{
    SInt32 response = 0;
    result = Gestalt(selector, &response);
    gLastError = result;
    return response;
}

// CheckMemError runs right after each new; the object comes back unchanged.
template <class T>
T* Made(T* object)
{
    CheckMemError();
    return object;
}

} // namespace

void SystemVersionText(SInt32 version, StringPtr text)
{
    // Length 6, one digit per hex nibble: 0x1045 becomes "10.4.5".
    text[0] = 6;
    text[1] = UInt8('0' + ((version >> 12) & 0xF));
    text[2] = UInt8('0' + ((version >> 8) & 0xF));
    text[3] = '.';
    text[4] = UInt8('0' + ((version >> 4) & 0xF));
    text[5] = '.';
    text[6] = UInt8('0' + (version & 0xF));
}

void TApplication::Init(SInt32 size)
{
    InitObject();
    fQuit = false;
    InitToolbox(2, size);
    InitGlobals();
    InitEventLoop();
    InitMenus();
    InitUtilities();
    InitTextServices();
    InitCustom(0);
    InitMiscellaneous();
}

void TApplication::Free()
{
    TObject::Free();
}

void TApplication::Run()
{
    // gEventLoop must have been made by InitGlobals before Run.
    while (!fQuit)
        gEventLoop->DoEvent();
    Terminate();
}

void TApplication::Quit()
{
    fQuit = true;
}

void TApplication::InitToolbox(SInt16, SInt32)
{
    SetQDGlobalsRandomSeed(SInt32(TickCount()));
    InitCursor();
    fToolboxReady = true;
    // Master pointers are not a limited resource of this Memory Manager: nothing to allocate.
    CompactMem(kPurgeAll);
    PurgeMem(kPurgeAll);
    // High-level events stay: the launch's Open Application or Open Documents event is queued
    // before the application starts, and the toolbox never flushed high-level events.
    FlushEvents(everyEvent & ~highLevelEventMask, 0);
}

void TApplication::ReadSystemInfo()
{
    if (!gSystemInfo)
        gSystemInfo = NewHandleClear(kSystemInfoSize);
    CheckMemError();
    if (!gSystemInfo)
        return;
    OSErr result = noErr;
    auto* info = reinterpret_cast<UInt8*>(*gSystemInfo);
    platform::PutBig32(info + kSystemInfoMachineOffset, UInt32(Ask(gestaltMachineType, result)));
    platform::PutBig32(info + kSystemInfoVersionOffset, UInt32(Ask(gestaltSystemVersion, result)));
    platform::PutBig32(info + kSystemInfoQuickDrawOffset, UInt32(Ask(gestaltQuickdrawVersion, result)));
    // Each flag tests the result of its own Gestalt query, since Ask overwrites result every time.
    const SInt32 sound = Ask(gestaltSoundAttr, result);
    // Sound input needs both bits set: the Sound I/O Manager and an input device.
    const SInt32 soundBits = (1 << gestaltSoundIOMgrPresent) | (1 << gestaltHasSoundInputDevice);
    info[kSystemInfoSoundInputOffset]
        = (sound & soundBits) == soundBits && result != gestaltUndefSelectorErr;
    const SInt32 tsm = Ask(gestaltTSMgrVersion, result);
    // Text services also need InitToolbox to have run first.
    info[kSystemInfoTextServicesOffset]
        = tsm > 0 && result != gestaltUndefSelectorErr && fToolboxReady;
    const SInt32 menus = Ask(gestaltContextualMenuAttr, result);
    info[kSystemInfoContextualMenusOffset] = (menus & 1) != 0;
    GetCurrentApplicationName(gApplicationName);
    gApplicationResFile = GetApplicationResFile();
}

void TApplication::InitUtilities()
{
    InitDateCache();
    // Navigation services are made only once; a second Init keeps the existing object.
    if (!gNavigationServices) {
        gNavigationServices = new TNavigationServices;
        if (gNavigationServices)
            gNavigationServices->Init();
    }
    InitErrorReporting();
    InstallErrorAlert();
    // Empties the alert context string by zeroing its length byte.
    gAlertContextText[0] = 0;
}

void TApplication::InitCustom(SInt32)
{
}

void TApplication::InitGlobals()
{
    ReadSystemInfo();
    gMainDevice = GetMainDevice();
    Rect usable{};
    ScreenRect(&usable);
    gDesktopRect = usable;
    // Each side moves in by 5: a usable rect of (22,0,800,1280) gives (27,5,795,1275).
    InsetRect(&gDesktopRect, kDesktopInset, kDesktopInset);
    if (auto* loop = Made(new TEventLoop)) {
        loop->Init();
        gEventLoop = loop;
    }
    if (auto* items = Made(new TUserItemsArray)) {
        items->Init();
        gUserItems = items;
    }
    if (auto* floating = Made(new TFloatingWindowArray)) {
        floating->Init();
        gFloatingWindows = floating;
    }
}

void TApplication::InitTextServices()
{
    if (!fToolboxReady)
        return;
    if (auto* services = Made(new TTextServiceArray)) {
        services->Init();
        gTextServices = services;
    }
    if (auto* dummy = Made(new TDummyWindow)) {
        dummy->Init(0);
        gDummyWindow = dummy;
    }
}

void TApplication::InitEventLoop()
{
    EventRecord event{};
    // Looks at pending activate events three times without removing them, then checks the system
    // version.
    for (int i = 0; i < kActivatePolls; ++i)
        EventAvail(activMask, &event);
    RequireSystemVersion(kRequiredSystemVersion);
}

void TApplication::InitMenus()
{
    if (SystemInfoHasContextualMenus())
        CheckResult(CallInitContextualMenus());
}

void TApplication::InitMiscellaneous()
{
    SetCursorKind(kWatchCursorId);
}

void TApplication::Terminate()
{
    // Text services are freed only when they were set up with the toolbox ready.
    if (fToolboxReady && gTextServices)
        gTextServices->FreeServices();
    if (gNavigationServices) {
        gNavigationServices->Free();
        // The globals are set to null after Free so that a second Terminate does not free them
        // again.
        gNavigationServices = nullptr;
    }
    if (gDebugLog) {
        gDebugLog->Free();
        gDebugLog = nullptr;
    }
}

void TApplication::RequireSystemVersion(SInt32 version)
{
    SInt32 system = 0;
    CheckResult(Gestalt(gestaltSystemVersion, &system));
    if (system >= version)
        return;
    StopBusyCursor();
    Str255 text;
    SystemVersionText(version, text);
    // The application's name and the required version fill ^0 and ^1 of the dialog's text.
    ParamText(gApplicationName, text, nullptr, nullptr);
    if (DialogRef dialog = GetNewDialog(kSystemVersionDialogId, nullptr, kFirstWindowOfClass)) {
        ShowWindowLayered(GetDialogWindow(dialog));
        DialogItemIndex item = 0;
        // RunModal repeats until the OK item is hit or it answers 0 or less.
        do
            item = RunModal();
        while (item > 0 && item != ok);
        HideWindowLayered(GetDialogWindow(dialog));
        DisposeDialog(dialog);
    } else {
        // When the dialog cannot be loaded, the resource error, or resNotFound when there is none,
        // goes through CheckResult.
        CheckResult(ResError() != noErr ? ResError() : OSErr(resNotFound));
    }
    // The process ends in both branches; with a test hook EndProcess returns and Init goes on.
    EndProcess();
}
