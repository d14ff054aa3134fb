/*
 * Packs a RefRecord into an FSRef's hidden bytes and reads it back. Make stores the volume refNum,
 * the parent id, the inode and the name, inline when it fits or else as a token into a
 * process-wide name table. Resolve checks the magic, finds the volume and looks the name up in the
 * parent folder. When the name is gone, it looks for the recorded inode there instead. Name tokens
 * index a table of this process only.
 */
#include "files/FileRef.h"

#include "files/ItemLocator.h"
#include "files/VolumeList.h"
#include "platform/Errors.h"

#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace files {

namespace {

// A record without this value was not made by Make and is refused with errFSBadFSRef.
constexpr UInt32 kMagic = 0x4D4C7266;  // 'MLrf'
// Example: a 55-byte name is stored inline, while a 56-byte one goes to the table.
constexpr size_t kInlineName = 55;

struct RefRecord {
    UInt32 magic;
    SInt16 vRefNum;
    UInt8 isRoot;
    UInt8 nameLength;     // 255: the name is in the table at nameToken
    SInt32 parentId;
    UInt32 nameToken;
    UInt64 inode;
    char name[kInlineName + 1];
};
static_assert(sizeof(RefRecord) <= sizeof(FSRef));

class NameTable {
public:
    // Equal names share one token; tokens are vector indices and are never removed, so the table
    // only grows.
    UInt32 Add(const std::string& name)
    {
        auto found = fTokens.find(name);
        if (found != fTokens.end())
            return found->second;
        fNames.push_back(name);
        UInt32 token = UInt32(fNames.size() - 1);
        fTokens.emplace(name, token);
        return token;
    }
    // A token out of range gives null, which Resolve turns into errFSBadFSRef.
    const std::string* Get(UInt32 token) const { return token < fNames.size() ? &fNames[token] : nullptr; }

private:
    std::vector<std::string> fNames;
    std::unordered_map<std::string, UInt32> fTokens;
};

NameTable& Names()
{
    static NameTable table;
    return table;
}

// A renamed item is found by its inode in the folder it was in.
bool FindByInode(int folderFd, UInt64 inode, std::string* name)
{
    // A readable descriptor of its own is needed, since folderFd may be a path-only one; fdopendir
    // takes it over.
    int fd = openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = fd >= 0 ? fdopendir(fd) : nullptr;
    if (!dir) {
        if (fd >= 0)
            close(fd);
        return false;
    }
    bool found = false;
    while (dirent* entry = readdir(dir)) {
        if (UInt64(entry->d_ino) == inode && std::strcmp(entry->d_name, ".") && std::strcmp(entry->d_name, "..")) {
            *name = entry->d_name;
            found = true;
            break;
        }
    }
    closedir(dir);
    return found;
}

} // namespace

void FileRef::Make(const Location& location, FSRef* ref)
{
    // Value-initialized, so unused name bytes and an unused nameToken are zero.
    RefRecord record {};
    record.magic = kMagic;
    record.vRefNum = location.volume->refNum;
    record.isRoot = location.isRoot;
    record.parentId = location.parentId;
    record.inode = location.info.stx_ino;
    if (location.name.size() <= kInlineName) {
        record.nameLength = UInt8(location.name.size());
        std::memcpy(record.name, location.name.data(), location.name.size());
    } else {
        record.nameLength = 255;
        record.nameToken = Names().Add(location.name);
    }
    std::memset(ref, 0, sizeof *ref);
    std::memcpy(ref->hidden, &record, sizeof record);
}

OSErr FileRef::Resolve(const FSRef* ref, Location* location)
{
    if (!ref)
        return paramErr;
    RefRecord record;
    std::memcpy(&record, ref->hidden, sizeof record);
    if (record.magic != kMagic)
        return errFSBadFSRef;
    const Volume* volume = VolumeList::Shared().ByRefNum(record.vRefNum);
    if (!volume)
        return nsvErr;
    if (record.isRoot)
        return ItemLocator::LocateFolder(*volume, fsRtDirID, location);
    std::string name;
    if (record.nameLength == 255) {
        const std::string* stored = Names().Get(record.nameToken);
        if (!stored)
            return errFSBadFSRef;
        name = *stored;
    } else {
        // Lengths 56 to 254 cannot come from Make.
        if (record.nameLength > kInlineName)
            return errFSBadFSRef;
        name.assign(record.name, record.nameLength);
    }
    OSErr err = ItemLocator::LocateChild(*volume, record.parentId, name, location);
    if (err != noErr)
        return err == bdNamErr ? OSErr(errFSBadFSRef) : err;
    if (!location->Exists()) {
        // The name is gone: the item may have been renamed, so its inode is looked for in the same
        // folder and the location is restated under the name found.
        std::string renamed;
        if (!FindByInode(location->parentFd, record.inode, &renamed))
            return fnfErr;
        location->name = renamed;
        location->Restat();
        if (!location->Exists())
            return fnfErr;
    }
    return noErr;
}

OSErr FileRef::MakeForFolder(const Volume& volume, SInt32 dirID, FSRef* ref)
{
    Location location;
    OSErr err = ItemLocator::LocateFolder(volume, dirID, &location);
    if (err == noErr)
        Make(location, ref);
    return err;
}

OSErr FileRef::FolderOf(const FSRef* ref, const Volume** volume, SInt32* dirID)
{
    Location location;
    OSErr err = Resolve(ref, &location);
    if (err != noErr)
        return err;
    if (!location.IsFolder())
        return errFSNotAFolder;
    *volume = location.volume;
    *dirID = ItemLocator::FolderId(location);
    return noErr;
}

} // namespace files
