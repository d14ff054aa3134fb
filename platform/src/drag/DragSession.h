// One drag from another program while it is over Mirrorlane's windows: the dropped items with
// their 'hfs ' flavours (made from the local files of a text/uri-list), the mouse, the window
// it is over and the drop highlight. The window widgets feed it from Qt's drag events; the
// handlers the windows installed are called with the tracking messages and on the drop.
#pragma once

#include "platform/Drag.h"

#include <QPoint>
#include <QRect>
#include <QStringList>

#include <vector>

class QMimeData;

namespace drag {

class DragSession {
public:
    // Called by the window widgets; each returns whether the drag may drop here.
    static bool Enter(WindowRef window, const QMimeData* data, QPoint global, UInt16 modifiers);
    static bool Move(WindowRef window, QPoint global, UInt16 modifiers);
    static void Leave(WindowRef window);
    static bool Drop(WindowRef window, QPoint global, UInt16 modifiers);

    // The session behind a drag reference (null when it is not the current one).
    static DragSession* Of(DragRef drag);

    const std::vector<HFSFlavor>& Items() const { return fItems; }
    Point Mouse() const { return fMouse; }
    UInt16 Modifiers() const { return fModifiers; }
    WindowRef Window() const { return fWindow; }
    DragRef Ref() { return reinterpret_cast<DragRef>(this); }

    void ShowHilite(const QRect& local, bool inside);
    void HideHilite();

private:
    explicit DragSession(const QStringList& paths);
    void Track(DragTrackingMessage message);
    // Whether the drag may drop where it is: a receive handler exists and the highlight is shown.
    bool Acceptable() const;
    void SetMouse(QPoint global, UInt16 modifiers);

    std::vector<HFSFlavor> fItems;
    Point fMouse{0, 0};
    UInt16 fModifiers = 0;
    WindowRef fWindow = nullptr;
    QRect fHilite;   // local to fWindow; empty when not shown
};

} // namespace drag
