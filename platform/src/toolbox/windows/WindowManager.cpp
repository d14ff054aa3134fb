// Making, showing, ordering and describing windows.
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Windows.h"

#include "toolbox/quickdraw/PortRegistry.h"
#include "toolbox/quickdraw/RegionData.h"
#include "toolbox/windows/WindowList.h"
#include "toolbox/windows/WindowWidget.h"

#include <QApplication>

#include <algorithm>

using namespace toolbox;

namespace {

bool Valid(WindowRef w)
{
    return WindowRecord::IsLive(w);
}

// Widgets are made only under a QApplication; in any other process the window calls still work,
// but windows have no widget.
bool CanShowWidgets()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// Creates the widget on the first show and matches its geometry to the content before showing it.
void ShowWidget(WindowRef w)
{
    if (!CanShowWidgets())
        return;
    if (!w->fWidget)
        w->fWidget = new WindowWidget(w);
    w->fWidget->SyncGeometry();
    w->fWidget->show();
}

// Gives Qt activation to the frontmost visible non-floating window, so the desktop agrees with the
// list.
void FocusFront()
{
    WindowRef front = WindowList::Shared().FrontNonFloating();
    if (front && front->fWidget) {
        front->fWidget->raise();
        front->fWidget->activateWindow();
    }
}

QByteArray TitleBytes(ConstStr255Param title)
{
    // In a Pascal string, the first byte is the length and the bytes after it are the text.
    return title ? QByteArray(reinterpret_cast<const char*>(title + 1), title[0]) : QByteArray();
}

} // namespace

WindowRef NewCWindow(void*, const Rect* bounds, ConstStr255Param title, Boolean visible,
    SInt16 procID, WindowRef behind, Boolean goAwayFlag, SRefCon refCon)
{
    if (!bounds)
        return nullptr;
    // Right and bottom are exclusive, and width and height are clamped to at least 1, so the
    // bounds {10, 10, 10, 10} become a 1 by 1 window at (10,10).
    QRect content(bounds->left, bounds->top, std::max(bounds->right - bounds->left, 1),
        std::max(bounds->bottom - bounds->top, 1));
    auto* w = new OpaqueWindowPtr(content, procID, goAwayFlag);
    w->fTitle = TitleBytes(title);
    w->fRefCon = refCon;
    // The window is listed before ShowWindow runs, so SyncStacking and UpdateActivation can find
    // it.
    WindowList::Shared().Insert(w, behind);
    SetPort(&w->fPort);
    if (visible)
        ShowWindow(w);
    return w;
}

void DisposeWindow(WindowRef window)
{
    if (!Valid(window))
        return;
    // Controls are removed first. Then the list drops the window and its pending activate events,
    // and the port leaves the registry.
    KillControls(window);
    WindowList& list = WindowList::Shared();
    list.Remove(window);
    PortRegistry::Forget(&window->fPort);
    // The widget is detached, hidden and left for Qt to delete. Clearing fWidget keeps the
    // record's destructor from deleting it a second time.
    if (WindowWidget* widget = window->fWidget) {
        widget->Detach();
        widget->hide();
        widget->deleteLater();
        window->fWidget = nullptr;
    }
    delete window;
    // Activation moves to whichever window is now frontmost, after the record is gone.
    list.UpdateActivation();
    FocusFront();
}

Boolean IsValidWindowPtr(WindowRef window)
{
    return Valid(window);
}

void ShowWindow(WindowRef window)
{
    if (!Valid(window) || window->fVisible)
        return;
    window->fVisible = true;
    // Showing invalidates and erases the whole image, so the next update event repaints all of it.
    window->InvalidateAndErase(QRegion(window->fPort.fImage.rect()));
    ShowWidget(window);
    // Raising from this window forward keeps the windows in front of it above it on the desktop.
    WindowList::Shared().SyncStacking(window);
    WindowList::Shared().UpdateActivation();
    FocusFront();
}

void HideWindow(WindowRef window)
{
    if (!Valid(window) || !window->fVisible)
        return;
    window->fVisible = false;
    if (window->fWidget)
        window->fWidget->hide();
    WindowList::Shared().UpdateActivation();
    FocusFront();
}

void ShowHide(WindowRef window, Boolean showFlag)
{
    // Both sides are compared as bool, so two different nonzero values do not count as a change.
    if (!Valid(window) || bool(window->fVisible) == bool(showFlag))
        return;
    // Unlike ShowWindow and HideWindow, the highlighting and the front window stay as they are.
    window->fVisible = showFlag;
    if (showFlag) {
        window->InvalidateAndErase(QRegion(window->fPort.fImage.rect()));
        ShowWidget(window);
        WindowList::Shared().SyncStacking(window);
    } else if (window->fWidget) {
        window->fWidget->hide();
    }
}

Boolean IsWindowVisible(WindowRef window)
{
    return Valid(window) && window->fVisible;
}

void SelectWindow(WindowRef window)
{
    if (!Valid(window))
        return;
    WindowList& list = WindowList::Shared();
    // Moves the window to the very front, so UpdateActivation can make it active unless it is
    // floating.
    list.MoveBehind(window, kFirstWindowOfClass);
    list.SyncStacking(window);
    list.UpdateActivation();
    FocusFront();
}

void BringToFront(WindowRef window)
{
    if (!Valid(window))
        return;
    // Unlike SelectWindow, this leaves the highlighting and the active window as they are.
    WindowList::Shared().MoveBehind(window, kFirstWindowOfClass);
    WindowList::Shared().SyncStacking(window);
}

void SendBehind(WindowRef window, WindowRef behindWindow)
{
    if (!Valid(window))
        return;
    WindowList& list = WindowList::Shared();
    // An invalid behindWindow sends the window to the very back.
    list.MoveBehind(window, Valid(behindWindow) ? behindWindow : nullptr);
    // Raise the windows now in front of it again, so that the desktop's order follows.
    const auto& order = list.Windows();
    auto at = std::find(order.begin(), order.end(), window);
    // When the window ended up at the front, nothing is raised. Otherwise raising from the window
    // just before it puts every window in front of it back above it.
    if (at != order.begin())
        list.SyncStacking(*(at - 1));
    list.UpdateActivation();
    FocusFront();
}

void HiliteWindow(WindowRef window, Boolean fHilite)
{
    if (Valid(window))
        window->fHilited = fHilite;
}

Boolean IsWindowHilited(WindowRef window)
{
    return Valid(window) && window->fHilited;
}

WindowRef FrontWindow()
{
    return WindowList::Shared().FrontVisible();
}

WindowRef FrontNonFloatingWindow()
{
    return WindowList::Shared().FrontNonFloating();
}

WindowRef GetWindowList()
{
    return WindowList::Shared().First();
}

WindowRef GetNextWindow(WindowRef window)
{
    return Valid(window) ? WindowList::Shared().After(window) : nullptr;
}

void SetWTitle(WindowRef window, ConstStr255Param title)
{
    if (!Valid(window))
        return;
    window->fTitle = TitleBytes(title);
    if (window->fWidget)
        window->fWidget->SyncTitle();
}

void GetWTitle(WindowRef window, Str255 title)
{
    if (!title)
        return;
    title[0] = 0;
    if (!Valid(window))
        return;
    // Titles longer than 255 bytes are cut to fit in the length byte.
    const int n = std::min<int>(window->fTitle.size(), 255);
    title[0] = UInt8(n);
    std::copy_n(window->fTitle.constData(), n, reinterpret_cast<char*>(title + 1));
}

void SetWRefCon(WindowRef window, SRefCon data)
{
    if (Valid(window))
        window->fRefCon = data;
}

SRefCon GetWRefCon(WindowRef window)
{
    return Valid(window) ? window->fRefCon : nullptr;
}

void SetWindowKind(WindowRef window, SInt16 kind)
{
    if (!Valid(window))
        return;
    window->fKind = kind;
    // The kind can make a window floating, so the active window is recomputed.
    WindowList::Shared().UpdateActivation();
}

SInt16 GetWindowKind(WindowRef window)
{
    return Valid(window) ? window->fKind : 0;
}

OSStatus GetWindowFeatures(WindowRef window, UInt32* outFeatures)
{
    if (!Valid(window) || !outFeatures)
        return paramErr;
    *outFeatures = window->fFeatures;
    return noErr;
}

void SetPortWindowPort(WindowRef window)
{
    if (Valid(window))
        SetPort(&window->fPort);
}

CGrafPtr GetWindowPort(WindowRef window)
{
    return Valid(window) ? &window->fPort : nullptr;
}

WindowRef GetWindowFromPort(CGrafPtr port)
{
    // The port is checked for liveness before its fWindow is read.
    return OpaqueGrafPtr::IsLive(port) && Valid(port->fWindow) ? port->fWindow : nullptr;
}
