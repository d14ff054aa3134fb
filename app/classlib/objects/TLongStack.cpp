/*
 * Pushes and pops 32-bit numbers through TStack, converting each one to and from an element.
 */
#include "objects/TLongStack.h"

void TLongStack::PushLong(SInt32 value)
{
    Push(NumberElement(value));
}

SInt32 TLongStack::PopLong()
{
    return SInt32(Pop());
}
