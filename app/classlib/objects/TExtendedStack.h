// A stack of doubles, each kept in its own 8-byte handle that the stack owns.
#pragma once

#include "objects/TStack.h"

class TExtendedStack : public TStack {
public:
    virtual void PushExtended(double value);
    // The top value, its handle disposed; 0.0 on an empty stack.
    virtual double PopExtended();
};
