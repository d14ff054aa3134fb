// Hooks for tests and the demonstration program: the pixels of a window or port, the Qt widget
// that shows a window, made-up screens, and the input state the desktop would set.
#pragma once

#include "platform/QuickDraw.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

class QWidget;

namespace toolbox::testing {

// A copy of the backing image of the window's port (null image for an invalid window).
QImage WindowImage(WindowRef window);
QImage PortImage(GrafPtr port);
bool SaveWindowImage(WindowRef window, const QString& path);
// The top-level Qt widget that shows the window (null while it was never shown).
QWidget* WidgetOf(WindowRef window);
// Replaces the screens with these rectangles (the first is the main screen; the band of
// `menuBarHeight` at its top is not part of the desktop); an empty list restores the real ones.
void SetScreens(const std::vector<QRect>& bounds, int menuBarHeight);
// The mouse location (global), the button and the modifier keys, as real input would set them.
void SetMouse(Point global);
void SetButton(bool down);
void SetModifiers(UInt16 modifiers);
// Ends the next mouse-tracking loop of the Window Manager (DragWindow, DragGrayRgn, GrowWindow,
// TrackBox, TrackGoAway) that starts while the button is held: the mouse moves to `releaseAt`
// and the button comes up, as a person's drag would end there.
void PlanMouseRelease(Point releaseAt);
// Releases every key and the button, forgets a planned release, and empties the queue and the
// pending window events.
void ResetInput();

} // namespace toolbox::testing
