// Shared steps of the Dialog Manager's calls: looking a dialog up, making one from item specs,
// and drawing in its port.
#pragma once

#include "platform/Dialogs.h"
#include "platform/Errors.h"

#include "toolbox/dialogs/DialogRecord.h"

namespace toolbox {

DialogRecord* LiveDialog(DialogRef dialog);
DialogRef MakeDialog(const Rect& bounds, ConstStr255Param title, bool visible, SInt16 procID,
    WindowRef behind, bool goAway, SRefCon refCon, const std::vector<DialogItemSpec>& items);
// Draws one item (not controls, which draw themselves).
void DrawDialogItem(DialogRecord& dialog, DialogItemIndex index);
// Handles an event for the dialog: clicks in items, keys for the focused field, activation,
// updates and idle time. True with *itemHit when an enabled item was hit.
bool HandleDialogEvent(DialogRecord& dialog, const EventRecord& event, DialogItemIndex* itemHit);
// Shows a button item pressed for a moment, as a click would.
void FlashItem(DialogRecord& dialog, DialogItemIndex index);

// The dialog's port is current for the life of the object.
class PortScope {
public:
    explicit PortScope(DialogRecord* dialog);
    ~PortScope();
    PortScope(const PortScope&) = delete;
    PortScope& operator=(const PortScope&) = delete;

private:
    GrafPtr fSaved = nullptr;
};

} // namespace toolbox
