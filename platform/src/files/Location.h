// Where an item is: its volume, the folder that holds it (id and an open descriptor) and its
// on-disk name. The root folder of a volume has parent 1, is reached through its own
// descriptor, and carries the volume's name.
#pragma once

#include "files/Volume.h"

#include <cerrno>
#include <string>
#include <sys/stat.h>

namespace files {

struct Location {
    const Volume* volume = nullptr;
    SInt32 parentId = 0;
    int parentFd = -1;     // O_PATH descriptor of the holding folder (of the root itself for the root)
    std::string name;      // on-disk name; the volume's name for the root
    bool isRoot = false;
    // The item's statx as the locator read it; statError is its errno (0: it exists).
    struct statx info {};
    int statError = ENOENT;

    bool Exists() const { return statError == 0; }
    bool IsFolder() const { return statError == 0 && S_ISDIR(info.stx_mode); }
    // Reads info again (after a change).
    int Restat();

    // statx of the item itself (symbolic links are not followed); returns errno or 0.
    int Stat(struct statx* info, unsigned mask = STATX_BASIC_STATS | STATX_BTIME) const;
    // The name to hand to *at() calls relative to parentFd ("" for the root with AT_EMPTY_PATH).
    const char* AtName() const { return isRoot ? "" : name.c_str(); }
    // "/proc/self/fd/N/name": a path to the item for calls that take no descriptor.
    std::string ProcPath() const;
    // The absolute path of the item.
    std::string AbsolutePath() const;
};

} // namespace files
