/*
 * Implements one open resource file: a parsed ResourceFork held in memory, plus a vector of
 * handles kept index for index with its entries. Open and Create read the bytes through AtomicFile
 * for plain files or through ForkStore for an item's resource fork. Edits change entries in memory
 * and set fDirty, and Update serializes a copy and writes it back. A handle counts as a loaded
 * resource only while its state carries kHandleIsResourceMask, which Load, Add, Unload and Remove
 * set and clear. Changed resources keep their data in the handle until Commit or Update copies it
 * into the map.
 */
#include "resources/ResourceFile.h"

#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/FilePermissions.h"
#include "platform/ForkStore.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

#include <cstring>
#include <unistd.h>

namespace platform {

namespace {

bool IsLoadedResource(Handle h)
{
    return h && (HGetState(h) & kHandleIsResourceMask);
}

void MarkResource(Handle h, bool isResource)
{
    SInt8 state = HGetState(h);
    HSetState(h, SInt8(isResource ? (state | kHandleIsResourceMask) : (state & ~kHandleIsResourceMask)));
}

std::vector<UInt8> Contents(Handle h)
{
    Size size = GetHandleSize(h);
    // A handle of size zero or less gives no bytes, so its contents are never read.
    if (size <= 0)
        return {};
    const UInt8* p = reinterpret_cast<const UInt8*>(*h);
    return std::vector<UInt8>(p, p + size);
}

std::string FolderOf(const std::string& path)
{
    // Folder part of a path: "a/b/c" gives "a/b", "/c" gives "/", and a bare name gives ".".
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Writing replaces the file (or its companion) by a new one in the same folder.
bool MayWrite(const std::string& path)
{
    return access(path.c_str(), W_OK) == 0 && access(FolderOf(path).c_str(), W_OK) == 0;
}

bool WantsWrite(SInt8 permission)
{
    // fsCurPerm and fsRdPerm do not count as asking for write access.
    return permission == fsWrPerm || permission == fsRdWrPerm || permission == fsRdWrShPerm;
}

OSErr ReadFork(ResourceFile::Kind kind, const std::string& path, std::vector<UInt8>& bytes)
{
    if (kind == ResourceFile::Kind::kPlainFile)
        return AtomicFile::ReadAll(path, bytes, ForkStore::kReadLimit);
    ItemForks forks;
    OSErr err = ForkStore::Read(path, forks);
    // The fork is moved out even when Read failed; callers look at err first.
    bytes = std::move(forks.resourceFork);
    return err;
}

} // namespace

ResourceFile::ResourceFile(Kind kind, std::string path, bool writable)
    : fKind(kind)
    , fPath(std::move(path))
    , fWritable(writable)
{
}

ResourceFile::~ResourceFile() = default;

OSErr ResourceFile::Open(Kind kind, const std::string& path, SInt8 permission,
    std::unique_ptr<ResourceFile>& out)
{
    // Only permissions from fsCurPerm through fsRdWrShPerm are accepted.
    if (permission < fsCurPerm || permission > fsRdWrShPerm)
        return paramErr;
    std::vector<UInt8> bytes;
    if (OSErr err = ReadFork(kind, path, bytes); err != noErr)
        return err;
    if (bytes.empty())
        return eofErr;
    // fsRdPerm never writes, and fsCurPerm writes when both the file and its folder allow it. An
    // explicit write permission that cannot be granted fails with permErr.
    bool writable = permission != fsRdPerm && MayWrite(path);
    if (WantsWrite(permission) && !writable)
        return permErr;
    std::unique_ptr<ResourceFile> file(new ResourceFile(kind, path, writable));
    if (OSErr err = ResourceFork::Parse(bytes.data(), bytes.size(), file->fFork); err != noErr)
        return err;
    // One empty handle slot per parsed entry keeps fHandles parallel to the entries.
    file->fHandles.assign(file->fFork.Entries().size(), nullptr);
    out = std::move(file);
    return noErr;
}

OSErr ResourceFile::Create(Kind kind, const std::string& path)
{
    std::vector<UInt8> bytes;
    OSErr err = ReadFork(kind, path, bytes);
    // Only a plain file may be missing; an item whose fork cannot be read fails with that error.
    if (err == fnfErr && kind == Kind::kPlainFile)
        err = noErr;  // a plain resource file is created
    if (err != noErr)
        return err;
    if (!bytes.empty())
        return dupFNErr;
    // A temporary file marked dirty, so that Update serializes the empty map and writes it.
    ResourceFile file(kind, path, true);
    file.fDirty = true;
    return file.Update();
}

OSErr ResourceFile::CheckChangeable(OSErr refusal) const
{
    // A read-only open turns the generic resAttrErr into wrPermErr; other refusals come back as
    // given. For example, CheckChangeable(rmvResFailed) on a read-only file gives rmvResFailed.
    if (!fWritable)
        return refusal == resAttrErr ? OSErr(wrPermErr) : refusal;
    if (fFork.MapAttributes() & mapReadOnly)
        return refusal;
    return noErr;
}

OSErr ResourceFile::UpgradeToWrite(SInt8 permission)
{
    // fsRdPerm changes nothing. fsCurPerm gains write access when possible but never fails, while
    // an explicit write permission fails with permErr when access cannot be had.
    if (!WantsWrite(permission) && permission != fsCurPerm)
        return noErr;
    if (!fWritable && MayWrite(fPath))
        fWritable = true;
    return fWritable || !WantsWrite(permission) ? OSErr(noErr) : OSErr(permErr);
}

long ResourceFile::FindHandle(Handle h) const
{
    if (!h)
        return -1;
    for (size_t i = 0; i < fHandles.size(); ++i) {
        if (fHandles[i] == h)
            return long(i);
    }
    return -1;
}

long ResourceFile::FindIndexed(ResType type, long n) const
{
    long seen = 0;
    for (size_t i = 0; i < ResourceCount(); ++i) {
        // n counts from 1, so an n of 0 or less never matches and gives -1.
        if (Entry(i).type == type && ++seen == n)
            return long(i);
    }
    return -1;
}

long ResourceFile::Count(ResType type) const
{
    long count = 0;
    for (const ResourceEntry& e : fFork.Entries())
        count += e.type == type;
    return count;
}

Handle ResourceFile::Load(size_t index)
{
    // A handle still marked as a resource is returned again, not copied a second time.
    if (IsLoadedResource(fHandles[index]))
        return fHandles[index];
    const std::vector<UInt8>& data = Entry(index).data;
    Handle h = NewHandle(Size(data.size()));
    if (!h)
        return nullptr;
    if (!data.empty())
        std::memcpy(*h, data.data(), data.size());
    MarkResource(h, true);
    fHandles[index] = h;
    return h;
}

OSErr ResourceFile::Add(Handle h, ResType type, SInt16 id, const std::string* name)
{
    if (OSErr err = CheckChangeable(addResFailed); err != noErr)
        return err;
    if (Find(type, id) >= 0)
        return addResFailed;
    ResourceEntry e;
    e.type = type;
    e.id = id;
    // New entries start changed, so Update copies the handle's latest contents over the snapshot
    // taken here.
    e.attributes = resChanged;
    e.hasName = name && !name->empty();
    e.name = e.hasName ? *name : std::string();
    e.data = Contents(h);
    fFork.Entries().push_back(std::move(e));
    // The caller's handle itself becomes the resource's handle.
    fHandles.push_back(h);
    MarkResource(h, true);
    fDirty = true;
    return noErr;
}

void ResourceFile::Remove(size_t index)
{
    // The handle is unmarked but left to the caller. Both vectors then drop the index together,
    // which keeps them parallel.
    Unload(index, false);
    fFork.Entries().erase(fFork.Entries().begin() + long(index));
    fHandles.erase(fHandles.begin() + long(index));
    fDirty = true;
}

void ResourceFile::Unload(size_t index, bool dispose)
{
    Handle h = fHandles[index];
    // The slot is cleared even when the handle had already stopped being a resource; such a handle
    // is not touched.
    fHandles[index] = nullptr;
    if (!IsLoadedResource(h))
        return;
    MarkResource(h, false);
    if (dispose)
        DisposeHandle(h);
}

void ResourceFile::SetInfo(size_t index, SInt16 id, const std::string* name)
{
    ResourceEntry& e = fFork.Entries()[index];
    e.id = id;
    if (name) {
        e.hasName = !name->empty();
        e.name = *name;
    }
    fDirty = true;
}

void ResourceFile::SetAttributes(size_t index, UInt8 attributes)
{
    ResourceEntry& e = fFork.Entries()[index];
    // The changed bit comes from the entry, not from attributes: passing it neither sets nor
    // clears it.
    e.attributes = UInt8((attributes & ~resChanged) | (e.attributes & resChanged));
    fDirty = true;
}

void ResourceFile::MarkResourceChanged(size_t index)
{
    fFork.Entries()[index].attributes |= resChanged;
    fDirty = true;
}

void ResourceFile::Commit(size_t index)
{
    ResourceEntry& e = fFork.Entries()[index];
    if (!(e.attributes & resChanged))
        return;
    if (IsLoadedResource(fHandles[index]))
        e.data = Contents(fHandles[index]);
    e.attributes &= UInt8(~resChanged);
    fDirty = true;
}

UInt16 ResourceFile::Attributes() const
{
    // mapChanged is reported from fDirty rather than stored.
    return UInt16(fFork.MapAttributes() | (fDirty ? mapChanged : 0));
}

void ResourceFile::SetFileAttributes(UInt16 attributes)
{
    // mapChanged and mapCompact are never stored. A read-only file takes the new attributes but is
    // not marked dirty.
    fFork.SetMapAttributes(UInt16(attributes & ~(mapChanged | mapCompact)));
    if (fWritable)
        fDirty = true;
}

OSErr ResourceFile::WriteBytes(const std::vector<UInt8>& bytes) const
{
    if (fKind == Kind::kPlainFile)
        return AtomicFile::Replace(fPath, bytes.data(), bytes.size());
    return ForkStore::WriteResourceFork(fPath, bytes);
}

OSErr ResourceFile::Update()
{
    // A map marked read-only is never written, as on the platform this layer stands in for.
    if (!fDirty || !fWritable || (fFork.MapAttributes() & mapReadOnly))
        return noErr;
    // Works on a copy, so a failed serialize or write leaves the map, the changed marks and fDirty
    // as they were, and the next Update tries again.
    ResourceFork written = fFork;
    for (size_t i = 0; i < written.Entries().size(); ++i) {
        ResourceEntry& e = written.Entries()[i];
        if (!(e.attributes & resChanged))
            continue;
        if (IsLoadedResource(fHandles[i]))
            e.data = Contents(fHandles[i]);
        e.attributes &= UInt8(~resChanged);
    }
    std::vector<UInt8> bytes;
    if (OSErr err = written.Serialize(bytes); err != noErr)
        return err;
    if (OSErr err = WriteBytes(bytes); err != noErr)
        return err;
    fFork = std::move(written);
    fDirty = false;
    return noErr;
}

void ResourceFile::ReleaseAll()
{
    // Each slot is cleared, and its handle is disposed of if it is still marked as a resource.
    for (size_t i = 0; i < fHandles.size(); ++i)
        Unload(i, true);
}

} // namespace platform
