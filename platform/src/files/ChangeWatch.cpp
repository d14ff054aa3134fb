#include "files/ChangeWatch.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace files {

namespace {

// Set by the signal handler, cleared before the reports are read.
std::atomic<bool> gReportsQueued {false};

void OnReport(int)
{
    gReportsQueued.store(true, std::memory_order_relaxed);
}

constexpr std::uint32_t kEvents = IN_MODIFY | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM
    | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR | IN_EXCL_UNLINK;

// SIGIO is taken only when nobody else handles it.
bool InstallHandler()
{
    struct sigaction current {};
    if (sigaction(SIGIO, nullptr, &current) != 0)
        return false;
    if (current.sa_handler == OnReport)
        return true;
    if ((current.sa_flags & SA_SIGINFO) || (current.sa_handler != SIG_DFL && current.sa_handler != SIG_IGN))
        return false;
    struct sigaction action {};
    action.sa_handler = OnReport;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGIO, &action, nullptr) == 0;
}

} // namespace

ChangeWatch& ChangeWatch::Shared()
{
    static ChangeWatch watch;
    return watch;
}

ChangeWatch::ChangeWatch()
{
    if (!InstallHandler())
        return;
    int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0)
        return;
    // The signal goes to the main thread (the File Manager's; its thread id is the process id),
    // so that a change made by a call on it is flagged before that call returns.
    f_owner_ex owner {};
    owner.type = F_OWNER_TID;
    owner.pid = getpid();
    int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETOWN_EX, &owner) != 0 || fcntl(fd, F_SETFL, flags | O_ASYNC) != 0) {
        close(fd);
        return;
    }
    fFd = fd;
}

int ChangeWatch::Watch(int folderFd)
{
    if (fFd < 0)
        return -1;
    char path[48];
    std::snprintf(path, sizeof path, "/proc/self/fd/%d", folderFd);
    return inotify_add_watch(fFd, path, kEvents);
}

void ChangeWatch::Unwatch(int watch)
{
    if (fFd >= 0 && watch >= 0)
        inotify_rm_watch(fFd, watch);
}

bool ChangeWatch::Pending() const
{
    return gReportsQueued.load(std::memory_order_relaxed);
}

void ChangeWatch::Drain(Receiver receiver, void* context)
{
    if (fFd < 0)
        return;
    gReportsQueued.store(false, std::memory_order_relaxed);
    alignas(inotify_event) char buffer[16384];
    // A few buffers at most: a file written without pause in a watched folder must not keep
    // this loop going. What is left is read on the next call (the flag is set again).
    for (int round = 0; round < 4; ++round) {
        ssize_t length = read(fFd, buffer, sizeof buffer);
        if (length < 0 && errno == EINTR)
            continue;
        if (length <= 0)
            return;
        if (round == 3)
            gReportsQueued.store(true, std::memory_order_relaxed);
        for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += ssize_t(sizeof(inotify_event) + event->len);
            if (at > length)
                break;
            std::string_view name = event->len ? std::string_view(event->name) : std::string_view();
            receiver(context, (event->mask & IN_Q_OVERFLOW) ? -1 : event->wd, name, event->mask);
        }
    }
}

} // namespace files
