// Reopen Application: a new backup set when none is open and the preferences ask for one at launch.
#pragma once

#include "application/TAppleEvent.h"

class TAEReopenApp : public TAppleEvent {
public:
    OSErr HandleEvent(const AppleEvent* event, AppleEvent* reply) override;
};
