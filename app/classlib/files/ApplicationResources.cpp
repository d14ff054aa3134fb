/*
 * Reads resources and strings from the application's own resource file. UsingAppResFile makes that
 * file current for one lookup and puts the previous file back when it goes out of scope, so
 * callers' current file is left as it was. CopyAppResource hands back a copy that the caller must
 * dispose.
 */
#include "files/ApplicationResources.h"

#include "platform/Errors.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

#include <cstring>

namespace {

// Makes the application's resource file current for the life of the object.
class UsingAppResFile {
public:
    UsingAppResFile()
        : fSaved(CurResFile())
        , fApp(GetApplicationResFile())
    {
        if (fApp != kResFileNotOpened)
            UseResFile(fApp);
    }
    ~UsingAppResFile()
    {
        // The previous file is restored only when a switch happened and there was a current file
        // to return to.
        if (fApp != kResFileNotOpened && fSaved != kResFileNotOpened)
            UseResFile(fSaved);
    }
    UsingAppResFile(const UsingAppResFile&) = delete;
    UsingAppResFile& operator=(const UsingAppResFile&) = delete;

    bool Available() const { return fApp != kResFileNotOpened; }

private:
    SInt16 fSaved;
    SInt16 fApp;
};

} // namespace

Handle CopyAppResource(ResType type, SInt16 id)
{
    UsingAppResFile app;
    if (!app.Available())
        return nullptr;
    // Get1Resource searches only the current file, here the application's, so other open resource
    // files can't supply the resource.
    Handle resource = Get1Resource(type, id);
    if (!resource)
        return nullptr;
    Handle copy = resource;
    // HandToHand replaces copy with a new handle holding the same bytes; the resource itself stays
    // with the Resource Manager, and the caller owns only the copy.
    if (HandToHand(&copy) != noErr)
        return nullptr;
    return copy;
}

StringPtr GetAppIndString(SInt16 listId, SInt16 index, StringPtr destination)
{
    destination[0] = 0;
    UsingAppResFile app;
    if (app.Available())
        GetIndString(destination, listId, index);
    return destination;
}

void CopyStringFromBlock(const void* block, Size size, StringPtr destination)
{
    destination[0] = 0;
    if (!block || size <= 0)
        return;
    const auto* bytes = static_cast<const unsigned char*>(block);
    Size length = bytes[0];
    // The length byte is clamped to the bytes the block holds: a 4-byte block whose first byte
    // says 10 yields 3 characters.
    if (length > size - 1)
        length = size - 1;
    std::memcpy(destination + 1, bytes + 1, size_t(length));
    destination[0] = static_cast<unsigned char>(length);
}
