/*
 * Maps four core events to logind method calls on the system bus, each sent through busCall::Send
 * without waiting for a reply.
 */
#include "system/LogindRequests.h"

#include "system/BusCall.h"

#include <QVariant>

namespace logind {

namespace {

const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
// The session of the user's desktop, as logind resolves it for the caller.
const QString kSessionPath = QStringLiteral("/org/freedesktop/login1/session/auto");
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");

// Sends the Manager method named by `method`, which also labels the call for busCall::Send.
void ManagerCall(const char* method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kManagerPath, kManager,
        QString::fromLatin1(method));
    call << true;   // interactive: the user may be asked to authorise it
    busCall::Send(QDBusConnection::SystemBus, call, method);
}

} // namespace

// Ending the session calls Terminate on the caller's own session object, while the three power
// actions go to the Manager; any other event sends nothing and returns false.
bool RequestForEvent(AEEventID eventID)
{
    switch (eventID) {
    case kAEReallyLogOut:
        busCall::Send(QDBusConnection::SystemBus,
            QDBusMessage::createMethodCall(kService, kSessionPath, kSession,
                QStringLiteral("Terminate")),
            "Terminate");
        return true;
    case kAESleep:
        ManagerCall("Suspend");
        return true;
    case kAEShutDown:
        ManagerCall("PowerOff");
        return true;
    case kAERestart:
        ManagerCall("Reboot");
        return true;
    default:
        return false;
    }
}

} // namespace logind
