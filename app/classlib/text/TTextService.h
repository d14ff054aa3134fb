// A window's part in the platform's text input services (inline input of complex scripts).
//
// Text services are used only when the platform offers them. This platform does not (Gestalt
// has no text-services version), so every operation below does nothing beyond making and
// releasing the object; windows still create one each, and a platform that gains the services
// fills in the operations.
#pragma once

#include "objects/TObject.h"

using WindowRef = struct OpaqueWindowPtr*;
using TSMDocumentID = struct OpaqueTSMDocumentID*;

class TTextService : public TObject {
public:
    void Free() override;
    virtual void Init(WindowRef window);

    virtual void ActivateService();
    virtual void DeactivateService();
    // Confirms any inline input in progress.
    virtual void FixInput();

    // True when the platform offers text services.
    static Boolean TextServicesInUse();

    TSMDocumentID fDocument = nullptr;
    WindowRef fWindow = nullptr;
};
