// One open resource file of the chain: its map in memory, the handles of the resources loaded
// from it, and how it is read and written (a plain file, or an item's resource fork).
#pragma once

#include "platform/ResourceFork.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class ResourceFile {
public:
    enum class Kind { kPlainFile, kItemFork };

    static OSErr Open(Kind kind, const std::string& path, SInt8 permission,
        std::unique_ptr<ResourceFile>& out);
    // Writes an empty map where there is no resource fork yet (dupFNErr when there is one).
    static OSErr Create(Kind kind, const std::string& path);
    ~ResourceFile();

    Kind GetKind() const { return fKind; }
    const std::string& Path() const { return fPath; }
    SInt16 RefNum() const { return fRefNum; }
    void SetRefNum(SInt16 refNum) { fRefNum = refNum; }
    int& OpenCount() { return fOpenCount; }
    // Whether resources may be added, removed or changed; the refusal code when not.
    OSErr CheckChangeable(OSErr refusal) const;
    OSErr UpgradeToWrite(SInt8 permission);

    size_t ResourceCount() const { return fFork.Entries().size(); }
    const ResourceEntry& Entry(size_t index) const { return fFork.Entries()[index]; }
    long Find(ResType type, SInt16 id) const { return fFork.Find(type, id); }
    long FindNamed(ResType type, const std::string& name) const { return fFork.FindNamed(type, name); }
    long FindHandle(Handle h) const;
    // The index of the `n`-th (from 1) resource of the type, or -1; Count gives how many.
    long FindIndexed(ResType type, long n) const;
    long Count(ResType type) const;
    std::vector<ResType> Types() const { return fFork.Types(); }

    // The resource's handle, loaded from the map when needed; null when memory runs out.
    Handle Load(size_t index);
    OSErr Add(Handle h, ResType type, SInt16 id, const std::string* name);
    // Takes the resource out; its handle becomes an ordinary handle.
    void Remove(size_t index);
    // Forgets the resource's handle (disposing of it when `dispose`).
    void Unload(size_t index, bool dispose);
    void SetInfo(size_t index, SInt16 id, const std::string* name);
    void SetAttributes(size_t index, UInt8 attributes);
    // Copies the handle of a changed resource into the map and clears its changed mark.
    void Commit(size_t index);
    // Marks the resource's handle to be written (ChangedResource).
    void MarkResourceChanged(size_t index);

    UInt16 Attributes() const;
    void SetFileAttributes(UInt16 attributes);
    // Writes the file when something changed.
    OSErr Update();
    // Disposes of every loaded handle (when the file closes).
    void ReleaseAll();

private:
    ResourceFile(Kind kind, std::string path, bool writable);
    OSErr WriteBytes(const std::vector<UInt8>& bytes) const;

    Kind fKind;
    std::string fPath;
    bool fWritable;
    bool fDirty = false;
    SInt16 fRefNum = -1;
    int fOpenCount = 1;
    ResourceFork fFork;
    std::vector<Handle> fHandles;  // parallel to fFork.Entries(): the loaded handle or null
};

} // namespace platform
