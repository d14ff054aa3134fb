// The Resource Manager's calls that read and change one resource through its handle.
#include "platform/Resources.h"

#include "platform/Errors.h"
#include "platform/Memory.h"
#include "resources/ResourceChain.h"

#include <algorithm>
#include <cstring>

using platform::ResourceChain;
using platform::ResourceFile;

namespace {

// Records err as the chain's last result and returns it; the callers below discard the return
// value.
OSErr Fail(OSErr err)
{
    return ResourceChain::Shared().SetError(err);
}

// Each call through here resets the last result: noErr when the handle is a loaded resource of an
// open file, resNotFound otherwise.
ResourceFile* OwnerOf(Handle h, size_t& index)
{
    return ResourceChain::Shared().OwnerRecording(h, index);
}

// Reads a Pascal string: the first byte is the length and the characters follow.
std::string NameOf(ConstStr255Param name)
{
    return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
}

} // namespace

void GetResInfo(Handle theResource, SInt16* theID, ResType* theType, Str255 name)
{
    size_t index;
    ResourceFile* file = OwnerOf(theResource, index);
    if (!file)
        return;
    const platform::ResourceEntry& e = file->Entry(index);
    if (theID)
        *theID = e.id;
    if (theType)
        *theType = e.type;
    // Writes the name back as a Pascal string, length byte first; an unnamed resource gives length
    // zero.
    if (name) {
        name[0] = UInt8(e.name.size());
        std::memcpy(name + 1, e.name.data(), e.name.size());
    }
}

void SetResInfo(Handle theResource, SInt16 theID, ConstStr255Param name)
{
    size_t index;
    ResourceFile* file = OwnerOf(theResource, index);
    if (!file)
        return;
    const platform::ResourceEntry& e = file->Entry(index);
    // Looked up before the checks so that setting a resource's own ID again is allowed. Only an ID
    // held by another resource of the same type is refused.
    long other = file->Find(e.type, theID);
    if (OSErr err = file->CheckChangeable(resAttrErr); err != noErr)
        return (void)Fail(err);
    if ((e.attributes & resProtected) || (other >= 0 && size_t(other) != index))
        return (void)Fail(resAttrErr);
    // A null name keeps the current name; an empty one removes it.
    std::string newName = name ? NameOf(name) : std::string();
    file->SetInfo(index, theID, name ? &newName : nullptr);
}

SInt16 GetResAttrs(Handle theResource)
{
    size_t index;
    ResourceFile* file = OwnerOf(theResource, index);
    // Zero both for a handle that is no resource and for a resource with no attributes set; the
    // recorded result tells them apart.
    return file ? SInt16(file->Entry(index).attributes) : SInt16(0);
}

void SetResAttrs(Handle theResource, SInt16 attrs)
{
    size_t index;
    ResourceFile* file = OwnerOf(theResource, index);
    if (!file)
        return;
    if (OSErr err = file->CheckChangeable(resAttrErr); err != noErr)
        return (void)Fail(err);
    // The file keeps its own changed bit whatever attrs says.
    file->SetAttributes(index, UInt8(attrs));
}

long GetResourceSizeOnDisk(Handle theResource)
{
    size_t index;
    ResourceFile* file = OwnerOf(theResource, index);
    // The size held in the map, which can differ from the handle's size until the handle is
    // written.
    return file ? long(file->Entry(index).data.size()) : -1;
}

long GetMaxResourceSize(Handle theResource)
{
    size_t index;
    ResourceFile* file = OwnerOf(theResource, index);
    if (!file)
        return -1;
    // The larger of the two: a map entry of 100 bytes whose handle grew to 150 gives 150.
    return std::max(long(file->Entry(index).data.size()), long(GetHandleSize(theResource)));
}

void AddResource(Handle theData, ResType theType, SInt16 theID, ConstStr255Param name)
{
    ResourceChain& chain = ResourceChain::Shared();
    ResourceFile* file = chain.Current();
    size_t index;
    // The data must not already be a loaded resource of any open file. The new resource goes into
    // the current file.
    if (!file || !theData || chain.Owner(theData, index))
        return (void)Fail(addResFailed);
    std::string newName = name ? NameOf(name) : std::string();
    // Add's own result is recorded, so success leaves noErr and a duplicate type and ID leaves
    // addResFailed.
    Fail(file->Add(theData, theType, theID, &newName));
}

void RemoveResource(Handle theResource)
{
    size_t index;
    ResourceFile* file = OwnerOf(theResource, index);
    // rmvResFailed replaces the resNotFound that OwnerOf recorded.
    if (!file)
        return (void)Fail(rmvResFailed);
    if (OSErr err = file->CheckChangeable(rmvResFailed); err != noErr)
        return (void)Fail(err);
    if (file->Entry(index).attributes & resProtected)
        return (void)Fail(rmvResFailed);
    file->Remove(index);
}

void ChangedResource(Handle theResource)
{
    size_t index;
    ResourceFile* file = OwnerOf(theResource, index);
    if (!file)
        return;
    if (OSErr err = file->CheckChangeable(resAttrErr); err != noErr)
        return (void)Fail(err);
    if (file->Entry(index).attributes & resProtected)
        return (void)Fail(resAttrErr);
    file->MarkResourceChanged(index);
}

void WriteResource(Handle theResource)
{
    size_t index;
    // Copies the handle into the map in memory only. The file itself changes when
    // ResourceFile::Update runs.
    if (ResourceFile* file = OwnerOf(theResource, index))
        file->Commit(index);
}

void DetachResource(Handle theResource)
{
    size_t index;
    ResourceFile* file = OwnerOf(theResource, index);
    if (!file)
        return;
    // A resource marked changed but not yet written is kept. Detach leaves the handle as an
    // ordinary handle, while Release disposes of it.
    if (file->Entry(index).attributes & resChanged)
        return (void)Fail(resAttrErr);
    file->Unload(index, false);
}

void ReleaseResource(Handle theResource)
{
    size_t index;
    ResourceFile* file = OwnerOf(theResource, index);
    if (!file)
        return;
    if (file->Entry(index).attributes & resChanged)
        return (void)Fail(resAttrErr);
    file->Unload(index, true);
}
