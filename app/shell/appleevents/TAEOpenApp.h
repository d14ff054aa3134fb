// Open Application: a new backup set when the preferences ask for one at launch.
#pragma once

#include "application/TAppleEvent.h"

class TAEOpenApp : public TAppleEvent {
public:
    OSErr HandleEvent(const AppleEvent* event, AppleEvent* reply) override;
};
