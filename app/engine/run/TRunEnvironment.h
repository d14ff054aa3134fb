// What a run asks of the application around it: the preferences it obeys, the menu bar it
// disables during passes, and whether an Open Documents event is running sets. The application
// installs its own; without one the defaults of a new preferences file apply (beep when done,
// do not unmount, delete replaced files rather than trash them) and there are no menus.
#pragma once

#include "platform/Types.h"

class TRunEnvironment {
public:
    virtual ~TRunEnvironment() = default;

    virtual Boolean BeepWhenDone() { return true; }
    virtual Boolean UnmountAfterRun() { return false; }
    virtual Boolean MoveReplacedToTrash() { return false; }
    // An Open Documents event is being processed: it mounts and unmounts around all its runs.
    virtual Boolean OpeningDocuments() { return false; }
    virtual void DisableMenus() {}
    virtual void EnableMenus() {}
};

// The installed environment (never null: a default one when none was installed).
TRunEnvironment& RunEnvironment();
void SetRunEnvironment(TRunEnvironment* environment);  // null: the default
