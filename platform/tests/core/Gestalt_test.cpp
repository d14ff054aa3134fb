#include "platform/Gestalt.h"

#include "platform/Errors.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

SInt32 Answer(OSType selector)
{
    SInt32 response = -1;
    EXPECT_EQ(Gestalt(selector, &response), noErr);
    return response;
}

// Points DBUS_SYSTEM_BUS_ADDRESS at a socket for the rest of the process (the bus library
// reads it once) and forgets the sleep answer before and after, so that each step asks anew.
class SystemBusAddress {
public:
    explicit SystemBusAddress(const std::string& address)
    {
        setenv("DBUS_SYSTEM_BUS_ADDRESS", address.c_str(), 1);
        platform::ResetGestaltForTesting();
    }
    ~SystemBusAddress() { platform::ResetGestaltForTesting(); }
};

// A private message bus daemon listening on the given address.
class PrivateBus {
public:
    explicit PrivateBus(const std::string& address)
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            return;
        fProcess.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
            QStringLiteral("--print-address"), QStringLiteral("--address=") + QString::fromStdString(address)});
        fReady = fProcess.waitForReadyRead(10000);
    }
    ~PrivateBus()
    {
        fProcess.terminate();
        fProcess.waitForFinished(5000);
    }
    bool Ready() const { return fReady; }

private:
    QProcess fProcess;
    bool fReady = false;
};

// Answers CanSuspend as logind does, from a thread of its own, so that it answers while the
// test's thread waits in Gestalt.
class FakeLogind : public QDBusVirtualObject {
public:
    explicit FakeLogind(QString answer) : fAnswer(std::move(answer)) {}
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.member() != QLatin1String("CanSuspend"))
            return false;
        connection.send(message.createReply(fAnswer));
        return true;
    }
    QString introspect(const QString&) const override { return {}; }

private:
    QString fAnswer;
};

class LogindService {
public:
    LogindService(const std::string& address, const QString& answer)
        : fBus(QDBusConnection::connectToBus(QString::fromStdString(address), QStringLiteral("fake-logind")))
    {
        fThread.start();
        fObject = std::make_unique<FakeLogind>(answer);
        fObject->moveToThread(&fThread);
        fRegistered = fBus.registerService(QStringLiteral("org.freedesktop.login1"))
            && fBus.registerVirtualObject(QStringLiteral("/org/freedesktop/login1"), fObject.get());
    }
    ~LogindService()
    {
        fBus.unregisterObject(QStringLiteral("/org/freedesktop/login1"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-logind"));
        fThread.quit();
        fThread.wait();
    }
    bool Registered() const { return fRegistered; }

private:
    QDBusConnection fBus;
    QThread fThread;
    std::unique_ptr<FakeLogind> fObject;
    bool fRegistered = false;
};

} // namespace

TEST(Gestalt, AnswersTheSelectorsCallersAsk)
{
    EXPECT_GE(Answer(gestaltSystemVersion), 0x1030);
    EXPECT_EQ(Answer(gestaltSystemVersionMajor), 10);
    EXPECT_GE(Answer(gestaltSystemVersionMinor), 3);
    EXPECT_TRUE(Answer(gestaltMenuMgrAttr) & gestaltMenuMgrAquaLayoutMask);
    EXPECT_TRUE(Answer(gestaltFSAttr) & (1 << gestaltFSSupports2TBVols));
    EXPECT_TRUE(Answer(gestaltContextualMenuAttr) & (1 << gestaltContextualMenuTrapAvailable));
    EXPECT_TRUE(Answer(gestaltDragMgrAttr) & (1 << gestaltDragMgrPresent));
    EXPECT_GT(Answer(gestaltAppearanceAttr), 0);
    EXPECT_EQ(Answer(gestaltAppearanceAttr) & (1 << gestaltAppearanceCompatMode), 0);
    EXPECT_EQ(Answer(gestaltSoundAttr) & ((1 << gestaltSoundIOMgrPresent) | (1 << gestaltHasSoundInputDevice)), 0);
    EXPECT_GE(Answer(gestaltQuickdrawVersion), 0x0200);   // colour QuickDraw
}

TEST(Gestalt, UndefinedSelectorsAnswerZeroWithAnError)
{
    for (OSType selector : {FOUR_CHAR("tsmv"), FOUR_CHAR("mach"), FOUR_CHAR("zzzz"), OSType(0)}) {
        SInt32 response = 77;
        EXPECT_EQ(Gestalt(selector, &response), gestaltUndefSelectorErr);
        EXPECT_EQ(response, 0);
    }
    EXPECT_EQ(Gestalt(gestaltSystemVersion, nullptr), paramErr);
}

// One test for every answer about sleep, because the bus library keeps the first system bus
// address it reads for the whole process.
TEST(Gestalt, SleepFollowsWhatLogindAnswers)
{
    testsupport::TempDir dir;
    const std::string address = "unix:path=" + (dir.Path() / "system_bus_socket").string();
    SystemBusAddress bus(address);

    // No bus at all.
    EXPECT_EQ(Answer(gestaltPowerMgrAttr) & (1 << gestaltPMgrExists), 0);

    PrivateBus daemon(address);
    if (!daemon.Ready())
        GTEST_SKIP() << "dbus-daemon is not installed";

    // A bus without logind.
    platform::ResetGestaltForTesting();
    EXPECT_EQ(Answer(gestaltPowerMgrAttr) & (1 << gestaltPMgrExists), 0);

    struct Case {
        const char* answer;
        bool canSleep;
    };
    for (const Case& c : {Case{"yes", true}, Case{"challenge", true}, Case{"na", false},
             Case{"no", false}}) {
        SCOPED_TRACE(c.answer);
        LogindService logind(address, QString::fromLatin1(c.answer));
        ASSERT_TRUE(logind.Registered());
        platform::ResetGestaltForTesting();
        EXPECT_EQ((Answer(gestaltPowerMgrAttr) & (1 << gestaltPMgrExists)) != 0, c.canSleep);
    }

    // The answer ("no" from the last case) is remembered until it is forgotten.
    LogindService logind(address, QStringLiteral("yes"));
    EXPECT_EQ(Answer(gestaltPowerMgrAttr), 0);
    platform::ResetGestaltForTesting();
    EXPECT_EQ(Answer(gestaltPowerMgrAttr), 1 << gestaltPMgrExists);
}
