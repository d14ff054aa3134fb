/*
 * Writes and reads the resources that every document carries, always in the current resource file,
 * which the caller must already have made the document's. WriteDocumentResources copies three
 * kinds of item from the application: the version resources, the missing-application string and
 * the format version. It stores the format version as two big-endian bytes, and
 * ReadStoredFormatVersion reads those two bytes back.
 */
#include "files/DocumentResources.h"

#include "errors/CheckError.h"
#include "files/ApplicationResources.h"
#include "objects/ReportResult.h"
#include "platform/BigEndian.h"
#include "platform/Errors.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

namespace {

const unsigned char kEmptyName[1] = {0};

// Puts data into the current resource file as type/id, in place of any resource already there.
// The file takes data over; when it cannot, data is released.
void ReplaceResource(Handle data, ResType type, SInt16 id)
{
    // The old handle is disposed only after its removal succeeded.
    if (Handle old = Get1Resource(type, id)) {
        RemoveResource(old);
        if (CheckResult(ResError()) == noErr)
            DisposeHandle(old);
    }
    AddResource(data, type, id, kEmptyName);
    if (CheckResult(ResError()) != noErr)
        DisposeHandle(data);
}

void CopyFromApplication(ResType appType, SInt16 appId, SInt16 documentId)
{
    if (Handle copy = CopyAppResource(appType, appId))
        ReplaceResource(copy, appType, documentId);
}

} // namespace

void WriteDocumentResources(UInt16 formatVersion)
{
    CopyFromApplication(kVersionResType, 1, 1);
    CopyFromApplication(kVersionResType, 2, 2);
    Handle version = NewHandle(2);
    if (CheckMemError() == noErr && version) {
        // Big-endian, so a format version of 3 is stored as the bytes 0 and 3 on every processor.
        platform::PutBig16(reinterpret_cast<UInt8*>(*version), formatVersion);
        ReplaceResource(version, kFormatVersionResType, kFormatVersionResId);
    }
    CopyFromApplication(kStringResType, kAppMissingAppStringId, kMissingAppStringId);
}

UInt16 ReadStoredFormatVersion()
{
    Handle stored = Get1Resource(kFormatVersionResType, kFormatVersionResId);
    if (!stored)
        return 0;
    UInt16 version = 0;
    if (GetHandleSize(stored) >= 2)
        version = platform::GetBig16(reinterpret_cast<const UInt8*>(*stored));
    ReleaseResource(stored);
    return version;
}
