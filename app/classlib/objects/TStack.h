// A last-in, first-out stack on TArray. Pop hands the element back to the caller without
// disposing it and without shrinking the block; the next Push resizes the block to the new
// count.
#pragma once

#include "objects/TArray.h"

class TStack : public TArray {
public:
    virtual void Push(ArrayElement element);
    // The last element, now the caller's; 0 on an empty stack, which stays unchanged.
    virtual ArrayElement Pop();
};
