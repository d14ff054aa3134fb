// What a run asks of the application: the preferences (gPreferences; the defaults of a new
// preferences file while there is none) and the menu bar, disabled during passes.
#pragma once

#include "run/TRunEnvironment.h"

class TShellRunEnvironment : public TRunEnvironment {
public:
    Boolean BeepWhenDone() override;
    Boolean UnmountAfterRun() override;
    Boolean MoveReplacedToTrash() override;
    Boolean OpeningDocuments() override;
    void DisableMenus() override;
    void EnableMenus() override;
};

// Installs the application's records and environment in the engine, and the event loop's turn
// for the report window's wait. Called once at start-up,
// after the preferences are read and the activity log made.
void InstallRunWiring();
// Puts the engine's defaults back (record nothing, default environment).
void RemoveRunWiring();
