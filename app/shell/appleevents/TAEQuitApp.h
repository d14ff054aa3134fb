// Quit Application: closes every backup set (asking to save each) and quits. During a run or
// while opened sets are being run, the user is asked first whether to stop; declining answers
// the sender with user-canceled (-128).
#pragma once

#include "application/TAppleEvent.h"

class TAEQuitApp : public TAppleEvent {
public:
    OSErr HandleEvent(const AppleEvent* event, AppleEvent* reply) override;
};
