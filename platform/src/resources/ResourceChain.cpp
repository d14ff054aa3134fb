/*
 * Keeps the process-wide chain of open resource files as a vector in search order, owning each
 * file through unique_ptr. Insert puts a new file at the front, or at the back for the
 * application's file, gives it a fresh reference number and makes it current. Remove takes a file
 * out and moves the current mark down the chain. Lookups go by reference number, by kind and path,
 * or by a loaded handle. The last result code is shared state set by callers through SetError.
 */
#include "resources/ResourceChain.h"

#include "platform/Errors.h"

#include <algorithm>

namespace platform {

ResourceChain& ResourceChain::Shared()
{
    static ResourceChain chain;
    return chain;
}

ResourceFile* ResourceChain::Find(SInt16 refNum) const
{
    for (const auto& file : fFiles) {
        if (file->RefNum() == refNum)
            return file.get();
    }
    return nullptr;
}

ResourceFile* ResourceChain::Current() const
{
    return Find(fCurrent);
}

ResourceFile* ResourceChain::FindOpen(ResourceFile::Kind kind, const std::string& path) const
{
    for (const auto& file : fFiles) {
        if (file->GetKind() == kind && file->Path() == path)
            return file.get();
    }
    return nullptr;
}

// Scans every file. index is written only when a file holds the handle, so it must not be read
// after a null return.
ResourceFile* ResourceChain::Owner(Handle h, size_t& index) const
{
    if (!h)
        return nullptr;
    for (const auto& file : fFiles) {
        long at = file->FindHandle(h);
        if (at >= 0) {
            index = size_t(at);
            return file.get();
        }
    }
    return nullptr;
}

ResourceFile* ResourceChain::OwnerRecording(Handle h, size_t& index)
{
    ResourceFile* file = Owner(h, index);
    SetError(file ? OSErr(noErr) : OSErr(resNotFound));
    return file;
}

// Starts at the current file and takes every later one. The chain [A, B, App] with B current gives
// [B, App]. When the current number matches no file, for example -1, the list is empty.
std::vector<ResourceFile*> ResourceChain::SearchOrder() const
{
    std::vector<ResourceFile*> order;
    bool started = false;
    for (const auto& file : fFiles) {
        started = started || file->RefNum() == fCurrent;
        if (started)
            order.push_back(file.get());
    }
    return order;
}

SInt16 ResourceChain::NewRefNum() const
{
    // Positive numbers, never reused while open; -1 means "not opened".
    static SInt16 next = 1;
    // Tries each positive number at most once, continuing after the last one handed out and
    // wrapping from 0x7FFF to 2. Only when every candidate is in use does it give -1.
    for (int tries = 0; tries < 0x7FFF; ++tries) {
        next = SInt16(next >= 0x7FFF ? 2 : next + 1);
        if (!Find(next))
            return next;
    }
    return -1;
}

SInt16 ResourceChain::Insert(std::unique_ptr<ResourceFile> file, bool isApplication)
{
    SInt16 refNum = NewRefNum();
    // With no number free the file is not inserted, and the unique_ptr destroys it on return.
    if (refNum < 0)
        return -1;
    file->SetRefNum(refNum);
    if (isApplication) {
        fFiles.push_back(std::move(file));
        fApplication = refNum;
    } else {
        fFiles.insert(fFiles.begin(), std::move(file));
    }
    fCurrent = refNum;
    return refNum;
}

std::unique_ptr<ResourceFile> ResourceChain::Remove(SInt16 refNum)
{
    auto it = std::find_if(fFiles.begin(), fFiles.end(),
        [refNum](const auto& file) { return file->RefNum() == refNum; });
    if (it == fFiles.end())
        return nullptr;
    std::unique_ptr<ResourceFile> file = std::move(*it);
    auto next = fFiles.erase(it);
    // The file that followed the removed one becomes current. Removing the current B from [A, B,
    // App] makes App current; removing the last file leaves -1.
    if (fCurrent == refNum)
        fCurrent = next != fFiles.end() ? (*next)->RefNum() : SInt16(-1);
    if (fApplication == refNum)
        fApplication = -1;
    return file;
}

} // namespace platform
