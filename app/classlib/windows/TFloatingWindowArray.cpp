/*
 * Keeps the platform windows of the shown floating palettes in a TArray, storing each WindowRef as
 * an element and converting it back on read. RemoveWindow finds the window by linear search and
 * deletes only the first match, which only closes the gap.
 */
#include "windows/TFloatingWindowArray.h"

void TFloatingWindowArray::Free()
{
    FreeBlockAndObject();
}

void TFloatingWindowArray::Delete(UInt32 index)
{
    CloseGap(index);
}

void TFloatingWindowArray::AddWindow(WindowRef window)
{
    Add(AsElement(window));
}

void TFloatingWindowArray::RemoveWindow(WindowRef window)
{
    for (UInt32 i = 0; i < Count(); ++i)
        if (Get(i) == AsElement(window)) {
            Delete(i);
            return;
        }
}

WindowRef TFloatingWindowArray::GetWindow(UInt32 index) const
{
    return ElementAs<WindowRef>(Get(index));
}
