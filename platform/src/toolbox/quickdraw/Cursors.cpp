// Cursors: the arrow, cursor resources and the desktop's standard shapes.
#include "platform/Appearance.h"
#include "platform/Errors.h"
#include "platform/Memory.h"
#include "platform/QuickDraw.h"
#include "platform/Resources.h"

#include "toolbox/quickdraw/CursorShapes.h"

using namespace toolbox;

namespace {

// Cross and plus share one shape, as do watch and spinning; theme cursors not listed, and unknown
// values, show the arrow.
QCursor ThemeShape(ThemeCursor cursor)
{
    switch (cursor) {
    case kThemeIBeamCursor: return QCursor(Qt::IBeamCursor);
    case kThemeCrossCursor:
    case kThemePlusCursor: return QCursor(Qt::CrossCursor);
    case kThemeWatchCursor:
    case kThemeSpinningCursor: return QCursor(Qt::WaitCursor);
    case kThemeClosedHandCursor: return QCursor(Qt::ClosedHandCursor);
    case kThemeOpenHandCursor: return QCursor(Qt::OpenHandCursor);
    case kThemePointingHandCursor: return QCursor(Qt::PointingHandCursor);
    case kThemeCopyArrowCursor: return QCursor(Qt::DragCopyCursor);
    case kThemeAliasArrowCursor: return QCursor(Qt::DragLinkCursor);
    case kThemeResizeLeftRightCursor: return QCursor(Qt::SizeHorCursor);
    case kThemeNotAllowedCursor: return QCursor(Qt::ForbiddenCursor);
    default: return QCursor(Qt::ArrowCursor);
    }
}

} // namespace

// Clears the hidden state before showing the arrow, so InitCursor also undoes an earlier
// HideCursor.
void InitCursor()
{
    CursorShapes::Hide(false);
    CursorShapes::Show(QCursor(Qt::ArrowCursor));
}

void SetCursor(const Cursor* crsr)
{
    CursorShapes::Show(CursorShapes::ToQCursor(crsr));
}

CursHandle GetCursor(SInt16 cursorID)
{
    // A 'CURS' resource is used only when it is at least as large as a cursor record; otherwise
    // the ID falls back to the built-in table, which gives null outside its range.
    Handle h = GetResource(FOUR_CHAR("CURS"), cursorID);
    if (h && GetHandleSize(h) >= Size(sizeof(Cursor)))
        return reinterpret_cast<CursHandle>(h);
    return CursorShapes::BuiltIn(cursorID);
}

Cursor* GetQDGlobalsArrow(Cursor* arrow)
{
    if (arrow)
        *arrow = CursorShapes::Arrow();
    return arrow;
}

// Hiding is a flag, not a count: one ShowCursor undoes any number of HideCursor calls.
void HideCursor()
{
    CursorShapes::Hide(true);
}

void ShowCursor()
{
    CursorShapes::Hide(false);
}

void ObscureCursor()
{
    // The desktop hides the pointer while typing by itself.
}

OSStatus SetThemeCursor(ThemeCursor inCursor)
{
    CursorShapes::Show(ThemeShape(inCursor));
    return noErr;
}

// The animation step is ignored, and the theme cursor's static shape is shown.
OSStatus SetAnimatedThemeCursor(ThemeCursor inCursor, UInt32)
{
    CursorShapes::Show(ThemeShape(inCursor));
    return noErr;
}
