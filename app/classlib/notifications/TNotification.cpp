/*
 * Wraps a Notification Manager record whose reference constant points back at the owning
 * TNotification. Init allocates and fills the record. SetMessage and SetIcon attach a message and
 * an icon, Post installs the record and enters the object into gNotifications, and Free withdraws
 * the record and disposes what it owns. When the platform calls NotificationResponse, the object
 * runs Respond, and removing it from gNotifications frees it.
 */
#include "notifications/TNotification.h"

#include "errors/CheckError.h"
#include "notifications/TNotificationArray.h"
#include "objects/ReportResult.h"
#include "platform/Errors.h"
#include "platform/Memory.h"

#include <cstring>

namespace {

constexpr IconSelectorValue kSmallIcons = 0xFF00;

} // namespace

void NotificationResponse(NMRecPtr request)
{
    // Init stored the object in nmRefCon; a null request, or an object that is no longer valid, is
    // ignored.
    auto* notification = static_cast<TNotification*>(request ? request->nmRefCon : nullptr);
    if (!notification || !notification->IsValid())
        return;
    notification->Respond();
    // Removing goes through the array's Delete, which frees the object, so nothing may touch it
    // after this call.
    if (gNotifications)
        gNotifications->RemoveNotification(notification);
}

void TNotification::Init()
{
    // NewPtrClear zeroes the record, so fields not set below start at 0. When allocation fails,
    // Init stops before InitObject and IsValid stays false.
    fRequest = reinterpret_cast<NMRecPtr>(NewPtrClear(sizeof(NMRec)));
    if (CheckMemError() != noErr || !fRequest)
        return;
    fResponseProc = NewNMUPP(NotificationResponse);
    fRequest->qType = nmType;
    fRequest->nmMark = 1;
    fRequest->nmIcon = nullptr;
    fRequest->nmSound = kNMSystemAlertSound;
    // Init resets the message, so SetMessage must come after Init for its text to reach the
    // request.
    fRequest->nmStr = nullptr;
    fRequest->nmResp = fResponseProc;
    fRequest->nmRefCon = this;
    InitObject();
}

void TNotification::Post()
{
    if (!fRequest)
        return;
    CheckResult(NMInstall(fRequest));
    if (gNotifications)
        gNotifications->AddNotification(this);
}

void TNotification::Respond() {}

void TNotification::SetMessage(ConstStr255Param text)
{
    // Copies the Pascal string together with its length byte: a length of 5 copies 6 bytes, and at
    // most 256 bytes, the size of Str255. The request points at this member copy, so the caller's
    // string need not outlive the call.
    std::memcpy(fMessage, text, size_t(text[0]) + 1);
    if (fRequest)
        fRequest->nmStr = fMessage;
}

void TNotification::SetIcon(SInt16 iconFamilyId)
{
    if (!fRequest)
        return;
    // An icon family that is missing leaves the request without an icon: the notification still
    // draws the user's attention, so there is nothing to report.
    IconSuiteRef suite = nullptr;
    if (GetIconSuite(&suite, iconFamilyId, kSmallIcons) != noErr || !suite)
        return;
    // A previous icon is disposed before the new one replaces it, so repeated calls keep one
    // suite.
    if (fRequest->nmIcon)
        DisposeIconSuite(fRequest->nmIcon, true);
    // Keeps the suite from being purged while the request refers to it.
    HNoPurge(suite);
    fRequest->nmIcon = suite;
}

Boolean TNotification::IsValid() const
{
    return TObject::IsValid() && fRequest != nullptr;
}

void TNotification::Free()
{
    if (fRequest) {
        NMRemove(fRequest);   // not installed (never posted) is no error worth telling
        if (fRequest->nmIcon)
            DisposeIconSuite(fRequest->nmIcon, true);
        // The alert-sound constant is not a handle of this object's, so it is never disposed; any
        // other non-null sound is.
        if (fRequest->nmSound && fRequest->nmSound != kNMSystemAlertSound)
            DisposeHandle(fRequest->nmSound);
        DisposePtr(reinterpret_cast<Ptr>(fRequest));
        fRequest = nullptr;
    }
    if (fResponseProc)
        DisposeNMUPP(fResponseProc);
    fResponseProc = nullptr;
    TObject::Free();
}
