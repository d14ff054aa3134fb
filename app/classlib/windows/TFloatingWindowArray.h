// The platform windows of the visible floating windows, in the order they were shown. The
// windows are not owned: deleting an element only closes the gap.
#pragma once

#include "objects/TArray.h"

using WindowRef = struct OpaqueWindowPtr*;

class TFloatingWindowArray : public TArray {
public:
    void Free() override;
    void Delete(UInt32 index) override;

    virtual void AddWindow(WindowRef window);
    // Removes the first occurrence; nothing when the window is not listed.
    virtual void RemoveWindow(WindowRef window);
    virtual WindowRef GetWindow(UInt32 index) const;
};
