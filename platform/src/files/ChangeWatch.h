// The kernel's reports of changes to the folders the catalog keeps facts about (inotify).
//
// Every folder watched here reports its entries created, removed, renamed, written or given new
// attributes, by this process or any other. The kernel also raises SIGIO on this process's main
// thread (the File Manager's) whenever a report is queued; the handler only sets a flag, so
// asking whether anything changed costs no system call, and a change made by a call that has
// returned is always known to the next File Manager call on that thread. The reports themselves
// are read only when the flag is set.
#pragma once

#include <cstdint>
#include <string_view>

namespace files {

class ChangeWatch {
public:
    // Called for each report: the watch it came from (-1: reports were lost, forget all), the
    // entry's name ("" for the folder itself) and the kernel's event mask.
    using Receiver = void (*)(void* context, int watch, std::string_view name, std::uint32_t mask);

    static ChangeWatch& Shared();

    // Whether watching works in this process (inotify and the signal could be set up).
    bool Available() const { return fFd >= 0; }
    // Starts watching the folder open as `folderFd` (any descriptor of it); the watch or -1.
    int Watch(int folderFd);
    void Unwatch(int watch);
    // Whether reports are waiting (no system call).
    bool Pending() const;
    // Reads every waiting report and hands it to `receiver`.
    void Drain(Receiver receiver, void* context);

private:
    ChangeWatch();
    ChangeWatch(const ChangeWatch&) = delete;
    ChangeWatch& operator=(const ChangeWatch&) = delete;

    int fFd = -1;
};

} // namespace files
