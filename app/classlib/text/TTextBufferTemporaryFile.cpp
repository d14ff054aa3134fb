/*
 * Init finds the temporary folder, picks a unique name from the "TempTextBuffer" base, creates the
 * file and opens its data fork. A failure at any step leaves the object without a created file.
 * Free copies the spec and the creation flag before TFile::Free closes the file, then deletes the
 * file only if this object created it.
 */
#include "text/TTextBufferTemporaryFile.h"

#include "errors/CheckError.h"
#include "files/FileNames.h"
#include "files/SystemFolders.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/TextUtils.h"

#include <cstring>

void TTextBufferTemporaryFile::Init()
{
    TFile::Init();
    SInt16 vRefNum = 0;
    SInt32 dirID = 0;
    if (CheckResult(FindSystemFolder(kTemporaryFolderType, &vRefNum, &dirID)) != noErr)
        return;
    fileSpec.vRefNum = vRefNum;
    fileSpec.parID = dirID;
    Str255 base;
    platform::SetPascalString(base, "TempTextBuffer");
    Str255 name;
    if (CheckResult(MakeUniqueFileName(vRefNum, dirID, base, name)) != noErr)
        return;
    std::memcpy(fileSpec.name, name, size_t(name[0]) + 1);
    // onDisk marks a file this object made, and so may delete.
    if (CreateFile()) {
        onDisk = true;
        OpenDataFork();
    }
}

void TTextBufferTemporaryFile::Free()
{
    const FSSpec spec = fileSpec;
    const Boolean created = onDisk;
    TFile::Free();
    if (created)
        CheckResult(FSpDelete(&spec));
}
