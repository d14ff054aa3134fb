#include "files/FileMessages.h"

#include "errors/BusyCursor.h"
#include "files/ApplicationResources.h"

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
    std::fprintf(stderr, "Mirrorlane: %.*s (message %d of list %d)\n", int(message[0]),
        reinterpret_cast<const char*>(message + 1), int(item), int(kFileMessagesListId));
}
