// The mounted volumes, read from /proc/self/mountinfo with the pseudo file systems left out.
//
// A volume's reference number is negative and the same in every process and after a restart:
// it is derived from the file system's identity (the UUID its device is listed under in
// /dev/disk/by-uuid, else the fsid that statfs reports, else source, type and mount point; plus
// the folder of the file system that is mounted, for bind mounts), and the first number given
// to an identity is recorded in the state file "volumes", so a later collision of two
// identities never moves it.
#pragma once

#include "files/StateFile.h"
#include "files/Volume.h"

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace files {

class VolumeList {
public:
    static VolumeList& Shared();

    // Reads the mount table again when it is older than a second (or always when forced).
    void Refresh(bool force = false);
    size_t Count();
    // 1-based place in the list; null past the end.
    const Volume* AtIndex(size_t index);
    const Volume* ByRefNum(SInt16 refNum);
    const Volume* ByName(const std::string& name);
    // The volume holding an absolute, symbolic-link-free path: the mount point that is its
    // longest prefix. `relative` receives the rest of the path ("" for the root).
    // When the caller knows the path's device, a volume of another device means the list is
    // out of date (something was just mounted): it is read again.
    const Volume* ForPath(const std::string& path, std::string* relative = nullptr, dev_t device = 0);

    static SInt16 RefNumForKey(const std::string& key);

private:
    VolumeList();
    void Load();
    void AssignRefNums();
    const Volume* Longest(const std::string& path, std::string* relative);

    std::vector<Volume> fVolumes;
    std::map<std::string, SInt16> fAssigned;  // identity -> reference number, from the state file
    StateFile fState;
    StateFile::Cursor fCursor;
    std::chrono::steady_clock::time_point fLoaded;
    bool fEverLoaded = false;
};

} // namespace files
