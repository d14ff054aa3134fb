// A text built in memory line by line and later written to a file in one piece.
//
// The text lives in one relocatable block whose size is exactly the text's length: bytes in the
// system's encoding, lines ending with a carriage return (13), no terminator. Every append
// resizes the block by exactly what it adds.
#pragma once

#include "objects/TObject.h"

class TTextEdit;

class TTextBuffer : public TObject {
public:
    // Releases the text, then the object.
    void Free() override;
    // An empty text. Memory errors are reported.
    virtual void Init();

    // Appends the characters of s (not its length byte).
    virtual void AppendString(ConstStr255Param s);
    virtual void AppendByte(UInt8 c);
    // Appends a carriage return.
    virtual void AppendReturn();
    // Replaces the whole text of the field with this text (the field keeps at most its limit).
    virtual void ShowInTextEdit(TTextEdit* field);
    virtual UInt32 Length();
    // The text's block, still owned by the buffer: the caller may read or write it out, but does
    // not release it.
    virtual Handle TextHandle();
    // Empties the text.
    virtual void Clear();

protected:
    // Appends count bytes; false (text unchanged) when the block cannot grow.
    Boolean AppendBytes(const void* bytes, Size count);

    Handle fText = nullptr;
};
