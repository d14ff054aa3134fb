// The desktop's theme changed: the front backup-set window is drawn again.
#pragma once

#include "application/TAppleEvent.h"

class TAEAppearanceChanged : public TAppleEvent {
public:
    OSErr HandleEvent(const AppleEvent* event, AppleEvent* reply) override;
};
