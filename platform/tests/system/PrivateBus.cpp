/*
 * Starts one private dbus-daemon per test process on first use and points both bus address
 * variables at it. FakeService joins that bus on its own named connection, serves every object
 * path under "/", and claims a service name. Each method call it receives is recorded, then
 * answered through fAnswer. PumpUntil runs the Qt event loop while a test waits, and deliveries to
 * handleMessage happen only inside that loop, so WaitForCalls is how a test sees new entries in
 * fCalls.
 */
#include "PrivateBus.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QThread>

#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// The daemon is spawned with this process's environment.
extern char** environ;

namespace systemtest {

namespace {

// Owns the spawned daemon; it lives in a function-local static, so it is built once and stopped at
// program exit.
class Daemon {
public:
    // If the pipe cannot be made, the constructor returns with fPid at -1, an empty address and
    // both environment variables left untouched.
    Daemon()
    {
        int out[2];
        if (pipe(out) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's stdout becomes the pipe's write end, so --print-address=1 writes the bus
        // address into the pipe. The child also drops the read end.
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        char* argv[] = {const_cast<char*>("dbus-daemon"), const_cast<char*>("--session"),
            const_cast<char*>("--nofork"), const_cast<char*>("--nopidfile"),
            const_cast<char*>("--print-address=1"), nullptr};
        if (posix_spawnp(&fPid, "dbus-daemon", &actions, nullptr, argv, environ) != 0)
            fPid = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The parent closes its copy of the write end, so a daemon that exits before printing
        // gives end-of-file here instead of a read that never returns.
        close(out[1]);
        std::string address;
        char c;
        // Reads one byte at a time up to the first newline, which is left out. This blocks until
        // the daemon has printed its address. When the spawn failed, the loop is skipped.
        while (fPid > 0 && read(out[0], &c, 1) == 1 && c != '\n')
            address += c;
        close(out[0]);
        fAddress = QString::fromStdString(address);
        // Both variables get the same address and overwrite any inherited value, so session and
        // system bus connections opened afterwards reach this daemon.
        setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
        setenv("DBUS_SYSTEM_BUS_ADDRESS", address.c_str(), 1);
    }
    ~Daemon()
    {
        // Sends SIGTERM, then waits for the child so it is reaped before the program ends.
        if (fPid > 0) {
            kill(fPid, SIGTERM);
            waitpid(fPid, nullptr, 0);
        }
    }
    QString fAddress;

private:
    pid_t fPid = -1;
};

// Incremented by each FakeService, giving connection names fake-service-1, fake-service-2 and so
// on. A name is never reused, even after its service is destroyed.
int gServiceNumber = 0;

} // namespace

QString PrivateBusAddress()
{
    // The daemon starts on the first call only. Every later call returns the same address.
    static Daemon daemon;
    return daemon.fAddress;
}

bool PumpUntil(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is checked before any waiting, so one that already holds returns true at once.
    // Each round handles events for up to 20 ms, then sleeps 2 ms. The 10000 ms limit is checked
    // only after the condition fails.
    while (!condition()) {
        if (timer.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

FakeService::FakeService(const QString& serviceName)
    : fConnectionName(QStringLiteral("fake-service-%1").arg(++gServiceNumber))
    , fServiceName(serviceName)
{
    // A separate named connection, so the fake's service name is owned by a different bus client
    // than the code under test.
    QDBusConnection connection = QDBusConnection::connectToBus(PrivateBusAddress(),
        fConnectionName);
    // Short-circuits: no service name is claimed unless the connection is up and the object is
    // registered. SubPath routes calls for "/" and every path below it to handleMessage.
    fRegistered = connection.isConnected()
        && connection.registerVirtualObject(QStringLiteral("/"), this,
            QDBusConnection::SubPath)
        && connection.registerService(serviceName);
}

FakeService::~FakeService()
{
    // Finds the connection by its name, then releases the name and the object tree before
    // disconnecting.
    QDBusConnection connection(fConnectionName);
    connection.unregisterService(fServiceName);
    connection.unregisterObject(QStringLiteral("/"), QDBusConnection::UnregisterTree);
    QDBusConnection::disconnectFromBus(fConnectionName);
}

bool FakeService::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    // Returning false leaves signals and replies unhandled.
    if (message.type() != QDBusMessage::MethodCallMessage)
        return false;
    // The call is recorded before fAnswer runs. A waiter therefore sees it even when the answer
    // turns it into an error reply, which carries the text "refused".
    Call call{message.path(), message.interface(), message.member(), message.arguments()};
    fCalls.push_back(call);
    QString errorName;
    QVariantList answer = fAnswer ? fAnswer(call, &errorName) : QVariantList();
    if (!errorName.isEmpty())
        connection.send(message.createErrorReply(errorName, QStringLiteral("refused")));
    else
        connection.send(message.createReply(answer));
    return true;
}

QString FakeService::introspect(const QString&) const
{
    return {};
}

bool FakeService::WaitForCalls(size_t count)
{
    return PumpUntil([&] { return fCalls.size() >= count; });
}

void FakeService::EmitSignal(const QString& path, const QString& interface, const QString& name,
    const QVariantList& arguments)
{
    QDBusMessage signal = QDBusMessage::createSignal(path, interface, name);
    signal.setArguments(arguments);
    // Sent from the fake's own connection, so the signal's sender is this service's connection.
    QDBusConnection(fConnectionName).send(signal);
}

} // namespace systemtest
