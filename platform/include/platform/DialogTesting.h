// Hooks for tests and the demonstration program: answering modal dialogs, alerts and pop-up
// menus without a person, and reading what a dialog shows.
#pragma once

#include "platform/Dialogs.h"
#include "platform/Menus.h"

#include <QString>

#include <functional>

namespace toolbox::testing {

// What a modal dialog hook is told. `call` counts the ModalDialog calls made on this dialog,
// from 1; alerts have one call.
struct ModalDialogInfo {
    DialogRef dialog;
    WindowRef window;
    SInt16 resourceID;   // the 'DLOG' or 'ALRT' id; 0 for NewDialog
    bool isAlert;
    int call;
};

// Called at every ModalDialog call and when an alert opens, before any event is read. A
// positive item number ends the call with that item at once. 0 lets the modal loop read the
// event queue, where the hook may have posted mouse and key events; with no hook installed,
// or when the hook returns 0 and posts nothing, the loop waits for real input. An empty
// function removes the hook.
using ModalDialogHook = std::function<DialogItemIndex(const ModalDialogInfo&)>;
void SetModalDialogHook(ModalDialogHook hook);

// Answers PopUpMenuSelect instead of showing a Qt menu: the item chosen (0: none), given the
// menu and the item shown as current. An empty function removes the hook.
using PopUpMenuHook = std::function<MenuItemIndex(MenuRef menu, MenuItemIndex current)>;
void SetPopUpMenuHook(PopUpMenuHook hook);

// The text an item shows: a static text with "^0" to "^3" replaced, an editable text as it
// stands, a control's title; empty for other items.
QString DialogItemDisplayText(DialogRef dialog, DialogItemIndex item);
// The centre of an item in global coordinates, for posting clicks.
Point DialogItemCenter(DialogRef dialog, DialogItemIndex item);
// Posts a mouse-down and a mouse-up at a global point.
void PostClick(Point global);
// Posts key-downs for the UTF-8 text (one per byte, as the desktop's input does).
void PostText(const char* utf8);
// Posts one key-down with a virtual key code, a character code and modifiers.
void PostKey(UInt16 keyCode, UInt8 charCode, EventModifiers modifiers);

} // namespace toolbox::testing
