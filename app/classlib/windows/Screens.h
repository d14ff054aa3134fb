// Screens and window placement: which screen a window or a point is on, the usable part of a
// screen, and placing windows centred, at the alert position, at the top or at the bottom.
#pragma once

#include "platform/Windows.h"

// The bounds of the library's current screen (the main screen unless set), less the menu bar
// when that screen is the main screen.
void ScreenRect(Rect* rect);
Boolean HasSecondScreen();
// The second device when it is an active screen, else the current screen.
GDHandle SecondScreenOrCurrent();
// The first active screen containing the point; null when none.
GDHandle ScreenAt(Point global);
// The active screen with the largest intersection with the rectangle; null when none.
GDHandle ScreenOfRect(const Rect& global);
GDHandle ScreenOfWindow(WindowRef window);
// Of the active screens the window touches, the one with the smallest pixel depth.
GDHandle ShallowestScreenOfWindow(WindowRef window);
// 0 for none.
SInt16 ScreenDepth(GDHandle screen);
// Makes the screen the library's current screen; nothing for null.
void SetCurrentScreen(GDHandle screen);
GDHandle CurrentScreen();
// The usable rectangle of a screen: its bounds less the menu bar on the main screen.
void UsableRect(GDHandle screen, Rect* rect);

enum : SInt16 {
    kPositionTop = 4,
    kPositionAlert = 5,
    kPositionCentred = 6,
    kPositionBottom = 8,
};
// Places the window horizontally centred on the screen under the mouse, vertically by mode
// (kPositionTop, kPositionAlert, kPositionCentred, kPositionBottom), and brings it forward; any
// other mode leaves it where it is.
void PositionWindow(WindowRef window, SInt16 mode);
void PositionWindowOnSecondScreen(WindowRef window, SInt16 mode);
// With a second screen, makes the window's screen (inset) its zoomed size.
void SetZoomStandardState(WindowRef window);
