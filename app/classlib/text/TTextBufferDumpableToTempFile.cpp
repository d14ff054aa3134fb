/*
 * Adds spilling to the text buffer. Each public append first lets the base class grow the block.
 * SpillIfFull then compares the block's length with fSpillThreshold and, once it is reached,
 * writes the whole block to the end of the open spill file and empties the block. Init must run
 * first so that the file exists and the threshold is set.
 */
#include "text/TTextBufferDumpableToTempFile.h"

#include "errors/CheckError.h"
#include "errors/LastError.h"
#include "objects/ReportResult.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "text/TTextBufferTemporaryFile.h"

namespace {

enum : UInt32 { kDefaultSpillThreshold = 50000 };

} // namespace

void TTextBufferDumpableToTempFile::Init()
{
    TTextBuffer::Init();
    fSpillFile = new TTextBufferTemporaryFile;
    CheckMemError();
    if (fSpillFile)
        fSpillFile->Init();
    fSpillThreshold = kDefaultSpillThreshold;
}

void TTextBufferDumpableToTempFile::Free()
{
    if (fSpillFile) {
        fSpillFile->Free();
        fSpillFile = nullptr;
    }
    TTextBuffer::Free();
}

void TTextBufferDumpableToTempFile::AppendString(ConstStr255Param s)
{
    TTextBuffer::AppendString(s);
    SpillIfFull();
}

void TTextBufferDumpableToTempFile::AppendByte(UInt8 c)
{
    TTextBuffer::AppendByte(c);
    SpillIfFull();
}

void TTextBufferDumpableToTempFile::AppendReturn()
{
    TTextBuffer::AppendReturn();
    SpillIfFull();
}

void TTextBufferDumpableToTempFile::SetSpillThreshold(UInt32 n)
{
    fSpillThreshold = n;
}

void TTextBufferDumpableToTempFile::SpillIfFull()
{
    // Example: with a threshold of 50000 and a block of 49990, appending 20 bytes gives 50010, so
    // the block spills.
    if (Length() < fSpillThreshold)
        return;
    // Without a spill file the text simply stays in memory.
    if (!fSpillFile || fSpillFile->dataForkRefNum == 0 || Length() == 0)
        return;
    SInt16 refNum = fSpillFile->dataForkRefNum;
    // The file position before the write, so that a failed write can be undone by cutting the file
    // back to it and moving the mark there.
    long before = 0;
    if (CheckResult(GetFPos(refNum, &before)) != noErr)
        return;
    fSpillFile->WriteHandle(fText);
    if (gLastError != noErr) {
        SetEOF(refNum, before);
        SetFPos(refNum, fsFromStart, before);
        return;
    }
    Clear();
}
