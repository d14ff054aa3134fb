#include "text/TTextService.h"

#include "platform/Errors.h"
#include "platform/Gestalt.h"

Boolean TTextService::TextServicesInUse()
{
    SInt32 version = 0;
    return Gestalt(gestaltTSMgrVersion, &version) == noErr && version > 0;
}

// Without text services there is no document to make, activate, fix or delete: the operations
// below have nothing to do on this platform.

void TTextService::Init(WindowRef)
{
    InitObject();
    fDocument = nullptr;
    fWindow = nullptr;
}

void TTextService::Free()
{
    TObject::Free();
}

void TTextService::ActivateService()
{
}

void TTextService::DeactivateService()
{
}

void TTextService::FixInput()
{
}
