// A text of any length kept in a handle. The block holds exactly the text's bytes (UTF-8, no
// length byte, no terminator), so its size is the text's length.
#pragma once

#include "objects/TObject.h"

class TUnlimitedString : public TObject {
public:
    // Disposes the text and then the object.
    void Free() override;
    // An empty text.
    virtual void Init();

    // Replaces the text with the characters of a Pascal string.
    virtual void SetText(ConstStr255Param text);
    // Replaces the text with a copy of the whole block of another handle.
    virtual void SetTextFromHandle(Handle text);
    // The text as a Pascal string, cut to 255 bytes at a character boundary; returns destination.
    virtual StringPtr GetText(StringPtr destination) const;
    // The text's handle, still owned by the object.
    virtual Handle GetTextHandle() const;
    // The byte at the zero-based index, sign-extended from 8 bits.
    virtual SInt16 GetChar(Size index) const;
    virtual Size Length() const;
    // Resizes the text to length bytes: a shorter length cuts it, new bytes are undefined.
    virtual void SetLength(Size length);

protected:
    Handle fText = nullptr;
};
