// One D-Bus method call made without waiting: a connection of its own is opened for it and
// closed when the answer (or the error) has arrived, so that the bus in use is always the one
// the environment names at the time of the call (DBUS_SYSTEM_BUS_ADDRESS,
// DBUS_SESSION_BUS_ADDRESS, else the standard ones). Errors are logged; the reply handler runs
// on the main thread from the event loop.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>

#include <functional>

namespace busCall {

using ReplyHandler = std::function<void(const QDBusMessage& reply)>;

// Sends the call; false (logged) when the bus cannot be reached. `what` names the request in
// the log. The handler, when given, runs with the reply or the error message.
bool Send(QDBusConnection::BusType bus, const QDBusMessage& call, const char* what,
    ReplyHandler onReply = {});

// Opens a connection of its own to the bus; an unconnected one when the bus cannot be reached.
QDBusConnection Connect(QDBusConnection::BusType bus, QString* name);

} // namespace busCall
