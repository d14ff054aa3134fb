// A request for the user's attention while the application is in the background: the
// application is marked, its windows ask for attention, the alert sound plays and, where the
// desktop offers them, a desktop notification shows the message. The notification stays in
// gNotifications until the user answers it or the application comes to the front; either way
// Respond runs and the notification is freed, which withdraws the platform request.
#pragma once

#include "objects/TObject.h"
#include "platform/Icons.h"
#include "platform/Notification.h"

class TNotification : public TObject {
public:
    void Free() override;
    Boolean IsValid() const override;
    // Allocates the request and fills it: mark 1, no icon, the alert sound, no message, the
    // library's response routine, the notification as reference constant.
    virtual void Init();
    // Installs the request and adds the notification to gNotifications.
    virtual void Post();
    // What to do once the user has brought the application forward; nothing here.
    virtual void Respond();
    // The message shown with the notification.
    virtual void SetMessage(ConstStr255Param text);
    // The small icons of the icon family become the request's icon.
    virtual void SetIcon(SInt16 iconFamilyId);

    NMRecPtr fRequest = nullptr;
    Str255 fMessage = {};
    NMUPP fResponseProc = nullptr;
};

// The library's response routine: the notification named by the request runs Respond and is
// removed from gNotifications and freed.
void NotificationResponse(NMRecPtr request);
