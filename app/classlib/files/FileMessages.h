// The messages that file operations show: items of the application's string list 2001, put up
// in the message dialog (4009). A hook takes the message instead (tests record it); when the
// dialog cannot be made the message is written to the standard error stream.
#pragma once

#include "platform/Types.h"

enum : SInt16 {
    kFileMessagesListId = 2001,
    kNoRoomOnDiskItem = 3,
    kDiskLockedItem = 4,
    kFileLockedItem = 5,
    kUntitledDocumentItem = 8,
    kNewerFormatItem = 12,
};

using MessageDialogHook = void (*)(ConstStr255Param message);
void SetMessageDialogHook(MessageDialogHook hook);

// Shows item `item` of string list 2001 and waits until the user dismisses it.
void ShowFileMessage(SInt16 item);
