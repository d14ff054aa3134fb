// The launch of the application: handing a later launch to the running instance, or becoming
// that instance and queuing its own launch event.
#include "platform/Launch.h"

#include "platform/AppleEvents.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "system/LaunchMessage.h"
#include "system/LaunchServer.h"

#include <QLocalSocket>
#include <QLoggingCategory>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

Q_LOGGING_CATEGORY(lcLaunch, "mirrorlane.platform.launch")

constexpr int kConnectMilliseconds = 2000;
// Applied separately to the write and to the wait for the one-byte answer.
constexpr int kAnswerMilliseconds = 10000;

// Null when this process is not listening, for instance when no socket path could be made.
std::unique_ptr<LaunchServer> gServer;

// Makes the folder (mode 0700) or accepts it when it is a real folder of this user's that
// nobody else may enter.
bool PrivateFolder(const std::string& folder)
{
    // mkdir's result is ignored, so an existing folder is checked the same way as a new one. lstat
    // does not follow links, so a symbolic link in its place fails the folder test.
    mkdir(folder.c_str(), 0700);
    struct stat info;
    if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid())
        return false;
    // Group and other bits are removed; a folder whose mode cannot be changed is refused.
    if ((info.st_mode & 0077) != 0 && chmod(folder.c_str(), 0700) != 0)
        return false;
    return true;
}

// Drops empty names and any that absolute fails on. The rest are resolved against this process's
// current folder and normalized, so "a/./b" becomes "a/b".
std::vector<std::string> AbsolutePaths(const std::vector<std::string>& documents)
{
    std::vector<std::string> paths;
    for (const std::string& document : documents) {
        std::error_code error;
        std::filesystem::path absolute = std::filesystem::absolute(document, error);
        if (!error && !document.empty())
            paths.push_back(absolute.lexically_normal().string());
    }
    return paths;
}

OSErr AppendDocument(AEDescList* list, const std::string& path)
{
    FSRef ref;
    FSSpec spec;
    OSErr err = FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr);
    if (err == noErr)
        err = FSGetCatalogInfo(&ref, 0, nullptr, nullptr, &spec, nullptr);
    if (err != noErr) {
        qCInfo(lcLaunch) << "not opened, no such item:" << path.c_str() << err;
        return err;
    }
    // Index 0 appends the document at the end of the list.
    return AEPutPtr(list, 0, typeFSS, &spec, sizeof spec);
}

OSErr PostCoreEvent(AEEventID eventID, const AEDescList* documents)
{
    AppleEvent event;
    if (OSErr err = platform::MakeSelfAppleEvent(kCoreEventClass, eventID, &event))
        return err;
    // A given list becomes the direct object, and nothing is posted if adding it fails.
    OSErr err = documents ? AEPutParamDesc(&event, keyDirectObject, documents) : OSErr(noErr);
    if (err == noErr)
        err = platform::PostAppleEvent(&event);
    AEDisposeDesc(&event);
    return err;
}

} // namespace

namespace platform {

std::string LaunchSocketPath()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // The runtime folder is used only when it is absolute; otherwise a per-user folder under /tmp
    // is used, named with the uid, for example 1000.
    std::string folder = runtime && runtime[0] == '/'
        ? std::string(runtime) + "/mirrorlane"
        : "/tmp/mirrorlane-" + std::to_string(getuid());
    if (!PrivateFolder(folder)) {
        qCWarning(lcLaunch) << "no private folder for the instance socket:" << folder.c_str();
        return {};
    }
    return folder + "/instance";
}

bool HandOverLaunch(const std::vector<std::string>& documents)
{
    const std::string path = LaunchSocketPath();
    if (path.empty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(path));
    if (!socket.waitForConnected(kConnectMilliseconds))
        return false;
    // Paths are made absolute here because the running instance has its own current folder.
    socket.write(launchmessage::Encode(AbsolutePaths(documents)));
    if (!socket.waitForBytesWritten(kAnswerMilliseconds)
        || !socket.waitForReadyRead(kAnswerMilliseconds)) {
        qCWarning(lcLaunch) << "the running instance did not take the launch";
        return false;
    }
    char answer = 0;
    // Only the acknowledge byte counts as handed over; any other byte, or no byte, returns false.
    return socket.read(&answer, 1) == 1 && answer == launchmessage::kAcknowledge;
}

OSErr PostLaunchEvent(const std::vector<std::string>& paths, bool reopen)
{
    AEDescList documents;
    if (OSErr err = AECreateList(nullptr, 0, false, &documents))
        return err;
    // A document that cannot be found is skipped, and the others are still opened.
    for (const std::string& path : paths)
        AppendDocument(&documents, path);
    long count = 0;
    AECountItems(&documents, &count);
    OSErr err;
    // When no document remains, the launch falls back to an open-application or reopen-application
    // event.
    if (count > 0)
        err = PostCoreEvent(kAEOpenDocuments, &documents);
    else
        err = PostCoreEvent(reopen ? kAEReopenApplication : kAEOpenApplication, nullptr);
    AEDisposeDesc(&documents);
    return err;
}

LaunchOutcome StartLaunch(const std::vector<std::string>& documents)
{
    if (HandOverLaunch(documents))
        return LaunchOutcome::kHandedOver;
    const std::string path = LaunchSocketPath();
    gServer = std::make_unique<LaunchServer>();
    // Without a listening socket, the process still runs as the first instance, but later launches
    // cannot hand over to it.
    if (path.empty() || !gServer->Listen(path))
        gServer.reset();
    // The launch event is posted whether or not listening succeeded; a fresh start is never a
    // reopen.
    PostLaunchEvent(AbsolutePaths(documents), false);
    return LaunchOutcome::kFirstInstance;
}

void StopLaunchListenerForTesting()
{
    gServer.reset();
}

} // namespace platform
