/*
 * Typed access to the user-item list: items are stored in and read from the array's object
 * storage, cast to TUserItem.
 */
#include "controls/TUserItemsArray.h"

#include "controls/TUserItem.h"

void TUserItemsArray::AddUserItem(TUserItem* item)
{
    AddObject(item);
}

TUserItem* TUserItemsArray::GetUserItem(UInt32 index) const
{
    return static_cast<TUserItem*>(GetObject(index));
}
