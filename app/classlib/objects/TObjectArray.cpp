/*
 * Owns its objects: each Delete frees the object before closing the gap, and Free deletes from the
 * front until the array is empty, then releases the block and the object.
 */
#include "objects/TObjectArray.h"

void TObjectArray::Free()
{
    while (fCount > 0)
        Delete(0);
    FreeBlockAndObject();
}

void TObjectArray::Delete(UInt32 index)
{
    // A null slot has nothing to free, so only its gap is closed.
    if (TObject* object = GetObject(index))
        object->Free();
    CloseGap(index);
}

void TObjectArray::AddObject(TObject* object)
{
    Add(AsElement(object));
}

void TObjectArray::InsertObjectAfter(TObject* object, UInt32 index)
{
    InsertAfter(AsElement(object), index);
}

TObject* TObjectArray::GetObject(UInt32 index) const
{
    return ElementAs<TObject*>(Get(index));
}
