// Open Documents: opens every backup set of the list, runs in turn those marked to run when
// opened (each one closes after a successful run), then performs the after-run action of the
// preferences, unless a set was left unrun (its box off, or the Command key held) or a run
// failed or was stopped.
#pragma once

#include "application/TAppleEvent.h"

#include <vector>

class TWindow;

class TAEOpenDoc : public TAppleEvent {
public:
    OSErr HandleEvent(const AppleEvent* event, AppleEvent* reply) override;

private:
    // Opens the sets of the list; the windows to run go to toRun. False when a set that was
    // opened is not to be run now.
    Boolean OpenSets(const AEDescList& documents, std::vector<TWindow*>& toRun);
    // Runs each window; false at the first run that did not succeed.
    Boolean RunSets(const std::vector<TWindow*>& toRun);
};

// Virtual key code of the Command key (Ctrl on this desktop).
enum : UInt16 { kCommandKeyCode = 55 };
