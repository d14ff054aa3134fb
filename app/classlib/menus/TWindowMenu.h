// The Window menu: a few fixed items followed by the titles of the open windows, in the order
// they were added. Choosing a title brings that window to the front. The menu is disabled while
// no window is listed.
#pragma once

#include "objects/TObject.h"
#include "platform/Types.h"

class TWindow;
class TWindowObjectArray;

class TWindowMenu : public TObject {
public:
    // Frees the list, not the windows.
    void Free() override;
    Boolean IsValid() const override;
    virtual void Init(SInt16 menuID, UInt16 fixedItems);
    // The first window listed enables the whole menu.
    virtual void AddWindow(TWindow* window);
    // The last window leaving disables the whole menu.
    virtual void RemoveWindow(TWindow* window);
    // Deletes the items after the fixed ones and appends each listed window's title as it
    // stands.
    virtual void Rebuild();
    // Items above the fixed ones select their window; the fixed items are left to the caller.
    virtual void ChooseItem(SInt16 item);
    // Selects every window from the first to the last, so the last ends in front.
    virtual void SelectAllWindows();
    // From the last to the first, so the first ends in front.
    virtual void SelectAllWindowsReversed();

    SInt16 fMenuID = 0;
    UInt16 fFixedItems = 0;
    TWindowObjectArray* fWindows = nullptr;
};
