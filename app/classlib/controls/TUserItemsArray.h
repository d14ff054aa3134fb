// The registered user items, owned: deleting one frees it.
#pragma once

#include "objects/TObjectArray.h"

class TUserItem;

class TUserItemsArray : public TObjectArray {
public:
    virtual void AddUserItem(TUserItem* item);
    virtual TUserItem* GetUserItem(UInt32 index) const;
};
