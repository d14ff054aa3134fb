// The cursor shown over the layer's windows: a Qt cursor made from a 'CURS' image and mask, or
// a shape of the desktop's own cursor theme for the standard cursors (arrow, I-beam, cross,
// plus, watch). It is the application's override cursor, so that every window shows it.
#pragma once

#include "platform/QuickDraw.h"

#include <QCursor>

namespace toolbox {

class CursorShapes {
public:
    // The cursor of the built-in ids 1 to 4, null for any other id.
    static CursHandle BuiltIn(SInt16 id);
    // The classic arrow as a cursor record; it shows as the desktop's arrow.
    static const Cursor& Arrow();
    // The Qt cursor a cursor record stands for. Records are in resource byte order.
    static QCursor ToQCursor(const Cursor* cursor);
    static void Show(const QCursor& cursor);
    static void Hide(bool hidden);
};

} // namespace toolbox
