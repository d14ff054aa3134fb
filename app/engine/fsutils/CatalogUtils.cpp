/*
 * Turns both specifications into FSRefs, reads the source's gettable catalog fields and writes the
 * settable ones to the destination; a failure before the write returns at once, so the destination
 * stays untouched.
 */
#include "fsutils/CatalogUtils.h"

#include "errors/CheckError.h"
#include "errors/LastError.h"
#include "platform/Errors.h"
#include "platform/Files.h"

void CopyCatalogInfo(const FSSpec& source, const FSSpec& destination)
{
    FSRef sourceRef;
    FSRef destinationRef;
    if (CheckResult(FSpMakeFSRef(&source, &sourceRef)) != noErr)
        return;
    if (CheckResult(FSpMakeFSRef(&destination, &destinationRef)) != noErr)
        return;
    FSCatalogInfo info {};
    if (CheckResult(FSGetCatalogInfo(&sourceRef, kFSCatInfoGettableInfo, &info, nullptr, nullptr, nullptr)) != noErr)
        return;
    gLastError = FSSetCatalogInfo(&destinationRef, kFSCatInfoSettableInfo, &info);
    if (gLastError != ioErr)
        CheckError(gLastError);
}
