// A user item of a platform dialog registered with the library: the library's dialog filters
// draw it after the dialog and pass it clicks when it is a disabled user item.
#pragma once

#include "objects/TObject.h"
#include "platform/Dialogs.h"

using UserItemDrawProc = void (*)(DialogRef dialog, SInt16 item, const Rect& box);
using UserItemClickProc = void (*)(DialogRef dialog, SInt16 item, const EventRecord& event,
    const Rect& box);

class TUserItem : public TObject {
public:
    // Stores the values and marks the object valid (user items have no Init of their own).
    void Set(DialogRef dialog, SInt16 item, UserItemDrawProc draw, UserItemClickProc click);

    DialogRef fDialog = nullptr;
    SInt16 fItem = 0;
    UserItemDrawProc fDrawProc = nullptr;
    UserItemClickProc fClickProc = nullptr;
};
