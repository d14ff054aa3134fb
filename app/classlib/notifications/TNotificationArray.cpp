/*
 * Keeps the posted notifications as pointer elements of a TArray that owns them. Delete frees a
 * notification, and TArray::Remove goes through Delete, so RemoveNotification frees one too.
 * PostPendingNotifications answers and deletes the pending ones. RequestAttention creates and
 * posts a polite notification.
 */
#include "notifications/TNotificationArray.h"

#include "notifications/TNotification.h"
#include "notifications/TPoliteNotification.h"
#include "objects/ReportResult.h"
#include "platform/Errors.h"

TNotificationArray* gNotifications = nullptr;

namespace {

constexpr SInt16 kAttentionIconFamily = 128;

} // namespace

void TNotificationArray::Free()
{
    // Deleting from the front one at a time frees each notification before the block itself goes.
    while (Count() > 0)
        Delete(0);
    FreeBlockAndObject();
}

void TNotificationArray::Delete(UInt32 index)
{
    TNotification* notification = GetNotification(index);
    // Out of the list before it is freed: freeing may run code that looks at the list.
    CloseGap(index);
    if (notification)
        notification->Free();
}

void TNotificationArray::AddNotification(TNotification* notification)
{
    Add(AsElement(notification));
}

void TNotificationArray::RemoveNotification(TNotification* notification)
{
    Remove(AsElement(notification));
}

TNotification* TNotificationArray::GetNotification(UInt32 index) const
{
    return ElementAs<TNotification*>(Get(index));
}

void PostPendingNotifications()
{
    if (!gNotifications)
        return;
    // n is the count at the start, so a notification added during a Respond waits for the next
    // call. The second test stops the loop early if a Respond empties the list.
    for (UInt32 n = gNotifications->Count(); n > 0 && gNotifications->Count() > 0; --n) {
        if (TNotification* first = gNotifications->GetNotification(0))
            first->Respond();
        gNotifications->Delete(0);
    }
}

void RequestAttention()
{
    auto* notification = new TPoliteNotification;
    // The notification may free itself inside Post when the application is already in front, so it
    // is not used after Post.
    if (CheckMemError() != noErr || !notification)
        return;
    notification->Init();
    notification->SetIcon(kAttentionIconFamily);
    notification->Post();
}
