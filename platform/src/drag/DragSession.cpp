/*
 * Holds the single drag, coming from another program, that is over one of the program's windows.
 * Enter builds it from the drag's local file URLs, each turned into an HFS flavour. Move, Leave
 * and Drop are then accepted only for the window it entered, and each of them reports whether a
 * drop is acceptable. The session sends tracking messages to the window's tracking handlers, and
 * on a drop it calls the receive handlers. The handlers call back through the Drag Manager with
 * the session's address as its DragRef. The drop highlight they show is drawn here, and that shown
 * highlight is half of the test for accepting a drop.
 */
#include "drag/DragSession.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Finder.h"

#include "drag/DragHandlers.h"

#include <QApplication>
#include <QFile>
#include <QMimeData>
#include <QPalette>
#include <QUrl>

#include <sys/stat.h>

#include <cstring>
#include <memory>

namespace drag {
namespace {

// A function-local static owns the one session. Resetting it destroys the session, which ends its
// DragRef and any item pointers taken from it.
std::unique_ptr<DragSession>& Current()
{
    static std::unique_ptr<DragSession> session;
    return session;
}

constexpr OSType kFolderType = 0x666F6C64;   // 'fold'
constexpr OSType kDiskType = 0x6469736B;     // 'disk'
constexpr OSType kFinderCreator = 0x4D414353; // 'MACS'
// Pen width of the highlight frame, and also how far an outside frame is pushed out from the
// region.
constexpr int kHiliteWidth = 3;

// Goes from the path to an FSRef, then to catalog information. If either step fails the function
// returns false and the constructor skips that path.
bool FlavorOf(const QString& path, HFSFlavor* flavor)
{
    const QByteArray bytes = QFile::encodeName(path);
    FSRef ref;
    Boolean isDirectory = false;
    if (FSPathMakeRef(reinterpret_cast<const UInt8*>(bytes.constData()), &ref, &isDirectory) != noErr)
        return false;
    FSCatalogInfo info{};
    FSSpec spec{};
    if (FSGetCatalogInfo(&ref, kFSCatInfoFinderInfo | kFSCatInfoParentDirID | kFSCatInfoNodeFlags,
            &info, nullptr, &spec, nullptr) != noErr)
        return false;
    *flavor = HFSFlavor{};
    flavor->fileSpec = spec;
    if (info.nodeFlags & kFSNodeIsDirectoryMask) {
        // A folder whose parent ID is 1 (the root's parent) is a volume root and gets the disk
        // type; any other folder gets the folder type.
        flavor->fileType = info.parentDirID == 1 ? kDiskType : kFolderType;
        flavor->fileCreator = kFinderCreator;
        // For folders, the flags are read from byte 8 of the Finder information, after its 8-byte
        // window rectangle.
        std::memcpy(&flavor->fdFlags, info.finderInfo + 8, sizeof flavor->fdFlags);
    } else {
        FInfo finder{};
        // The file's Finder information is read as an FInfo, copying no more than the smaller of
        // the two sizes.
        std::memcpy(&finder, info.finderInfo, std::min(sizeof finder, sizeof info.finderInfo));
        flavor->fileType = finder.fdType;
        flavor->fileCreator = finder.fdCreator;
        flavor->fdFlags = finder.fdFlags;
    }
    struct stat st{};
    // lstat examines the path itself rather than its target, so a symbolic link gets kIsAlias
    // added to its flags.
    if (::lstat(bytes.constData(), &st) == 0 && S_ISLNK(st.st_mode))
        flavor->fdFlags |= kIsAlias;
    return true;
}

} // namespace

DragSession::DragSession(const QStringList& paths)
{
    // Paths that cannot be described are dropped, so Items() may be shorter than paths, or even
    // empty.
    for (const QString& path : paths) {
        HFSFlavor flavor;
        if (FlavorOf(path, &flavor))
            fItems.push_back(flavor);
    }
}

DragSession* DragSession::Of(DragRef drag)
{
    DragSession* session = Current().get();
    // The DragRef is the session's own address, so only the current session is recognised.
    return session && session->Ref() == drag ? session : nullptr;
}

void DragSession::SetMouse(QPoint global, UInt16 modifiers)
{
    // A Point stores the vertical coordinate first, and each coordinate is cut to 16 bits.
    fMouse = Point{SInt16(global.y()), SInt16(global.x())};
    fModifiers = modifiers;
}

void DragSession::Track(DragTrackingMessage message)
{
    // Each handler gets the session's reference, so it can ask for items, the mouse and the
    // modifiers, or show the highlight, while it runs.
    for (const auto& h : DragHandlers::Shared().TrackingFor(fWindow))
        h.fProc(message, fWindow, h.fRefCon, Ref());
}

bool DragSession::Enter(WindowRef window, const QMimeData* data, QPoint global, UInt16 modifiers)
{
    // Any earlier session is dropped here without leave messages, so a failed Enter leaves no
    // session at all.
    Current().reset();
    if (!data || !data->hasUrls() || !IsValidWindowPtr(window))
        return false;
    QStringList paths;
    // Only file URLs become items. A drag that carries only web links yields no paths and is
    // refused.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    if (paths.isEmpty())
        return false;
    Current().reset(new DragSession(paths));
    DragSession& s = *Current();
    // The mouse and the window are set before any handler runs, because the handlers read them
    // back through the Drag Manager.
    s.SetMouse(global, modifiers);
    s.fWindow = window;
    // The three messages go in this order, so a handler can show the highlight during the
    // in-window message, before Acceptable is asked.
    s.Track(kDragTrackingEnterHandler);
    s.Track(kDragTrackingEnterWindow);
    s.Track(kDragTrackingInWindow);
    return s.Acceptable();
}

bool DragSession::Move(WindowRef window, QPoint global, UInt16 modifiers)
{
    DragSession* s = Current().get();
    // A call for a window other than the one entered is ignored and refused.
    if (!s || s->fWindow != window)
        return false;
    s->SetMouse(global, modifiers);
    s->Track(kDragTrackingInWindow);
    return s->Acceptable();
}

bool DragSession::Acceptable() const
{
    // The window's tracking handler shows the drop highlight exactly where it would take the
    // items; anywhere else the drag is answered "no", so that the other program (a file manager
    // moving files, say) is never told that a drop it is about to make will be taken.
    return !fHilite.isEmpty() && !DragHandlers::Shared().ReceiveFor(fWindow).empty();
}

void DragSession::Leave(WindowRef window)
{
    DragSession* s = Current().get();
    if (!s || s->fWindow != window)
        return;
    // The leave messages go in the reverse order of the enter messages. HideHilite then erases any
    // frame a handler left behind, and finally the session is destroyed.
    s->Track(kDragTrackingLeaveWindow);
    s->Track(kDragTrackingLeaveHandler);
    s->HideHilite();
    Current().reset();
}

bool DragSession::Drop(WindowRef window, QPoint global, UInt16 modifiers)
{
    DragSession* s = Current().get();
    if (!s || s->fWindow != window)
        return false;
    s->SetMouse(global, modifiers);
    bool accepted = false;
    // Every receive handler is called, even after one has accepted. The drop counts as accepted if
    // any handler returns noErr.
    for (const auto& h : DragHandlers::Shared().ReceiveFor(window))
        if (h.fProc(window, h.fRefCon, s->Ref()) == noErr)
            accepted = true;
    // Leave destroys the session, so only the local accepted flag is used after this line.
    Leave(window);
    return accepted;
}

void DragSession::ShowHilite(const QRect& local, bool inside)
{
    // Erasing the old frame first ensures only one highlight is on screen.
    HideHilite();
    if (!IsValidWindowPtr(fWindow))
        return;
    // An outside highlight is grown by 3 pixels on each side. QRect(10, 20, 100, 50) becomes
    // QRect(7, 17, 106, 56).
    fHilite = inside ? local : local.adjusted(-kHiliteWidth, -kHiliteWidth, kHiliteWidth, kHiliteWidth);
    // The port, the pen and the foreground colour are saved here and restored after drawing, so
    // the caller's drawing state is left unchanged.
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPortWindowPort(fWindow);
    PenState pen;
    GetPenState(&pen);
    RGBColor fore;
    GetForeColor(&fore);
    // The palette's highlight colour is used only when a QApplication exists; otherwise a fixed
    // colour is used.
    QColor c = qobject_cast<QApplication*>(QCoreApplication::instance())
        ? QApplication::palette().color(QPalette::Active, QPalette::Highlight)
        : QColor(0, 120, 215);
    // Multiplying by 257 widens 8-bit components to 16 bits: 255 becomes 65535 and 0 stays 0.
    const RGBColor colour{UInt16(c.red() * 257), UInt16(c.green() * 257), UInt16(c.blue() * 257)};
    RGBForeColor(&colour);
    PenNormal();
    PenSize(kHiliteWidth, kHiliteWidth);
    // QRect's right and bottom are inclusive while Rect's are exclusive, hence the +1. QRect(7,
    // 17, 106, 56) has right() 112, which gives a Rect right of 113.
    Rect frame{SInt16(fHilite.top()), SInt16(fHilite.left()), SInt16(fHilite.bottom() + 1),
        SInt16(fHilite.right() + 1)};
    FrameRect(&frame);
    RGBForeColor(&fore);
    SetPenState(&pen);
    if (saved)
        SetPort(saved);
}

void DragSession::HideHilite()
{
    if (fHilite.isEmpty())
        return;
    if (IsValidWindowPtr(fWindow)) {
        Rect frame{SInt16(fHilite.top()), SInt16(fHilite.left()), SInt16(fHilite.bottom() + 1),
            SInt16(fHilite.right() + 1)};
        // The same frame is invalidated so the window repaints over the highlight. fHilite is
        // cleared even when the window is no longer valid.
        InvalWindowRect(fWindow, &frame);
    }
    fHilite = QRect();
}

} // namespace drag
