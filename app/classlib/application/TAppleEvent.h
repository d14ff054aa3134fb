// The base of the application's Apple event handlers: making the object installs a shared
// handler for its event class and id, with the object as the handler's reference constant, so
// that AEProcessAppleEvent hands each such event to its HandleEvent. Subclasses run the base
// HandleEvent first, return its result when it is not zero, then do their own work.
#pragma once

#include "objects/TObject.h"
#include "platform/AppleEvents.h"

class TAppleEvent : public TObject {
public:
    void Free() override;
    virtual void Init(AEEventClass eventClass, AEEventID eventID);
    // Keeps the event and its reply and checks that every required parameter was read.
    virtual OSErr HandleEvent(const AppleEvent* event, AppleEvent* reply);
    // 0 when no parameter the handler should have read is left; otherwise the platform's code.
    virtual OSErr GotRequiredParams();
    virtual OSErr GetParamPtr(AEKeyword keyword, DescType desiredType, void* buffer, Size maximumSize);
    virtual OSErr GetParamDesc(AEKeyword keyword, DescType desiredType, AEDesc* result);

    const AppleEvent* fAppleEvent = nullptr;
    AppleEvent* fReply = nullptr;
    AEEventHandlerUPP fHandlerProc = nullptr;
    AEEventClass fEventClass = 0;
    AEEventID fEventID = 0;
};

// The handler every TAppleEvent installs: -109 (a nil handle) without an object, otherwise the
// object's HandleEvent, answering 0 whatever it returned.
OSErr SharedAppleEventHandler(const AppleEvent* event, AppleEvent* reply, void* handlerRefcon);
