// A list of window objects, not owned.
#pragma once

#include "objects/TLongIntArray.h"

class TWindow;

class TWindowObjectArray : public TLongIntArray {
public:
    virtual void AddWindowObject(TWindow* window);
    // Removes the first occurrence; nothing when the object is not listed.
    virtual void RemoveWindowObject(TWindow* window);
    virtual TWindow* GetWindowObject(UInt32 index) const;
};
