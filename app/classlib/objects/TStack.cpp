/*
 * Pushes by appending, and pops by reading the last element and then lowering the count without
 * touching the block.
 */
#include "objects/TStack.h"

void TStack::Push(ArrayElement element)
{
    Add(element);
}

ArrayElement TStack::Pop()
{
    if (fCount == 0)
        return 0;
    ArrayElement top = Get(fCount - 1);
    --fCount;
    return top;
}
