// SIGTERM and SIGINT, and the end of the desktop session, reach the application as Quit
// Application events. The signal handler only writes a byte to a pipe; the event loop reads it
// and queues the event.
#include "platform/Launch.h"

#include "platform/AppleEvents.h"
#include "platform/Errors.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int gSignalPipe[2] = {-1, -1};

void OnSignal(int)
{
    const char byte = 'q';
    ssize_t written = write(gSignalPipe[1], &byte, 1);
    (void)written;   // a full pipe already holds a pending quit
}

void PostQuit()
{
    AppleEvent quit;
    if (platform::MakeSelfAppleEvent(kCoreEventClass, kAEQuitApplication, &quit) == noErr) {
        platform::PostAppleEvent(&quit);
        AEDisposeDesc(&quit);
    }
}

void DrainSignals()
{
    char bytes[64];
    bool any = false;
    while (read(gSignalPipe[0], bytes, sizeof bytes) > 0)
        any = true;
    if (any)
        PostQuit();
}

} // namespace

namespace platform {

void WatchTerminationRequests()
{
    if (gSignalPipe[0] >= 0)
        return;
    if (pipe2(gSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read,
        QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] { DrainSignals(); });
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QObject::connect(app, &QGuiApplication::commitDataRequest, app,
            [](QSessionManager&) { PostQuit(); });
    }
}

} // namespace platform
