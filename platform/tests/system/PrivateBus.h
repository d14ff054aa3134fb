// A private D-Bus daemon for the tests of this program, used as both the session and the
// system bus, and fake services on it that record the calls they receive and answer them.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QString>
#include <QVariantList>

#include <functional>
#include <string>
#include <vector>

namespace systemtest {

// Starts the daemon on first use and points DBUS_SESSION_BUS_ADDRESS and
// DBUS_SYSTEM_BUS_ADDRESS at it; the daemon is stopped when the program ends.
QString PrivateBusAddress();

// Runs the event loop until the condition holds; false when it still does not after ten
// seconds (a fault, not a measure of speed).
bool PumpUntil(const std::function<bool()>& condition);

class FakeService : public QDBusVirtualObject {
public:
    struct Call {
        QString path;
        QString interface;
        QString member;
        QVariantList arguments;
    };

    explicit FakeService(const QString& serviceName);
    ~FakeService() override;

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;
    QString introspect(const QString& path) const override;

    // The reply's arguments for a call; by default none. An answer that sets *errorName makes
    // the reply an error.
    std::function<QVariantList(const Call&, QString* errorName)> fAnswer;
    std::vector<Call> fCalls;

    bool WaitForCalls(size_t count);
    void EmitSignal(const QString& path, const QString& interface, const QString& name,
        const QVariantList& arguments);
    bool IsRegistered() const { return fRegistered; }

private:
    QString fConnectionName;
    QString fServiceName;
    bool fRegistered = false;
};

} // namespace systemtest
