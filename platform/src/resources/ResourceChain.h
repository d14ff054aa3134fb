// The chain of open resource files: their order (most recently opened first, the
// application's file last), the current file, reference numbers and the last result code.
#pragma once

#include "resources/ResourceFile.h"

#include <memory>
#include <vector>

namespace platform {

class ResourceChain {
public:
    static ResourceChain& Shared();

    OSErr Error() const { return fError; }
    // Records a result and returns it.
    OSErr SetError(OSErr err) { return fError = err; }

    ResourceFile* Current() const;
    SInt16 CurrentRefNum() const { return fCurrent; }
    void SetCurrent(SInt16 refNum) { fCurrent = refNum; }
    SInt16 ApplicationRefNum() const { return fApplication; }

    ResourceFile* Find(SInt16 refNum) const;
    ResourceFile* FindOpen(ResourceFile::Kind kind, const std::string& path) const;
    // The file holding a loaded resource handle, and its index there.
    ResourceFile* Owner(Handle h, size_t& index) const;
    // The same, recording resNotFound when the handle is no loaded resource (noErr otherwise).
    ResourceFile* OwnerRecording(Handle h, size_t& index);
    // The files searched from the current one down the chain.
    std::vector<ResourceFile*> SearchOrder() const;

    // Takes an opened file into the chain, first (or last, for the application's file), and
    // makes it current. Returns its reference number.
    SInt16 Insert(std::unique_ptr<ResourceFile> file, bool isApplication);
    // Takes a file out of the chain; the current file moves down the chain when it was current.
    std::unique_ptr<ResourceFile> Remove(SInt16 refNum);

private:
    SInt16 NewRefNum() const;

    std::vector<std::unique_ptr<ResourceFile>> fFiles;  // chain order
    SInt16 fCurrent = -1;
    SInt16 fApplication = -1;
    OSErr fError = 0;
};

} // namespace platform
