/*
 * Typed readers and writers for a set document's small resources, all working on the current
 * resource file. Every reader goes through ReadBytes, which copies at most its buffer's worth and
 * treats a missing or too-short resource as absent. Every writer builds a fresh handle and passes
 * it to ReplaceResource, which first removes each old copy of the type and id. A handle the caller
 * keeps is either detached from the file (TakeResource) or copied before storing
 * (ReplaceWithCopy), so the file and the object never share one.
 */
#include "settings/SetResources.h"

#include "errors/CheckError.h"
#include "objects/ReportResult.h"
#include "platform/BigEndian.h"
#include "platform/Errors.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

#include <algorithm>
#include <cstring>

namespace setresources {

namespace {

const unsigned char kEmptyName[1] = {0};
// Big enough for a length byte plus 255 characters.
constexpr Size kStringBlockSize = 256;

// The resource's bytes, copied out, when it holds at least minSize of them.
template <size_t N>
Boolean ReadBytes(ResType type, SInt16 id, UInt8 (&out)[N], Size minSize, Size* actual = nullptr)
{
    Handle h = Get1Resource(type, id);
    if (!h) {
        // An absent resource is the normal case for a setting never stored.
        if (ResError() != resNotFound)
            CheckResult(ResError());
        return false;
    }
    Size size = GetHandleSize(h);
    // A handle whose master pointer is null has no bytes to copy, so it counts as absent too.
    Boolean ok = size >= minSize && *h;
    if (ok) {
        // Example: a 6-byte resource read into a 4-byte buffer copies 4 bytes and reports 4 in
        // actual.
        Size count = std::min<Size>(size, Size(N));
        std::memcpy(out, *h, size_t(count));
        if (actual)
            *actual = count;
    }
    ReleaseResource(h);
    return ok;
}

} // namespace

std::optional<UInt16> ReadShort(SInt16 id)
{
    UInt8 bytes[2];
    if (!ReadBytes(kShortType, id, bytes, 2))
        return std::nullopt;
    return platform::GetBig16(bytes);
}

std::optional<Boolean> ReadBoolean(SInt16 id)
{
    UInt8 bytes[2];
    if (!ReadBytes(kShortType, id, bytes, 2))
        return std::nullopt;
    // Example: the bytes 00 01 read as true; only the second byte is looked at.
    return Boolean(bytes[1] != 0);
}

std::optional<UInt32> ReadLong(ResType type, SInt16 id)
{
    UInt8 bytes[4];
    if (!ReadBytes(type, id, bytes, 4))
        return std::nullopt;
    return platform::GetBig32(bytes);
}

Boolean ReadString(SInt16 id, StringPtr out)
{
    UInt8 block[kStringBlockSize];
    Size size = 0;
    if (!ReadBytes(kStringType, id, block, 1, &size))
        return false;
    // The length byte is trusted only as far as the resource's bytes go.
    UInt8 length = UInt8(std::min<Size>(block[0], size - 1));
    out[0] = length;
    std::memcpy(out + 1, block + 1, length);
    return true;
}

std::optional<UInt16> ReadChar(SInt16 id)
{
    UInt8 bytes[2];
    Size size = 0;
    if (!ReadBytes(kCharType, id, bytes, 1, &size))
        return std::nullopt;
    // One byte is the character itself; with two or more, the first two are read big-endian.
    if (size == 1)
        return UInt16(bytes[0]);
    return platform::GetBig16(bytes);
}

Handle TakeResource(ResType type, SInt16 id)
{
    Handle h = Get1Resource(type, id);
    if (!h) {
        if (ResError() != resNotFound)
            CheckResult(ResError());
        return nullptr;
    }
    // Made unpurgeable before detaching, so the handle keeps its bytes once the caller owns it.
    HNoPurge(h);
    CheckMemError();
    DetachResource(h);
    if (CheckResult(ResError()) != noErr)
        return nullptr;
    return h;
}

void RemoveIfPresent(ResType type, SInt16 id)
{
    // A damaged file may hold the same type and id more than once: every copy goes, so that
    // what is written next is what the next reading finds.
    while (Handle old = Get1Resource(type, id)) {
        RemoveResource(old);
        // Stopping on an error is needed: a copy that could not be removed would be returned again
        // by the next Get1Resource, and the loop would never end.
        if (CheckResult(ResError()) != noErr)
            return;
        DisposeHandle(old);
    }
}

void ReplaceResource(Handle data, ResType type, SInt16 id)
{
    if (!data)
        return;
    RemoveIfPresent(type, id);
    AddResource(data, type, id, kEmptyName);
    // The file did not take the handle, so it is released here to keep the rule that the caller
    // gives it up in every case.
    if (CheckResult(ResError()) != noErr)
        DisposeHandle(data);
}

void ReplaceWithCopy(Handle source, ResType type, SInt16 id)
{
    if (!source)
        return;
    Handle copy = source;
    // HandToHand replaces copy with a new handle holding the same bytes, and source stays with the
    // caller.
    if (CheckResult(HandToHand(&copy)) != noErr)
        return;
    ReplaceResource(copy, type, id);
}

void WriteShort(SInt16 id, UInt16 value)
{
    Handle h = NewHandle(2);
    if (CheckMemError() != noErr || !h)
        return;
    platform::PutBig16(reinterpret_cast<UInt8*>(*h), value);
    ReplaceResource(h, kShortType, id);
}

void WriteLong(ResType type, SInt16 id, UInt32 value)
{
    Handle h = NewHandle(4);
    if (CheckMemError() != noErr || !h)
        return;
    platform::PutBig32(reinterpret_cast<UInt8*>(*h), value);
    ReplaceResource(h, type, id);
}

void WriteString(SInt16 id, ConstStr255Param value)
{
    Handle h = NewHandleClear(kStringBlockSize);
    if (CheckMemError() != noErr || !h)
        return;
    // Example: "abc" fills 4 bytes (length byte and characters), and the remaining 252 bytes stay
    // zero from NewHandleClear.
    std::memcpy(*h, value, size_t(value[0]) + 1);
    ReplaceResource(h, kStringType, id);
}

} // namespace setresources
