/*
 * Init makes an empty block with NewHandle, just as the base buffer does.
 */
#include "text/TTextBufferUsingTempMem.h"

#include "objects/ReportResult.h"
#include "platform/Memory.h"

void TTextBufferUsingTempMem::Init()
{
    InitObject();
    fText = NewHandle(0);
    CheckMemError();
}
