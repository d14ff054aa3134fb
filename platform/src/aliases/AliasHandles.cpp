/*
 * Moves alias records between AliasRecordCodec's byte form and Memory Manager handles. Read
 * decodes a handle's bytes, Make encodes into a new handle, and Replace re-encodes into an
 * existing handle only when the bytes differ.
 */
#include "aliases/AliasHandles.h"

#include "aliases/AliasRecordCodec.h"
#include "platform/Errors.h"
#include "platform/Memory.h"

#include <cstring>

namespace aliases {

OSErr AliasHandles::Read(AliasHandle alias, AliasData* data)
{
    Handle h = reinterpret_cast<Handle>(alias);
    if (!h)
        return paramErr;
    Size size = GetHandleSize(h);
    // GetHandleSize reports failure through MemError, and a null master pointer means the block is
    // empty.
    if (MemError() != noErr || size <= 0 || !*h)
        return paramErr;
    return AliasRecordCodec::Decode(reinterpret_cast<const UInt8*>(*h), size_t(size), data);
}

OSErr AliasHandles::Make(const AliasData& data, AliasHandle* alias)
{
    std::vector<UInt8> bytes;
    OSErr err = AliasRecordCodec::Encode(data, &bytes);
    if (err != noErr)
        return err;
    Handle h = NewHandle(Size(bytes.size()));
    // If NewHandle fails without setting MemError, the error falls back to memFullErr.
    if (!h)
        return MemError() != noErr ? MemError() : OSErr(memFullErr);
    std::memcpy(*h, bytes.data(), bytes.size());
    *alias = reinterpret_cast<AliasHandle>(h);
    return noErr;
}

OSErr AliasHandles::Replace(AliasHandle alias, const AliasData& data, bool* changed)
{
    Handle h = reinterpret_cast<Handle>(alias);
    std::vector<UInt8> bytes;
    OSErr err = AliasRecordCodec::Encode(data, &bytes);
    if (err != noErr)
        return err;
    Size old = GetHandleSize(h);
    *changed = old != Size(bytes.size()) || std::memcmp(*h, bytes.data(), bytes.size()) != 0;
    if (!*changed)
        return noErr;
    SetHandleSize(h, Size(bytes.size()));
    if (MemError() != noErr)
        return MemError();
    // The master pointer is read again after SetHandleSize, since resizing can move the block.
    std::memcpy(*h, bytes.data(), bytes.size());
    return noErr;
}

} // namespace aliases
