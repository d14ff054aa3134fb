/*
 * Mounts and unmounts through UDisks2 on the system bus. Each public call builds a Bus, a
 * connection registered under one fixed name and dropped when the Bus is destroyed, and first
 * checks that the UDisks2 service is registered. A request is turned into block device object
 * paths with the manager's ResolveDevice. Each device is then sent the Filesystem Mount or Unmount
 * call, with authentication prompts off, until one returns a normal reply.
 */
#include "mounting/UDisksClient.h"

#include "platform/Errors.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusArgument>
#include <QVariantMap>

#include <cstdlib>

namespace mounting {

namespace {

const QString kService = QStringLiteral("org.freedesktop.UDisks2");
const QString kManagerPath = QStringLiteral("/org/freedesktop/UDisks2/Manager");
const QString kConnectionName = QStringLiteral("mirrorlane-udisks");
// In milliseconds, so a single call may block for up to two minutes.
constexpr int kCallTimeout = 120000;  // mounting a slow disk may take a while

QString SystemBusAddress()
{
    // An unset or empty variable falls back to the standard socket path.
    const char* address = std::getenv("DBUS_SYSTEM_BUS_ADDRESS");
    if (address && *address)
        return QString::fromUtf8(address);
    return QStringLiteral("unix:path=/run/dbus/system_bus_socket");
}

// A connection of its own for one operation; closed when it goes away.
class Bus {
public:
    Bus() : fConnection(QDBusConnection::connectToBus(SystemBusAddress(), kConnectionName)) {}
    ~Bus() { QDBusConnection::disconnectFromBus(kConnectionName); }

    bool HasUDisks()
    {
        // No connection, or no bus interface on it, counts as no UDisks2.
        if (!fConnection.isConnected() || !fConnection.interface())
            return false;
        return fConnection.interface()->isServiceRegistered(kService).value();
    }

    QDBusMessage Call(const QString& path, const QString& interface, const QString& method,
        const QVariantList& arguments)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(kService, path, interface, method);
        message.setArguments(arguments);
        // Blocks without running the event loop; a failure comes back as an error message, which
        // callers tell apart by type().
        return fConnection.call(message, QDBus::Block, kCallTimeout);
    }

private:
    QDBusConnection fConnection;
};

QVariantMap NoInteraction()
{
    // Makes UDisks2 refuse, rather than prompt, when the user is not allowed.
    return QVariantMap {{QStringLiteral("auth.no_user_interaction"), true}};
}

// The block device objects that match one description ("uuid", "label" or "path").
QList<QDBusObjectPath> Resolve(Bus& bus, const QString& key, const QString& value)
{
    QVariantMap spec {{key, value}};
    QDBusMessage reply = bus.Call(kManagerPath, QStringLiteral("org.freedesktop.UDisks2.Manager"),
        QStringLiteral("ResolveDevice"), {spec, QVariantMap()});
    QList<QDBusObjectPath> paths;
    // An error reply yields an empty list; a normal reply carries an array of object paths.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return paths;
    const QDBusArgument argument = reply.arguments().first().value<QDBusArgument>();
    argument >> paths;
    return paths;
}

QList<QDBusObjectPath> Devices(Bus& bus, const MountRequest& request)
{
    QList<QDBusObjectPath> found;
    // Each description is tried only when the one before found nothing: e.g. key "uuid:1234:/srv"
    // is looked up as uuid 1234, then the name as a label, then a /dev source by path. A share
    // source never gets the path lookup.
    if (!request.Uuid().empty())
        found = Resolve(bus, QStringLiteral("uuid"), QString::fromStdString(request.Uuid()));
    if (found.isEmpty() && !request.name.empty())
        found = Resolve(bus, QStringLiteral("label"), QString::fromStdString(request.name));
    if (found.isEmpty() && request.source.rfind("/dev/", 0) == 0)
        found = Resolve(bus, QStringLiteral("path"), QString::fromStdString(request.source));
    return found;
}

} // namespace

bool UDisksClient::Available()
{
    Bus bus;
    return bus.HasUDisks();
}

OSErr UDisksClient::Mount(const MountRequest& request, std::string* mountPoint)
{
    Bus bus;
    if (!bus.HasUDisks())
        return nsvErr;
    for (const QDBusObjectPath& device : Devices(bus, request)) {
        QDBusMessage reply = bus.Call(device.path(), QStringLiteral("org.freedesktop.UDisks2.Filesystem"),
            QStringLiteral("Mount"), {NoInteraction()});
        // An error reply moves on to the next device; the first normal reply decides, and an empty
        // mount path in it gives nsvErr without trying the rest.
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            *mountPoint = reply.arguments().first().toString().toStdString();
            return mountPoint->empty() ? OSErr(nsvErr) : OSErr(noErr);
        }
    }
    return nsvErr;
}

OSErr UDisksClient::Unmount(const std::string& device)
{
    Bus bus;
    if (!bus.HasUDisks())
        return fBsyErr;
    // Only the device path is resolved here; any normal Unmount reply counts as success.
    QList<QDBusObjectPath> found = Resolve(bus, QStringLiteral("path"), QString::fromStdString(device));
    for (const QDBusObjectPath& path : found) {
        QDBusMessage reply = bus.Call(path.path(), QStringLiteral("org.freedesktop.UDisks2.Filesystem"),
            QStringLiteral("Unmount"), {NoInteraction()});
        if (reply.type() == QDBusMessage::ReplyMessage)
            return noErr;
    }
    return fBsyErr;
}

} // namespace mounting
