/*
 * Each handler object registers itself with the Apple Event Manager in Init and unregisters in
 * Free, and the shared handler turns the reference constant back into the object. HandleEvent
 * stores the event and reply in fAppleEvent and fReply, which GetParamPtr and GetParamDesc then
 * read, so those two are only meaningful after HandleEvent has run.
 */
#include "application/TAppleEvent.h"

#include "errors/CheckError.h"
#include "platform/Errors.h"

OSErr SharedAppleEventHandler(const AppleEvent* event, AppleEvent* reply, void* handlerRefcon)
{
    auto* handler = static_cast<TAppleEvent*>(handlerRefcon);
    if (!handler)
        return nilHandleErr;
    handler->HandleEvent(event, reply);
    return noErr;
}

void TAppleEvent::Init(AEEventClass eventClass, AEEventID eventID)
{
    InitObject();
    fAppleEvent = nullptr;
    fReply = nullptr;
    fEventClass = eventClass;
    fEventID = eventID;
    fHandlerProc = NewAEEventHandlerUPP(SharedAppleEventHandler);
    // The last argument false installs into the application's handler table, not the system's.
    CheckResult(AEInstallEventHandler(eventClass, eventID, fHandlerProc, this, false));
}

void TAppleEvent::Free()
{
    // An event arriving after the object is gone must not reach freed memory.
    if (fHandlerProc) {
        AERemoveEventHandler(fEventClass, fEventID, fHandlerProc, false);
        DisposeAEEventHandlerUPP(fHandlerProc);
        fHandlerProc = nullptr;
    }
    TObject::Free();
}

OSErr TAppleEvent::HandleEvent(const AppleEvent* event, AppleEvent* reply)
{
    fAppleEvent = event;
    fReply = reply;
    return GotRequiredParams();
}

OSErr TAppleEvent::GotRequiredParams()
{
    DescType type = 0;
    Size size = 0;
    AEKeyword missed = 0;
    const OSErr result = AEGetAttributePtr(fAppleEvent, keyMissedKeywordAttr, typeWildCard, &type,
        &missed, sizeof missed, &size);
    // errAEDescNotFound means no required parameter was missed, so it counts as success.
    if (result == errAEDescNotFound)
        return noErr;
    return CheckResult(result);
}

OSErr TAppleEvent::GetParamPtr(AEKeyword keyword, DescType desiredType, void* buffer, Size maximumSize)
{
    DescType type = 0;
    Size size = 0;
    // The type and size actually found are discarded; buffer takes at most maximumSize bytes.
    return AEGetParamPtr(fAppleEvent, keyword, desiredType, &type, buffer, maximumSize, &size);
}

OSErr TAppleEvent::GetParamDesc(AEKeyword keyword, DescType desiredType, AEDesc* result)
{
    return AEGetParamDesc(fAppleEvent, keyword, desiredType, result);
}
