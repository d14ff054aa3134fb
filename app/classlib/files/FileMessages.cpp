#include "files/FileMessages.h"

#include "drawing/InfoDialogs.h"
#include "errors/BusyCursor.h"
#include "files/ApplicationResources.h"
#include "platform/Dialogs.h"

#include <cstdio>

namespace {

MessageDialogHook gMessageHook = nullptr;

} // namespace

void SetMessageDialogHook(MessageDialogHook hook)
{
    gMessageHook = hook;
}

void ShowFileMessage(SInt16 item)
{
    Str255 message;
    GetAppIndString(kFileMessagesListId, item, message);
    StopBusyCursor();
    if (gMessageHook) {
        gMessageHook(message);
        return;
    }
    // The person is told in the message dialog; only when that dialog cannot be made (its
    // resource is missing) does the message go to the standard error stream.
    static const unsigned char kEmpty[1] = {0};
    ParamText(message, kEmpty, kEmpty, kEmpty);
    if (ShowOKDialog(kMessageDialogId) != 0)
        return;
    std::fprintf(stderr, "Mirrorlane: %.*s (message %d of list %d)\n", int(message[0]),
        reinterpret_cast<const char*>(message + 1), int(item), int(kFileMessagesListId));
}
