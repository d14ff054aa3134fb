/*
 * Rejects an id already on the stack and clears folderLoopFound after each accepted push, so the
 * flag reflects only the latest push.
 */
#include "scan/TScanDirectoryStack.h"

#include "run/RunState.h"
#include "run/TRunRecords.h"

void TScanDirectoryStack::Free()
{
    FreeBlockAndObject();
}

void TScanDirectoryStack::PushLong(SInt32 directory)
{
    UInt32 index = 0;
    if (Find(NumberElement(directory), index)) {
        gRunState.folderLoopFound = true;
        RunRecords().LogFolderLoop();
        return;
    }
    TLongStack::PushLong(directory);
    gRunState.folderLoopFound = false;
}
