// A stack of 32-bit numbers (directory ids, for example).
#pragma once

#include "objects/TStack.h"

class TLongStack : public TStack {
public:
    virtual void PushLong(SInt32 value);
    // 0 on an empty stack.
    virtual SInt32 PopLong();
};
