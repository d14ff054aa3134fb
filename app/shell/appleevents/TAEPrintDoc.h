// Print Documents: the list is read and dropped; backup sets are not printed.
#pragma once

#include "application/TAppleEvent.h"

class TAEPrintDoc : public TAppleEvent {
public:
    OSErr HandleEvent(const AppleEvent* event, AppleEvent* reply) override;
};
