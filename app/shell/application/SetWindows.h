// Every place where the application shell needs a backup-set window (window kind 1) goes
// through these calls: making one, reading a document into it, its run-when-opened box, its
// Start and Stop buttons and the save question on closing. The main window installs the real
// calls at start-up; until a window class is installed, making a window fails and the callers
// treat it as a document that could not be read.
#pragma once

#include "platform/FilesTypes.h"
#include "platform/Types.h"

#include <vector>

class TWindow;

enum : SInt16 {
    kSetWindowKind = 1,
    kCloseReasonClosing = 1,
    kCloseReasonQuitting = 2,
};

struct SetWindowCalls {
    // A new, initialised and hidden backup-set window holding a fresh document; null on failure.
    TWindow* (*create)() = nullptr;
    // Copies the file specification into the window's document and reads it.
    Boolean (*read)(TWindow* window, const FSSpec& document) = nullptr;
    Boolean (*runWhenOpened)(TWindow* window) = nullptr;
    // Presses Start: the whole run happens inside the call.
    void (*pressStart)(TWindow* window) = nullptr;
    // Asks whether to save changes; false when the user cancels.
    Boolean (*confirmClose)(TWindow* window, SInt16 reason) = nullptr;
    // The file specification of the window's document; false when the window has none.
    Boolean (*documentSpec)(TWindow* window, FSSpec* spec) = nullptr;
};

void InstallSetWindowCalls(const SetWindowCalls& calls);

TWindow* CreateSetWindow();
Boolean ReadSetDocument(TWindow* window, const FSSpec& document);
Boolean SetRunsWhenOpened(TWindow* window);
// Presses Start; runOK tells afterwards whether a run took place and succeeded.
void PressStart(TWindow* window);
Boolean ConfirmCloseSet(TWindow* window, SInt16 reason);
// The front-most backup-set window, or null.
TWindow* FrontSetWindow();
// The backup-set windows of the Window menu's list, in its order.
std::vector<TWindow*> ListedSetWindows();
// The window is still one of the Window menu's backup-set windows (it may have been closed
// while the event loop turned).
Boolean SetWindowIsListed(TWindow* window);
// The first window of the Window menu's list whose document is this file: same volume, same
// parent folder and the same name, case and diacritical marks significant. Null when none.
TWindow* FindWindowForDocument(const FSSpec& document);
// The two file specifications name the same file in that sense.
Boolean SameDocument(const FSSpec& a, const FSSpec& b);
// Shows the window and brings it to the front.
void ShowAndSelect(TWindow* window);
// A new set: from the default stationery when there is one (a fresh set when it cannot be
// read), shown in front. Null when no window could be made.
TWindow* NewSet();
