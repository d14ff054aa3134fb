/*
 * Builds the list of mounted volumes from /proc/self/mountinfo and answers lookups by index,
 * reference number, name and path. Refresh limits rereads to one per second. Load parses the
 * table, drops pseudo and hidden mounts, derives each volume's identity key and name, and replaces
 * the list only when a compared field changed. AssignRefNums then maps each key to a negative
 * number through the shared "volumes" state file, reading with a cursor so numbers chosen by other
 * processes are seen. Returned pointers last only until the list is replaced.
 */
#include "files/VolumeList.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <limits.h>
#include <set>
#include <sstream>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace files {

namespace {

const std::set<std::string> kPseudoTypes = {"proc", "sysfs", "devtmpfs", "devpts", "cgroup",
    "cgroup2", "securityfs", "debugfs", "tracefs", "configfs", "fusectl", "mqueue", "hugetlbfs",
    "pstore", "bpf", "autofs", "binfmt_misc", "rpc_pipefs", "nsfs", "efivarfs", "selinuxfs",
    "fuse.gvfsd-fuse", "fuse.portal", "ramfs", "nfsd", "overlay.internal"};

const std::set<std::string> kNetworkTypes = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "9p",
    "afs", "ceph", "glusterfs", "fuse.sshfs", "davfs", "fuse.davfs2", "fuse.rclone"};

std::string Unmangle(const std::string& field)
{
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        // Decodes the kernel's three-digit octal escapes, e.g. "My\040Disk" becomes "My Disk". A
        // backslash not followed by a digit is kept as is.
        if (field[i] == '\\' && i + 3 < field.size() + 0 && std::isdigit(UInt8(field[i + 1]))) {
            out += char(std::stoi(field.substr(i + 1, 3), nullptr, 8));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

bool IsHiddenMountPoint(const std::string& path)
{
    auto under = [&](const char* top) {
        size_t n = std::strlen(top);
        return path.compare(0, n, top) == 0 && (path.size() == n || path[n] == '/');
    };
    if (under("/proc") || under("/sys") || under("/dev"))
        return true;
    // Everything under /run is hidden except removable media mounted under /run/media. Whole
    // components are compared, so "/devices" is not under "/dev".
    return under("/run") && !under("/run/media");
}

// The name under which /dev/disk/<folder> lists the device `source`, or "".
std::string DiskLink(const char* folder, const std::string& source)
{
    char real[PATH_MAX];
    // Both the source and each link are resolved, so a source reached through another link still
    // matches. Sources that are not paths, such as "tmpfs", give "".
    if (source.empty() || source[0] != '/' || !realpath(source.c_str(), real))
        return {};
    std::string base = std::string("/dev/disk/") + folder;
    DIR* dir = opendir(base.c_str());
    if (!dir)
        return {};
    std::string found;
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        char target[PATH_MAX];
        std::string link = base + "/" + entry->d_name;
        if (realpath(link.c_str(), target) && std::strcmp(target, real) == 0) {
            found = entry->d_name;
            break;
        }
    }
    closedir(dir);
    return found;
}

// udev lists labels with unsafe bytes written as \xHH.
std::string UdevLabel(std::string label)
{
    std::string out;
    for (size_t i = 0; i < label.size(); ++i) {
        if (label[i] == '\\' && i + 3 < label.size() && label[i + 1] == 'x') {
            // Two hex digits after "\x" become one byte, e.g. "My\x20Disk" gives "My Disk".
            out += char(std::stoi(label.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            out += label[i];
        }
    }
    return out;
}

std::string Identity(const std::string& source, const std::string& fsType,
    const std::string& mountPoint, const std::string& root)
{
    std::string identity;
    std::string uuid = DiskLink("by-uuid", source);
    struct statfs info {};
    // The UUID link comes first. The fsid is used only when it is nonzero. The mount-point form is
    // the last resort, and with it the key changes when the same file system is mounted elsewhere.
    if (!uuid.empty()) {
        identity = "uuid:" + uuid;
    } else if (statfs(mountPoint.c_str(), &info) == 0 && (info.f_fsid.__val[0] || info.f_fsid.__val[1])) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "fsid:%08x%08x:", unsigned(info.f_fsid.__val[0]),
            unsigned(info.f_fsid.__val[1]));
        identity = buffer + fsType;
    } else {
        identity = "mount:" + fsType + ":" + source + ":" + mountPoint;
    }
    // For a bind mount of a subfolder, mountinfo's root is that folder, e.g. "/srv", so ":/srv" is
    // appended to keep it apart from a mount of the whole file system.
    if (root != "/")
        identity += ":" + root;
    return identity;
}

std::string LastComponent(const std::string& path)
{
    // The root mount has no last component, so it gets a fixed name; "/mnt/usb" gives "usb".
    if (path == "/")
        return "File System";
    return path.substr(path.rfind('/') + 1);
}

} // namespace

VolumeList& VolumeList::Shared()
{
    static VolumeList list;
    return list;
}

VolumeList::VolumeList()
    : fState("volumes")
{
}

SInt16 VolumeList::RefNumForKey(const std::string& key)
{
    UInt32 hash = 2166136261u;  // FNV-1a
    for (char c : key)
        hash = (hash ^ UInt8(c)) * 16777619u;
    // hash % 32767 lies in 0..32766, so the result runs from -1 to -32767 and is never zero or
    // positive.
    return SInt16(-1 - SInt32(hash % 32767u));
}

void VolumeList::Refresh(bool force)
{
    auto now = std::chrono::steady_clock::now();
    // fLoaded means nothing before the first load, so fEverLoaded lets the first call through
    // regardless of the clock.
    if (fEverLoaded && !force && now - fLoaded < std::chrono::seconds(1))
        return;
    fLoaded = now;
    fEverLoaded = true;
    Load();
}

void VolumeList::Load()
{
    std::ifstream in("/proc/self/mountinfo");
    std::vector<Volume> volumes;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string id, parent, devices, root, mountPoint, options, field;
        fields >> id >> parent >> devices >> root >> mountPoint >> options;
        // Skips the optional fields up to the "-" separator; the three fields after it are type,
        // source and superblock options.
        while (fields >> field && field != "-") {
        }
        std::string fsType, source, superOptions;
        fields >> fsType >> source >> superOptions;
        root = Unmangle(root);
        mountPoint = Unmangle(mountPoint);
        source = Unmangle(source);
        if (kPseudoTypes.count(fsType) || IsHiddenMountPoint(mountPoint))
            continue;
        struct stat info {};
        // Its st_dev and st_ino identify the mounted root for ForPath and for the change check
        // below.
        if (stat(mountPoint.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            continue;
        // A later mount on the same mount point hides the earlier one.
        volumes.erase(std::remove_if(volumes.begin(), volumes.end(),
            [&](const Volume& v) { return v.mountPoint == mountPoint; }), volumes.end());
        Volume volume;
        volume.mountPoint = mountPoint;
        volume.fsType = fsType;
        volume.source = source;
        volume.device = info.st_dev;
        volume.rootInode = info.st_ino;
        // "ro" must be a whole entry of the per-mount options: "ro,relatime" and "rw,ro" match,
        // "errors=remount-ro" does not.
        volume.readOnly = (options + ",").find("ro,") == 0 || options.find(",ro,") != std::string::npos
            || options == "ro";
        volume.network = kNetworkTypes.count(fsType) > 0;
        volume.key = Identity(source, fsType, mountPoint, root);
        std::string label = UdevLabel(DiskLink("by-label", source));
        volume.name = label.empty() ? LastComponent(mountPoint) : label;
        volumes.push_back(std::move(volume));
    }
    // Names, types and devices are not compared. When all the compared fields match, the old list
    // and its numbers stay in place.
    bool same = volumes.size() == fVolumes.size()
        && std::equal(volumes.begin(), volumes.end(), fVolumes.begin(), [](const Volume& a, const Volume& b) {
               return a.key == b.key && a.mountPoint == b.mountPoint && a.readOnly == b.readOnly
                   && a.rootInode == b.rootInode;
           });
    if (same)
        return;
    fVolumes = std::move(volumes);
    AssignRefNums();
}

void VolumeList::AssignRefNums()
{
    auto remember = [this](const StateFile::Record& record) {
        if (record.size() >= 2)
            fAssigned[record[1]] = SInt16(std::atoi(record[0].c_str()));
    };
    // Takes in records appended since fCursor, including those of other processes, as number and
    // identity pairs.
    fState.ReadNew(fCursor, remember);
    bool missing = std::any_of(fVolumes.begin(), fVolumes.end(),
        [this](const Volume& v) { return !fAssigned.count(v.key); });
    if (missing) {
        std::vector<StateFile::Record> added;
        // For each identity still unnumbered, the builder starts at the hash and steps down,
        // wrapping from -32767 to -1, past any number already recorded. Two identities therefore
        // never share a recorded number. Each choice is appended as a number and key record.
        fState.Append(added, fCursor, remember, [this](std::vector<StateFile::Record>& records) {
            std::set<SInt16> taken;
            for (const auto& [key, refNum] : fAssigned)
                taken.insert(refNum);
            for (const Volume& volume : fVolumes) {
                if (fAssigned.count(volume.key))
                    continue;
                SInt16 refNum = RefNumForKey(volume.key);
                while (taken.count(refNum))
                    refNum = refNum == -32767 ? -1 : SInt16(refNum - 1);
                taken.insert(refNum);
                fAssigned[volume.key] = refNum;
                records.push_back({std::to_string(refNum), volume.key});
            }
        });
    }
    std::set<SInt16> used;
    for (Volume& volume : fVolumes) {
        auto found = fAssigned.find(volume.key);
        // The hash is used only when no record exists for the key. Numbers shifted below for a
        // clash within this list are not written to the state file.
        volume.refNum = found != fAssigned.end() ? found->second : RefNumForKey(volume.key);
        // Two mounts of one file system share an identity; the later one takes the next number.
        while (used.count(volume.refNum))
            volume.refNum = volume.refNum == -32767 ? -1 : SInt16(volume.refNum - 1);
        used.insert(volume.refNum);
    }
}

size_t VolumeList::Count()
{
    Refresh();
    return fVolumes.size();
}

const Volume* VolumeList::AtIndex(size_t index)
{
    // Asking for index 1 forces a reread, so a walk that starts at 1 sees current mounts and later
    // indexes rely on the one-second throttle.
    Refresh(index == 1);
    return index >= 1 && index <= fVolumes.size() ? &fVolumes[index - 1] : nullptr;
}

const Volume* VolumeList::ByRefNum(SInt16 refNum)
{
    // The first pass uses the throttled list; only a miss rereads the table and searches again.
    for (int pass = 0; pass < 2; ++pass) {
        Refresh(pass == 1);
        for (const Volume& volume : fVolumes) {
            if (volume.refNum == refNum)
                return &volume;
        }
    }
    return nullptr;
}

const Volume* VolumeList::ByName(const std::string& name)
{
    Refresh();
    for (const Volume& volume : fVolumes) {
        if (volume.name == name)
            return &volume;
    }
    return nullptr;
}

const Volume* VolumeList::ForPath(const std::string& path, std::string* relative, dev_t device)
{
    Refresh();
    const Volume* volume = Longest(path, relative);
    if (device && (!volume || volume->device != device)) {
        Refresh(true);
        volume = Longest(path, relative);
    }
    return volume;
}

const Volume* VolumeList::Longest(const std::string& path, std::string* relative)
{
    const Volume* best = nullptr;
    for (const Volume& volume : fVolumes) {
        const std::string& mount = volume.mountPoint;
        // The root mount holds every absolute path. Any other mount holds its own path and paths
        // that continue with "/" after it, so "/mnt/a" does not hold "/mnt/ab".
        bool inside = mount == "/" ? !path.empty() && path[0] == '/'
                                   : path.compare(0, mount.size(), mount) == 0
                && (path.size() == mount.size() || path[mount.size()] == '/');
        if (inside && (!best || mount.size() > best->mountPoint.size()))
            best = &volume;
    }
    if (best && relative) {
        // e.g. "/mnt/usb/docs/x" under "/mnt/usb" skips 9 characters and gives "docs/x"; under
        // "/", "/etc/hosts" gives "etc/hosts". The mount point itself gives "".
        size_t skip = best->mountPoint == "/" ? 1 : best->mountPoint.size() + 1;
        *relative = path.size() > skip ? path.substr(skip) : std::string();
    }
    return best;
}

} // namespace files
