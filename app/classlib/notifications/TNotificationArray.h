// The notifications posted and not yet answered, owned by the array: deleting one frees it,
// which removes its platform request.
#pragma once

#include "objects/TArray.h"

class TNotification;

class TNotificationArray : public TArray {
public:
    void Free() override;
    void Delete(UInt32 index) override;

    virtual void AddNotification(TNotification* notification);
    // Deletes the first occurrence.
    virtual void RemoveNotification(TNotification* notification);
    virtual TNotification* GetNotification(UInt32 index) const;
};

// The library's list, made by the event loop's Init.
extern TNotificationArray* gNotifications;

// When the application comes to the front: for as many notifications as the list holds when
// it starts, the first runs Respond and is deleted.
void PostPendingNotifications();
// Draws the user to the application from the background: a polite notification with the small
// icons of icon family 128, posted without waiting.
void RequestAttention();
