// An array of objects that it owns: deleting an element frees the object, and freeing the
// array frees every object first. Objects cannot be duplicated, so CopyElement and Move do not
// apply to this array.
#pragma once

#include "objects/TArray.h"

class TObjectArray : public TArray {
public:
    void Free() override;
    void Delete(UInt32 index) override;

    virtual void AddObject(TObject* object);
    virtual void InsertObjectAfter(TObject* object, UInt32 index);
    virtual TObject* GetObject(UInt32 index) const;
};
