// Asks systemd-logind on the system bus whether it can suspend the machine. The question goes
// over a connection to the system bus made for it and closed after it (the bus library finds
// the bus as every program does: DBUS_SYSTEM_BUS_ADDRESS, else the standard socket).
#include "platform/Gestalt.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QLoggingCategory>
#include <QMutex>
#include <QString>
#include <QVariant>

namespace {

Q_LOGGING_CATEGORY(lcGestalt, "mirrorlane.platform.gestalt")

constexpr int kTimeoutMilliseconds = 2000;

QMutex gMutex;
int gCanSleep = -1;   // -1 not asked yet, then 0 or 1
int gProbeNumber = 0;

bool AskLogind()
{
    const QString name = QStringLiteral("mirrorlane-sleep-probe-%1").arg(++gProbeNumber);
    bool canSleep = false;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SystemBus, name);
        if (!bus.isConnected()) {
            qCInfo(lcGestalt) << "no system bus, no sleep:" << bus.lastError().message();
        } else {
            QDBusMessage call = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("CanSuspend"));
            const QDBusMessage reply = bus.call(call, QDBus::Block, kTimeoutMilliseconds);
            if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
                const QString answer = reply.arguments().constFirst().toString();
                canSleep = answer == QLatin1String("yes") || answer == QLatin1String("challenge");
            } else {
                qCInfo(lcGestalt) << "logind does not answer, no sleep:" << reply.errorMessage();
            }
        }
    }
    QDBusConnection::disconnectFromBus(name);
    return canSleep;
}

} // namespace

namespace platform {

bool SystemCanSleep()
{
    QMutexLocker lock(&gMutex);
    if (gCanSleep < 0)
        gCanSleep = AskLogind() ? 1 : 0;
    return gCanSleep == 1;
}

void ResetGestaltForTesting()
{
    QMutexLocker lock(&gMutex);
    gCanSleep = -1;
}

} // namespace platform
