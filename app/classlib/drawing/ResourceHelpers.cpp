#include "drawing/ResourceHelpers.h"

#include "platform/Errors.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

namespace {

bool RemoveAndDispose(Handle resource)
{
    if (!resource)
        return false;
    RemoveResource(resource);
    if (ResError() != noErr)
        return false;
    DisposeHandle(resource);
    return true;
}

} // namespace

Handle GetAppResource(ResType type, SInt16 id)
{
    const SInt16 application = GetApplicationResFile();
    if (application == kResFileNotOpened)
        return nullptr;
    const SInt16 saved = CurResFile();
    UseResFile(application);
    Handle resource = Get1Resource(type, id);
    if (saved != kResFileNotOpened)
        UseResFile(saved);
    return resource;
}

void RemoveResourceById(ResType type, SInt16 id)
{
    RemoveAndDispose(Get1Resource(type, id));
}

void RemoveAllResources(ResType type)
{
    // Always the first one: removing renumbers the rest. A resource that cannot be removed
    // (a read-only file) ends the loop instead of repeating forever.
    while (Count1Resources(type) > 0) {
        if (!RemoveAndDispose(Get1IndResource(type, 1)))
            break;
    }
}
