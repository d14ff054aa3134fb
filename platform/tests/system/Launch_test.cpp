// Launching: the first instance's launch event, a later launch handed to it over the instance
// socket, malformed messages, and signals that become Quit Application.
#include "platform/AppleEvents.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Launch.h"

#include "PrivateBus.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLocalSocket>

#include <csignal>
#include <future>
#include <string>
#include <sys/stat.h>
#include <thread>

namespace {

// What TakeLaunchEvent read from one event: its ID and the names of the documents in its
// direct-object list.
struct Taken {
    AEEventID id = 0;
    std::vector<std::string> names;
};

// Copies the FSSpec's Pascal name: the length byte, then that many bytes.
std::string NameOf(const FSSpec& spec)
{
    return std::string(reinterpret_cast<const char*>(spec.name + 1), spec.name[0]);
}

// Takes the next high-level event and reads what it announces.
bool TakeLaunchEvent(Taken* taken)
{
    // Waits, pumping the event loop, for a high-level event. It returns false if none arrives
    // before PumpUntil gives up.
    EventRecord record;
    bool found = systemtest::PumpUntil([&] { return GetNextEvent(highLevelEventMask, &record); });
    if (!found)
        return false;
    // The handler is a captureless lambda so it can be passed as a plain function pointer. It
    // reaches the output through this static instead of a capture or the refcon, which is passed
    // as nullptr.
    static Taken* current = nullptr;
    current = taken;
    auto handler = [](const AppleEvent* event, AppleEvent*, void*) -> OSErr {
        AEGetAttributePtr(event, keyEventIDAttr, typeType, nullptr, &current->id, 4, nullptr);
        AEDescList list;
        // An event without a document list, such as open or quit application, still counts as
        // read: only its ID is recorded.
        if (AEGetParamDesc(event, keyDirectObject, typeAEList, &list) != noErr)
            return noErr;
        long count = 0;
        AECountItems(&list, &count);
        for (long i = 1; i <= count; ++i) {
            FSSpec spec;
            if (AEGetNthPtr(&list, i, typeFSS, nullptr, nullptr, &spec, sizeof spec, nullptr)
                == noErr)
                current->names.push_back(NameOf(spec));
        }
        AEDisposeDesc(&list);
        return noErr;
    };
    // The wildcard handler is installed only for this one event and removed at once, so later
    // events in the test reach no leftover handler.
    AEInstallEventHandler(kCoreEventClass, typeWildCard, handler, nullptr, false);
    OSErr err = AEProcessAppleEvent(&record);
    AERemoveEventHandler(kCoreEventClass, typeWildCard, nullptr, false);
    return err == noErr;
}

// TearDown stops the launch listener before resetting the Apple Event state, so a listener from
// one test cannot queue events into the next.
class LaunchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::ResetAppleEventsForTesting();
        FlushEvents(everyEvent, 0);
    }
    void TearDown() override
    {
        platform::StopLaunchListenerForTesting();
        platform::ResetAppleEventsForTesting();
        FlushEvents(everyEvent, 0);
    }

    // Runs a later launch on another thread while this one serves the instance socket.
    bool LaterLaunch(const std::vector<std::string>& documents)
    {
        // HandOverLaunch waits for the first instance to answer, and that answer is served by this
        // thread's event loop. So the hand-over runs on another thread while this thread pumps
        // until it finishes.
        auto handedOver = std::async(std::launch::async,
            [documents] { return platform::HandOverLaunch(documents); });
        systemtest::PumpUntil([&] {
            return handedOver.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        return handedOver.get();
    }
};

} // namespace

TEST_F(LaunchTest, FirstLaunchOpensItsDocumentsThenLaterLaunchesAreHandedOver)
{
    testsupport::TempDir dir;
    auto one = dir.WriteFile("One set", "1");
    auto two = dir.WriteFile("sub/Two set", "2");

    // The missing path is dropped: only "One set" arrives in the open-documents event.
    ASSERT_EQ(platform::StartLaunch({one.string(), (dir.Path() / "missing").string()}),
        platform::LaunchOutcome::kFirstInstance);
    Taken first;
    ASSERT_TRUE(TakeLaunchEvent(&first));
    EXPECT_EQ(first.id, kAEOpenDocuments);
    EXPECT_EQ(first.names, std::vector<std::string>{"One set"});

    // The socket and its folder are the user's alone.
    struct stat info;
    std::string socketPath = platform::LaunchSocketPath();
    ASSERT_EQ(stat(socketPath.c_str(), &info), 0);
    // The socket must have no group or other permission bits, and its folder must be exactly 0700.
    EXPECT_EQ(info.st_mode & 0077, 0u);
    std::string folder = socketPath.substr(0, socketPath.rfind('/'));
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // The documents arrive in the order the later launch passed them.
    ASSERT_TRUE(LaterLaunch({two.string(), one.string()}));
    Taken handed;
    ASSERT_TRUE(TakeLaunchEvent(&handed));
    EXPECT_EQ(handed.id, kAEOpenDocuments);
    EXPECT_EQ(handed.names, (std::vector<std::string>{"Two set", "One set"}));

    // A later launch with no documents asks the first instance to reopen rather than open
    // documents.
    ASSERT_TRUE(LaterLaunch({}));
    Taken reopen;
    ASSERT_TRUE(TakeLaunchEvent(&reopen));
    EXPECT_EQ(reopen.id, kAEReopenApplication);
    EXPECT_TRUE(reopen.names.empty());

    platform::StopLaunchListenerForTesting();
    // With the listener stopped, no first instance answers, so the hand-over fails.
    EXPECT_FALSE(platform::HandOverLaunch({}));
}

TEST_F(LaunchTest, LaunchWithoutDocumentsOpensTheApplicationDespiteAStaleSocketFile)
{
    // A file left where the socket goes, as an instance that crashed leaves its socket.
    std::string socketPath = platform::LaunchSocketPath();
    // A plain file at the socket path must not stop this launch from becoming the first instance.
    FILE* stale = fopen(socketPath.c_str(), "w");
    ASSERT_NE(stale, nullptr);
    fclose(stale);
    ASSERT_EQ(platform::StartLaunch({}), platform::LaunchOutcome::kFirstInstance);
    Taken taken;
    ASSERT_TRUE(TakeLaunchEvent(&taken));
    EXPECT_EQ(taken.id, kAEOpenApplication);
    ASSERT_TRUE(LaterLaunch({}));
    ASSERT_TRUE(TakeLaunchEvent(&taken));
    EXPECT_EQ(taken.id, kAEReopenApplication);
}

TEST_F(LaunchTest, MalformedMessagesAreDroppedAndQueueNothing)
{
    ASSERT_EQ(platform::StartLaunch({}), platform::LaunchOutcome::kFirstInstance);
    Taken opening;
    ASSERT_TRUE(TakeLaunchEvent(&opening));

    // Each message must be rejected: an unknown greeting, a relative path, a count or length
    // larger than the message holds, and bytes after an otherwise complete message.
    const QByteArray messages[] = {
        QByteArrayLiteral("HELLO\n"),
        QByteArray("MLLAUNCH1\n\x00\x00\x00\x01\x00\x00\x00\x03rel", 21),        // relative path
        QByteArray("MLLAUNCH1\n\xff\xff\xff\xff", 14),                           // huge count
        QByteArray("MLLAUNCH1\n\x00\x00\x00\x01\x7f\xff\xff\xff/", 19),          // huge length
        QByteArray("MLLAUNCH1\n\x00\x00\x00\x00junk", 18),                        // bytes after it
    };
    for (const QByteArray& message : messages) {
        auto answered = std::async(std::launch::async, [message] {
            QLocalSocket socket;
            socket.connectToServer(QString::fromStdString(platform::LaunchSocketPath()));
            if (!socket.waitForConnected(2000))
                return std::string("no connection");
            socket.write(message);
            socket.waitForBytesWritten(2000);
            // The listener is expected to close the connection, and the answer read before that
            // must be empty.
            socket.waitForDisconnected(5000);
            return std::string(socket.readAll().constData());
        });
        systemtest::PumpUntil([&] {
            return answered.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        EXPECT_EQ(answered.get(), "") << message.toHex().constData();
    }
    EventRecord record;
    // No rejected message queued a launch event.
    EXPECT_FALSE(EventAvail(highLevelEventMask, &record));
    EXPECT_EQ(platform::PendingAppleEventCount(), 0u);
}

TEST_F(LaunchTest, TerminationSignalsBecomeQuitEvents)
{
    // Each signal is expected to queue a Quit Application event that TakeLaunchEvent can read.
    platform::WatchTerminationRequests();
    for (int signal : {SIGTERM, SIGINT}) {
        raise(signal);
        Taken taken;
        ASSERT_TRUE(TakeLaunchEvent(&taken));
        EXPECT_EQ(taken.id, kAEQuitApplication);
    }
}

TEST_F(LaunchTest, PaletteChangesBecomeOneAppearanceEventWhileItWaits)
{
    platform::WatchAppearanceChanges();
    QEvent change(QEvent::ApplicationPaletteChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    QEvent theme(QEvent::ThemeChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &theme);
    // The palette change and the theme change are merged into one pending appearance event while
    // it waits to be taken.
    EXPECT_EQ(platform::PendingAppleEventCount(), 1u);
    EventRecord record;
    ASSERT_TRUE(GetNextEvent(highLevelEventMask, &record));
    EXPECT_EQ(UInt32(record.message), kAppearanceEventClass);
    EXPECT_FALSE(GetNextEvent(highLevelEventMask, &record));
    // Resetting the Apple Event state stands for the event having been handled; after it, the next
    // change queues a new event.
    platform::ResetAppleEventsForTesting();
    // Once handled, the next change is announced again.
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    EXPECT_EQ(platform::PendingAppleEventCount(), 1u);
}
