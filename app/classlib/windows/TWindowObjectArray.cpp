/*
 * Stores TWindow pointers as elements of a TLongIntArray, casting them on the way in and out.
 * RemoveWindowObject finds the object by linear search and deletes only the first match.
 */
#include "windows/TWindowObjectArray.h"

void TWindowObjectArray::AddWindowObject(TWindow* window)
{
    Add(AsElement(window));
}

void TWindowObjectArray::RemoveWindowObject(TWindow* window)
{
    for (UInt32 i = 0; i < Count(); ++i)
        if (Get(i) == AsElement(window)) {
            Delete(i);
            return;
        }
}

TWindow* TWindowObjectArray::GetWindowObject(UInt32 index) const
{
    return ElementAs<TWindow*>(Get(index));
}
