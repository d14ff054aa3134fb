/*
 * Reads the application's 'vers' resource 1 through CopyAppResource, working on a copy that is
 * disposed after each read. The first six bytes form the header: byte 2 is the stage, and bytes 4
 * and 5 hold a big-endian region code. A length-prefixed version string follows.
 */
#include "drawing/VersionResource.h"

#include "files/ApplicationResources.h"
#include "platform/BigEndian.h"
#include "platform/Memory.h"

#include <cstring>

namespace {

constexpr ResType kVersionType = FOUR_CHAR("vers");
constexpr SInt16 kVersionId = 1;
constexpr Size kHeaderBytes = 6;   // major, minor and bug fix, stage, pre-release, region
constexpr UInt8 kFinalStage = 0x80;

// The resource's header, or false when it is missing or too short to hold one.
bool ReadHeader(UInt8 header[kHeaderBytes])
{
    Handle resource = CopyAppResource(kVersionType, kVersionId);
    if (!resource)
        return false;
    // A resource shorter than six bytes counts as missing, which the callers treat as final and as
    // matching any region.
    bool complete = GetHandleSize(resource) >= kHeaderBytes;
    if (complete)
        std::memcpy(header, *resource, kHeaderBytes);
    DisposeHandle(resource);
    return complete;
}

bool RegionIs(UInt16 region)
{
    UInt8 header[kHeaderBytes];
    return !ReadHeader(header) || platform::GetBig16(header + 4) == region;
}

} // namespace

void ApplicationVersionString(StringPtr version)
{
    Handle resource = CopyAppResource(kVersionType, kVersionId);
    // A resource of exactly six bytes also yields "?.?"; for longer ones, CopyStringFromBlock
    // clamps the string's length to the bytes present.
    if (resource && GetHandleSize(resource) > kHeaderBytes) {
        CopyStringFromBlock(*resource + kHeaderBytes, GetHandleSize(resource) - kHeaderBytes,
            version);
    } else {
        // Copies the length byte 3 and the three characters.
        std::memcpy(version, "\x03?.?", 4);
    }
    if (resource)
        DisposeHandle(resource);
}

Boolean IsFinalRelease()
{
    UInt8 header[kHeaderBytes];
    return !ReadHeader(header) || header[2] == kFinalStage;
}

Boolean IsVersionRegion15()
{
    return RegionIs(15);
}

Boolean IsVersionRegion14()
{
    return RegionIs(14);
}
