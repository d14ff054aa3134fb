#include "appleevents/TAEPrintDoc.h"
#include "platform/Errors.h"

OSErr TAEPrintDoc::HandleEvent(const AppleEvent* event, AppleEvent* reply)
{
    AEDescList documents{};
    AEInitializeDesc(&documents);
    // The list is read before the base check so that the check finds no unread parameter.
    fAppleEvent = event;
    fReply = reply;
    const OSErr got = GetParamDesc(keyDirectObject, typeAEList, &documents);
    const OSErr result = TAppleEvent::HandleEvent(event, reply);
    if (got == noErr)
        AEDisposeDesc(&documents);
    return result;
}
