// The Window Manager: the window list (front to back) with each window's kind, reference
// constant, visibility, highlighting, title and zoom states. Every visible window is a top-level
// Qt window whose content shows the window port's image; the desktop draws the title bar and
// frame. Its close button, resizing and maximising reach the caller as mouse-downs in the
// matching window parts (close box, grow box, zoom box), which TrackGoAway, GrowWindow and
// TrackBox then confirm; a window the desktop moved is simply where the desktop put it.
#pragma once

#include "platform/Events.h"
#include "platform/QuickDraw.h"

using SRefCon = void*;
using WindowPartCode = SInt16;
using WindowRegionCode = UInt16;
using WindowFeatures = UInt32;

// Window kinds: the kind number decides how the class library layers a window.
enum : SInt16 {
    kDialogWindowKind = 2,
    dialogKind = 2,
    userKind = 8,
    kApplicationWindowKind = 8,
    kFloatingWindowKind = 9,
};

// Window definition procedure ids (NewCWindow's procID, the 'WIND' resource's).
enum : SInt16 {
    documentProc = 0,
    dBoxProc = 1,
    plainDBox = 2,
    altDBoxProc = 3,
    noGrowDocProc = 4,
    movableDBoxProc = 5,
    zoomDocProc = 8,
    zoomNoGrow = 12,
    floatProc = 1985,
    floatGrowProc = 1987,
    floatZoomProc = 1989,
    floatZoomGrowProc = 1991,
    kWindowDocumentProc = 1024,
    kWindowGrowDocumentProc = 1025,
    kWindowVertZoomDocumentProc = 1026,
    kWindowVertZoomGrowDocumentProc = 1027,
    kWindowHorizZoomDocumentProc = 1028,
    kWindowHorizZoomGrowDocumentProc = 1029,
    kWindowFullZoomDocumentProc = 1030,
    kWindowFullZoomGrowDocumentProc = 1031,
    kWindowPlainDialogProc = 1040,
    kWindowShadowDialogProc = 1041,
    kWindowModalDialogProc = 1042,
    kWindowMovableModalDialogProc = 1043,
    kWindowAlertProc = 1044,
    kWindowMovableAlertProc = 1045,
    kWindowMovableModalGrowProc = 1046,
    kWindowFloatProc = 1057,
    kWindowFloatGrowProc = 1059,
    kWindowFloatFullZoomGrowProc = 1063,
};

// Window parts (FindWindow).
enum : WindowPartCode {
    inDesk = 0,
    inNoWindow = 0,
    inMenuBar = 1,
    inSysWindow = 2,
    inContent = 3,
    inDrag = 4,
    inGrow = 5,
    inGoAway = 6,
    inZoomIn = 7,
    inZoomOut = 8,
    inCollapseBox = 11,
};

// Window regions (GetWindowBounds, GetWindowRegion), global coordinates.
enum : WindowRegionCode {
    kWindowTitleBarRgn = 0,
    kWindowTitleTextRgn = 1,
    kWindowCloseBoxRgn = 2,
    kWindowZoomBoxRgn = 3,
    kWindowDragRgn = 5,
    kWindowGrowRgn = 6,
    kWindowStructureRgn = 32,
    kWindowContentRgn = 33,
    kWindowUpdateRgn = 34,
    kWindowGlobalPortRgn = 40,
};

// Window features (GetWindowFeatures).
enum : WindowFeatures {
    kWindowCanGrow = 1u << 0,
    kWindowCanZoom = 1u << 1,
    kWindowCanCollapse = 1u << 2,
    kWindowIsModal = 1u << 3,
    kWindowCanGetWindowRegion = 1u << 4,
    kWindowIsAlert = 1u << 5,
    kWindowHasTitleBar = 1u << 6,
};

// `behind` values: in front of every window, or (null) behind all of them.
inline WindowRef const kFirstWindowOfClass = reinterpret_cast<WindowRef>(-1);
inline WindowRef const kLastWindowOfClass = nullptr;

// A window with its content at `bounds` (global coordinates). Its port becomes current.
WindowRef NewCWindow(void* storage, const Rect* bounds, ConstStr255Param title,
    Boolean visible, SInt16 procID, WindowRef behind, Boolean goAwayFlag, SRefCon refCon);
// A window from the 'WIND' resource `windowID`; null (QDError resNotFound) when it is missing
// or damaged.
WindowRef GetNewCWindow(SInt16 windowID, void* storage, WindowRef behind);
void DisposeWindow(WindowRef window);
Boolean IsValidWindowPtr(WindowRef window);

void ShowWindow(WindowRef window);
void HideWindow(WindowRef window);
void ShowHide(WindowRef window, Boolean showFlag);
Boolean IsWindowVisible(WindowRef window);
void SelectWindow(WindowRef window);
void BringToFront(WindowRef window);
void SendBehind(WindowRef window, WindowRef behindWindow);
void HiliteWindow(WindowRef window, Boolean fHilite);
Boolean IsWindowHilited(WindowRef window);

WindowRef FrontWindow();
WindowRef FrontNonFloatingWindow();
WindowRef GetWindowList();
WindowRef GetNextWindow(WindowRef window);
// The part of the window under `thePoint` (global); *window is null on the desktop.
WindowPartCode FindWindow(Point thePoint, WindowRef* window);

void MoveWindow(WindowRef window, SInt16 hGlobal, SInt16 vGlobal, Boolean front);
void SizeWindow(WindowRef window, SInt16 w, SInt16 h, Boolean fUpdate);
// Selects the window (unless the command key is down) and, while the button is held, moves it
// with the mouse within boundsRect.
void DragWindow(WindowRef window, Point startPt, const Rect* boundsRect);
// Follows the mouse while the button is down; the distance moved as (v << 16) | h, or
// 0x80008000 when the mouse ended outside slopRect.
SInt32 DragGrayRgn(RgnHandle theRgn, Point startPt, const Rect* limitRect, const Rect* slopRect,
    SInt16 axis, void* actionProc);
// The new content size as (height << 16) | width within the limits (top, left minimum; bottom,
// right maximum), or 0 when it did not change.
SInt32 GrowWindow(WindowRef window, Point startPt, const Rect* sizeConstraints);
void ZoomWindow(WindowRef window, WindowPartCode partCode, Boolean front);
Boolean TrackBox(WindowRef window, Point thePt, WindowPartCode partCode);
Boolean TrackGoAway(WindowRef window, Point thePt);
void DrawGrowIcon(WindowRef window);

void InvalWindowRect(WindowRef window, const Rect* bounds);
void InvalWindowRgn(WindowRef window, RgnHandle region);
void ValidWindowRect(WindowRef window, const Rect* bounds);
void ValidWindowRgn(WindowRef window, RgnHandle region);
// Limits drawing to the invalid part of the window and empties the update region;
// EndUpdate lets drawing go everywhere again.
void BeginUpdate(WindowRef window);
void EndUpdate(WindowRef window);
// Fills in the update event of the frontmost window that needs one.
Boolean CheckUpdate(EventRecord* theEvent);

void SetWTitle(WindowRef window, ConstStr255Param title);
void GetWTitle(WindowRef window, Str255 title);
void SetWRefCon(WindowRef window, SRefCon data);
SRefCon GetWRefCon(WindowRef window);
void SetWindowKind(WindowRef window, SInt16 kind);
SInt16 GetWindowKind(WindowRef window);
OSStatus GetWindowFeatures(WindowRef window, UInt32* outFeatures);
// The window's regions in global coordinates.
OSStatus GetWindowBounds(WindowRef window, WindowRegionCode regionCode, Rect* globalBounds);
OSStatus GetWindowRegion(WindowRef window, WindowRegionCode regionCode, RgnHandle winRgn);
Rect* GetWindowPortBounds(WindowRef window, Rect* bounds);
Boolean GetWindowStandardState(WindowRef window, Rect* rect);
void SetWindowStandardState(WindowRef window, const Rect* rect);
Boolean GetWindowUserState(WindowRef window, Rect* rect);
void SetWindowUserState(WindowRef window, const Rect* rect);
Boolean IsWindowInStandardState(WindowRef window, Point* idealSize, Rect* idealStandardState);
