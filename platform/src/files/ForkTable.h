// The open forks of the process, by reference number. A data fork is an open descriptor of the
// file; a resource fork is read whole into memory and written back (atomically, through the
// fork store) when it is flushed or closed. The data fork of an all-resource file reads as
// empty, and the file moves to the companion form before data is first written into it.
#pragma once

#include "files/Location.h"
#include "platform/FilesTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace files {

struct OpenFork {
    bool resource = false;
    bool canWrite = false;
    bool allResource = false;  // a data fork that reads as empty until data is written
    int fd = -1;               // the data fork
    int folderFd = -1;         // the holding folder, kept open for the fork's lifetime
    std::string name;          // the item's on-disk name in that folder
    dev_t device = 0;
    ino_t inode = 0;
    SInt64 mark = 0;
    std::vector<UInt8> bytes;  // the resource fork
    bool dirty = false;
    SInt16 vRefNum = 0;
    SInt32 parentId = 0;

    std::string ItemPath() const;
};

class ForkTable {
public:
    static constexpr size_t kMaxOpen = 1024;

    static ForkTable& Shared();

    // Opens the data or resource fork of an existing file with the classic permission.
    OSErr Open(const Location& location, bool resource, SInt8 permission, FSIORefNum* refNum);
    OpenFork* Get(FSIORefNum refNum);
    OSErr Flush(FSIORefNum refNum);
    OSErr Close(FSIORefNum refNum);
    // Before the first write into an all-resource file's data fork.
    OSErr PrepareDataWrite(OpenFork& fork);
    // Whether some fork of the item is open (bit flags for ioFlAttrib).
    bool IsOpen(dev_t device, ino_t inode, bool resource) const;

private:
    bool WriterExists(dev_t device, ino_t inode, bool resource) const;

    std::vector<std::unique_ptr<OpenFork>> fForks;  // index + 1 is the reference number
};

} // namespace files
