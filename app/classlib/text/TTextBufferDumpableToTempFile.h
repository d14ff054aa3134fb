// A text buffer that keeps its memory small by writing its text to a temporary file whenever
// the block reaches a threshold (50000 bytes unless set otherwise). The whole text is the spill
// file's contents followed by the bytes still in the block. The update report derives from it.
#pragma once

#include "text/TTextBuffer.h"

class TTextBufferTemporaryFile;

class TTextBufferDumpableToTempFile : public TTextBuffer {
public:
    // Frees the spill file (which deletes it), then the buffer.
    void Free() override;
    // An empty text and a new, open spill file.
    void Init() override;

    void AppendString(ConstStr255Param s) override;
    void AppendByte(UInt8 c) override;
    void AppendReturn() override;

    // With 0 every append goes to the file at once.
    virtual void SetSpillThreshold(UInt32 n);
    // Writes the block to the end of the spill file and empties it once it holds the threshold
    // or more. A write that fails keeps the text in memory (the file is cut back to what it
    // held), so nothing is lost.
    virtual void SpillIfFull();

    TTextBufferTemporaryFile* fSpillFile = nullptr;
    UInt32 fSpillThreshold = 0;
};
