// Alias records come from documents (the "alis" resources of a backup set): every read of a
// damaged record must end in paramErr, never outside the record. The target reads every stored
// name and asks for the recorded path only (no search, no mounting).
#include "platform/Aliases.h"
#include "platform/Errors.h"
#include "platform/Memory.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 70000)
        return 0;
    Handle h = NewHandle(Size(size));
    if (!h)
        return 0;
    if (size)
        std::memcpy(*h, data, size);
    AliasHandle alias = reinterpret_cast<AliasHandle>(h);
    Str63 text;
    for (AliasInfoType index = -4; index < 40; ++index) {
        OSErr err = GetAliasInfo(alias, index, text);
        if (err == noErr && text[0] > 63)
            __builtin_trap();
    }
    GetAliasSize(alias);
    GetAliasUserType(alias);
    FSSpec found[2];
    SInt16 count = 2;
    Boolean needsUpdate = false;
    MatchAlias(nullptr, kARMNoUI, alias, &count, found, &needsUpdate, nullptr, nullptr);
    if (count < 0 || count > 2)
        __builtin_trap();
    DisposeHandle(h);
    return 0;
}
