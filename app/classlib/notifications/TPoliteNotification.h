// A notification without a response routine that is never posted while the application is in
// front: then it runs Respond and frees itself at once.
#pragma once

#include "notifications/TNotification.h"

class TPoliteNotification : public TNotification {
public:
    void Init() override;
    void Post() override;
};

// Whether the application is the front process; the event loop installs its own answer (its
// fInFront), and until then the Process Manager is asked.
using FrontProcessTest = Boolean (*)();
void SetFrontProcessTest(FrontProcessTest test);
Boolean ApplicationIsInFront();
