// Show Preferences: the preferences dialog.
#pragma once

#include "application/TAppleEvent.h"

class TAEShowPreferences : public TAppleEvent {
public:
    OSErr HandleEvent(const AppleEvent* event, AppleEvent* reply) override;
};
