/*
 * Maps the errno values that fork file operations meet to result codes. 0 gives noErr, and any
 * value not listed gives ioErr.
 */
#include "forks/PosixError.h"

#include "platform/Errors.h"

#include <cerrno>

namespace platform {

OSErr OSErrFromErrno(int error)
{
    switch (error) {
    case 0:
        return noErr;
    case ENOENT:
        return fnfErr;
    case ENOTDIR:
        return dirNFErr;
    case EEXIST:
        return dupFNErr;
    case EACCES:
        return permErr;
    case EPERM:
        return fLckdErr;  // the immutable attribute: the item is locked
    case EROFS:
        return wPrErr;
    case ENOSPC:
    // Running out of space and exceeding a quota both report a full disk.
    case EDQUOT:
        return dskFulErr;
    case ENAMETOOLONG:
        return bdNamErr;
    case EMFILE:
    case ENFILE:
        return tmfoErr;
    case ENOMEM:
        return memFullErr;
    case EISDIR:
        return notAFileErr;
    default:
        return ioErr;
    }
}

} // namespace platform
