/*
 * Holds a systemd-logind inhibitor lock while activity keeps arriving. Each report restarts a
 * single-shot timer and, when no lock is held or requested, sends an asynchronous Inhibit call. A
 * duplicate of the reply's descriptor is kept in fLockFd. When the timer fires, Release clears
 * fWanted and closes the descriptor. UpdateSystemActivity and the platform functions reach the one
 * shared instance.
 */
#include "system/KeepAwake.h"

#include "platform/Errors.h"
#include "platform/Processes.h"
#include "system/BusCall.h"

#include <QDBusUnixFileDescriptor>
#include <QLoggingCategory>

#include <fcntl.h>
#include <unistd.h>

namespace {

Q_LOGGING_CATEGORY(lcKeepAwake, "mirrorlane.platform.keepawake")

constexpr SInt32 kDefaultInterval = 60 * 1000;

} // namespace

KeepAwake& KeepAwake::Shared()
{
    static KeepAwake keepAwake;
    return keepAwake;
}

KeepAwake::KeepAwake()
{
    // Single-shot, so each report's restart pushes the release back by one full interval.
    fReleaseTimer.setSingleShot(true);
    fReleaseTimer.setInterval(kDefaultInterval);
    QObject::connect(&fReleaseTimer, &QTimer::timeout, [this] { Release(); });
}

void KeepAwake::ReportActivity()
{
    fWanted = true;
    fReleaseTimer.start();
    // fRequestPending keeps a second Inhibit call from being sent while one is in flight.
    if (fLockFd < 0 && !fRequestPending)
        RequestLock();
}

void KeepAwake::SetInterval(SInt32 milliseconds)
{
    fReleaseTimer.setInterval(milliseconds);
}

void KeepAwake::RequestLock()
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"),
        QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
        QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep:idle") << QStringLiteral("Mirrorlane")
         << QStringLiteral("A backup is running") << QStringLiteral("block");
    // Send returns false when the bus cannot be reached, which leaves nothing pending, so the next
    // report tries again.
    fRequestPending = busCall::Send(QDBusConnection::SystemBus, call, "Inhibit",
        [this](const QDBusMessage& reply) {
            fRequestPending = false;
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
                return;
            auto descriptor = qvariant_cast<QDBusUnixFileDescriptor>(reply.arguments().first());
            if (!descriptor.isValid())
                return;
            // The reply's descriptor closes with it; the lock is held by a duplicate.
            TakeLock(fcntl(descriptor.fileDescriptor(), F_DUPFD_CLOEXEC, 0));
        });
}

void KeepAwake::TakeLock(int fd)
{
    if (fd < 0)
        return;
    // A lock that arrives after Release, or while another is held, is closed instead of being
    // kept.
    if (!fWanted || fLockFd >= 0) {
        close(fd);
        return;
    }
    fLockFd = fd;
    qCInfo(lcKeepAwake) << "keeping the machine awake";
}

void KeepAwake::Release()
{
    fWanted = false;
    fReleaseTimer.stop();
    if (fLockFd >= 0) {
        close(fLockFd);
        fLockFd = -1;
        qCInfo(lcKeepAwake) << "the machine may sleep again";
    }
}

OSErr UpdateSystemActivity(UInt8 activity)
{
    // Every value up to HDActivity counts the same: each one only restarts the countdown.
    if (activity > HDActivity)
        return paramErr;
    KeepAwake::Shared().ReportActivity();
    return noErr;
}

namespace platform {

void SetKeepAwakeInterval(SInt32 milliseconds)
{
    KeepAwake::Shared().SetInterval(milliseconds);
}

bool HoldsKeepAwakeLock()
{
    return KeepAwake::Shared().HoldsLock();
}

} // namespace platform
