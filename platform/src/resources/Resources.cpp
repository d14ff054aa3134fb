// The Resource Manager's calls, over the chain of open resource files.
#include "platform/Resources.h"

#include "platform/Errors.h"
#include "platform/Memory.h"
#include "resources/ResourceChain.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

using platform::ResourceChain;
using platform::ResourceFile;

namespace {

// Every call in this file goes through this one shared chain, so the current file, the search
// order and the last error are common to all of them.
ResourceChain& Chain()
{
    return ResourceChain::Shared();
}

// Records err as the error that ResError reports next; callers write `return Fail(x), value` to
// record an error and return a different value in one statement.
OSErr Fail(OSErr err)
{
    return Chain().SetError(err);
}

// Gives each spelling of a path one form, so that FindOpen matches a file already open under
// another spelling: with working directory /home, "a/./b/" becomes "/home/a/b". If the absolute
// path cannot be formed, the path is used unchanged.
std::string Normalized(const char* path)
{
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (ec)
        return path;
    std::string s = absolute.lexically_normal().string();
    // The size check keeps the root "/" from being stripped to an empty string.
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

// Reads a length-prefixed string (byte 0 holds the length); a null name gives an empty string.
std::string NameOf(ConstStr255Param name)
{
    return name ? std::string(reinterpret_cast<const char*>(name + 1), name[0]) : std::string();
}

// A file of the same kind and path that is already open is reused: its permission is raised, its
// open count grows and it becomes current. An application open skips that reuse and always inserts
// a new entry. A negative refNum from Insert is reported as tmfoErr.
SInt16 Open(ResourceFile::Kind kind, const char* path, SInt8 permission, bool isApplication)
{
    if (!path || !*path)
        return Fail(bdNamErr), SInt16(-1);
    std::string where = Normalized(path);
    if (ResourceFile* open = Chain().FindOpen(kind, where); open && !isApplication) {
        if (OSErr err = open->UpgradeToWrite(permission); err != noErr)
            return Fail(err), SInt16(-1);
        // Each reuse must be matched by its own CloseResFile; the file is released only when this
        // count falls back to zero.
        ++open->OpenCount();
        Chain().SetCurrent(open->RefNum());
        Fail(noErr);
        return open->RefNum();
    }
    std::unique_ptr<ResourceFile> file;
    if (OSErr err = ResourceFile::Open(kind, where, permission, file); err != noErr)
        return Fail(err), SInt16(-1);
    SInt16 refNum = Chain().Insert(std::move(file), isApplication);
    Fail(refNum < 0 ? OSErr(tmfoErr) : OSErr(noErr));
    return refNum;
}

ResourceFile* OwnerOf(Handle h, size_t& index)
{
    return Chain().OwnerRecording(h, index);
}

// A negative index is the "not found" answer from Find, FindNamed or FindIndexed; a null handle
// from Load is reported as memFullErr.
Handle Loaded(ResourceFile* file, long index)
{
    if (index < 0)
        return Fail(resNotFound), nullptr;
    Handle h = file->Load(size_t(index));
    Fail(h ? OSErr(noErr) : OSErr(memFullErr));
    return h;
}

} // namespace

SInt16 OpenResFileAtPath(const char* path, SInt8 permission)
{
    return Open(ResourceFile::Kind::kPlainFile, path, permission, false);
}

SInt16 OpenResourceForkAtPath(const char* itemPath, SInt8 permission)
{
    return Open(ResourceFile::Kind::kItemFork, itemPath, permission, false);
}

void CreateResFileAtPath(const char* path)
{
    if (!path || !*path)
        return (void)Fail(bdNamErr);
    Fail(ResourceFile::Create(ResourceFile::Kind::kPlainFile, Normalized(path)));
}

void CreateResourceForkAtPath(const char* itemPath)
{
    if (!itemPath || !*itemPath)
        return (void)Fail(bdNamErr);
    Fail(ResourceFile::Create(ResourceFile::Kind::kItemFork, Normalized(itemPath)));
}

// Removes any earlier application file and releases its resources first. Opening with
// isApplication set then always adds a fresh read-only entry, even when the same path is already
// open as an ordinary file.
SInt16 InitResources(const char* applicationResourcePath)
{
    SInt16 previous = Chain().ApplicationRefNum();
    if (previous >= 0) {
        if (auto old = Chain().Remove(previous))
            old->ReleaseAll();
    }
    return Open(ResourceFile::Kind::kPlainFile, applicationResourcePath, fsRdPerm, true);
}

SInt16 GetApplicationResFile()
{
    return Chain().ApplicationRefNum();
}

void CloseResFile(SInt16 refNum)
{
    ResourceFile* file = Chain().Find(refNum);
    if (!file)
        return (void)Fail(resFNotFound);
    // Changes are written on every close, not only the last one; that write's error is what gets
    // recorded, even after the file has been removed.
    OSErr err = file->Update();
    if (--file->OpenCount() > 0)
        return (void)Fail(err);
    file->ReleaseAll();
    Chain().Remove(refNum);
    Fail(err);
}

void UpdateResFile(SInt16 refNum)
{
    ResourceFile* file = Chain().Find(refNum);
    Fail(file ? file->Update() : OSErr(resFNotFound));
}

void UseResFile(SInt16 refNum)
{
    if (!Chain().Find(refNum))
        return (void)Fail(resFNotFound);
    Chain().SetCurrent(refNum);
    Fail(noErr);
}

SInt16 CurResFile()
{
    Fail(noErr);
    return Chain().CurrentRefNum();
}

// A handle that no open file owns gives -1, and the recorded error is left unchanged.
SInt16 HomeResFile(Handle theResource)
{
    size_t index;
    ResourceFile* file = OwnerOf(theResource, index);
    return file ? file->RefNum() : SInt16(-1);
}

SInt16 GetResFileAttrs(SInt16 refNum)
{
    ResourceFile* file = Chain().Find(refNum);
    Fail(file ? OSErr(noErr) : OSErr(resFNotFound));
    return file ? SInt16(file->Attributes()) : SInt16(0);
}

void SetResFileAttrs(SInt16 refNum, SInt16 attrs)
{
    ResourceFile* file = Chain().Find(refNum);
    if (!file)
        return (void)Fail(resFNotFound);
    file->SetFileAttributes(UInt16(attrs));
    Fail(noErr);
}

OSErr ResError()
{
    return Chain().Error();
}

Handle Get1Resource(ResType theType, SInt16 theID)
{
    ResourceFile* file = Chain().Current();
    if (!file)
        return Fail(resFNotFound), nullptr;
    return Loaded(file, file->Find(theType, theID));
}

// Files are searched in SearchOrder, and the first file that has the type and ID supplies the
// resource; the Get1 calls look only at the current file.
Handle GetResource(ResType theType, SInt16 theID)
{
    for (ResourceFile* file : Chain().SearchOrder()) {
        long index = file->Find(theType, theID);
        if (index >= 0)
            return Loaded(file, index);
    }
    return Fail(resNotFound), nullptr;
}

Handle Get1NamedResource(ResType theType, ConstStr255Param name)
{
    ResourceFile* file = Chain().Current();
    if (!file)
        return Fail(resFNotFound), nullptr;
    return Loaded(file, file->FindNamed(theType, NameOf(name)));
}

Handle GetNamedResource(ResType theType, ConstStr255Param name)
{
    for (ResourceFile* file : Chain().SearchOrder()) {
        long index = file->FindNamed(theType, NameOf(name));
        if (index >= 0)
            return Loaded(file, index);
    }
    return Fail(resNotFound), nullptr;
}

Handle Get1IndResource(ResType theType, SInt16 index)
{
    ResourceFile* file = Chain().Current();
    if (!file)
        return Fail(resFNotFound), nullptr;
    return Loaded(file, file->FindIndexed(theType, index));
}

// The index runs across files in search order. With 3 and then 5 resources of the type, index 5
// skips the first file (remaining becomes 2) and loads the second file's 2nd. An index below 1
// never matches and ends in resNotFound.
Handle GetIndResource(ResType theType, SInt16 index)
{
    long remaining = index;
    for (ResourceFile* file : Chain().SearchOrder()) {
        long count = file->Count(theType);
        if (remaining >= 1 && remaining <= count)
            return Loaded(file, file->FindIndexed(theType, remaining));
        remaining -= count;
    }
    return Fail(resNotFound), nullptr;
}

void Get1IndType(ResType* theType, SInt16 index)
{
    ResourceFile* file = Chain().Current();
    if (!theType)
        return (void)Fail(paramErr);
    *theType = 0;
    if (!file)
        return (void)Fail(resFNotFound);
    std::vector<ResType> types = file->Types();
    // An index out of range leaves *theType at 0 but still records noErr.
    if (index >= 1 && size_t(index) <= types.size())
        *theType = types[size_t(index) - 1];
    Fail(noErr);
}

SInt16 CountResources(ResType theType)
{
    long count = 0;
    for (ResourceFile* file : Chain().SearchOrder())
        count += file->Count(theType);
    Fail(noErr);
    // The sum over all files is clamped to 0x7FFF so that it cannot wrap when narrowed to SInt16.
    return SInt16(std::min(count, 0x7FFFL));
}

SInt16 Count1Resources(ResType theType)
{
    ResourceFile* file = Chain().Current();
    Fail(file ? OSErr(noErr) : OSErr(resFNotFound));
    return file ? SInt16(std::min(file->Count(theType), 0x7FFFL)) : SInt16(0);
}

SInt16 Count1Types()
{
    ResourceFile* file = Chain().Current();
    Fail(file ? OSErr(noErr) : OSErr(resFNotFound));
    return file ? SInt16(std::min(file->Types().size(), size_t(0x7FFF))) : SInt16(0);
}

// Returns the first ID from 128 upward that the current file does not use for the type. It stops
// at 0x7FFF even if that ID is taken, and returns 128 when no file is current.
SInt16 Unique1ID(ResType theType)
{
    ResourceFile* file = Chain().Current();
    Fail(file ? OSErr(noErr) : OSErr(resFNotFound));
    SInt16 id = 128;
    while (file && file->Find(theType, id) >= 0 && id < 0x7FFF)
        ++id;
    return id;
}

// A handle that no open file owns is ignored, and no error is recorded.
void LoadResource(Handle theResource)
{
    size_t index;
    if (ResourceFile* file = OwnerOf(theResource, index))
        Loaded(file, long(index));
}
