/*
 * Makes one asynchronous D-Bus call on a privately named connection. Connect names it with a
 * counter. Send issues the call, and when the call finishes, it logs any error, runs the caller's
 * handler, schedules the watcher for deletion and drops the connection by its name.
 */
#include "system/BusCall.h"

#include <QDBusError>
#include <QDBusPendingCallWatcher>
#include <QLoggingCategory>

namespace busCall {

namespace {

Q_LOGGING_CATEGORY(lcBus, "mirrorlane.platform.bus")

int gConnectionNumber = 0;

} // namespace

// Names count up from 1 within the process, so each call's connection has a name of its own.
QDBusConnection Connect(QDBusConnection::BusType bus, QString* name)
{
    *name = QStringLiteral("mirrorlane-call-%1").arg(++gConnectionNumber);
    return QDBusConnection::connectToBus(bus, *name);
}

bool Send(QDBusConnection::BusType bus, const QDBusMessage& call, const char* what,
    ReplyHandler onReply)
{
    QString name;
    QDBusConnection connection = Connect(bus, &name);
    if (!connection.isConnected()) {
        qCWarning(lcBus) << what << "not sent, no bus:" << connection.lastError().message();
        // The name stays registered even when connecting fails, so it is dropped here.
        QDBusConnection::disconnectFromBus(name);
        return false;
    }
    auto* watcher = new QDBusPendingCallWatcher(connection.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
        [watcher, name, what, onReply = std::move(onReply)] {
            const QDBusMessage reply = watcher->reply();
            if (reply.type() == QDBusMessage::ErrorMessage)
                qCWarning(lcBus) << what << "failed:" << reply.errorName() << reply.errorMessage();
            if (onReply)
                onReply(reply);
            watcher->deleteLater();
            // Dropped only after the handler has run with the reply.
            QDBusConnection::disconnectFromBus(name);
        });
    return true;
}

} // namespace busCall
